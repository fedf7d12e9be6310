#pragma once

#include "content.h"
#include "report/headlesstool.h"
#include "tools/planetsign/planetsigntool.h"

namespace orbelle::healingsign {

// Zodiac Healing Sign: the sign of Chiron on the birth date.
inline constexpr planetsign::PlanetSignTool kHealingSign{
    /* title */ "QJ Zodiac Healing Sign",
    /* inputForm */ "frmZodiacHealingSignMain",
    /* readingForm */ "frmZodiacHealingSignDisplay",
    /* introduction */
    "QJ Zodiac Healing Sign describes your characteristics based on the placement of Chiron "
    "in your birth chart. Chiron describes about the problems that you may have faced in "
    "childhood and how you tend to make an extra effort to overcome them later in life and "
    "help others who may face the same issues.",
    /* readingButton */ "Find My Zodiac &Healing Sign",
    /* readingMenu */ "mnuFindHealingSign",
    /* dateCaptionOpensFullBranding */ true,
    /* resultFrame */ "fraHealingSign",
    /* resultFrameCaption */ "Zodiac Healing Sign",
    /* placedName */ "Label5",
    /* placedCaption */ "Your Chiron is Placed in",
    /* signLabel */ "lblHealingSign",
    /* knownName */ "Label4",
    /* knownCaption */ "Chiron is known as the Healing Planet",
    /* table */ &chironTable,
    /* description */ &healingSignDescription,
};

inline constexpr InputProfile kInputProfile{
    ToolId::HealingSign,
    {{{"txtName", kEnterNameMessage}, kNoNameBox, kNoNameBox}},
    /* nameBoxCount */ 1,
    /* hasDateLists */ true,
    /* firstYear */ 1930,
    /* lastYear */ 2010,
    /* keystrokeMessage */ kOnlyLettersMessage,
    MessageIcon::Information,
    /* trimNameBeforeTest */ false,
    /* readingButton */ "cmdNext",
    /* remindOnLoad */ false,
};

// The reading as text, made without windows.
HeadlessReading readHealingSign(const BirthInput &input);

inline constexpr HeadlessTool kHeadless{
    ToolId::HealingSign,
    "Zodiac Healing Sign",
    "healingsign",
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &readHealingSign,
};

} // namespace orbelle::healingsign
