/*
 * Keeps, for each of the twelve signs, a short list of famous people and two trait texts, and
 * serves them by sign through four lookups. The rows sit in zodiac order, which a compile-time
 * check enforces, so profileOf can reach a row by subtracting one from the sign's number instead
 * of searching. famousPeople copies a row's filled person slots, famousPersonalities joins their
 * names into one line, and positiveTraits and negativeTraits decode the row's texts. Nothing here
 * changes at run time; each call builds new strings or vectors from constant data.
 */
#include "signprofile.h"

#include <QStringList>

#include <array>

namespace orbelle::signprofile {

namespace {

// This is the fixed length of every row's person list. A row that lists more people than this
// fails to compile, because the std::array cannot take the extra initialisers. Every row now lists
// six, so each row's seventh slot is the empty one that ends its list. Raising the limit needs no
// change to the lookups, which stop at the first empty slot or at the end of the array.
constexpr std::size_t kMostPeoplePerSign = 7;

// Yoga and Financial show these three texts alike, so they live here once. Unused person
// slots stay empty (a null name), which is where a sign's list ends.
struct SignProfile {
    // Must equal the sign at the row's position in kAllSigns. rowsFollowTheZodiac checks this at
    // compile time.
    SunSign sign;
    // Filled slots must come first. famousPeople stops at the first slot without a name, so a
    // person placed after an empty slot would never be returned.
    std::array<FamousPerson, kMostPeoplePerSign> people;
    // Each text is a run of adjacent raw string literals that the compiler joins into one. Nothing
    // is inserted between the pieces, so every piece but the last ends in a space; dropping that
    // space would run two words together.
    const char *positiveTraits;
    // Like positiveTraits, it is stored as UTF-8, holds no line breaks and is decoded on every
    // call to its accessor.
    const char *negativeTraits;
};

// People are listed by year of birth. Nobody here was born within a day of a sign's edge in
// any of the usual boundary tables, so the sign holds whichever one a reader trusts. Dates are
// Gregorian (New Style for Jefferson, Tchaikovsky, Tolstoy, Tesla and Dostoevsky);
// Michelangelo's is the Julian date he is known by. Anyone born where the Julian calendar was
// still in use is listed only if the birthday falls in the same sign in both calendars, which
// is why George Washington (born 11 February 1731 Old Style, an Aquarius) is not a Piscean here.
constexpr std::array<SignProfile, 12> kSignProfiles{{
    {SunSign::Aries,
     {{{"Thomas Jefferson", 1743, 4, 13},
       {"Vincent van Gogh", 1853, 3, 30},
       {"Charlie Chaplin", 1889, 4, 16},
       {"Maya Angelou", 1928, 4, 4},
       {"Aretha Franklin", 1942, 3, 25},
       {"Jackie Chan", 1954, 4, 7}}},
     R"(You may be pioneers in your fields, the first to try the untried path while others )"
     R"(are still reading the map. You see a blank page, an empty plot of land or a stalled )"
     R"(project as an invitation, and your enthusiasm has a way of pulling people along )"
     R"(behind you. You decide quickly and act on your decisions, so things actually get )"
     R"(started when you are in the room. You are honest to the point of bluntness, which )"
     R"(means people always know where they stand with you, and you forgive as fast as you )"
     R"(flare up. Courage comes naturally to you: you will speak up for someone who cannot, )"
     R"(take the hard first step and pick yourself up after a fall without much fuss. Your )"
     R"(energy is catching, and a team that has lost its spark often finds it again around )"
     R"(you.)",
     R"(You can be impatient with anything slow, including people, and you may leave a trail )"
     R"(of half-finished projects once the thrill of the start has worn off. Your temper )"
     R"(rises quickly and, although it falls just as fast, the words spoken in that moment )"
     R"(can stay with others far longer than they stay with you. You sometimes act before )"
     R"(you have listened, and you may treat a friendly suggestion as a challenge to be won. )"
     R"(Learning to pause for one breath before you charge would save you many repairs.)"},
    {SunSign::Taurus,
     {{{"Pyotr Ilyich Tchaikovsky", 1840, 5, 7},
       {"Sigmund Freud", 1856, 5, 6},
       {"Salvador Dalí", 1904, 5, 11},
       {"Audrey Hepburn", 1929, 5, 4},
       {"Stevie Wonder", 1950, 5, 13},
       {"David Beckham", 1975, 5, 2}}},
     R"(You are the steady ground other people stand on. Once you give your word, you keep )"
     R"(it, and once you commit to a person, a craft or a plan, you see it through long )"
     R"(after others have drifted away. You have a fine feeling for quality and comfort: you )"
     R"(know good bread, a well-made chair or a piece of music that will last, and you can )"
     R"(make any room feel like home. You work patiently and build slowly, so what you build )"
     R"(tends to endure, whether it is savings, a garden or a friendship. You stay calm when )"
     R"(others panic, and your practical common sense often finds the simple answer everyone )"
     R"(else missed. Loyal, gentle and generous with your time, you show love through deeds )"
     R"(rather than speeches.)",
     R"(You can be stubborn to the point of standing still, holding on to a plan, a habit or )"
     R"(a grudge long after it has stopped serving you. Change unsettles you, and you may )"
     R"(refuse a good idea simply because it arrived too suddenly. Your love of comfort can )"
     R"(slide into indulgence, and possessiveness can creep into your closest bonds. When )"
     R"(you are finally pushed too far, your anger is slow to come but hard to calm.)"},
    {SunSign::Gemini,
     {{{"John F. Kennedy", 1917, 5, 29},
       {"Marilyn Monroe", 1926, 6, 1},
       {"Anne Frank", 1929, 6, 12},
       {"Bob Dylan", 1941, 5, 24},
       {"Angelina Jolie", 1975, 6, 4},
       {"Rafael Nadal", 1986, 6, 3}}},
     R"(You have a mind that never sits still, and that is your great gift. You pick up new )"
     R"(words, skills and ideas with ease, and you can talk with a farmer, a scientist and a )"
     R"(child in the same afternoon and find something to share with each of them. You are )"
     R"(quick, witty and lively company, the person who turns an awkward silence into a good )"
     R"(conversation. You see more than one side of every question, which makes you a )"
     R"(natural go-between and a fair judge of arguments. You adapt quickly when plans )"
     R"(change, and you bring fresh energy to tired routines. Your curiosity keeps you young )"
     R"(at heart, and your talent for explaining things clearly makes you a gifted writer, )"
     R"(teacher or storyteller.)",
     R"(You can scatter your energy across so many interests that few of them are ever )"
     R"(finished. Boredom comes quickly to you, and you may drop people or projects the )"
     R"(moment they stop feeling new. Because you see every side, you can find it hard to )"
     R"(commit to one, and others may read your changing views as inconsistency or even )"
     R"(insincerity. Your sharp tongue, meant as play, sometimes cuts deeper than you )"
     R"(intend, and nervous restlessness can keep you from resting.)"},
    {SunSign::Cancer,
     {{{"Nikola Tesla", 1856, 7, 10},
       {"Helen Keller", 1880, 6, 27},
       {"Frida Kahlo", 1907, 7, 6},
       {"Nelson Mandela", 1918, 7, 18},
       {"Tom Hanks", 1956, 7, 9},
       {"Princess Diana", 1961, 7, 1}}},
     R"(You have a deep instinct to care, and people feel safe in your company almost at )"
     R"(once. You remember birthdays, favourite dishes and the small worries a friend )"
     R"(mentioned weeks ago, and you turn up with exactly what was needed. Your home matters )"
     R"(to you, and you make it a shelter not only for your family but for anyone who needs )"
     R"(one. You read moods quickly and understand what others feel before they say it, )"
     R"(which makes you a wise listener and a tender parent or friend. Your memory is rich )"
     R"(and your imagination vivid, and you treasure traditions, old photographs and family )"
     R"(stories. Beneath your gentle manner lies real tenacity: when someone you love is )"
     R"(threatened, you hold on and protect them with surprising strength.)",
     R"(You can be so sensitive that a careless remark stays with you for days, and you may )"
     R"(withdraw into your shell rather than say that you are hurt. Your moods change like )"
     R"(the tides, which can leave others unsure how to approach you. You sometimes hold on )"
     R"(too tightly to the past, to old grievances or to the people you love, and your care )"
     R"(can turn into worry or smothering. Learning to speak your feelings plainly would )"
     R"(spare you much quiet suffering.)"},
    {SunSign::Leo,
     {{{"Napoleon Bonaparte", 1769, 8, 15},
       {"Alfred Hitchcock", 1899, 8, 13},
       {"Neil Armstrong", 1930, 8, 5},
       {"Madonna", 1958, 8, 16},
       {"Barack Obama", 1961, 8, 4},
       {"Roger Federer", 1981, 8, 8}}},
     R"(You bring warmth into every room you enter, and people gather around you the way )"
     R"(they gather around a fire. You are generous with praise, time and gifts, and you )"
     R"(love to see others shine as much as you love to shine yourself. Your confidence )"
     R"(gives courage to those who lack it, and you lead naturally, taking responsibility )"
     R"(when things go wrong as well as when they go right. You have a flair for drama, play )"
     R"(and celebration, and you can turn an ordinary evening into something people )"
     R"(remember. You are loyal to the bone: once someone is yours, you defend them openly )"
     R"(and proudly. Creative and big-hearted, you put your whole self into whatever you )"
     R"(love, whether it is a stage, a family or a cause.)",
     R"(You can need applause more than you admit, and you may sulk when the spotlight moves )"
     R"(to someone else. Pride makes it hard for you to say you were wrong or to ask for )"
     R"(help, even when you badly need it. You sometimes take charge of situations that were )"
     R"(never yours to run, and your generosity can tip into showing off. When your dignity )"
     R"(is wounded, you may roar first and listen afterwards.)"},
    {SunSign::Virgo,
     {{{"Leo Tolstoy", 1828, 9, 9},
       {"Agatha Christie", 1890, 9, 15},
       {"Mother Teresa", 1910, 8, 26},
       {"Freddie Mercury", 1946, 9, 5},
       {"Michael Jackson", 1958, 8, 29},
       {"Beyoncé", 1981, 9, 4}}},
     R"(You notice what others overlook: the typing error, the loose screw, the early sign )"
     R"(that a friend is not quite well. You have a clear, practical mind and the patience )"
     R"(to sort a muddle into order, step by careful step. You take real pleasure in doing a )"
     R"(job properly, and people trust your work because it is thorough and honest. You are )"
     R"(modest about your talents and quietly helpful, often solving a problem before anyone )"
     R"(else has realised there was one. Your interest in health, skill and self-improvement )"
     R"(keeps you learning all your life. Though you rarely make a show of your feelings, )"
     R"(your care is shown in countless useful acts, and those close to you know they can )"
     R"(always rely on you.)",
     R"(You can be hard on yourself and on others, measuring everything against a standard )"
     R"(no one could meet. Your eye for flaws may turn into nagging, and people can feel )"
     R"(judged even when you only meant to help. You worry over details that do not matter )"
     R"(and may lose sight of the larger picture. Because you hold back your feelings, you )"
     R"(can seem cool or distant, and you may find it hard to relax until every last task is )"
     R"(done.)"},
    {SunSign::Libra,
     {{{"Oscar Wilde", 1854, 10, 16},
       {"Mahatma Gandhi", 1869, 10, 2},
       {"Eleanor Roosevelt", 1884, 10, 11},
       {"Luciano Pavarotti", 1935, 10, 12},
       {"John Lennon", 1940, 10, 9},
       {"Serena Williams", 1981, 9, 26}}},
     R"(You have a gift for bringing people together and helping them find the middle )"
     R"(ground. You are courteous, fair-minded and easy to talk to, and you can settle a )"
     R"(quarrel so gracefully that both sides leave feeling heard. You care deeply about )"
     R"(justice and will stand up for someone who has been treated unfairly. Beauty matters )"
     R"(to you, and you have a natural eye for colour, balance and style, whether you are )"
     R"(arranging a room, a meal or a sentence. You shine in partnership and bring out the )"
     R"(best in the people you work and live with. Your charm is genuine rather than put on: )"
     R"(you truly enjoy people, and your warmth makes strangers feel welcome and friends )"
     R"(feel treasured.)",
     R"(You can weigh every choice for so long that the moment to choose passes you by. Your )"
     R"(wish to keep the peace may lead you to hide what you really think, or to agree with )"
     R"(whoever spoke last. You sometimes depend too much on the approval of others and feel )"
     R"(lost without a partner beside you. Harsh surroundings or open conflict upset you )"
     R"(deeply, and you may avoid a necessary argument until it grows far bigger than it )"
     R"(needed to be.)"},
    {SunSign::Scorpio,
     {{{"Fyodor Dostoevsky", 1821, 11, 11},
       {"Claude Monet", 1840, 11, 14},
       {"Marie Curie", 1867, 11, 7},
       {"Bill Gates", 1955, 10, 28},
       {"Diego Maradona", 1960, 10, 30},
       {"Leonardo DiCaprio", 1974, 11, 11}}},
     R"(You have a depth and intensity that people sense the moment they meet you. You are )"
     R"(not satisfied with surface answers; you look for the truth underneath and you )"
     R"(usually find it. Your focus is remarkable: once you set your heart on a goal, you )"
     R"(pursue it with a patience and determination few can match. You are fiercely loyal, )"
     R"(and the few people you let close know that you would stand by them through anything. )"
     R"(You are brave in a crisis, calm when others fall apart, and able to rebuild your )"
     R"(life after loss stronger than before. Your sharp instincts make you an excellent )"
     R"(researcher, healer or investigator, and your quiet strength gives others the courage )"
     R"(to face hard things.)",
     R"(You can be secretive and slow to trust, testing people long after they have proved )"
     R"(themselves. When you feel betrayed, you may find it very hard to forgive, and )"
     R"(jealousy or resentment can simmer in you for years. Your intensity sometimes turns )"
     R"(into a need to control, and you may use your sharp insight to wound rather than to )"
     R"(heal. Letting others see your softer side would make your life lighter.)"},
    {SunSign::Sagittarius,
     {{{"Jane Austen", 1775, 12, 16},
       {"Mark Twain", 1835, 11, 30},
       {"Winston Churchill", 1874, 11, 30},
       {"Walt Disney", 1901, 12, 5},
       {"Bruce Lee", 1940, 11, 27},
       {"Taylor Swift", 1989, 12, 13}}},
     R"(You are an explorer at heart, happiest when a road, a book or a conversation is )"
     R"(taking you somewhere new. Your optimism is real and catching: you believe things )"
     R"(will work out, and often your faith helps them to. You are honest, open-minded and )"
     R"(generous, and you treat people of every background as equals and as possible )"
     R"(friends. You love to learn, and you turn what you learn into wisdom and good stories )"
     R"(that you share freely. Your sense of humour lifts heavy moods, and your love of )"
     R"(freedom reminds others that life is bigger than their worries. Adventurous in body )"
     R"(and mind, you bring fresh air into any room and encourage the people around you to )"
     R"(aim higher.)",
     R"(You can be so honest that you forget to be kind, speaking a hard truth without )"
     R"(noticing who it hurts. Restlessness may make you avoid commitment or promise more )"
     R"(than you can deliver, and details and deadlines tend to bore you. You sometimes take )"
     R"(risks without counting the cost, trusting luck to catch you. When you feel fenced )"
     R"(in, you may simply leave rather than talk the problem through.)"},
    {SunSign::Capricorn,
     {{{"Louis Pasteur", 1822, 12, 27},
       {"J. R. R. Tolkien", 1892, 1, 3},
       {"Martin Luther King Jr.", 1929, 1, 15},
       {"Elvis Presley", 1935, 1, 8},
       {"Stephen Hawking", 1942, 1, 8},
       {"Muhammad Ali", 1942, 1, 17}}},
     R"(You are the one who quietly climbs the mountain while others are still arguing about )"
     R"(the route. You are disciplined, patient and responsible, and you understand that )"
     R"(lasting success is built one careful step at a time. People trust you with serious )"
     R"(matters because you keep your promises and think before you speak. You have a dry, )"
     R"(clever sense of humour that surprises those who think you are only earnest. You plan )"
     R"(well, manage money and time wisely, and take on duties others avoid. With age you )"
     R"(often grow lighter and more playful, and the respect you win is solid because it has )"
     R"(been earned. Your loyalty to family and tradition gives the people around you a )"
     R"(sense of continuity and safety.)",
     R"(You can be so focused on duty and achievement that you forget to enjoy the life you )"
     R"(are working so hard to build. You may judge yourself and others by status or results )"
     R"(alone, and you can come across as cold, rigid or gloomy. You find it hard to show )"
     R"(weakness or ask for help, and you may carry burdens in silence until they wear you )"
     R"(down. Making room for rest and play would make you stronger, not weaker.)"},
    {SunSign::Aquarius,
     {{{"Wolfgang Amadeus Mozart", 1756, 1, 27},
       {"Charles Darwin", 1809, 2, 12},
       {"Charles Dickens", 1812, 2, 7},
       {"Thomas Edison", 1847, 2, 11},
       {"Bob Marley", 1945, 2, 6},
       {"Oprah Winfrey", 1954, 1, 29}}},
     R"(You see the world not only as it is but as it could be, and you are not afraid to )"
     R"(say so. You are original, inventive and independent, often years ahead of your time )"
     R"(in your ideas about science, society or art. You value friendship deeply and treat )"
     R"(everyone as an equal, from the cleaner to the chief. You care about people in )"
     R"(general and about causes larger than yourself, and you are often the first to )"
     R"(volunteer when a community needs help. Your mind is clear and logical, yet open to )"
     R"(the unusual, and you will happily question a rule that no longer makes sense. You )"
     R"(bring fresh ideas, lively talk and a tolerant spirit to every group you join.)",
     R"(You can seem detached, caring about humanity in general while missing the feelings )"
     R"(of the person right beside you. Your independence may turn into stubbornness, and )"
     R"(you can dig in on a view simply because others disagree. You sometimes rebel for the )"
     R"(sake of rebelling, and your dislike of routine can leave practical matters )"
     R"(neglected. When emotions run high, you may retreat into your head rather than stay )"
     R"(present with them.)"},
    {SunSign::Pisces,
     {{{"Michelangelo", 1475, 3, 6},
       {"Victor Hugo", 1802, 2, 26},
       {"Alexander Graham Bell", 1847, 3, 3},
       {"Albert Einstein", 1879, 3, 14},
       {"Elizabeth Taylor", 1932, 2, 27},
       {"Steve Jobs", 1955, 2, 24}}},
     R"(You feel the world deeply, and that depth is the source of your gifts. You are )"
     R"(compassionate and gentle, quick to sense another person's pain and willing to sit )"
     R"(with them in it without judging. Your imagination is rich and vivid, and you may )"
     R"(express it through music, painting, writing or simply the stories you tell. You are )"
     R"(adaptable and forgiving, able to let go of quarrels that others would carry for )"
     R"(years. Your intuition often tells you what is really going on before the facts )"
     R"(arrive. Selfless and kind, you give freely of your time and care, and people leave )"
     R"(your company feeling understood, soothed and a little more hopeful than they came.)",
     R"(You can absorb other people's moods so completely that you lose track of your own )"
     R"(needs. When life feels harsh, you may escape into daydreams, distractions or other )"
     R"(people's problems instead of facing your own. You sometimes find it hard to say no, )"
     R"(and others may take advantage of your kindness. Vague plans and missed deadlines can )"
     R"(follow, and you may play the martyr when your generosity is not returned. Firm )"
     R"(boundaries would protect your gentle heart.)"},
}};

// Walks the rows and compares each row's sign with the sign at the same index of kAllSigns,
// returning false at the first mismatch. Its only use is the static_assert below, so the check
// runs entirely at compile time. Since the current rows pass, kAllSigns runs in the same order as
// the rows. Swapping the Leo and Virgo rows would make index 4 compare Virgo with Leo, the
// function would return false and the build would stop.
constexpr bool rowsFollowTheZodiac()
{
    for (std::size_t i = 0; i < kSignProfiles.size(); ++i) {
        if (kSignProfiles[i].sign != kAllSigns[i])
            return false;
    }
    return true;
}
// Without this, a misordered row would make profileOf return another sign's people and texts,
// because the lookup trusts the row order and never reads the stored sign.
static_assert(rowsFollowTheZodiac(), "the lookup indexes the rows by sign number");

// Finds a row by position, not by searching for its sign field. The subtraction assumes signNumber
// counts from 1: the sign numbered 1 reads row 0 and the sign numbered 12 reads row 11. signNumber
// must therefore return 1 to 12 for the index to stay in range. The returned reference points into
// the constant table and stays valid for the program's life.
const SignProfile &profileOf(SunSign sign)
{
    return kSignProfiles[static_cast<std::size_t>(signNumber(sign) - 1)];
}

} // namespace

// Returns copies of a sign's filled person slots in the row's order, which is by year of birth.
// With six people listed for every sign, the result holds six entries for each sign. A row with no
// names would give an empty vector, and a full row of seven would be copied to its end, where the
// loop finishes with the array.
std::vector<FamousPerson> famousPeople(SunSign sign)
{
    std::vector<FamousPerson> people;
    for (const FamousPerson &person : profileOf(sign).people) {
        // A null name marks the first unused slot. break rather than continue ends the list there,
        // since nothing after it counts.
        if (!person.name)
            break;
        // push_back copies the person. The copy's name still points at the string literal in the
        // constant table, so the entries stay valid after this function returns.
        people.push_back(person);
    }
    return people;
}

// Joins the names from famousPeople with a comma and a space, with no separator before the first
// name or after the last. Three names A, B and C give "A, B, C", one name gives just that name,
// and no names give an empty string. Each name is decoded from UTF-8, so letters outside ASCII
// come through intact.
QString famousPersonalities(SunSign sign)
{
    QStringList names;
    for (const FamousPerson &person : famousPeople(sign))
        names.append(QString::fromUtf8(person.name));
    return names.join(QStringLiteral(", "));
}

// Decodes the row's positive text into a new QString on every call. The text contains no line
// breaks, so the caller gets one paragraph.
QString positiveTraits(SunSign sign)
{
    return QString::fromUtf8(profileOf(sign).positiveTraits);
}

// Works like positiveTraits, but on the row's negative text, which is also a single paragraph.
QString negativeTraits(SunSign sign)
{
    return QString::fromUtf8(profileOf(sign).negativeTraits);
}

} // namespace orbelle::signprofile
