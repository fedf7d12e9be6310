#include "content.h"

namespace orbelle::fruit {

namespace {

constexpr std::array<FruitProfile, kFruitCount> kFruits{{
    {"Apple", "apple",
     "If you have a liking for the sweet and juicy apple, you are a down to earth and practical "
     "person who values honesty above all. You are loyal to your friends and family and can "
     "always be relied upon in times of need. You like order in your life and prefer to plan "
     "ahead rather than leave things to chance. At times you may seem a little reserved with "
     "strangers, but once people get to know you they find you warm, sincere and generous. You "
     "enjoy simple pleasures, and your steady nature calms those around you, though you could "
     "allow yourself a little more adventure."},
    {"Banana", "banana",
     "If the soft and sweet banana is your favourite, you are a gentle and warm hearted person "
     "with an easy going nature. You are kind and caring, and people feel at ease in your "
     "company. You do not like quarrels and will go out of your way to keep the peace at home "
     "and at work. Sometimes you lack confidence and let others decide for you, even when you "
     "know better. You are sensitive and easily hurt, yet you forgive quickly and rarely hold a "
     "grudge. You enjoy home comforts and a quiet routine, and you make a devoted partner and a "
     "loyal friend who always lends a listening ear."},
    {"Black Grapes", "black-grapes",
     "If black grapes attract you most, you are a person of depth and refinement who enjoys the "
     "finer things in life. You are thoughtful and observant, and you notice details that "
     "others miss. You have a rich inner life and may keep your true feelings hidden until you "
     "trust someone completely. You are creative, with a natural eye for beauty in music, art "
     "or dress. Your moods can change quickly, and you sometimes need time alone to find your "
     "balance again. Friends value your wisdom and your calm advice, and you are at your best "
     "when you share your talents instead of keeping them to yourself."},
    {"Cherry", "cherry",
     "If you are drawn to the bright red cherry, you are a lively and cheerful person who loves "
     "fun and company. You are quick witted, spontaneous and full of energy, and you bring "
     "laughter to every gathering. You enjoy dressing well and being noticed, and you make "
     "friends easily wherever you go. Routine bores you and you are always ready for something "
     "new. Behind the playful surface, however, you are more sensitive than you show, and you "
     "need to feel sure of those you love. Learning to finish what you start will help you turn "
     "your many bright ideas into lasting success."},
    {"Coconut", "coconut",
     "If the coconut is your choice, you are a person with a tough shell and a soft, generous "
     "heart. At first you may appear reserved, even a little hard to reach, but those who are "
     "patient discover a loyal and caring friend. You are strong willed and independent, and "
     "you do not give up easily when life becomes difficult. You are practical and resourceful, "
     "able to make the best of whatever you have. You protect the people you love and keep "
     "their secrets faithfully. Try to let others see your warmth sooner, as your guarded "
     "manner can make you seem more distant than you really are."},
    {"Custard Apple", "custard-apple",
     "If you have a liking for the creamy custard apple, you are a gentle soul with a "
     "surprising inner strength. You are patient and tolerant, and you are often the one others "
     "turn to for comfort and sound advice. You have a good sense of humour and enjoy the simple "
     "pleasures of life, good food and good company. You may be slow to show your feelings, but "
     "once you commit to a person or a task you stay the course. You dislike conflict and may "
     "keep quiet to avoid hurting others, so remember to speak up for your own needs too, as "
     "they matter as much as anyone's."},
    {"Mango", "mango",
     "If the mango is your favourite fruit, you are a passionate and generous person with a big "
     "appetite for life. You are warm, affectionate and open, and you love to share what you "
     "have with others. You have strong opinions and are not afraid to voice them, which makes "
     "you a natural leader in a group. You enjoy comfort and a touch of luxury, and you like to "
     "celebrate every success in style. Your enthusiasm can lead you to take on too much at "
     "once, so learn to pace yourself. People are drawn to your sunny nature, and you have a "
     "gift for making others feel special and welcome."},
    {"Orange", "orange",
     "If you choose the juicy orange, you are an outgoing and energetic person who brightens "
     "any room. You are friendly, optimistic and full of ideas, and you enjoy being busy with "
     "many projects at once. You are sociable and like to be surrounded by friends, and you are "
     "often the one who organises the outings and the parties. You are honest and direct, "
     "though at times a little impatient with those who move more slowly. Your cheerful "
     "attitude helps you bounce back quickly from setbacks. Taking time to rest and to listen "
     "will make you an even better friend, partner and leader."},
    {"Paneapple", "pineapple",
     "If you are attracted to the pineapple, you are a confident and self assured person with a "
     "sharp mind. You like to be in control of your life, and you set high standards for "
     "yourself and for others. You are hospitable and enjoy welcoming guests, yet you keep a "
     "protective shell around your private feelings. You are ambitious and hardworking, and you "
     "seldom give up before you reach your goal. Your honesty can be blunt, which sometimes "
     "stings those around you. Beneath the prickly surface you are sweet natured and generous, "
     "and the few who know you well value you deeply."},
    {"Papaya", "papaya",
     "If the papaya appeals to you, you are a caring and nurturing person who enjoys looking "
     "after others. You are practical and health conscious, and you pay attention to what is "
     "good for body and mind. You stay calm in a crisis, and people trust your good judgement. "
     "You prefer a steady, balanced life to excitement and drama, and you take your "
     "responsibilities seriously. You may be shy at first, but you open up among friends and "
     "show a warm, gentle humour. Take care not to neglect your own needs while you look after "
     "everyone else, and let others care for you now and then."},
    {"Peach", "peach",
     "If the soft peach is your choice, you are a sweet natured and affectionate person who "
     "values harmony. You are charming and tactful, with a gift for putting people at ease, and "
     "you dislike harsh words and rough manners. You are romantic at heart and dream of a life "
     "filled with beauty and love. You are sensitive to the feelings of others and often sense "
     "what they need before they say it. At times you may avoid hard decisions and wait for "
     "things to sort themselves out. Trust your own judgement more, as your instincts are sound "
     "and your kindness is a real strength."},
    {"Pear", "pear",
     "If you have a liking for the pear, you are a quiet, thoughtful and well balanced person. "
     "You are patient and even tempered, and you rarely lose your calm, even under pressure. "
     "You do not seek the limelight, preferring to work steadily in the background and let your "
     "results speak for you. You are modest, reliable and sincere, and your friends know they "
     "can count on you. You enjoy peace, nature and a comfortable home. Sometimes you are too "
     "cautious and let good chances pass, so allow yourself to take a risk now and then, "
     "because you are more capable than you think."},
}};

} // namespace

const std::array<FruitProfile, kFruitCount> &fruitProfiles()
{
    return kFruits;
}

QString fruitPicturePath(int pictureNumber)
{
    if (pictureNumber < 1 || pictureNumber > kFruitCount)
        return {};
    return QStringLiteral(":/orbelle/pictures/fruits/%1.svg")
        .arg(QLatin1String(kFruits[std::size_t(pictureNumber - 1)].picture));
}

} // namespace orbelle::fruit
