#pragma once

#include "report/headlesstool.h"

#include <QRgb>

namespace orbelle {

struct ToolContext;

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

// Everything the suite knows of one tool, in one place: what it makes
// without windows, its windows and its place in the launcher. Each tool
// defines its row beside its windows, and the app collects the rows in one
// catalogue.
struct ToolRow : HeadlessTool {
    const char *inputForm;
    const char *readingForm;
    const char *reportForm;             // nullptr: the tool has no report
    void (*open)(ToolContext &context); // shows the input window
    LauncherPlace launcher;
};

} // namespace orbelle
