/*
 * Holds the fixed text tables for the financial reading, keyed by sun sign, and the lookups that
 * read them. Each sign has a row of details, a money-profile paragraph, and a row in kLevels with
 * one level from 1 to 3 per financial attribute. attributeLevel() reads that level, statementFor()
 * turns it into one of the attribute's three statements, and displayedName() gives the attribute's
 * heading. Every lookup goes through row(), which turns the sign's number into a zero-based index,
 * and a compile-time check keeps the tables that carry a sign in zodiac order.
 */
#include "content.h"

namespace orbelle::financial {

namespace {

// clang-format off
constexpr std::array<SignDetails, 12> kSignDetails{{
    // sign                  element  ruling planet           quality     number   colour                day          compatibility          birth stone
    {SunSign::Aries,       "Fire",  "Mars",                 "Cardinal", "9",     "Red",                "Tuesday",   "Leo & Sagittarius",   "Diamond"},
    {SunSign::Taurus,      "Earth", "Venus",                "Fixed",    "6",     "Green",              "Friday",    "Capricorn & Virgo",   "Emerald"},
    {SunSign::Gemini,      "Air",   "Mercury",              "Mutable",  "5",     "Yellow",             "Wednesday", "Aquarius & Libra",    "Agate"},
    {SunSign::Cancer,      "Water", "The Moon",             "Cardinal", "2",     "Silver",             "Monday",    "Pisces & Scorpio",    "Pearl"},
    {SunSign::Leo,         "Fire",  "The Sun",              "Fixed",    "8 & 9", "Gold",               "Sunday",    "Aries & Sagittarius", "Ruby"},
    {SunSign::Virgo,       "Earth", "Mercury",              "Mutable",  "3 & 5", "Blue",               "Wednesday", "Capricorn & Taurus",  "Sapphire"},
    {SunSign::Libra,       "Air",   "Venus",                "Cardinal", "6 & 9", "Blue",               "Friday",    "Aquarius and Gemini", "Opal"},
    {SunSign::Scorpio,     "Water", "Pluto and Mars",       "Fixed",    "2 & 4", "Burgundy and Black", "Tuesday",   "Cancer & Pisces",     "Topaz"},
    {SunSign::Sagittarius, "Fire",  "Jupiter",              "Mutable",  "5 & 7", "Purple",             "Thursday",  "Aries & Leo",         "Turquoise"},
    {SunSign::Capricorn,   "Earth", "Saturn",               "Cardinal", "8, 2",  "Brown",              "Saturday",  "Taurus & Virgo",      "Garnet"},
    {SunSign::Aquarius,    "Air",   "Uranus and Saturn",    "Fixed",    "1, 7",  "Violet",             "Wednesday", "Taurus & Virgo",      "Amethyst"},
    {SunSign::Pisces,      "Water", "Neptune and Jupiter",  "Mutable",  "2, 6",  "Sea green",          "Friday",    "Taurus & Virgo",      "Aquamarine"},
}};
// clang-format on

struct MoneyProfileRow {
    // The sign this row belongs to. It is only checked by the static_assert below; moneyProfile()
    // finds a row by position and never reads it.
    SunSign sign;
    // One whole paragraph, returned unchanged by moneyProfile(). As a raw string literal it needs
    // no escaping of its quotes or apostrophes.
    const char *text;
};

// The rows must follow kAllSigns exactly, because moneyProfile() indexes this table by row(sign).
// A row out of place would show another sign's paragraph, which is why the static_assert below
// checks it.
constexpr std::array<MoneyProfileRow, 12> kMoneyProfiles{
    {
        {SunSign::Aries,
         R"(A typical Arian would rather seek out fame than fortune. Money matters to the Ram mostly as fuel for the next venture, and it tends to leave the wallet as fast as it arrives. Aries people are bold negotiators who enjoy the thrill of closing a deal on their own terms, yet they rarely sit down to draw up a budget or read the small print. Impatience is their costliest habit: an exciting purchase is made today, and the question of how to pay for it is left for tomorrow. They are happy to gamble on a new idea and will back a hunch with their savings, which sometimes pays off handsomely and sometimes leaves them starting over. An Arian does best with a trusted partner or an automatic savings plan that keeps part of every pay cheque out of reach.)"},
        {SunSign::Taurus,
         R"(Taureans are among the most dependable earners of the zodiac. Ruled by Venus, they love comfort and fine things, but they want to own them outright, so they work steadily, save patiently and buy only what will last. The Bull keeps a close eye on every account and feels uneasy whenever the balance drops, which makes the typical Taurean a careful planner who seldom borrows. In business they are tough, patient bargainers who will wait for the right price rather than accept a poor one. They prefer solid, tangible investments such as property, land or a well-established company to anything speculative, and they are not fond of lending. Over the years this slow and steady approach usually builds real security, provided they remember that money is there to be enjoyed as well as kept.)"},
        {SunSign::Gemini,
         R"(Geminis treat money much as they treat ideas: something to be exchanged, discussed and passed along quickly. Quick-witted and persuasive, the Twins can talk their way into a good deal and often earn from several sources at once, from a main job to a side line in writing, selling or teaching. Keeping track of it all is another matter. Receipts go missing, bills are paid late and a budget drawn up on Monday is forgotten by Friday. They are generous with friends and rarely worry about what the future holds, so saving comes low on the list. Their curiosity draws them to new schemes and risky opportunities that promise quick returns. A Gemini who hands the paperwork to someone else and keeps one simple rule for saving can turn that cleverness into lasting prosperity.)"},
        {SunSign::Cancer,
         R"(For the Crab, money means safety. People born under Cancer remember every lean period they have lived through and are determined never to be caught without a reserve, so they save from their very first wage and keep careful records of where it goes. They are shrewd in negotiation, especially when the welfare of their family is at stake, and they read every clause before they sign. Their investments tend to be cautious and long-term: a home of their own, a pension, a savings account that grows quietly. Cancerians rarely lend or spend freely outside their own circle, and they may worry about money far more than their healthy balance justifies. A low mood can now and then lead to a comforting purchase, but on the whole they are among the most secure savers of the zodiac.)"},
        {SunSign::Leo,
         R"(Leos like money for what it lets them show the world. Generous and proud, the Lion picks up the bill at dinner, buys the best gifts and would rather live well today than count pennies for later. Status matters, so a good share of the income goes on clothes, cars and entertaining. Leos usually earn well, because their confidence and natural authority bring promotions and loyal clients, and they carry a fair number of deals to success, though flattery can sway them. Planning is not their strength: they trust that more will come in, and they put a little aside for the future without much enthusiasm. Their open hand wins them many friends. A Leo who sets aside a fixed portion before the spending starts keeps both the sparkle and the security.)"},
        {SunSign::Virgo,
         R"(Virgos are the bookkeepers of the zodiac. Practical and exact, they know what every item in the household costs and where every coin went last month. People born under this sign draw up budgets and actually keep to them, compare prices before any purchase and dislike waste of any kind. They invest carefully after studying the figures, preferring steady returns to dramatic gambles, and they rarely lend without good reason. In negotiations they are thorough rather than forceful, so they may settle for fair terms instead of the best ones. Their one weakness is worry: even with a healthy reserve in the bank, a Virgo can lie awake over an unexpected bill. Trusting their own sound habits a little more would let them enjoy the security they have earned.)"},
        {SunSign::Libra,
         R"(Librans see money as a way to make life beautiful and harmonious. They appreciate art, elegant clothes and pleasant surroundings, and they spend readily on them and on the people they love. Fair-minded and generous, a Libran hates to refuse a request for help. They manage their affairs reasonably well while life is calm, yet their dislike of conflict makes them weak at hard bargaining: they would rather accept an unfavourable deal than face an argument. Decisions about money can take a long time, as they weigh every side, and details are easily overlooked. They will try a modest investment or two but prefer established options. A partner who enjoys the practical side of finance is a great asset to a Libran, who in return brings taste and balance to the household.)"},
        {SunSign::Scorpio,
         R"(Scorpios are discreet and strategic with money. They seldom reveal what they earn or own, and they like to hold enough in reserve to feel in control of any situation. Intense and perceptive, the Scorpion reads people well, which makes them formidable negotiators who usually come away from a contract with the better terms. They are drawn to investments that others overlook and research them deeply before committing. Spending is measured: they will pay for quality when it matters to them but are rarely wasteful. Sharing does not come easily, and a Scorpio lends only to those who have earned complete trust. Their concern with security can turn anxious at times, yet their patience and determination often lead to substantial wealth built quietly over many years.)"},
        {SunSign::Sagittarius,
         R"(Sagittarians are optimists who believe that luck will always provide. Money is valued mainly for the freedom it buys: travel, study, adventure and good times with friends. The Archer spends freely and gives generously, often without checking whether the account can bear it, and long-term planning feels like a cage. They are willing to take a chance on a promising venture and sometimes strike it lucky, but just as often move on before the effort pays off. Details and paperwork bore them, so bills and forms tend to pile up. In negotiations their honesty is disarming, though they can be too trusting. A Sagittarian who automates saving and seeks sound advice before the larger risks can keep the adventures going without the periodic shortfalls.)"},
        {SunSign::Capricorn,
         R"(Capricorns approach money as a long climb towards a well-defined summit. Ambitious, disciplined and patient, they set financial goals early and work steadily towards them, building wealth step by step. The Goat plans every expense, keeps meticulous records and sees saving as a duty rather than a sacrifice. They are skilled and firm negotiators who draw up contracts carefully and make sure the terms favour them. Their investments are conservative and long-term, such as property, pensions or shares in solid companies, and they avoid anything speculative. Money and status matter to them, and they rarely lend or spend without a purpose. The danger for a Capricorn is working so hard for the future that the present slips by without being enjoyed; with such sound habits, they can afford a little more indulgence.)"},
        {SunSign::Aquarius,
         R"(Aquarians are idealists who care more about causes and ideas than about wealth for its own sake. They give time and money freely to friends and to whatever they believe in, and they are happy to take an unconventional route to earning a living. Their inventive minds spot opportunities in new technologies and unusual ventures, and they will take bold risks when an idea excites them, sometimes with remarkable results. Day-to-day management is uneven: they keep a loose eye on their affairs and put a little aside for later, but routine and paperwork bore them. Negotiation is not their strong point, since they dislike haggling and may accept whatever is offered. An Aquarian who pairs that vision with a simple, steady saving plan can turn clever ideas into lasting security.)"},
        {SunSign::Pisces,
         R"(Pisceans are compassionate and imaginative, and money often slips through their fingers like water. They give generously to anyone with a sad story, spend according to the feeling of the moment and seldom know the exact state of their accounts. Budgets and spreadsheets hold little appeal for the Fish, who would rather dream about what money could do than manage it. They are too trusting in business and can sign unfavourable contracts without reading them closely. Still, they are willing to try a modest investment now and then, particularly in the arts or in causes they believe in. Many Pisceans earn well through creative or caring work. A reliable adviser and an automatic savings arrangement protect them from their own kindness and let them enjoy giving without later regret.)"},
    }};

// Each attribute has a display name and three statements, ordered from level 1 to level 3;
// statementFor() picks one by level. This order is also the column order of kLevels, so adding or
// moving an attribute means moving the matching column in all twelve rows of kLevels too.
constexpr std::array<FinancialAttribute, kAttributeCount> kAttributes{{
    {"Financial Planning",
     {"You are very poor at financial planning.",
      "You may not be an expert but you manage money well.",
      "You are very good at financial planning and money management."}},
    {"No Worry",
     {"You worry a lot about money.", "You do tend to think about your future at times.",
      "You do not believe in saving for the rainy day."}},
    {"Pacts && Contracts",
     {"You are very bad at making contracts with people.", "You may get your way in a few deals.",
      "You have a way with making deals work out to your advantage."}},
    {"Meticulous",
     {"You are as careless as possible where money is concerned.",
      "You are thorough with money issues but could be better.",
      "You are very particular about details."}},
    {"Prudent",
     {"You are a big spender.", "You may spend depending on your moods.",
      "You do not let go of money so easily."}},
    {"Generosity",
     {"You do not believe in sharing a penny.", "You may not be very generous with money.",
      "You are very generous and always have money for others."}},
    {"Investments",
     {"You think investments are a big bore.",
      "You believe in investing in a few ventures but a more established method is preferred.",
      "You have a keen sense in investing money."}},
    {"Money- minded",
     {"Money makes no difference to your personality.", "You may not be very money minded.",
      "Money matters a lot to you."}},
    {"Trustworthy",
     {"You cannot be trusted with money.", "You may not always be careful with money.",
      "You are very careful with money."}},
    {"Risks",
     {"You will not take any risk where money is concerned.",
      "You are willing to take a few risks.",
      "You believe in taking risks to increase your investments."}},
    {"Hoard",
     {"You do not believe in saving a single penny.", "You may hoard for the future.",
      "You believe in hoarding and saving money."}},
    {"Spendthrift",
     {"If possible, you will not spend a single penny.",
      "You may not be a big spender but do your bit.",
      "You do not know the meaning of saving money and it is spent before it comes in."}},
}};

// Rows in zodiac order, columns in attribute order.
// clang-format off
constexpr std::array<std::array<int, kAttributeCount>, 12> kLevels{{
    //  0  1  2  3  4  5  6  7  8  9 10 11
    {{  1, 2, 3, 1, 1, 2, 1, 2, 1, 3, 1, 3 }}, // Aries
    {{  3, 1, 3, 2, 3, 1, 3, 3, 3, 1, 3, 1 }}, // Taurus
    {{  1, 3, 3, 1, 1, 3, 1, 1, 1, 3, 1, 3 }}, // Gemini
    {{  3, 1, 3, 3, 3, 1, 3, 3, 2, 1, 3, 1 }}, // Cancer
    {{  1, 2, 2, 2, 1, 3, 1, 3, 2, 2, 2, 3 }}, // Leo
    {{  3, 1, 2, 3, 3, 1, 3, 3, 3, 1, 3, 1 }}, // Virgo
    {{  2, 2, 1, 1, 1, 3, 2, 2, 1, 2, 1, 3 }}, // Libra
    {{  2, 1, 3, 2, 3, 1, 3, 2, 2, 2, 3, 2 }}, // Scorpio
    {{  1, 3, 2, 1, 1, 3, 2, 1, 1, 3, 1, 3 }}, // Sagittarius
    {{  3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 1 }}, // Capricorn
    {{  2, 2, 1, 1, 2, 3, 3, 2, 2, 3, 2, 2 }}, // Aquarius
    {{  1, 3, 1, 1, 2, 3, 2, 1, 1, 2, 1, 3 }}, // Pisces
}};
// clang-format on

template <class Rows> constexpr bool inZodiacOrder(const Rows &rows)
{
    // Compares the sign of each row with the sign at the same position in kAllSigns. Being
    // constexpr, the loop runs in the compiler when called from the static_assert.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A single misplaced row fails the whole check, for example Taurus listed first and Aries
        // second.
        if (rows[i].sign != kAllSigns[i])
            return false;
    }
    return true;
}
// A reordered row in either table stops the build rather than showing the wrong sign's text at run
// time. kLevels has no sign field and is not checked here, so its rows must be kept in zodiac
// order by hand, as its trailing comments show.
static_assert(inZodiacOrder(kSignDetails) && inZodiacOrder(kMoneyProfiles),
              "rows are looked up by sign number");

// Every lookup in this file goes through here, so all tables share one row numbering.
std::size_t row(SunSign sign)
{
    // Subtracts one to turn the sign's number into a zero-based row. A number outside 1 to 12
    // would index past the tables, because std::array's operator[] does no bounds check.
    return std::size_t(signNumber(sign) - 1);
}

} // namespace

