/*
 * Holds the fixed Flower tables as constexpr arrays and hands out read-only references to them.
 * Each of the twelve profile rows pairs a sun sign with its lucky flowers and plants, a picture
 * number and three prose texts. The story text of the Aries to Sagittarius rows has two
 * paragraphs, and Libra, Capricorn, Aquarius and Pisces have one. The picture number is a 1-based
 * index into the twelve picture rows, each of which names an SVG file stem and an accessible name.
 * Lookup by sign and by picture number both subtract one and index directly, so they depend on the
 * row order that the static_assert proves at build time. flowerPicturePath builds on flowerPicture
 * and turns a number into a Qt resource path.
 */
#include "content.h"

namespace orbelle::flower {

namespace {

// The short lists are shown exactly as the reading window has always shown
// them, odd spellings and capitals included.
constexpr std::array<FlowerProfile, 12> kFlowerProfiles{{
    {SunSign::Aries, "Sweet Pea, Tiger Lilies, Daisies",
     "Onions, Hollyhock, Thorn-bearing Trees/Shrubs, Some Firs", 12,
     "Rams are well known for their energy levels, and the flowers that suit them carry the same "
     "fire. Tiger lilies, with their bold orange petals and dark spots, and bright, sturdy daisies "
     "match the Arian love of strong colour and quick results.\r\n"
     "Sweet pea flowers are also considered lucky for Aries, their scent calming a restless mood. "
     "Among plants, onions, hollyhocks and thorn-bearing trees and shrubs such as hawthorn suit "
     "the sign of the warrior, as do some firs, which stand straight and strong in every season.",
     "You are full of energy and courage, and you are happiest out in front. Challenges excite "
     "you, and you will try what others only talk about. Your enthusiasm spreads, so the people "
     "around you find themselves moving too. You say what you mean without playing games, and "
     "once a quarrel is over you let it go. Independent and resourceful, you can start a "
     "project from nothing and drive it forward, and your optimism carries you past setbacks "
     "faster than most. A generous streak runs through it all: you will rush to defend anyone "
     "you see being treated unfairly.",
     "You want results at once and lose interest when they are slow to come, and your temper "
     "flares quickly. Haste leads you to act before you think, and the mistakes or hurt "
     "feelings that follow could often be avoided. You may seem self-centred, pursuing your own "
     "wishes without noticing what others need. Headstrong at times, you resist advice and "
     "struggle to admit you were wrong, and boredom can tempt you to pick a fight just for the "
     "rush of action."},
    {SunSign::Taurus, "Poppy, Lilies", "cypress, Vine, Apple, Crab Apple, Pear, Fig, Citrus, Palms",
     9,
     "Taurus is ruled by Venus, and the Bull delights in flowers that please every sense. The "
     "poppy, with its silky red petals, and the graceful lily bring Taureans calm and a feeling of "
     "plenty, and their steady growth mirrors the patient way the sign builds its own life.\r\n"
     "The lucky plants of Taurus are those that give shade, fruit or lasting value: the cypress "
     "and the vine, the apple, crab apple, pear and fig, citrus trees and palms. A Taurean garden "
     "full of fruit trees is a source of comfort and of quiet pride.",
     "You are patient and enduring in nature, and once you set your mind on a goal you work "
     "steadily until it is reached. Friends turn to you when they need someone solid, because "
     "you are reliable, practical and calm. Beauty and good food give you real joy, and you can "
     "tell quality at a glance. You give your trust slowly, but once given it lasts for life. "
     "Sensible with money, you build security for yourself and the people you love. Your senses "
     "are keen, and things tend to grow under your hands, whether plants in a garden or savings "
     "in a bank.",
     "You can dig in your heels and hold on to a view well past the point where it has proved "
     "wrong. Change makes you uneasy, so you may stay in a rut rather than risk something new, "
     "and good advice is easily refused when it asks you to alter your habits. You may treat "
     "people as well as things as possessions, and a taste for luxury can become "
     "self-indulgence. Your temper is slow to rise, but once roused it takes a long time to "
     "cool."},
    {SunSign::Gemini, "Lily of the Valley, Red Roses, Azalea", "Fern, Nut-Bearing trees, Hazel", 5,
     "Gemini, the sign of the Twins, is drawn to flowers that are light, lively and many-sided. "
     "The dainty lily of the valley, with its rows of tiny bells, suits the quick Gemini mind, "
     "while red roses and bright azaleas speak to the sign's love of conversation and charm.\r\n"
     "Ferns, with their finely divided fronds, are lucky plants for Gemini, as are nut-bearing "
     "trees, the hazel above all. The hazel has long been linked with wit and learning, two things "
     "the Twins prize highly.",
     "You are quick-witted and curious, always eager to learn something new and pass it on. A "
     "lively talker and a good listener, you get along with people of every kind. Your mind "
     "moves fast and sees links that others miss, and you can juggle several tasks at once, "
     "changing course smoothly when plans go wrong. Your humour and youthful spirit make you "
     "charming company, and in any group you are the one who introduces new faces and new "
     "ideas. Words are your tools: you write and speak well, and you can explain a hard idea so "
     "simply that anyone can follow it.",
     "You can be restless and easily bored, leaving tasks half done when something more "
     "interesting comes along. Your words and deeds do not always match, which puzzles those "
     "around you. You may skim the surface of a subject rather than go deep, and a love of talk "
     "can slide into gossip. Nervous energy leaves you anxious and scattered, and settling on "
     "one plan, one place or one person for long does not come easily."},
    {SunSign::Cancer, "Larkspur, White Roses, White Lilies", "Cabbage, Cow Parsley", 4,
     "Cancer, the sign of the Crab, is ruled by the Moon, and its lucky flowers are pale and "
     "gentle like moonlight. White roses and white lilies bring Cancerians peace and a feeling "
     "of home, and the tall spikes of larkspur stand for the open heart and loyalty of the "
     "sign.\r\n"
     "Among plants, Cancer's luck lies with the humble and the familiar. Cabbage, the "
     "nourishing crop of every kitchen garden, feeds the family the Crab loves to look after, "
     "while cow parsley, a wild plant whose lacy white heads line the lanes in early summer, "
     "glows like moonlight at dusk. It is one to admire rather than pick, since it is easily "
     "mistaken for poisonous hemlock.",
     "You are caring and protective, and those dear to you feel safe and at home in your "
     "company. Your intuition is strong, so you often sense a friend's mood before a word is "
     "spoken. Loyal to family and friends, you will go to great lengths to help them. You have "
     "a long memory and a deep respect for tradition, and you treasure keepsakes from the past. "
     "Imaginative and sensitive, with a gentle sense of humour, you are also careful with money "
     "and plan for tomorrow's needs. Your home is a haven, and every guest is welcomed like one "
     "of the family.",
     "You can be moody, your feelings rising and falling with the Moon that rules you, and when "
     "hurt you may retreat into silence. Criticism cuts deep, and old wounds stay with you long "
     "after others have forgotten them. At times you are overprotective or clinging, and worry "
     "about the future can spoil your enjoyment of the present. Insecurity can make you "
     "defensive or sulky, and you may read slights into words that were meant kindly."},
    {SunSign::Leo, "Sunflower", "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees", 11,
     "Leo, the sign of the Lion, is ruled by the Sun, and no flower suits it better than the "
     "sunflower. Tall and golden, its young heads following the sun across the sky, the "
     "sunflower mirrors the warmth, pride and generous spirit of Leos, who love to stand out "
     "and to brighten the day of others.\r\n"
     "The lucky plants of Leo have a royal or sunny air: the palm, the bay and the laurel, "
     "whose leaves once crowned victors, the walnut and the olive, and citrus trees heavy with "
     "golden fruit. Lions feel at their best among such proud and lasting plants.",
     "You are warm, generous and big-hearted, and your confidence lights up any room. A natural "
     "leader, you inspire loyalty and enjoy helping others to succeed. You are creative and "
     "playful, with a love of life's pleasures and a strong sense of theatre. You stand by your "
     "friends through thick and thin and protect those you love. Your honesty and sense of "
     "honour mean that people always know where they stand with you, and your enthusiasm lifts "
     "everyone's spirits. You give your time and your gifts freely, and you never forget a "
     "kindness shown to you.",
     "You can be proud and slow to admit a mistake or to take second place. You love praise, "
     "and without enough attention you may feel hurt or become demanding. At times you are "
     "bossy or stubborn, insisting that things be done your way, and you may take over a shared "
     "task so fully that others feel left out. A love of luxury can lead to extravagance, and "
     "wounded pride can make you arrogant or vain."},
    {SunSign::Virgo, "Pansy, Blue Flowers", "Cherry, Nut Bearing Trees", 8,
     "Virgo, the sign of the Virgin, prefers flowers that are modest, neat and thoughtful. The "
     "pansy, with its small, face-like bloom, suits the careful Virgoan mind, and blue flowers of "
     "every kind bring this earth sign the calm and clarity it needs after a busy day.\r\n"
     "Among plants, the cherry and nut-bearing trees are lucky for Virgo. They are useful as well "
     "as beautiful, giving fruit and nuts that can be gathered, sorted and stored, and Virgoans "
     "enjoy nothing more than a garden that is orderly and productive.",
     "You are practical, careful and hard-working, with a sharp eye for details. You like "
     "things done properly, and your sense of order makes you reliable in any task. Modest and "
     "helpful, you serve others without seeking praise. Your clear, analytical mind solves "
     "problems calmly, and you take good care of your health and keep improving your skills. "
     "You are loyal and kind, and you show your love through small, practical acts: the lift to "
     "the station, the soup when someone is ill, the form filled in before it is due.",
     "You can be overcritical of yourself and of others, spotting every flaw and unable to let "
     "small things go. Worry comes easily, and your nerves suffer when life is untidy or "
     "uncertain. At times you are fussy or rigid in your habits, and the wish for perfection "
     "may stop you finishing what you start. Accepting help is hard too, since you suspect that "
     "no one else will do the job as well."},
    {SunSign::Libra, "Rose, Red Tulips", "Plum, Ash, Poplar and Taurean Trees", 10,
     "Libra is ruled by Venus, and the Scales are drawn to flowers of perfect form and harmony. "
     "The rose, the very symbol of love and beauty, is the Libran flower above all, and red "
     "tulips, with their clean lines and rich colour, suit the refined taste of the sign and its "
     "wish for balance. Among plants, the plum, the ash and the poplar bring luck to Librans, "
     "together with the trees that Taurus loves, since both signs share Venus as their ruler.",
     "You are charming, gracious and fair-minded, able to see both sides of any question. "
     "Harmony is precious to you, and you work hard to smooth things over among friends and "
     "family. Your taste is refined, with a love of art and music, and you make your "
     "surroundings pleasant for everyone. Sociable and diplomatic, you are a natural partner "
     "who enjoys sharing life with others. Your sense of justice is strong, and you treat "
     "people with courtesy and respect. New friends come easily, and your gentle manner draws "
     "people together and softens hard moments.",
     "You can be indecisive, turning a choice over until the chance to make it has gone. In "
     "your wish to please you may dodge a conflict that needs facing, or say what people want "
     "to hear. Your confidence leans heavily on other people's approval, and at times you are "
     "vain about appearances. When a task offers no pleasure, you tend to put it off until a "
     "small trouble has grown into a large one."},
    {SunSign::Scorpio, "Chyrsanthemum, Gardenias, Lilies",
     "Honey-Suckle, Cactus, Yew, Blackthorn, Bushy Shrubs", 2,
     "Scorpio, the sign of the Scorpion, is drawn to flowers of depth and intensity. The "
     "chrysanthemum, which blooms when other flowers fade, stands for the power of the Scorpion "
     "to renew itself, while richly scented gardenias and dark lilies suit its passion and "
     "mystery.\r\n"
     "The lucky plants of Scorpio are those that hold on and endure: the honeysuckle that climbs "
     "and clings, the spiny cactus, the long-lived yew, the thorny blackthorn and thick, bushy "
     "shrubs. Like the Scorpion, they are tougher than they look and thrive where others struggle.",
     "You are passionate and determined, and once you commit to something you give it "
     "everything. Your inner strength lets you face hardship without losing heart. With sharp "
     "intuition you see through pretence to the truth of a person or a situation. Loyal and "
     "protective towards those you trust, you keep secrets faithfully. You are resourceful and "
     "brave, and a setback only makes you come back stronger and wiser. When you love, you love "
     "deeply, and your focus and depth give you a quiet power that others respect.",
     "You can be jealous and possessive, slow to trust and quick to suspect. When you are hurt "
     "you may hold a grudge for a long time or try to get even. Secrecy comes naturally, and "
     "you may hide your feelings even from those who care about you. At times you are "
     "controlling or stubborn, your intensity can overwhelm gentler people, and you may cling "
     "to the past even when holding on only hurts you."},
    {SunSign::Sagittarius, "Narcissus, Carnations",
     "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut", 6,
     "Sagittarius, the sign of the Archer, loves flowers that are bright, cheerful and free. "
     "The narcissus, which lifts its head early in the year, mirrors the optimism of "
     "Sagittarians, and carnations, long-lasting and easy to share, suit the generous and "
     "friendly nature of the sign.\r\n"
     "The lucky plants of Sagittarius are many, as befits a sign that loves variety: the "
     "blackberry and the thistle, moss, sage and rush, and great trees such as the lime, birch, "
     "mulberry, oak, ash and chestnut. Archers feel at home in wide woods and open country.",
     "You are optimistic and adventurous, always looking for new horizons to explore. You love "
     "freedom, travel and learning, and your open mind welcomes ideas from every culture. "
     "Honest and straightforward, with a good sense of humour, you are popular company. Your "
     "generosity is great, and you are quick to help others and to see the best in them. Faith "
     "in the future keeps you cheerful, and your outlook carries you and those around you "
     "through difficult times. Sport and the open air refresh you, and you are never happier "
     "than when you are on the move.",
     "You can be restless and impatient with routine, making promises that you later find hard "
     "to keep. Your frankness can turn into tactlessness, and you may speak before thinking how "
     "your words will land. At times you are careless with details or with money, and your "
     "dislike of being tied down can make you seem unreliable. Once the first excitement fades, "
     "you may drift away from people and plans alike."},
    {SunSign::Capricorn, "Carnation, Poinsettia", "Pine, Elm, Yew, Willow, Aspen, Poplar", 1,
     "Capricorn, the sign of the Goat, values what lasts, and its lucky flowers are the hardy "
     "carnation and the poinsettia, which brings colour to the darkest weeks of the year, when the "
     "Sun enters the sign. Both suit the patient Capricornian, who flourishes where others give "
     "up. Among plants, the evergreen pine and yew, the elm, the willow, the aspen and the poplar "
     "bring Capricorns luck, and their slow, sure growth mirrors the way the Goat climbs towards "
     "its goals.",
     "You are ambitious and disciplined, with the patience to climb step by step towards your "
     "goals. Responsible and dependable, people hand you the tasks that count. Practical and "
     "prudent, you are careful with money and wise in planning for the future. Beneath your "
     "serious manner lies a dry wit that catches people off guard. You honour your family and "
     "its customs, and you respect hard work and experience. You keep going when others give "
     "up, your achievements grow steadily with the years, and people feel safe when you are in "
     "charge.",
     "You can be too serious and reserved, unable to relax or to show your feelings. You may "
     "expect the worst and let pessimism hold you back. At times you are stubborn or rigid, and "
     "your drive for status can make you seem cold or calculating. Hard on yourself and on "
     "others, you may work so much that little time is left for joy, and measure your worth "
     "only by what you achieve."},
    {SunSign::Aquarius, "Orchid", "Kiwi, Fruit Trees, Elderberry, Olive, Alder", 7,
     "Aquarius, the sign of the Water Bearer, is drawn to the unusual, and its lucky flower is the "
     "orchid: exotic, striking and unlike any other bloom. Orchids suit the original mind of "
     "Aquarians and their love of the rare and the new. The lucky plants of Aquarius are the "
     "kiwi, fruit trees of every kind, the elderberry, the olive and the alder, plants that serve "
     "the whole community with their fruit and shelter, much as the Water Bearer likes to serve "
     "humanity.",
     "You are original and independent, with a mind that looks ahead to the future. Friendly "
     "and humane, you give your concern to people and causes far beyond your own circle. You "
     "value truth and freedom and dare to think differently from the crowd. Your inventive "
     "ideas often solve problems in new ways, and you enjoy working with others towards a "
     "shared goal. Loyal to your friends, fair in your dealings and tolerant of every "
     "background, you stay true to your principles, and your clear mind helps others see old "
     "problems afresh.",
     "You can be detached and aloof, keeping your feelings at a distance even from those close "
     "to you. Stubborn about your ideas, you may rebel just to prove a point. At times you are "
     "unpredictable or contrary, and your need for independence makes you hard to get close to. "
     "Stated too bluntly, your truths can sound tactless, and caught up in the wider world you "
     "may forget the needs of those nearest to you."},
    {SunSign::Pisces, "Jonquil, Daffodils", "Willow, Fig, Trees growing near Water", 3,
     "Pisces, the sign of the Fishes, is drawn to flowers that are soft, dreamy and close to "
     "water. The jonquil and the daffodil, which nod in the spring breeze and often grow beside "
     "streams, suit the gentle, imaginative Piscean nature and bring hope and renewal. The lucky "
     "plants of Pisces are the willow, whose branches trail into rivers, the fig, and all the "
     "trees that grow near water, which give the Fishes a sense of calm and belonging.",
     "You are kind and deeply compassionate, with a real understanding of what other people "
     "feel. A rich imagination often gives you a gift for art, music or writing. Gentle and "
     "selfless, you help anyone in need without asking for anything in return. You sense moods "
     "and meanings that others miss. Accepting by nature, you see beauty and good in people and "
     "situations where others see none, and your quiet faith comforts those around you. You "
     "forgive easily, and your tender heart makes you a true and faithful friend.",
     "You can be too sensitive, easily hurt and inclined to drift into daydreams when life "
     "becomes hard. Indecision may lead you to let others make your choices. At times you are "
     "unrealistic or careless with practical matters, and your wish to help can leave you open "
     "to being used. Saying no is hard for you, and when things go wrong you can slip into "
     "self-pity."},
}};

// The picture numbers of the rows above point into this list.
constexpr std::array<FlowerPicture, 12> kFlowerPictures{{
    {1, "01-carnation", "Carnation"},
    {2, "02-chrysanthemum", "Chrysanthemum"},
    {3, "03-daffodil", "Daffodil"},
    {4, "04-larkspur", "Larkspur"},
    {5, "05-lily-of-the-valley", "Lily of the Valley"},
    {6, "06-narcissus", "Narcissus"},
    {7, "07-orchid", "Orchid"},
    {8, "08-pansy", "Pansy"},
    {9, "09-poppy", "Poppy"},
    {10, "10-rose", "Rose"},
    {11, "11-sunflower", "Sunflower"},
    {12, "12-sweet-pea", "Sweet Pea"},
}};

// The lookups index by enum value and by number, which holds only while the
// rows stay in these orders.
constexpr bool rowsInOrder()
{
    // Both arrays have twelve rows, so one index walks them together. A row out of place, or an
    // enum whose values do not run from 1 for Aries, makes the function return false, and the
    // static_assert below then fails the build.
    for (std::size_t i = 0; i < kFlowerProfiles.size(); ++i) {
        // The sign is compared through its underlying enum value, so row 0 (Aries) must hold 1 and
        // row 11 (Pisces) must hold 12. The picture check works the same way on the number field:
        // row 2 must carry 3, which is what makes flowerPicture(3) land on 03-daffodil.
        if (static_cast<int>(kFlowerProfiles[i].sign) != int(i) + 1 ||
            kFlowerPictures[i].number != int(i) + 1)
            return false;
    }
    // Reached only when every row of both tables matched its position.
    return true;
}
// Evaluated by the compiler, so reordering the rows or renumbering a picture stops the build
// instead of showing another sign's text at run time. The pictureNumber column stays in range
// through its own values: from Aries on they are 12, 9, 5, 4, 11, 8, 10, 2, 6, 1, 7 and 3, all
// within 1..12 and each used once.
static_assert(rowsInOrder(), "flower rows in zodiac order, pictures in number order");

} // namespace

// Returns the table itself, not a copy. It has static storage, so the reference stays valid for
// the whole run. fitLongest in the reading window walks these rows to find the tallest text for
// each prose label.
const std::array<FlowerProfile, 12> &flowerProfiles()
{
    // The rows are constexpr, so nothing can change them through this reference.
    return kFlowerProfiles;
}

// Maps a sign to its row by position: signNumber(sign) minus one is the array index, so signNumber
// must give 1 for Aries through 12 for Pisces for the row to match. For example, a sign numbered 5
// reads row 4, the Leo row, whose picture number 11 is the sunflower.
const FlowerProfile &flowerProfile(SunSign sign)
{
    // operator[] on std::array does not check its index, so the sign number has to stay in 1..12
    // for this to read a row of the table.
    return kFlowerProfiles[static_cast<std::size_t>(signNumber(sign) - 1)];
}

// Picture rows in number order, again the static table itself: row i holds picture number i + 1.
const std::array<FlowerPicture, 12> &flowerPictures()
{
    // Like flowerProfiles, the reference points at the constexpr table and stays valid for the
    // whole run.
    return kFlowerPictures;
}

// Same scheme as flowerProfile: number 1 is row 0 and number 12 is row 11. No range check is made
// here, so keeping the number in 1..12 is up to the caller. The number normally comes from a
// profile's pictureNumber; for example, Aries has 12, which selects the 12-sweet-pea row.
const FlowerPicture &flowerPicture(int number)
{
    // The row for number n sits at n - 1, as rowsInOrder proves for every picture row.
    return kFlowerPictures[static_cast<std::size_t>(number - 1)];
}

// Builds the Qt resource path for a picture from its file stem; for example, number 3 gives
// :/orbelle/pictures/flowers/03-daffodil.svg. The reading window loads the flower from this path,
// and its flowerAsset helper builds decoration paths in the same folder with the same pattern.
QString flowerPicturePath(int number)
{
    // The file stems are plain ASCII, so reading them as Latin-1 gives the same text as UTF-8
    // would. arg fills the single %1 marker with the stem.
    return QStringLiteral(":/orbelle/pictures/flowers/%1.svg")
        .arg(QLatin1String(flowerPicture(number).file));
}

} // namespace orbelle::flower
