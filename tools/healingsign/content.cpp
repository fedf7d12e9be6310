/*
 * Supplies the Healing Sign tool's data: the dates on which Chiron entered each sign, and one
 * paragraph per sign for the result. chironTable wraps the crossings with two bounding dates and
 * Taurus, the sign Chiron holds before the first crossing. healingSignDescription picks a
 * paragraph through the shared textForSign. Read each row as "from this date on, Chiron is in this
 * sign". For example, a birth on 1950-05-01 falls after the 1948-11-28 row and before the
 * 1951-02-08 row, so it reads Sagittarius, while 1934-01-10 falls inside the short retrograde stay
 * and reads Taurus.
 */
#include "content.h"

#include "core/signtext.h"

#include <iterator>

namespace orbelle::healingsign {

namespace {

// Chiron's orbit is very eccentric: it spends years in some signs and only
// months in others, and retrogrades back over borders, hence the uneven rows.
// One crossing per line, so the rows can be checked against an ephemeris.
// clang-format off
constexpr SignChange kChironChanges[] = {
    {{1933, 6, 6}, SunSign::Gemini},
    {{1933, 12, 22}, SunSign::Taurus},
    {{1934, 3, 23}, SunSign::Gemini},
    {{1937, 8, 27}, SunSign::Cancer},
    {{1937, 11, 22}, SunSign::Gemini},
    {{1938, 5, 28}, SunSign::Cancer},
    {{1940, 9, 29}, SunSign::Leo},
    {{1940, 12, 27}, SunSign::Cancer},
    {{1941, 6, 16}, SunSign::Leo},
    {{1943, 7, 26}, SunSign::Virgo},
    {{1944, 11, 17}, SunSign::Libra},
    {{1945, 3, 23}, SunSign::Virgo},
    {{1945, 7, 22}, SunSign::Libra},
    {{1946, 11, 10}, SunSign::Scorpio},
    {{1948, 11, 28}, SunSign::Sagittarius},
    {{1951, 2, 8}, SunSign::Capricorn},
    {{1951, 6, 18}, SunSign::Sagittarius},
    {{1951, 11, 8}, SunSign::Capricorn},
    {{1955, 1, 27}, SunSign::Aquarius},
    {{1960, 3, 26}, SunSign::Pisces},
    {{1960, 8, 19}, SunSign::Aquarius},
    {{1961, 1, 20}, SunSign::Pisces},
    {{1968, 4, 1}, SunSign::Aries},
    {{1968, 10, 18}, SunSign::Pisces},
    {{1969, 1, 30}, SunSign::Aries},
    {{1976, 5, 28}, SunSign::Taurus},
    {{1976, 10, 13}, SunSign::Aries},
    {{1977, 3, 28}, SunSign::Taurus},
    {{1983, 6, 21}, SunSign::Gemini},
    {{1983, 11, 29}, SunSign::Taurus},
    {{1984, 4, 10}, SunSign::Gemini},
    {{1988, 6, 21}, SunSign::Cancer},
    {{1991, 7, 21}, SunSign::Leo},
    {{1993, 9, 3}, SunSign::Virgo},
    {{1995, 9, 9}, SunSign::Libra},
    {{1996, 12, 29}, SunSign::Scorpio},
    {{1997, 4, 4}, SunSign::Libra},
    {{1997, 9, 2}, SunSign::Scorpio},
    {{1999, 1, 7}, SunSign::Sagittarius},
    {{1999, 6, 1}, SunSign::Scorpio},
    {{1999, 9, 21}, SunSign::Sagittarius},
    {{2001, 12, 11}, SunSign::Capricorn},
    {{2005, 2, 21}, SunSign::Aquarius},
    {{2005, 7, 31}, SunSign::Capricorn},
    {{2005, 12, 5}, SunSign::Aquarius},
    {{2010, 4, 10}, SunSign::Pisces},
    {{2010, 7, 20}, SunSign::Aquarius},
};
// clang-format on

static_assert(std::size(kChironChanges) == 47);

// Has one row per sign, each pairing the sign with its paragraph, written in zodiac order from
// Aries to Pisces. healingSignDescription hands the whole array to textForSign rather than
// indexing it itself.
constexpr SignText kDescriptions[] = {
    {SunSign::Aries,
     "You sometimes fail to identify with yourself. You may have felt that you had no right to "
     "exist as you are, or that your wishes came last. Healing begins when you take small brave "
     "steps on your own behalf; once you trust your courage, you can help others find theirs."},
    {SunSign::Taurus,
     "Fear that there is never enough, whether money, comfort or love, may make you cling to "
     "what you have. This wound often goes back to early insecurity. It eases as you learn that "
     "your worth does not depend on possessions, and the calm, steady life you build then gives "
     "others a sense of safety too."},
    {SunSign::Gemini,
     "As a child you may have felt misunderstood or not clever enough, and so you doubt your "
     "own voice. Words can become a place of pain for you. Keep learning, asking and speaking "
     "anyway: in time you become a patient teacher who helps others express what they find hard "
     "to say."},
    {SunSign::Cancer,
     "Perhaps you missed the care and belonging that every child needs, and even among family "
     "you can feel like an outsider. Giving yourself the nurturing you lacked, and creating a "
     "home of your own choosing, mends this. Your experience then lets you comfort others who "
     "feel alone."},
    {SunSign::Leo,
     "Feeling unseen or unappreciated when young left you doubting your talents and afraid to "
     "stand out. Dare to create and to show your work, even if the applause is small. Once you "
     "have found your own light, you are able to encourage others to shine as well."},
    {SunSign::Virgo,
     "Nothing you do ever seems good enough to the harsh judge inside you, and this strain can "
     "show in your health. Treating your body and your work with kindness rather than criticism "
     "is the cure. Your careful attention then becomes a gift that helps others mend their own "
     "habits."},
    {SunSign::Libra,
     "Early hurts in relationships may have left you afraid of being alone or rejected, so you "
     "sometimes give up too much to keep others happy. Find your balance within yourself first; "
     "then you can form fair, equal bonds and help others settle their conflicts."},
    {SunSign::Scorpio,
     "Loss, betrayal or hidden pain may have touched you early, and trust does not come easily. "
     "Deep feelings can frighten you. Face what you fear rather than burying it, and let people "
     "close step by step. Having come through the dark, you can guide others through their own "
     "crises."},
    {SunSign::Sagittarius,
     "Beliefs handed to you may never have fitted, or life may have seemed to lack meaning, and "
     "doubt can leave you restless. Search for your own truth through study, travel and honest "
     "questions. What you find then helps others who are looking for purpose in their lives."},
    {SunSign::Capricorn,
     "Responsibility may have fallen on you too early, or the expectations set for you may have "
     "seemed impossible to meet, so failure weighs heavily on you. Set your own goals and "
     "honour each step you achieve. Your hard-won wisdom lets you support others who struggle "
     "with pressure."},
    {SunSign::Aquarius,
     "Different from those around you, you may never have quite fitted into any group, and so "
     "you keep your distance. Accept your difference as a strength and seek out people who "
     "share your ideals; then you can help other outsiders feel that they belong."},
    {SunSign::Pisces,
     "The suffering of the world reaches you too keenly, and you may lose yourself in other "
     "people's pain or escape into dreams. Gentle limits protect you, and giving your "
     "sensitivity a form, such as art, prayer or service, turns your compassion into a source "
     "of healing for others."},
};

// Requires twelve rows, one per sign, so dropping or adding a row stops the build; the check only
// counts rows and does not look at which signs they name.
static_assert(std::size(kDescriptions) == 12);

} // namespace

// Returns the same table on every call. The table is a function-local constexpr static built at
// compile time, so there is no start-up order to worry about and the reference stays valid for the
// whole run. kHealingSign stores this function's address, not the table itself.
const SignChangeTable &chironTable()
{
    // The dates 1930-01-01 and 2010-12-31 line up with the input profile's year lists (firstYear
    // 1930, lastYear 2010), so the table spans every year the form offers. The last row,
    // 2010-07-20 into Aquarius, is the final change before the range ends.
    static constexpr SignChangeTable table{
        {1930, 1, 1}, {2010, 12, 31}, SunSign::Taurus, kChironChanges};
    return table;
}

const char *healingSignDescription(SunSign sign)
{
    // The choice of paragraph for a sign is made by textForSign from core/signtext.h, given the
    // whole kDescriptions array.
    return textForSign(kDescriptions, sign);
}

} // namespace orbelle::healingsign
