#pragma once

#include "shell/toolcontext.h"

namespace orbelle::financial {

// Opens the Financial input window, as the launcher does when Financial is chosen.
void openFinancialTool(ToolContext &context);

} // namespace orbelle::financial
