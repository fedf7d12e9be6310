#pragma once

#include "shell/toolcontext.h"

namespace orbelle::fruit {

// Opens the Fruit input window, as the launcher does when Fruit is chosen.
void openFruitTool(ToolContext &context);

} // namespace orbelle::fruit
