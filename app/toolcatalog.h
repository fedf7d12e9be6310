#pragma once

#include "headlesscatalog.h"
#include "shell/toolrow.h"

#include <array>

namespace orbelle {

// The catalogue of the suite's tools with their windows: one row per tool, in
// ToolId order. Each row extends the tool's entry in the headless catalogue.
const std::array<const ToolRow *, kAllTools.size()> &toolCatalogue();
const ToolRow &toolRow(ToolId tool);

} // namespace orbelle
