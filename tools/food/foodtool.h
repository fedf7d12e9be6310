#pragma once

#include "shell/toolcontext.h"

namespace orbelle::food {

// Opens the Food input window, as the launcher does when Food is chosen.
void openFoodTool(ToolContext &context);

} // namespace orbelle::food
