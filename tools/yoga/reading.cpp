/*
 * Assembles a Zodiac Yoga reading for one sign from the fixed sign profile, the signprofile trait
 * texts, the sign's Health reading and its recommended asanas.
 */
#include "reading.h"

#include "tools/signprofile/signprofile.h"

namespace orbelle::yoga {

YogaReading yogaReadingFor(SunSign sign)
{
    return YogaReading{sign,
                       signProfile(sign),
                       signprofile::famousPersonalities(sign),
                       signprofile::positiveTraits(sign),
                       signprofile::negativeTraits(sign),
                       health::healthReadingFor(sign),
                       recommendedAsanas(sign)};
}

} // namespace orbelle::yoga
