/*
 * Opens the Flower tool by asking the window registry for its input window under its form name,
 * with a factory, then presenting it.
 */
#include "flowertool.h"

#include "flowerinputwindow.h"
#include "shell/toolwindowregistry.h"

namespace orbelle::flower {

void openFlowerTool(ToolContext &context)
{
    context.windows
        .window<FlowerInputWindow>(QStringLiteral("frmFlowerAstrologyMain"),
                                   [&] { return new FlowerInputWindow(context); })
        ->present();
}

} // namespace orbelle::flower
