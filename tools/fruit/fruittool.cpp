/*
 * Opens the Fruit Astrology input window by asking the tool context's window registry for it under
 * its form name.
 */
#include "fruittool.h"

#include "fruitinputwindow.h"
#include "shell/toolwindowregistry.h"

namespace orbelle::fruit {

void openFruitTool(ToolContext &context)
{
    // The lambda builds the window only if the registry calls it, and it captures context by
    // reference.
    context.windows
        .window<FruitInputWindow>(QStringLiteral("frmFruitAstrologyMain"),
                                  [&] { return new FruitInputWindow(context); })
        ->present();
}

} // namespace orbelle::fruit
