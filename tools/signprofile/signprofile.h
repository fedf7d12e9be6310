#pragma once

// The sign profile texts that Zodiac Yoga and Financial Astrology both show: the famous
// people born under a sign and the sign's strengths and weaknesses.

#include "core/sunsign.h"

#include <QString>

#include <vector>

namespace orbelle::signprofile {

struct FamousPerson {
    const char *name;     // as shown, UTF-8
    int year, month, day; // date of birth, kept so a test can check the sign
};

// Five to seven well-known people born under the sign, in the order shown.
std::vector<FamousPerson> famousPeople(SunSign sign);
// The one line the windows show: the names joined by ", ".
QString famousPersonalities(SunSign sign);
// A paragraph addressed to the reader: the sign's strengths (about 500 to 1,000 characters).
QString positiveTraits(SunSign sign);
// A paragraph in the same voice: the sign's weaknesses (about 330 to 660 characters).
QString negativeTraits(SunSign sign);

} // namespace orbelle::signprofile
