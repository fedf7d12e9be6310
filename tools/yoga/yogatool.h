#pragma once

#include "shell/toolcontext.h"

namespace orbelle::yoga {

// Opens the Zodiac Yoga input window, as the launcher does when Zodiac Yoga is chosen.
void openYogaTool(ToolContext &context);

} // namespace orbelle::yoga
