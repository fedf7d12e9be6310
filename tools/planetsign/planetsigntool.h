#pragma once

// Zodiac Power Sign and Zodiac Healing Sign are one design with two bodies:
// the sign of Pluto or of Chiron on the birth date, from a table of sign
// changes. Each tool is one row of values for the shared windows.

#include "core/signchangetable.h"
#include "report/headlesstool.h"

#include <QString>

namespace orbelle::planetsign {

struct PlanetSignTool {
    const char *title;
    const char *inputForm;
    const char *readingForm;
    const char *introduction;  // Label3 of the input window
    const char *readingButton; // caption of cmdNext and its File menu entry
    const char *readingMenu;   // object name of that menu entry
    bool dateCaptionOpensFullBranding;

    const char *resultFrame; // frame of the reading window and its caption
    const char *resultFrameCaption;
    const char *placedName; // "<body> ... is Placed in"
    const char *placedCaption;
    const char *signLabel; // the label that shows the sign
    const char *knownName; // "<body> is known as ..."
    const char *knownCaption;

    const SignChangeTable &(*table)();
    const char *(*description)(SunSign);
};

// The reading with the captions of its reading window, as the command line prints it.
QString readingText(const PlanetSignTool &tool, SunSign sign);
// That reading for the birth date, or an empty text where the table has no sign.
HeadlessReading readPlanetSign(const PlanetSignTool &tool, const BirthInput &input);

} // namespace orbelle::planetsign
