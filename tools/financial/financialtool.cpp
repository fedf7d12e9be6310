/*
 * Opens the Financial tool by asking the window registry for the input window under its form name
 * and presenting it.
 */
#include "financialtool.h"

#include "financialinputwindow.h"
#include "shell/toolwindowregistry.h"

namespace orbelle::financial {

void openFinancialTool(ToolContext &context)
{
    context.windows
        .window<FinancialInputWindow>(QStringLiteral("frmFinancialAstrologyMain"),
                                      [&] { return new FinancialInputWindow(context); })
        ->present();
}

} // namespace orbelle::financial
