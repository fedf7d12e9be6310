/*
 * Holds the yoga content as constexpr tables and answers lookups into them: a fourteen-posture
 * catalogue, each sign's ordered list of recommended postures, a profile row per sign and the four
 * introductory texts. Postures are found by their AsanaId value and signs by signNumber, both
 * counted from 1, so each table must list its rows in that numeric order. Report headings come
 * from the catalogue except for three sign-specific spellings, and the yoga tab's label names and
 * picture paths are built from those headings and the catalogue's file names.
 */
#include "content.h"

#include <QLatin1String>

namespace orbelle::yoga {

namespace {

// The postures are instructions people follow with their bodies: every procedure
// goes gently and every contradiction names who should leave the posture out or
// take it only with care.
constexpr std::array<AsanaEntry, kAsanaCount> kCatalogue{{
    {AsanaId::Sarvangasana, "Sarvangasana", "Shoulder Stand Pose",
     "Sarvanga is a Sanskrit term, which means the entire body. In this posture the whole body "
     "is raised and balanced on the shoulders, so that the pose works on it from the neck to "
     "the toes.",
     "1. Lie down flat on the floor.\r\n"
     "2. Keeping your arms beside you with the palms down, bend your knees and slowly raise your "
     "legs, then your hips, pressing the palms into the floor.\r\n"
     "3. Support your lower back with both hands, elbows close together on the floor, and "
     "straighten your legs upwards until your weight rests on the shoulders and upper arms, not "
     "on the neck; keep the head still and look up at your feet.\r\n"
     "4. Breathe evenly and hold for up to a minute to begin with, then bend the knees, lower the "
     "hips slowly with the hands supporting the back, and rest lying flat.",
     "1. Sends blood towards the upper body and the head, which refreshes the mind.\r\n"
     "2. Strengthens the shoulders, arms and back muscles.\r\n"
     "3. Gently stretches the back of the neck and the upper spine.\r\n"
     "4. Encourages slow, calm breathing and helps relaxation.",
     "Do not attempt this posture if you are pregnant or menstruating, or if you have a neck or "
     "shoulder injury, high blood pressure, heart disease, glaucoma or another eye condition, or "
     "have had recent surgery. Beginners should learn it from a qualified teacher, lie with a "
     "folded blanket under the shoulders and never turn the head while in the pose.",
     "Sarvaangaasanaa :-", "01-sarvangasana.svg"},
    {AsanaId::Makarasana, "Makarasana", "Crocodile Pose",
     "Makara is the Sanskrit word for crocodile. This resting posture is taken lying face down "
     "with the head on folded forearms, like a crocodile lying still at the water's edge.",
     "1. Lie on your stomach on a mat with your legs straight and a little apart.\r\n"
     "2. Turn your toes outwards and let your heels fall inwards.\r\n"
     "3. Fold your arms in front of you, placing each hand on the opposite upper arm.\r\n"
     "4. Rest your forehead or chin on your crossed forearms and close your eyes.\r\n"
     "5. Breathe slowly into your belly, feeling it press against the floor, and stay for two to "
     "five minutes before rolling onto your side to get up.",
     "1. Relaxes the whole body and relieves tiredness.\r\n"
     "2. Eases tension in the lower back and shoulders.\r\n"
     "3. Encourages deep breathing from the abdomen.",
     "Avoid lying on the stomach in pregnancy, soon after abdominal surgery, or with a hernia. If "
     "your lower back or neck feels uncomfortable, place a cushion under your hips or rest your "
     "forehead rather than your chin on your arms.",
     "Makaraasanaa :-", "02-makarasana.svg"},
    {AsanaId::Savasana, "Savasana", "Corpse Pose",
     "Sava means a corpse in Sanskrit. In this posture you lie completely still on your back and "
     "let every muscle relax while the mind stays quietly aware; it closes every session of "
     "asanas.",
     "1. Lie flat on your back with your legs slightly apart and your arms a little away from "
     "your sides, palms facing up.\r\n"
     "2. Close your eyes and let your feet fall outwards.\r\n"
     "3. Breathe slowly and naturally, relaxing each part of the body in turn from the toes up to "
     "the face.\r\n"
     "4. Stay still for five to ten minutes, then roll onto your right side and sit up slowly.",
     "1. Gives the body deep rest after the other asanas.\r\n"
     "2. Calms the mind and eases stress.\r\n"
     "3. Slows and steadies the breathing.\r\n"
     "4. Helps sleep and concentration.\r\n"
     "5. Relieves tiredness and restores energy.",
     "Savasana is safe for most people. In later pregnancy, or if lying flat on your back makes "
     "you dizzy or short of breath, lie on your left side instead; with discomfort in the lower "
     "back, place a rolled blanket under your knees.",
     "Savaasanaa :-", "03-savasana.svg"},
    {AsanaId::Halasana, "Halasana", "Plough Posture",
     "Hala is the Sanskrit word for a plough. With the legs brought over the head and the toes on "
     "the floor behind it, the body takes the shape of the wooden plough of the Indian fields.",
     "1. Lie on your back with a folded blanket under your shoulders, arms by your sides and "
     "palms down.\r\n"
     "2. Press your palms into the floor and raise both legs slowly until they point straight "
     "up, then lift your hips and support your lower back with your hands.\r\n"
     "3. Lower the legs slowly over your head and, if you can do so comfortably, touch the "
     "floor behind your head with your toes; otherwise let them rest as far as they go without "
     "strain.\r\n"
     "4. Keep your neck still and your weight on the shoulders, not the neck, and breathe "
     "evenly for a few breaths.\r\n"
     "5. Bring your arms back to the floor, palms down, and roll down slowly, one vertebra at a "
     "time, then rest in Savasana.",
     "1. Stretches the spine, the shoulders and the backs of the legs.\r\n"
     "2. Tones the abdominal muscles and supports digestion.\r\n"
     "3. Calms the nervous system and relieves fatigue.",
     "Do not practise this posture if you are pregnant or menstruating, or have a neck or back "
     "injury, a slipped disc, high blood pressure, heart disease or glaucoma, or have had recent "
     "abdominal surgery. Beginners should learn it with a teacher and never force the feet to the "
     "floor.",
     "Haalaasanaa :-", "04-halasana.svg"},
    {AsanaId::Padmasana, "Padmasana", "Lotus Pose",
     "Padma means lotus in Sanskrit. Sitting with each foot resting on the opposite thigh, the "
     "crossed legs open like the petals of a lotus and make a steady seat for breathing "
     "exercises and meditation.",
     "1. Sit on the floor with your legs stretched out in front of you and your back "
     "straight.\r\n"
     "2. Bend your right knee and, holding the foot with both hands, place it on top of your left "
     "thigh close to the hip, sole turned upwards.\r\n"
     "3. Bend your left knee and place the left foot on top of your right thigh in the same "
     "way.\r\n"
     "4. Let both knees sink towards the floor without pressing them down.\r\n"
     "5. Rest your hands on your knees and keep your spine, neck and head upright.\r\n"
     "6. Close your eyes and breathe slowly for a few minutes, then release the legs gently and "
     "next time start with the other leg.",
     "Padmasana keeps the spine upright and steady with little effort, which calms the mind and "
     "helps concentration and meditation. It stretches the knees and ankles, eases tension in the "
     "back and encourages slow, even breathing.",
     "Avoid this posture if you have a knee or ankle injury, sciatica or stiff hips. Never force "
     "the legs into place: if the full lotus is uncomfortable, sit with only one foot on the "
     "opposite thigh or simply cross-legged. Take extra care in pregnancy.",
     "Padmaasanaa :-", "05-padmasana.svg"},
    {AsanaId::Dhanurasana, "Dhanurasana", "Bow Pose",
     "Dhanu means a bow in Sanskrit. Lying face down and holding the ankles, the body is drawn up "
     "into the curve of a strung bow, with the arms as its string.",
     "1. Lie on your stomach with your legs together and your arms by your sides.\r\n"
     "2. Bend your knees and bring your heels towards your buttocks.\r\n"
     "3. Reach back and hold your ankles firmly with your hands.\r\n"
     "4. Breathe in and lift your chest off the floor.\r\n"
     "5. At the same time press your ankles back into your hands so that your thighs rise from "
     "the floor.\r\n"
     "6. Look ahead, keep the neck long and let your weight rest on your abdomen.\r\n"
     "7. Hold for a few slow breaths without straining.\r\n"
     "8. Breathe out, lower your thighs and chest slowly, let go of the ankles and rest in "
     "Makarasana.",
     "1. Strengthens the back muscles and keeps the spine flexible.\r\n"
     "2. Stretches the front of the body: chest, abdomen and thighs.\r\n"
     "3. Massages the abdominal organs and helps digestion.\r\n"
     "4. Opens the shoulders and improves posture.",
     "Do not practise this posture if you are pregnant, or have high blood pressure, a hernia, a "
     "back or neck injury, or have had recent abdominal surgery. If your back is stiff, lift only "
     "a little and build up slowly over the weeks.",
     "Dhanuraasanaa :-", "06-dhanurasana.svg"},
    {AsanaId::Bhujangasana, "Bhujangasana", "Half- Cobra Pose",
     "Bhujanga means a serpent, or cobra, in Sanskrit. Raising the chest from the floor while the "
     "legs stay down, the body looks like a cobra lifting its hood; in this half form the "
     "forearms stay on the floor and carry the weight.",
     "1. Lie on your stomach with your legs together and your forehead on the floor.\r\n"
     "2. Place your forearms on the floor beside your chest, elbows under your shoulders and palms "
     "down.\r\n"
     "3. Breathe in and slowly lift your head and chest, keeping your forearms and hips on the "
     "floor.\r\n"
     "4. Keep your shoulders relaxed and away from your ears, and look straight ahead.\r\n"
     "5. Hold for a few slow breaths, feeling the gentle arch along your back.\r\n"
     "6. Breathe out and lower your chest and head slowly to the floor, then rest.",
     "The half cobra strengthens the back muscles and keeps the spine supple, opens the chest and "
     "shoulders, and gently tones the abdomen. It is a mild backbend that suits beginners and "
     "relieves the stiffness of long hours spent sitting.",
     "Avoid this posture in pregnancy, with a hernia, or after a recent back or abdominal injury "
     "or operation. If you have a back condition, lift only as far as is comfortable.",
     "Bhujangaasanaa :-", "07-bhujangasana.svg"},
    {AsanaId::Paschimottasana, "Paschimottasana", "Forward Bend Pose",
     "Paschima means the west, or the back of the body, in Sanskrit, and uttana an intense "
     "stretch. Seated with the legs straight, you bend forward over them and stretch the whole "
     "back of the body from the heels to the head.",
     "1. Sit on the floor with your legs stretched out together in front of you.\r\n"
     "2. Sit up straight and place your hands on your thighs.\r\n"
     "3. Breathe in and raise your arms above your head, lengthening your spine.\r\n"
     "4. Breathe out and bend forward from the hips, keeping your back long.\r\n"
     "5. Hold your shins, ankles or feet, wherever you can reach without strain.\r\n"
     "6. Relax your neck and breathe slowly for a few breaths; bend your knees a little if the "
     "backs of your legs feel tight.\r\n"
     "7. Breathe in and come up slowly with a straight back, then lower your arms.",
     "1. Stretches the spine, the hamstrings and the calves.\r\n"
     "2. Massages the abdominal organs and helps digestion.\r\n"
     "3. Calms the mind and relieves stress.\r\n"
     "4. Makes the hips and lower back more flexible.",
     "Avoid this posture in pregnancy and if you have a slipped disc, sciatica or a back injury. "
     "Never force the stretch: with a stiff back, bend the knees or loop a strap around the "
     "feet.",
     "Paschimottaasanaa :-", "08-paschimottasana.svg"},
    {AsanaId::YogaMudra, "Yoga Mudra", "Scaling Pose",
     "Mudra means a seal or a gesture in Sanskrit. Yoga Mudra, the seal of yoga, is taken "
     "seated in the lotus posture, bending forward from the hips towards the floor with the "
     "hands clasped behind the back.",
     "1. Sit in Padmasana, or cross-legged if the lotus is not comfortable, with your back "
     "straight.\r\n"
     "2. Bring your hands behind your back and clasp them, or hold one wrist with the other "
     "hand.\r\n"
     "3. Breathe in deeply and sit tall.\r\n"
     "4. Breathe out and bend forward slowly from the hips, bringing your forehead towards the "
     "floor in front of you.\r\n"
     "5. Rest there for a few slow breaths, keeping your hands relaxed behind your back.\r\n"
     "6. Breathe in and come up slowly, then release the hands and the legs.",
     "1. Stretches the back and keeps the spine flexible.\r\n"
     "2. Massages the abdominal organs and helps digestion.\r\n"
     "3. Calms the mind and supports concentration.\r\n"
     "4. Opens the shoulders.\r\n"
     "5. Brings fresh blood to the face and head.",
     "Avoid this posture in pregnancy, with high blood pressure, glaucoma, a hernia, a knee or "
     "back injury, or after recent abdominal surgery. If you cannot sit in the lotus without "
     "strain, sit cross-legged and bend only as far as is comfortable.",
     "Yoga Mudra :-", "09-yoga-mudra.svg"},
    {AsanaId::Naukasana, "Naukasana", "Boat Pose",
     "Nauka means a boat in Sanskrit. Balancing on the buttocks with the legs and arms raised, "
     "the body takes the shape of a small boat.",
     "1. Sit on the floor with your knees bent and your feet flat on the floor.\r\n"
     "2. Hold the backs of your thighs and lean back a little, keeping your back straight.\r\n"
     "3. Lift your feet off the floor and balance on your buttocks.\r\n"
     "4. Straighten your legs as far as you comfortably can, so that body and legs make a V.\r\n"
     "5. Stretch your arms forward, level with the floor, and breathe steadily for a few "
     "breaths.\r\n"
     "6. Breathe out, lower your feet to the floor and rest.",
     "1. Strengthens the abdominal and back muscles.\r\n"
     "2. Improves balance and concentration.\r\n"
     "3. Tones the hips and thighs.",
     "Avoid this posture in pregnancy, with a lower back injury, a hernia, heart disease or high "
     "blood pressure, or after recent abdominal surgery. Keep the knees bent if straight legs "
     "strain your back.",
     "Naukaasanaa :-", "10-naukasana.svg"},
    {AsanaId::Mayurasana, "Mayurasana", "Feathered Peacock Pose",
     "Mayura means a peacock in Sanskrit. The body is held level above the floor, balanced on the "
     "hands with the elbows pressed into the belly, like a peacock with its tail spread out "
     "behind it.",
     "1. Kneel on the floor with your knees apart and sit back on your heels.\r\n"
     "2. Place your palms on the floor between your knees with the fingers pointing back "
     "towards your feet.\r\n"
     "3. Bend your elbows and bring them together, pressing them into your abdomen near the "
     "navel.\r\n"
     "4. Lean forward so that your belly rests on your elbows, and stretch your legs straight "
     "back with the toes on the floor.\r\n"
     "5. Shift your weight forward slowly until your feet lift and your body is level, held up "
     "by your hands; balance for a few breaths.\r\n"
     "6. Lower your feet to the floor, then your knees, and rest.",
     "1. Strengthens the wrists, forearms and shoulders.\r\n"
     "2. Tones the abdominal muscles and organs.\r\n"
     "3. Helps digestion.\r\n"
     "4. Improves balance and concentration.\r\n"
     "5. Strengthens the back and the legs.",
     "This is a demanding posture. Do not attempt it if you are pregnant, have high blood "
     "pressure, heart disease, a hernia, a stomach ulcer, or a wrist, elbow or shoulder injury, "
     "or have had recent surgery. Learn it with a teacher and put a cushion in front of your face "
     "in case you tip forward.",
     "Mayuraasanaa :-", "11-mayurasana.svg"},
    {AsanaId::Vajrasana, "Vajrasana", "Thunderbolt Pose",
     "Vajra means thunderbolt, or diamond, in Sanskrit. In this simple kneeling posture you sit "
     "back on your heels with the back straight: a firm seat that can be taken after meals and "
     "for breathing practice.",
     "1. Kneel on the floor with your knees together and the tops of your feet flat on the "
     "mat.\r\n"
     "2. Let your big toes touch and your heels move slightly apart.\r\n"
     "3. Sit back slowly so that your buttocks rest on your heels.\r\n"
     "4. Place your hands on your thighs, palms down, and keep your back, neck and head "
     "upright.\r\n"
     "5. Breathe slowly and sit for a few minutes, then come up onto your knees and stretch "
     "your legs out.",
     "Vajrasana aids digestion when taken after meals, strengthens the thighs and ankles, keeps "
     "the back upright and gives a calm, steady seat for breathing exercises and meditation.",
     "Avoid this posture with a knee or ankle injury or after knee surgery. If kneeling is "
     "uncomfortable, put a folded blanket under the shins or a cushion between the heels and the "
     "buttocks, and sit for only a short time.",
     "Vajraasanaa :-", "12-vajrasana.svg"},
    {AsanaId::Simhasana, "Simhasana", "Lion Pose",
     "Simha means lion in Sanskrit. Kneeling with the fingers spread on the knees, you open the "
     "mouth wide, stretch out the tongue and breathe out with a roar, like a lion.",
     "1. Kneel and sit back on your heels, as in Vajrasana.\r\n"
     "2. Place your hands on your knees and spread your fingers wide.\r\n"
     "3. Breathe in deeply through the nose.\r\n"
     "4. Open your mouth wide, stretch your tongue out towards your chin and open your eyes wide, "
     "gazing upwards.\r\n"
     "5. Breathe out strongly through the mouth with a long 'ha' sound.\r\n"
     "6. Close your mouth, breathe normally, and repeat two or three times.",
     "1. Relieves tension in the face, the jaw and the throat.\r\n"
     "2. Exercises the tongue and the muscles of the neck.\r\n"
     "3. Eases stress and lifts the mood.",
     "This posture suits most people. With a knee or ankle injury, do it sitting cross-legged or "
     "on a chair instead of kneeling; with a sore throat or a painful jaw, breathe out gently and "
     "open the mouth only as wide as is comfortable.",
     "Simhaasanaa :-", "13-simhasana.svg"},
    {AsanaId::Garudasana, "Garudasana", "Eagle Pose",
     "Garuda is the king of birds in Indian mythology, usually pictured as an eagle. Standing on "
     "one leg with the other leg and the arms wound around each other, the body takes the compact "
     "shape of a perched eagle.",
     "1. Stand straight with your feet together and bend your knees slightly.\r\n"
     "2. Lift your right leg and cross it over your left thigh; if you can, hook the right foot "
     "behind the left calf.\r\n"
     "3. Stretch your arms forward, cross the left arm over the right at the elbows, bend the "
     "elbows and bring the palms together.\r\n"
     "4. Balance on the left leg, keeping your back straight and your gaze on one point.\r\n"
     "5. Hold for a few slow breaths, then unwind the arms and the legs.\r\n"
     "6. Stand on both feet and repeat on the other side.",
     "Garudasana strengthens the ankles, calves and thighs, stretches the shoulders and the upper "
     "back, and sharpens balance and concentration.",
     "Avoid this posture with a knee, ankle or shoulder injury, and take care in pregnancy or if "
     "your balance is unsteady: practise beside a wall or a chair you can hold.",
     "Garudaasanaa :-", "14-garudasana.svg"},
}};

// Three signs head one asana's report section (and name its label) their own way.
struct HeadingVariant {
    // The posture whose heading is replaced. It only shows on the yoga tab when that sign's row in
    // kRecommended lists the posture, and each of the three entries below does.
    AsanaId asana;
    // The one sign the replacement applies to; every other sign keeps the catalogue heading for
    // the same posture.
    SunSign sign;
    // The whole heading as shown, plain ASCII, ending in " :-" like the catalogue headings,
    // because asanaLabelName cuts exactly three characters off the end.
    const char *heading;
};

// Searched front to back by asanaHeading for an exact posture and sign pair, and the first match
// wins. Example: Paschimottasana for Cancer gives "Paschimottasanaa :-", while for Capricorn or
// Aquarius it gives the catalogue's "Paschimottaasanaa :-", so the Cancer frame's label also gets
// a different object name from the other two frames' labels.
constexpr HeadingVariant kHeadingVariants[] = {
    {AsanaId::Bhujangasana, SunSign::Leo, "Bhujangaasaana :-"},
    {AsanaId::Paschimottasana, SunSign::Cancer, "Paschimottasanaa :-"},
    {AsanaId::YogaMudra, SunSign::Pisces, "Yoga Mudraa :-"},
};

// Capacity of each row's posture array: the longest lists, Capricorn's and Pisces', have seven
// entries. A row whose count exceeded it would have recommendedAsanas copy past the end of its
// array.
constexpr int kMostRecommended = 7;

// One sign's recommended postures in the order its frame shows them, top to bottom.
struct RecommendedRow {
    // Lookups go by position through signIndex, not by this field, so the row order itself must
    // follow signNumber.
    SunSign sign;
    // How many leading slots of asanas are real; the slots after them are value-initialized and
    // never returned.
    int count;
    // Fixed length keeps the table constexpr; shorter lists leave their trailing slots unused.
    std::array<AsanaId, kMostRecommended> asanas;
};

using A = AsanaId;

// Rows run Aries through Pisces, matching signNumber minus one. Each count equals the number of
// postures written in its row, e.g. Leo's 4 covers Yoga Mudra, Bhujangasana, Naukasana and
// Savasana, and every row ends with Savasana, in line with the introduction's advice to end each
// session resting in it. A posture may repeat across rows, which is why label names append the
// sign.
constexpr std::array<RecommendedRow, 12> kRecommended{{
    {SunSign::Aries, 3, {A::Sarvangasana, A::Makarasana, A::Savasana}},
    {SunSign::Taurus, 3, {A::Sarvangasana, A::Halasana, A::Savasana}},
    {SunSign::Gemini,
     5,
     {A::Padmasana, A::Makarasana, A::Dhanurasana, A::Sarvangasana, A::Savasana}},
    {SunSign::Cancer,
     5,
     {A::Bhujangasana, A::Paschimottasana, A::Dhanurasana, A::Padmasana, A::Savasana}},
    {SunSign::Leo, 4, {A::YogaMudra, A::Bhujangasana, A::Naukasana, A::Savasana}},
    {SunSign::Virgo,
     5,
     {A::Sarvangasana, A::Halasana, A::Dhanurasana, A::Bhujangasana, A::Savasana}},
    {SunSign::Libra, 4, {A::Sarvangasana, A::Padmasana, A::YogaMudra, A::Savasana}},
    {SunSign::Scorpio,
     5,
     {A::Sarvangasana, A::Bhujangasana, A::Mayurasana, A::Dhanurasana, A::Savasana}},
    {SunSign::Sagittarius,
     5,
     {A::Sarvangasana, A::Vajrasana, A::Mayurasana, A::Bhujangasana, A::Savasana}},
    {SunSign::Capricorn,
     7,
     {A::Sarvangasana, A::Dhanurasana, A::Paschimottasana, A::Bhujangasana, A::Simhasana,
      A::Padmasana, A::Savasana}},
    {SunSign::Aquarius,
     6,
     {A::Sarvangasana, A::Dhanurasana, A::Paschimottasana, A::Bhujangasana, A::Padmasana,
      A::Savasana}},
    {SunSign::Pisces,
     7,
     {A::Sarvangasana, A::Makarasana, A::Bhujangasana, A::Garudasana, A::Mayurasana, A::YogaMudra,
      A::Savasana}},
}};

// One profile per sign, found by position like kRecommended, so its rows also run Aries through
// Pisces. Every value is kept as display text, numbers included, such as "8 and 9" or "1 and 7",
// so it is shown exactly as written and never computed or parsed.
constexpr std::array<SignProfile, 12> kSignProfiles{{
    {SunSign::Aries, "Fire", "9", "Red", "Tuesday", "Leo and Sagittarius", "Diamond", "Cardinal"},
    {SunSign::Taurus, "Earth", "6", "Green", "Friday", "Capricorn and Virgo", "Emerald", "Fixed"},
    {SunSign::Gemini, "Air", "5", "Yellow", "Wednesday", "Aquarius and Libra", "Agate", "Mutable"},
    {SunSign::Cancer, "Water", "2", "Silver", "Monday", "Pisces and Scorpio", "Pearl", "Cardinal"},
    {SunSign::Leo, "Fire", "8 and 9", "Gold", "Sunday", "Aries and Sagittarius", "Ruby", "Fixed"},
    {SunSign::Virgo, "Earth", "3 and 5", "Blue", "Wednesday", "Capricorn and Taurus", "Sapphire",
     "Mutable"},
    {SunSign::Libra, "Air", "6 and 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal"},
    {SunSign::Scorpio, "Water", "2 and 4", "Burgundy and Black", "Tuesday", "Cancer and Pisces",
     "Topaz", "Fixed"},
    {SunSign::Sagittarius, "Fire", "5 and 7", "Purple", "Thursday", "Aries and Leo", "Turquoise",
     "Mutable"},
    {SunSign::Capricorn, "Earth", "8 and 2", "Brown", "Saturday", "Taurus and Virgo", "Garnet",
     "Cardinal"},
    {SunSign::Aquarius, "Air", "1 and 7", "Blue, Violet", "Wednesday", "Taurus and Virgo",
     "Amethyst", "Fixed"},
    {SunSign::Pisces, "Water", "2 and 6", "Sea green", "Friday", "Taurus and Virgo", "Aquamarine",
     "Mutable"},
}};

// Initialized by position, so the four texts must follow the field order of YogaIntroduction;
// AsanaTab reads them as meaning, discipline, roots and practice, puts the first two across the
// top and the last two in the fixed-width side columns.
constexpr YogaIntroduction kIntroduction{
    "'Yoga' in Sanskrit means 'to unite'. It is the union of body, breath and mind, and the "
    "asanas are one road towards it: steady postures, held with calm attention, that strengthen "
    "the body and quieten the thoughts.",
    "Discipline and hard work should be the keynote of all the beginners of Yoga. Practise at "
    "the same time each day, on an empty stomach and in loose clothing; move slowly, never force "
    "a posture, and end every session resting in Savasana.",
    "Yoga has its roots in India, where it has been practised and taught for thousands of years. "
    "Its sages described postures, breathing and meditation as ways to health and inner peace, "
    "and their teaching has since travelled all over the world.",
    "This is an age-old practice of meditation and movement that anyone can begin, whatever their "
    "age. A few quiet minutes a day with the asanas chosen for your sign can bring strength, "
    "suppleness and a calmer mind.",
};

// Maps a sign to its row in kRecommended and kSignProfiles; signNumber must run from 1 for the
// first row to 12 for the last, or the index falls outside the twelve rows.
std::size_t signIndex(SunSign sign)
{
    return std::size_t(signNumber(sign) - 1);
}

} // namespace

// The enum's underlying value, which the catalogue lookup treats as a position counted from 1.
int asanaNumber(AsanaId id)
{
    return int(id);
}

// The whole catalogue in listing order, for callers that walk every posture; the reference stays
// valid for the whole run.
const std::array<AsanaEntry, kAsanaCount> &asanaCatalogue()
{
    return kCatalogue;
}

// Finds a posture by position: its number minus one must be its index in kCatalogue, so entries
// are listed in enum order, and an id numbered 1 reads the first entry. A number of 0 or above the
// catalogue's size would index outside the array.
const AsanaEntry &asanaEntry(AsanaId id)
{
    return kCatalogue[std::size_t(asanaNumber(id) - 1)];
}

// Returns a new vector holding only the sign's first count postures, copied out of the fixed row.
// Example: Aries has count 3, so it yields Sarvangasana, Makarasana and Savasana, and its four
// unused slots are left out. A count of 0 would give an empty list, a frame with no labels and a
// null firstLabel.
std::vector<AsanaId> recommendedAsanas(SunSign sign)
{
    const RecommendedRow &row = kRecommended[signIndex(sign)];
    return {row.asanas.begin(), row.asanas.begin() + row.count};
}

// A reference into the constexpr table, valid for the whole run; the sign must map to a row
// through signIndex.
const SignProfile &signProfile(SunSign sign)
{
    return kSignProfiles[signIndex(sign)];
}

// The same four texts on every call, read by reference from the constant.
const YogaIntroduction &yogaIntroduction()
{
    return kIntroduction;
}

// Checks the three sign-specific headings first, then falls back to the posture's catalogue
// heading. Example: Bhujangasana gives "Bhujangaasaana :-" for Leo but the catalogue's
// "Bhujangaasanaa :-" for Cancer, Virgo and the other signs that list it. Every heading is plain
// ASCII, so reading it as Latin-1 keeps each character as written.
QString asanaHeading(AsanaId id, SunSign sign)
{
    for (const HeadingVariant &variant : kHeadingVariants) {
        // Both fields must match; a posture with a variant keeps its normal heading for every
        // other sign.
        if (variant.asana == id && variant.sign == sign)
            return QString::fromLatin1(variant.heading);
    }
    // No variant matched, so the catalogue heading serves this pair.
    return QString::fromLatin1(asanaEntry(id).reportHeading);
}

// Builds the object name of a posture's label in one sign's frame from the heading shown for that
// pair. Example: Yoga Mudra for Leo has heading "Yoga Mudra :-"; chop leaves "Yoga Mudra",
// removing spaces gives "YogaMudra", and the result is "lblYogaMudra" followed by signName(Leo).
// For Pisces the variant heading "Yoga Mudraa :-" gives "lblYogaMudraa" followed by the sign's
// name instead.
QString asanaLabelName(AsanaId id, SunSign sign)
{
    QString stem = asanaHeading(id, sign);
    // Cuts exactly three characters, so every heading, catalogue or variant, must end in the
    // space, colon and dash; all listed ones do.
    stem.chop(3); // " :-"
    // Object names carry no spaces; the two Yoga Mudra headings are the only ones with a space
    // before the suffix.
    stem.remove(QLatin1Char(' '));
    // Appending the sign's name keeps names unique across frames, since one posture can appear in
    // several signs' frames.
    return QLatin1String("lbl") + stem + signName(sign);
}

// Resource path of a posture's picture: the fixed resource folder followed by the catalogue's file
// name, e.g. ":/orbelle/pictures/asanas/05-padmasana.svg" for Padmasana. The file names are plain
// ASCII, so wrapping them as Latin-1 keeps them unchanged.
QString asanaPicturePath(AsanaId id)
{
    return QStringLiteral(":/orbelle/pictures/asanas/") + QLatin1String(asanaEntry(id).pictureFile);
}

// Text passed with the picture: the display name, then the English name in parentheses, both read
// as UTF-8.
QString asanaPictureName(AsanaId id)
{
    const AsanaEntry &entry = asanaEntry(id);
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(entry.displayName),
                                         QString::fromUtf8(entry.englishName));
}

} // namespace orbelle::yoga
