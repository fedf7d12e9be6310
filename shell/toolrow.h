#pragma once

#include "core/inputprofile.h"
#include "core/savedreadingfile.h"
#include "core/toolid.h"
#include "report/report.h"

#include <QRgb>
#include <QString>

#include <optional>

namespace orbelle {

struct ToolContext;

// What a tool makes without windows: the report of a report tool, or the
// reading as text with the captions of its reading window.
struct HeadlessReading {
    std::optional<Report> report;
    QString text;
    QString refusal{}; // not empty: the input was refused, for this reason
};

// A point in the launcher, in twips (15 to a pixel).
struct LauncherPoint {
    int left;
    int top;
};

// Where a tool stands in the launcher: its button in the button bar and its
// option label in the option panel, in this edition and with all tools offered.
struct LauncherPlace {
    bool offered; // shown in this edition
    LauncherPoint button;
    LauncherPoint allToolsButton;
    QRgb labelColour;
    int labelTop; // twips
    int allToolsLabelTop;
};

// Everything the suite knows of one tool, in one place: each tool defines its
// row beside its windows, and the app collects the rows in one catalogue.
struct ToolRow {
    ToolId id;
    const char *caption;     // launcher button and option label
    const char *commandWord; // the word of the command line
    const char *inputForm;
    const char *readingForm;
    const char *reportForm;    // nullptr: the tool has no report
    const InputProfile *input; // the tool's row of the input table
    // Held by value: the catalogue's static_asserts read it, and a sanitizer
    // build does not take the address of a row's neighbour as a constant.
    std::optional<SavedReadingFormat> savedFormat; // none: no saved readings
    void (*open)(ToolContext &context);            // shows the input window
    // The input has passed the tool's checks.
    HeadlessReading (*read)(const BirthInput &input);
    LauncherPlace launcher;
};

} // namespace orbelle
