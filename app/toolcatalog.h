#pragma once

#include "shell/toolrow.h"

#include <QString>

#include <array>
#include <optional>

namespace orbelle {

// The catalogue of the suite's tools: one row per tool, in ToolId order.
const std::array<const ToolRow *, kAllTools.size()> &toolCatalogue();
const ToolRow &toolRow(ToolId tool);

// The tool a command-line word names.
std::optional<ToolId> toolFromCommandWord(const QString &word);

// The saved-reading format of a report tool; none for the others.
std::optional<SavedReadingFormat> savedReadingFormat(ToolId tool);
// Picks the report tool by the file's last three characters, case-sensitively.
std::optional<SavedReadingFormat> savedReadingFormatForPath(const QString &path);

} // namespace orbelle
