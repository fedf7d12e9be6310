/*
 * Presents the Food input window. It is looked up in the context's window registry under its form
 * name, and a factory builds it when one is needed.
 */
#include "foodtool.h"

#include "foodinputwindow.h"
#include "shell/toolwindowregistry.h"

namespace orbelle::food {

void openFoodTool(ToolContext &context)
{
    context.windows
        .window<FoodInputWindow>(QStringLiteral("frmFoodAstrologyMain"),
                                 [&] { return new FoodInputWindow(context); })
        ->present();
}

} // namespace orbelle::food
