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
     "You are full of energy and courage, and you are happiest when you are leading the way. You "
     "meet challenges head on and are not afraid to try what others only talk about. Your "
     "enthusiasm is catching, so the people around you find themselves inspired to act. You are "
     "honest and direct, saying what you mean without playing games, and you forgive quickly once "
     "a quarrel is over. You are independent and resourceful, able to start a project from nothing "
     "and drive it forward with determination, and your optimism helps you bounce back from "
     "setbacks faster than most."
     " You also have a generous heart and will rush to defend anyone you feel is being treated "
     "unfairly.",
     "You can be impatient and quick-tempered, wanting results at once and losing interest when "
     "they are slow to come. At times you act before you think, and your haste can lead to "
     "mistakes or hurt feelings. You may seem self-centred, putting your own wishes first without "
     "noticing the needs of others. You can also be headstrong, finding it hard to take advice or "
     "to admit that you were wrong."
     " When you are bored you may pick a fight simply to feel the rush of action again."},
    {SunSign::Taurus, "Poppy, Lilies", "cypress, Vine, Apple, Crab Apple, Pear, Fig, Citrus, Palms",
     9,
     "Taurus is ruled by Venus, and the Bull delights in flowers that please every sense. The "
     "poppy, with its silky red petals, and the graceful lily bring Taureans calm and a feeling of "
     "plenty, and their steady growth mirrors the patient way the sign builds its own life.\r\n"
     "The lucky plants of Taurus are those that give shade, fruit or lasting value: the cypress "
     "and the vine, the apple, crab apple, pear and fig, citrus trees and palms. A Taurean garden "
     "full of fruit trees is a source of comfort and of quiet pride.",
     "You are patient and enduring in nature, and once you set your mind on a goal you work "
     "steadily until it is reached. You are reliable and practical, the kind of person friends "
     "turn to when they need someone they can count on. You value comfort, beauty and good food, "
     "and you have a fine eye for quality. You are loyal and affectionate and give your trust with "
     "care, but once it is given it lasts. You handle money sensibly and build security for "
     "yourself and those you love, and your calm presence steadies everyone around you."
     " Your senses are keen, you bring warmth to every home you make, and you often have a gift "
     "for growing things.",
     "You can be stubborn, holding on to your views long after they have stopped serving you. "
     "Change makes you uneasy, so you may stay in a rut rather than try something new. You can be "
     "possessive of people and things, and your love of comfort may tip over into "
     "self-indulgence. Your temper is slow to rise, but once you are pushed too far it is hard to "
     "calm."
     " You may also resist good advice simply because it asks you to change your habits."},
    {SunSign::Gemini, "Lily of the Valley, Red Roses, Azalea", "Fern, Nut-Bearing trees, Hazel", 5,
     "Gemini, the sign of the Twins, is drawn to flowers that are light, lively and many-sided. "
     "The dainty lily of the valley, with its rows of tiny bells, suits the quick Gemini mind, "
     "while red roses and bright azaleas speak to the sign's love of conversation and charm.\r\n"
     "Ferns, with their finely divided fronds, are lucky plants for Gemini, as are nut-bearing "
     "trees, the hazel above all. The hazel has long been linked with wit and learning, two things "
     "the Twins prize highly.",
     "You are quick-witted and curious, always eager to learn something new and to share it with "
     "others. You are a lively talker and a good listener, and you get along with people of every "
     "kind. Your mind moves fast, so you see links and possibilities that others miss. You are "
     "adaptable and versatile, able to juggle several tasks at once and to change course when "
     "plans go wrong. Your sense of humour and youthful spirit make you charming company, and you "
     "bring fresh ideas to any group you join."
     " You write and speak well, and you can explain hard ideas so simply that anyone can follow "
     "them.",
     "You can be restless and easily bored, leaving tasks half done when something more "
     "interesting comes along. At times you are inconsistent, saying one thing and doing another, "
     "which puzzles those around you. You may skim the surface of things rather than going deep, "
     "and your love of talk can turn into gossip. Nervous energy can leave you anxious and "
     "scattered."
     " You may find it hard to commit to one plan, one place or one person for long."},
    {SunSign::Cancer, "Larkspur, White Roses, White Lilies", "Cabbage, Cow Parsley", 4,
     "Cancer, the sign of the Crab, is ruled by the Moon, and its lucky flowers are pale and "
     "gentle like moonlight. White roses and white lilies bring Cancerians peace and a feeling of "
     "home, and the tall spikes of larkspur stand for the open heart and loyalty of the sign.\r\n"
     "Plants that grow close to home and feed the family suit Cancer best. Cabbage, a humble and "
     "nourishing crop, and cow parsley, whose lacy white heads fill the hedgerows, are both lucky "
     "for the Crab, who finds comfort in simple, homely things.",
     "You are caring and protective, and you make the people you love feel safe and at home. Your "
     "intuition is strong, so you often sense what others feel before they say a word. You are "
     "loyal to your family and friends and will go to great lengths to help them. You have a good "
     "memory and a deep respect for tradition, and you treasure the past and its keepsakes. You "
     "are imaginative and sensitive, with a gentle sense of humour, and you are careful with "
     "money, always planning for the needs of tomorrow."
     " Your home is a haven, and your kindness makes every guest feel like one of the family.",
     "You can be moody, your feelings changing like the tides, and you may withdraw into your "
     "shell when you are hurt. You take criticism to heart and can hold on to old wounds for a "
     "long time. At times you are overprotective or clinging, and worry about the future can keep "
     "you from enjoying the present. When you feel insecure you may become defensive or sulk."
     " You can also be touchy, reading slights into words that were meant kindly."},
    {SunSign::Leo, "Sunflower", "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees", 11,
     "Leo, the sign of the Lion, is ruled by the Sun, and no flower suits it better than the "
     "sunflower. Tall, golden and always turning its face to the light, the sunflower mirrors the "
     "warmth, pride and generous spirit of Leos, who love to stand out and to brighten the day of "
     "others.\r\n"
     "The lucky plants of Leo have a royal or sunny air: the palm, the bay and the laurel, whose "
     "leaves once crowned victors, the walnut and the olive, and citrus trees heavy with golden "
     "fruit. Lions feel at their best among such proud and lasting plants.",
     "You are warm, generous and big-hearted, and your confidence lights up any room you enter. "
     "You are a natural leader who inspires loyalty, and you enjoy helping others to shine. You "
     "are creative and playful, with a flair for drama and a love of life's pleasures. You are "
     "protective of those you love and stand by your friends through thick and thin. Your honesty "
     "and sense of honour mean that people always know where they stand with you, and your "
     "enthusiasm lifts the spirits of everyone around you."
     " You give your time and your gifts freely, and you never forget a kindness shown to you.",
     "You can be proud and find it hard to admit a mistake or to take second place. You love "
     "praise, and without enough attention you may feel hurt or become demanding. At times you are "
     "bossy or stubborn, insisting that things be done your way. Your love of luxury can lead to "
     "extravagance, and wounded pride can make you arrogant or vain."
     " You may also take over a shared task so fully that others feel left out."},
    {SunSign::Virgo, "Pansy, Blue Flowers", "Cherry, Nut Bearing Trees", 8,
     "Virgo, the sign of the Virgin, prefers flowers that are modest, neat and thoughtful. The "
     "pansy, with its small, face-like bloom, suits the careful Virgoan mind, and blue flowers of "
     "every kind bring this earth sign the calm and clarity it needs after a busy day.\r\n"
     "Among plants, the cherry and nut-bearing trees are lucky for Virgo. They are useful as well "
     "as beautiful, giving fruit and nuts that can be gathered, sorted and stored, and Virgoans "
     "enjoy nothing more than a garden that is orderly and productive.",
     "You are practical, careful and hard-working, with a sharp eye for the details that others "
     "miss. You like things to be done properly, and your sense of order makes you reliable in "
     "any task you take on. You are modest and helpful, happy to serve others without seeking "
     "praise. Your clear, analytical mind solves problems calmly and sensibly, and you take a keen "
     "interest in health and in improving yourself. You are loyal and kind, and you show your love "
     "through the many small things you do for the people who matter to you."
     " You are a thoughtful friend who remembers what matters to others and quietly sees that it "
     "gets done.",
     "You can be overcritical of yourself and of others, noticing every flaw and finding it hard "
     "to let small things go. You tend to worry, and your nerves suffer when life is untidy or "
     "uncertain. At times you are fussy or rigid in your habits, and your wish for perfection may "
     "stop you from finishing what you start or from enjoying what you have."
     " You can find it hard to accept help, believing that no one else will do the job as well."},
    {SunSign::Libra, "Rose, Red Tulips", "Plum, Ash, Poplar and Taurean Trees", 10,
     "Libra is ruled by Venus, and the Scales are drawn to flowers of perfect form and harmony. "
     "The rose, the very symbol of love and beauty, is the Libran flower above all, and red "
     "tulips, with their clean lines and rich colour, suit the refined taste of the sign and its "
     "wish for balance. Among plants, the plum, the ash and the poplar bring luck to Librans, "
     "together with the trees that Taurus loves, since both signs share Venus as their ruler.",
     "You are charming, gracious and fair-minded, and you have a gift for seeing both sides of any "
     "question. You value harmony and will work hard to keep the peace among friends and family. "
     "You have refined taste and a love of beauty, art and music, and you make your surroundings "
     "pleasant for everyone. You are sociable and diplomatic, a natural partner who enjoys sharing "
     "life with others. Your sense of justice is strong, and you are kind and considerate, "
     "treating people with courtesy and respect."
     " You make friends easily, and your gentle manner draws people together and softens hard "
     "moments.",
     "You can be indecisive, weighing every choice for so long that the moment passes. In your "
     "wish to please you may avoid conflict even when a firm stand is needed, or say what people "
     "want to hear. You can depend too much on the approval of others, and at times you are vain "
     "about appearances. You may also grow lazy when a task offers no pleasure."
     " You can put off unpleasant tasks for so long that small troubles grow large."},
    {SunSign::Scorpio, "Chyrsanthemum, Gardenias, Lilies",
     "Honey-Suckle, Cactus, Yew, Blackthorn, Bushy Shrubs", 2,
     "Scorpio, the sign of the Scorpion, is drawn to flowers of depth and intensity. The "
     "chrysanthemum, which blooms when other flowers fade, stands for the power of the Scorpion "
     "to renew itself, while richly scented gardenias and dark lilies suit its passion and "
     "mystery.\r\n"
     "The lucky plants of Scorpio are those that hold on and endure: the honeysuckle that climbs "
     "and clings, the spiny cactus, the long-lived yew, the thorny blackthorn and thick, bushy "
     "shrubs. Like the Scorpion, they are tougher than they look and thrive where others struggle.",
     "You are passionate and determined, and once you commit to something you give it your all. "
     "You have great inner strength and can face hardship without losing heart. Your intuition is "
     "sharp, and you see through pretence to the truth of a person or a situation. You are loyal "
     "and protective towards those you trust, and you keep secrets faithfully. You are resourceful "
     "and brave, able to rebuild your life after a setback and come back stronger, and your focus "
     "and depth give you a quiet power that others respect."
     " When you love, you love deeply, and those close to you know they can count on you "
     "completely.",
     "You can be jealous and possessive, finding it hard to trust and quick to suspect. When you "
     "are hurt you may hold a grudge for a long time or try to get even. You can be secretive, "
     "hiding your feelings even from those who care about you. At times you are controlling or "
     "stubborn, and your intensity can overwhelm gentler people."
     " You can find it hard to let go of the past, even when holding on only hurts you."},
    {SunSign::Sagittarius, "Narcissus, Carnations",
     "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut", 6,
     "Sagittarius, the sign of the Archer, loves flowers that are bright, cheerful and free. The "
     "narcissus, which lifts its head early in the year, mirrors the optimism of Sagittarians, and "
     "carnations, long lasting and easy to share, suit the generous and friendly nature of the "
     "sign.\r\n"
     "The lucky plants of Sagittarius are many, as befits a sign that loves variety: the "
     "blackberry and the thistle, moss, sage and rush, and great trees such as the lime, birch, "
     "mulberry, oak, ash and chestnut. Archers feel at home in wide woods and open country.",
     "You are optimistic and adventurous, always looking for new horizons to explore. You love "
     "freedom, travel and learning, and your open mind welcomes ideas from every culture. You are "
     "honest and straightforward, with a good sense of humour that makes you popular company. "
     "Your generosity is great, and you are quick to help others and to see the best in them. You "
     "are enthusiastic and full of faith in the future, and your cheerful outlook carries you and "
     "those around you through difficult times."
     " Your love of wisdom leads you to think deeply about life, and you share what you learn with "
     "a smile.",
     "You can be restless and impatient with routine, making promises that you later find hard to "
     "keep. Your frankness can turn into tactlessness, and you may speak before thinking how your "
     "words will land. At times you are careless with details or with money, and your dislike of "
     "being tied down can make you seem unreliable."
     " You can also grow bored with people or plans once the first excitement has faded."},
    {SunSign::Capricorn, "Carnation, Poinsettia", "Pine, Elm, Yew, Willow, Aspen, Poplar", 1,
     "Capricorn, the sign of the Goat, values what lasts, and its lucky flowers are the hardy "
     "carnation and the poinsettia, which brings colour to the darkest weeks of the year, when the "
     "Sun enters the sign. Both suit the patient Capricornian, who flourishes where others give "
     "up. Among plants, the evergreen pine and yew, the elm, the willow, the aspen and the poplar "
     "bring Capricorns luck, and their slow, sure growth mirrors the way the Goat climbs towards "
     "its goals.",
     "You are ambitious and disciplined, with the patience to climb step by step towards your "
     "goals. You are responsible and dependable, so people trust you with important tasks. You "
     "are practical and prudent, careful with money and wise in planning for the future. Your dry "
     "sense of humour surprises those who know you only on the surface. You are loyal to your "
     "family and to tradition, and you respect hard work and experience. You keep going when "
     "others give up, and your achievements grow steadily with the years."
     " You handle responsibility with calm good sense, and people feel safe when you are in "
     "charge.",
     "You can be too serious and reserved, finding it hard to relax or to show your feelings. You "
     "may expect the worst and let pessimism hold you back. At times you are stubborn or rigid, "
     "and your drive for status can make you seem cold or calculating. You can be hard on "
     "yourself and on others, working so much that little time is left for joy."
     " You may also measure your worth only by what you achieve, forgetting who you are."},
    {SunSign::Aquarius, "Orchid", "Kiwi, Fruit Trees, Elderberry, Olive, Alder", 7,
     "Aquarius, the sign of the Water Bearer, is drawn to the unusual, and its lucky flower is the "
     "orchid: exotic, striking and unlike any other bloom. Orchids suit the original mind of "
     "Aquarians and their love of the rare and the new. The lucky plants of Aquarius are the "
     "kiwi, fruit trees of every kind, the elderberry, the olive and the alder, plants that serve "
     "the whole community with their fruit and shelter, much as the Water Bearer likes to serve "
     "humanity.",
     "You are original and independent, with a mind that looks ahead to the future. You are "
     "friendly and humane, caring about people and causes far beyond your own circle. You value "
     "truth and freedom, and you are not afraid to think differently from the crowd. Your "
     "inventive ideas often solve problems in new ways, and you enjoy working with others towards "
     "a shared goal. You are loyal to your friends, fair in your dealings and tolerant of people "
     "of every kind and background."
     " You stay true to your principles, and your clear, open mind helps others see old problems "
     "afresh.",
     "You can be detached and aloof, keeping your feelings at a distance even from those close to "
     "you. You may be stubborn about your ideas and rebel simply for the sake of it. At times you "
     "are unpredictable or contrary, and your need for independence can make you hard to get close "
     "to. You can also seem tactless when you state the truth too bluntly."
     " Caught up in the wider world, you may forget the needs of those nearest to you."},
    {SunSign::Pisces, "Jonquil, Daffodils", "Willow, Fig, Trees growing near Water", 3,
     "Pisces, the sign of the Fishes, is drawn to flowers that are soft, dreamy and close to "
     "water. The jonquil and the daffodil, which nod in the spring breeze and often grow beside "
     "streams, suit the gentle, imaginative Piscean nature and bring hope and renewal. The lucky "
     "plants of Pisces are the willow, whose branches trail into rivers, the fig, and all the "
     "trees that grow near water, which give the Fishes a sense of calm and belonging.",
     "You are compassionate and kind, with a deep understanding of what other people feel. Your "
     "imagination is rich, and you often have a gift for art, music or writing. You are gentle "
     "and selfless, ready to help anyone in need without asking for anything in return. Your "
     "intuition is strong, and you sense moods and meanings that others miss. You are adaptable "
     "and accepting, able to see beauty and good in people and situations where others see none, "
     "and your quiet faith gives comfort to those around you."
     " You forgive easily, and your tender heart makes you a true and gentle friend.",
     "You can be too sensitive, easily hurt and inclined to escape into daydreams when life "
     "becomes hard. You may be indecisive and let others make your choices for you. At times you "
     "are unrealistic or careless with practical matters, and your wish to help can leave you open "
     "to being used. You can also slip into self-pity when things go wrong."
     " Setting limits is hard for you, so you often say yes when you would rather say no."},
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
    for (std::size_t i = 0; i < kFlowerProfiles.size(); ++i) {
        if (static_cast<int>(kFlowerProfiles[i].sign) != int(i) + 1 ||
            kFlowerPictures[i].number != int(i) + 1)
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "flower rows in zodiac order, pictures in number order");

} // namespace

const std::array<FlowerProfile, 12> &flowerProfiles()
{
    return kFlowerProfiles;
}

const FlowerProfile &flowerProfile(SunSign sign)
{
    return kFlowerProfiles[static_cast<std::size_t>(signNumber(sign) - 1)];
}

const std::array<FlowerPicture, 12> &flowerPictures()
{
    return kFlowerPictures;
}

const FlowerPicture &flowerPicture(int number)
{
    return kFlowerPictures[static_cast<std::size_t>(number - 1)];
}

QString flowerPicturePath(int number)
{
    return QStringLiteral(":/orbelle/pictures/flowers/%1.svg")
        .arg(QLatin1String(flowerPicture(number).file));
}

} // namespace orbelle::flower
