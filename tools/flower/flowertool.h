#pragma once

#include "shell/toolcontext.h"

namespace orbelle::flower {

// Opens the Flower input window, as the launcher does when Flower is chosen.
void openFlowerTool(ToolContext &context);

} // namespace orbelle::flower