const SignDetails &signDetails(SunSign sign)
{
    // Returns a reference into the static table, so it stays valid for the whole run. Every column
    // is text, including the numbers, such as "8 & 9" for Leo.
    return kSignDetails[row(sign)];
}

const char *moneyProfile(SunSign sign)
{
    // The pointer refers to a string literal with static storage, so it stays valid for the whole
    // run and the caller must not free it.
    return kMoneyProfiles[row(sign)].text;
}

const std::array<FinancialAttribute, kAttributeCount> &financialAttributes()
{
    // Returns the table itself rather than a copy; its order is the column order of kLevels, so an
    // attribute's position is the index that attributeLevel() expects.
    return kAttributes;
}

int attributeLevel(SunSign sign, int attribute)
{
    // Reads the sign's row of kLevels at the attribute's column. The attribute must lie from 0 to
    // kAttributeCount - 1, since neither index is checked. Example: Taurus is row 1, and attribute
    // 4 is "Prudent", so the result is 3.
    return kLevels[row(sign)][std::size_t(attribute)];
}

// Picks an attribute's statement for a level from attributeLevel(). Levels 1, 2 and 3 select
// statements 0, 1 and 2. Example: Taurus with "Prudent" has level 3, which gives "You do not let
// go of money so easily."
const char *statementFor(const FinancialAttribute &attribute, int level)
{
    if (level == 1)
        return attribute.statements[0];
    if (level == 2)
        return attribute.statements[1];
    // Level 3 lands here, and so does every value other than 1 or 2, such as 0 or 4; only the
    // third statement is ever returned for an unexpected level.
    return attribute.statements[2];
}

QString displayedName(const FinancialAttribute &attribute)
{
    // Collapses the doubled ampersand in a name, so "Pacts && Contracts" is shown as "Pacts &
    // Contracts"; names without "&&" come back unchanged. The name is copied from UTF-8 into a new
    // QString, so the table itself never changes.
    return QString::fromUtf8(attribute.name).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace orbelle::financial
