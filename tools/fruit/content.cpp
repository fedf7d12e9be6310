/*
 * Holds the twelve fruit profiles in a fixed table and gives them out by index. fruitProfiles
 * returns the whole array. fruitPicturePath turns a 1-based picture number into a resource path
 * built from the entry's picture field. A fruit's number is its index in this table, both in the
 * chooser tiles and in the result frame. Reordering the entries therefore changes which fruit each
 * tile, picture and interpretation belongs to.
 */
#include "content.h"

namespace orbelle::fruit {

namespace {

// Each entry is {name, picture, interpretation}, and its position is the fruit number, from 0 for
// Apple to 11 for Pear. The name is the text shown to the user. The picture field is set
// separately from the name and is the only part used to build the resource path. Each
// interpretation is one paragraph joined from adjacent string literals with no line breaks, so the
// result label wraps it at its own width. The array has exactly kFruitCount elements, so an extra
// entry will not compile. The table has internal linkage and is reached only through fruitProfiles
// and fruitPicturePath.
constexpr std::array<FruitProfile, kFruitCount> kFruits{{
    {"Apple", "apple",
     "If you have a liking for the sweet and juicy apple, honesty and good sense are the roots "
     "of your character. Down-to-earth and practical, you value loyalty and can always be "
     "relied upon when friends or family are in need. You like order and prefer to plan ahead "
     "rather than leave things to chance. Strangers may find you a little reserved at first, "
     "but those who get to know you meet a warm, sincere and generous heart. Simple pleasures "
     "content you, and your steady nature calms the people around you, though a little more "
     "adventure now and then would do you good."},
    {"Banana", "banana",
     "A soft and sweet banana is the fruit of the gentle, warm-hearted and easy-going. Kindness "
     "comes naturally to you, and people relax the moment they walk into your home. You would "
     "rather smooth over a quarrel than win it, which makes you the peacemaker of your family. "
     "Confidence is not your strong point, and you sometimes let others decide for you even "
     "when you know better. You are easily hurt, yet you forgive quickly and rarely hold a "
     "grudge. Home comforts and a quiet routine make you happy, and as a partner or a friend "
     "you are devoted, always ready with a listening ear."},
    {"Black Grapes", "black-grapes",
     "Black grapes are chosen by people of depth and refinement, and you are no exception. You "
     "enjoy the finer things in life and notice details that others miss. Your inner life is "
     "rich, and you may keep your true feelings hidden until you trust someone completely. You "
     "have a creative streak and a natural eye for beauty in music, art or dress. Your moods "
     "can change quickly, and now and then you need time alone to find your balance again. "
     "Friends value your wisdom and your calm advice, and you are at your best when you share "
     "your talents instead of keeping them to yourself."},
    {"Cherry", "cherry",
     "Drawn to the bright red cherry? Then fun and company are what you live for. Quick-witted, "
     "spontaneous and full of energy, you bring laughter to every gathering and a spark to "
     "every plan. You enjoy dressing well and being noticed, and you make new friends wherever "
     "you go. Routine bores you, and you are always ready for the next adventure. Behind the "
     "playful surface, however, you are more sensitive than you show, and you need to feel sure "
     "of those you love. Learning to finish what you start will help you turn your many bright "
     "ideas into lasting success."},
    {"Coconut", "coconut",
     "Like the coconut you favour, you have a tough shell and a soft, generous heart inside it. "
     "At first you may seem reserved, even hard to reach, but anyone patient enough discovers a "
     "loyal and caring friend. Strong-willed and independent, you do not give up when life "
     "becomes difficult. You are resourceful, too, able to make the best of whatever you have "
     "and to mend what others would throw away. You protect the people you love and keep their "
     "secrets faithfully. Try to let others see your warmth sooner, because your guarded manner "
     "can make you seem more distant than you really are."},
    {"Custard Apple", "custard-apple",
     "Few people pick the creamy custard apple, with its knobbly green skin, and your choice "
     "shows that you look past appearances. You are curious and open-minded, happy to try what "
     "others pass by, and you judge people by what they do, not by how they look. Patient by "
     "nature, you are a late bloomer whose talents grow richer with the years. Your humour is "
     "dry and surprising, and your friends treasure your unusual ideas. You do not rush into "
     "anything, yet once you commit to a person or a task you stay the course. Show your gifts "
     "a little sooner; they deserve an audience."},
    {"Mango", "mango",
     "The mango, king of fruits, belongs to passionate and generous people with a big appetite "
     "for life, and you are one of them. Warm, affectionate and open, you love to share what "
     "you have. Your opinions are strong and you are not afraid to voice them, which makes you "
     "a natural leader in a group. You enjoy comfort and a touch of luxury, and you celebrate "
     "every success in style. Your enthusiasm can lead you to take on too much at once, so "
     "learn to pace yourself. People are drawn to your sunny nature, and you have a gift for "
     "making others feel special and welcome."},
    {"Orange", "orange",
     "Choosing the juicy orange marks you out as outgoing and energetic, someone who brightens "
     "any room. Friendly, optimistic and full of ideas, you like to be busy with many projects "
     "at once. You are sociable and love to be surrounded by friends, and you are often the one "
     "who organises the outings and the parties. Honest and direct, you can be a little "
     "impatient with those who move more slowly. Your cheerful attitude helps you bounce back "
     "quickly from setbacks. Taking time to rest and to listen will make you an even better "
     "friend, partner and leader."},
    {"Paneapple", "pineapple",
     "Crowned and armoured, the pineapple suits a confident, self-assured mind like yours. You "
     "like to be in control of your life, and you set high standards for yourself and for "
     "others. You are hospitable and love to welcome guests to a well-laid table, yet you keep "
     "a protective shell around your private feelings. Ambitious and hard-working, you seldom "
     "give up before you reach your goal. Your honesty can be blunt, which sometimes stings "
     "those around you. Beneath the prickly surface you are sweet-natured and generous, and the "
     "few who know you well value you deeply."},
    {"Papaya", "papaya",
     "Your liking for the papaya points to a caring and nurturing spirit that enjoys looking "
     "after others. You are practical and health-conscious, and you pay attention to what is "
     "good for body and mind. You stay calm in a crisis, and people trust your good judgement. "
     "A steady, balanced life suits you better than excitement and drama, and you take your "
     "responsibilities seriously. You may be shy at first, but among friends you open up and "
     "show a warm, gentle humour. Take care not to neglect your own needs while you look after "
     "everyone else, and let others care for you now and then."},
    {"Peach", "peach",
     "Soft, fragrant and blushing, the peach belongs to the romantic, and that is you. You "
     "dream of a life filled with beauty and love, and you know how to make ordinary moments "
     "feel special: flowers on the table, a note in a pocket, music at the right time. Charming "
     "and affectionate, you are drawn to art, style and graceful things. You sense what others "
     "feel before they say it, and your tenderness wins lasting loyalty. Your heart can rule "
     "your head, though, and you may idealise people until they disappoint you. Love with open "
     "eyes and your kindness will be a real strength."},
    {"Pear", "pear",
     "Quiet, thoughtful and well-balanced: that is the nature of those who reach for the pear. "
     "You are patient and even-tempered, and you rarely lose your calm, even under pressure. "
     "You do not seek the limelight, preferring to work steadily in the background and let your "
     "results speak for you. Modest, reliable and sincere, you are the friend people know they "
     "can count on. You enjoy peace, nature and a comfortable home. Sometimes you are too "
     "cautious and let good chances pass, so allow yourself to take a risk now and then, "
     "because you are more capable than you think."},
}};

} // namespace

// Returns a reference to the static table, so the profiles live as long as the program and callers
// can keep pointers into it.
const std::array<FruitProfile, kFruitCount> &fruitProfiles()
{
    return kFruits;
}

// Picture numbers start at 1. For example, 1 gives Apple's ":/orbelle/pictures/fruits/apple.svg"
// and 12 gives Pear's pear.svg.
QString fruitPicturePath(int pictureNumber)
{
    // The range check comes before the subtraction because std::array's operator[] does no bounds
    // check; 0 and 13 return an empty QString.
    if (pictureNumber < 1 || pictureNumber > kFruitCount)
        return {};
    // The ":/" prefix is a Qt resource path, so the drawings must be compiled into the resources.
    // QLatin1String means the picture stems must be Latin-1 text.
    return QStringLiteral(":/orbelle/pictures/fruits/%1.svg")
        .arg(QLatin1String(kFruits[std::size_t(pictureNumber - 1)].picture));
}

} // namespace orbelle::fruit
