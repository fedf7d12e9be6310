#pragma once

#include "content.h"
#include "shell/toolrow.h"
#include "tools/planetsign/planetsigninputwindow.h"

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

void openHealingSignTool(ToolContext &context);
// The reading as text, made without windows.
HeadlessReading readHealingSign(const BirthInput &input);

inline constexpr ToolRow kTool{
    ToolId::HealingSign,
    "Zodiac Healing Sign",
    "healingsign",
    kHealingSign.inputForm,
    kHealingSign.readingForm,
    /* reportForm */ nullptr,
    &kInputProfile,
    /* savedFormat */ std::nullopt,
    &openHealingSignTool,
    &readHealingSign,
    {/* offered */ true, {9120, 728}, {8922, 728}, qRgb(0xFF, 0x00, 0xFF), 4680, 3840},
};

} // namespace orbelle::healingsign
