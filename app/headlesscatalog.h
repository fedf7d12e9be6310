#pragma once

#include "report/headlesstool.h"

#include <QString>

#include <array>
#include <optional>

namespace orbelle {

// The tools as the command line knows them: one entry per tool, in ToolId
// order, and no window code, so a headless run never loads the widget
// libraries.
const std::array<const HeadlessTool *, kAllTools.size()> &headlessCatalogue();
const HeadlessTool &headlessTool(ToolId tool);

// The tool a command-line word names.
std::optional<ToolId> toolFromCommandWord(const QString &word);

// The saved-reading format of a report tool; none for the others.
std::optional<SavedReadingFormat> savedReadingFormat(ToolId tool);
// Picks the report tool by the file's last three characters, case-sensitively.
std::optional<SavedReadingFormat> savedReadingFormatForPath(const QString &path);

} // namespace orbelle
