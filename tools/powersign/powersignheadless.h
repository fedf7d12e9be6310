#pragma once

#include "content.h"
#include "report/headlesstool.h"
#include "tools/planetsign/planetsigntool.h"

namespace orbelle::powersign {

// Zodiac Power Sign: the sign of Pluto on the birth date.
inline constexpr planetsign::PlanetSignTool kPowerSign{
    /* title */ "QJ Zodiac Power Sign",
    /* inputForm */ "frmZodiacPowerSignMain",
    /* readingForm */ "frmZodiacPowerSignDisplay",
    /* introduction */
    "QJ Zodiac Power Sign describes your characteristics based on the placement of Pluto in "
    "your birth chart. Pluto is a modern planet which is considered to be the planet of "
    "changes or transformations. This sign describes the start of new beginnings and the end "
    "of all negative issues in life based on the placement of the planet in different signs.",
    /* readingButton */ "Find My Zodiac &Power Sign",
    /* readingMenu */ "mnuFindPowerSign",
    /* dateCaptionOpensFullBranding */ false,
    /* resultFrame */ "fraPowerSign",
    /* resultFrameCaption */ "Zodiac Power Sign",
    /* placedName */ "Label12",
    /* placedCaption */ "Pluto in your Chart is Placed in",
    /* signLabel */ "lblPowerSign",
    /* knownName */ "Label13",
    /* knownCaption */ "Pluto is known as the Planet of Power",
    /* table */ &plutoTable,
    /* description */ &powerSignDescription,
};

inline constexpr InputProfile kInputProfile{
    ToolId::PowerSign,
    {{{"txtName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1900,
    /* lastYear */ 2022,
    /* keystrokeMessage */ kOnlyLettersMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdNext",
    /* remindOnLoad */ false,
};

// The reading as text, made without windows.
HeadlessReading readPowerSign(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::PowerSign,
    "Zodiac Power Sign",
    "powersign",
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &readPowerSign,
};

} // namespace orbelle::powersign
