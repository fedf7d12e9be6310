/*
 * Opens the tool's input window through the window registry under frmZodiacYogaMain, with a lambda
 * that builds a new one, and presents it.
 */
#include "yogatool.h"

#include "shell/toolwindowregistry.h"
#include "yogainputwindow.h"

namespace orbelle::yoga {

void openYogaTool(ToolContext &context)
{
    context.windows
        .window<YogaInputWindow>(QStringLiteral("frmZodiacYogaMain"),
                                 [&] { return new YogaInputWindow(context); })
        ->present();
}

} // namespace orbelle::yoga
