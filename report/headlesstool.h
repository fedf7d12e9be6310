#pragma once

#include "core/inputprofile.h"
#include "core/savedreadingfile.h"
#include "core/toolid.h"
#include "report.h"

#include <QString>

#include <optional>

namespace orbelle {

// What a tool makes without windows: the report of a report tool, or the
// reading as text with the captions of its reading window.
struct HeadlessReading {
    std::optional<Report> report;
    QString text;
    QString refusal{}; // not empty: the input was refused, for this reason
};

// What the suite knows of a tool without its windows: enough for the command
// line, which must start without loading any widget code. Each tool defines
// it beside its content; its window row extends it.
struct HeadlessTool {
    ToolId id;
    const char *caption;       // launcher button and option label
    const char *commandWord;   // the word of the command line
    const InputProfile *input; // the tool's row of the input table
    // Held by value: the catalogue's static_asserts read it, and a sanitizer
    // build does not take the address of a row's neighbour as a constant.
    std::optional<SavedReadingFormat> savedFormat; // none: no saved readings
    // The input has passed the tool's checks.
    HeadlessReading (*read)(const BirthInput &input);
};

} // namespace orbelle
