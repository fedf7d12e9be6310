/*
 * Holds the twelve Food profiles as one compile-time table and hands them out by reference.
 * foodProfiles gives the whole array, and foodProfile picks one row by the sign's number. Every
 * text field points to a string literal, so the pointers in a row stay valid for the whole run and
 * callers may keep them without copying. Nothing here writes to the table, so every caller sees
 * the same rows. Only the Aries preparation holds a paragraph break; the other preparations are
 * single paragraphs.
 */
#include "content.h"

namespace orbelle::food {

namespace {

// The short values are shown verbatim, trailing spaces and spelling included.
constexpr std::array<FoodProfile, 12> kFoodProfiles{{
    {SunSign::Aries, "Spicy Pepperoni Pizzas with Garlic and Onions", "Wasabi Peas",
     "Vodka, Scotch", "Chocolate Chip Cookie", "Lamb Chops, Hot Sauce, Everything Grilled",
     "Aries is quite adventurous about trying out new and exotic food, and has a real taste for "
     "hot, spicy dishes. A true fire sign, the Ram eats quickly and with great appetite, often "
     "on the move, and has little patience for long, fussy meals. Grilled meats, strong sauces "
     "and bold flavours win over delicate ones, and Aries is happy to be the first at the table "
     "to taste something unfamiliar.",
     "Beet Salad",
     "3 Fresh Beets, 1 medium sized onion, 2 tablespoons olive oil, 1 tablespoon red wine "
     "vinegar, 1 teaspoon sugar, 1/2 teaspoon salt, 1/4 teaspoon black pepper",
     "Wash the beets and boil them in salted water for about 40 minutes, until a knife slides in "
     "easily. Drain them, let them cool, then peel them and cut them into small cubes. Slice the "
     "onion thinly. Whisk the olive oil, vinegar, sugar, salt and pepper together in a bowl, add "
     "the beets and the onion and toss until everything is coated.\r\n\r\n"
     "Chill the salad in freeze and serve."},
    {SunSign::Taurus, "Extra Cheese with a Thick Crust", "Peanut Butter Crackers", "Beer",
     "Creamy Gelato, Chocolate Ice Cream with Nuts", "Mashed Potatoes, Beans ",
     "Taurus is the true gourmet of the zodiac and takes real pleasure in every meal. The Bull "
     "loves rich, comforting food that is well made: creamy sauces, good bread, fine cheese and "
     "above all dessert. Taureans like to eat slowly in pleasant surroundings and rarely skip a "
     "meal. Being an earth sign, they stay loyal to the dishes they love and are in no hurry to "
     "try new ones.",
     "Dark Chocolate Fudge",
     "300 g dark chocolate, 400 g sweetened condensed milk, 30 g butter, 1 teaspoon vanilla "
     "extract, 1 pinch of salt, 50 g chopped walnuts",
     "Line a 20 cm square tin with baking paper. Break the chocolate into pieces and put it in a "
     "heavy pan with the condensed milk, the butter and the salt. Stir over a low heat until the "
     "chocolate has melted and the mixture is smooth and glossy. Take the pan off the heat, stir "
     "in the vanilla and the walnuts, and spread the fudge evenly in the tin. Leave it in the "
     "refrigerator for about 3 hours until firm, then cut it into small squares."},
    {SunSign::Gemini, "Thin Crust with Pepper, Olives and Onions", "Chips, Nuts",
     "White Wine Spritzer", "Chocolate Chip, Strawberry Cheesecake", "Ribs, Vegetable Salads",
     "Gemini treats food much like conversation: the more variety, the better. The Twins would "
     "rather nibble from many small plates than sit down to one big meal, and they often eat "
     "while talking, reading or working. Light dishes, salads and snacks suit this restless air "
     "sign, and Geminis easily forget a meal altogether when their minds are busy elsewhere.",
     "Focaccia and Gorgonzola with Roasted Garlic",
     "1 whole head of garlic, 1 round focaccia of about 300 g, 100 g gorgonzola, 2 tablespoons "
     "olive oil, 1 teaspoon fresh rosemary leaves, 1 pinch of black pepper",
     "Heat the oven to 200 °C. Cut the top off the garlic head, drizzle it with 1 tablespoon "
     "of the olive oil, wrap it in foil and roast it for 40 minutes until soft. Squeeze the soft "
     "cloves out of their skins and spread them over the focaccia. Crumble the gorgonzola on "
     "top, scatter the rosemary, drizzle with the rest of the oil and season with pepper. Bake "
     "for 8 to 10 minutes until the cheese melts, then cut into wedges and serve warm."},
    {SunSign::Cancer, "Low fat Cheese with Mushrooms", "Potato Chips", "Tequilla",
     "Vanilla Swiss Almond", "Crabs, Soups, Broths",
     "Cancer finds comfort in food and loves to cook for family and friends. The Crab is drawn "
     "to home cooking, old family recipes and dishes that bring back childhood memories. As a "
     "water sign, Cancerians eat according to their moods, turning to snacks when they feel "
     "low, and they enjoy seafood, soups, broths and anything served warm in a cosy kitchen.",
     "Egg Devils",
     "6 eggs, 3 tablespoons mayonnaise, 1 teaspoon mustard, 1 teaspoon lemon juice, 1 pinch of "
     "salt, 1 pinch of black pepper, 1/2 teaspoon paprika",
     "Put the eggs in a pan of cold water, bring it to the boil and simmer for 10 minutes. Cool "
     "the eggs in cold water, peel them and cut them in half lengthwise. Lift the yolks out into "
     "a bowl and mash them with the mayonnaise, mustard, lemon juice, salt and pepper until "
     "smooth. Spoon the mixture back into the egg whites, dust them with paprika and keep them "
     "cool until serving."},
    {SunSign::Leo, "Meaty with Ham, Sausage or Bacon ", "Cheese Balls",
     "Classic Cocktails like Lemon Drop Martini, Cadillac Margarita",
     "All Chocolate & Coffee Ice Creams", "Bread, Biscuits",
     "Leo loves to dine in style and treats every meal as an occasion. The Lion enjoys generous "
     "portions, good wine and restaurants where the service is as grand as the menu. Leos are "
     "warm, fiery hosts who like to impress their guests with a lavish spread, and they have a "
     "weakness for rich meats, fine desserts and anything that looks as good on the plate as it "
     "tastes.",
     "Lemon Shrimp and Spinach",
     "400 g peeled raw shrimp, 200 g fresh spinach, 2 tablespoons butter, 3 cloves of garlic, "
     "1 lemon, 1 pinch of red chilli flakes, 1/2 teaspoon salt",
     "Chop the garlic, grate the peel of the lemon and squeeze its juice. Melt the butter in a "
     "large frying pan over a medium heat and fry the garlic for one minute. Add the shrimp in "
     "one layer and cook them for about 2 minutes on each side, until pink. Stir in the lemon "
     "juice, the grated peel and the chilli flakes, then add the spinach a handful at a time and "
     "toss until it has just wilted. Season with the salt and serve at once with rice or crusty "
     "bread."},
    {SunSign::Virgo, "Soy Cheese with Vegetables", "Soya Nuts", "Specialty Wines, Beers",
     "Butter Pecan", "Bread, Biscuits",
     "Virgo is the most careful eater of the zodiac and reads the label before anything goes "
     "into the basket. Virgos prefer clean, simple and wholesome food: fresh vegetables, whole "
     "grains and dishes they have prepared themselves. This earth sign likes meals at regular "
     "hours, notices every detail of hygiene and presentation, and easily gets a nervous stomach "
     "when rushed.",
     "Apple Fritters",
     "2 apples, 1 cup flour, 1 teaspoon baking powder, 2 tablespoons sugar, 1/2 teaspoon "
     "cinnamon, 1 egg, 1/2 cup milk, 500 ml oil for frying, 2 tablespoons icing sugar",
     "Peel and core the apples and cut them into small pieces. Mix the flour, baking powder, "
     "sugar and cinnamon in a bowl, then beat in the egg and the milk to make a thick batter and "
     "stir in the apple. Heat the oil in a deep pan to 180 °C and drop in spoonfuls of the "
     "batter, a few at a time. Fry them for 2 to 3 minutes on each side until golden brown, "
     "drain them on kitchen paper and dust them with icing sugar while still warm."},
    {SunSign::Libra, "Pineapple with Pepperoni", "Pop Corn", "Beer, Champagne",
     "Black Raspberry Chip", "Pies, Cakes",
     "Libra enjoys food most when it is shared in beautiful surroundings. The sign of the "
     "Scales looks for balance on the plate as well as in life, and Librans love well-presented "
     "dishes, delicate sweets, pastries and cakes. This air sign rarely eats alone by choice, "
     "likes pleasant company and soft music with a meal, and can find it hard to choose from a "
     "long menu.",
     "Bacon-Corn Chowder",
     "6 slices bacon, 1 onion, 2 potatoes, 2 cups corn kernels, 2 cups chicken stock, 1 cup "
     "milk, 1/2 cup cream, 1/2 teaspoon salt, 1/4 teaspoon black pepper",
     "Cut the bacon into small pieces and fry it in a large pot until crisp, then lift it out "
     "and keep it aside. Chop the onion and soften it in the bacon fat for 5 minutes. Peel and "
     "dice the potatoes, add them with the stock and bring to the boil, then cover, lower the "
     "heat and simmer for 15 minutes until tender. Add the corn and the milk and simmer for 5 "
     "minutes more, then stir in the cream, season with the salt and pepper and heat through "
     "without boiling. Serve in bowls with the crisp bacon on top."},
    {SunSign::Scorpio, "Seafood with Olives and Mushrooms", "Black Olives", "Dark Wines, Scotch",
     "Mocha Almond Fudge", "Pork",
     "Scorpio has intense tastes and likes food with a strong, deep flavour. Scorpios enjoy "
     "spicy dishes, dark chocolate, strong coffee and full-bodied wines, and they are curious "
     "about exotic or unusual cooking. This water sign is private about its eating habits, "
     "keeps its favourite recipes to itself and, once it finds a dish it loves, orders it again "
     "and again.",
     "Lime and Ginger Lamb Chops",
     "8 lamb chops, 2 limes, 2 tablespoons grated fresh ginger, 2 cloves of garlic, "
     "2 tablespoons olive oil, 1 tablespoon honey, 1/2 teaspoon salt, 1/4 teaspoon black pepper",
     "Grate the peel of the limes, squeeze their juice and crush the garlic. Mix them with the "
     "ginger, olive oil and honey in a shallow dish. Season the chops with the salt and pepper, "
     "turn them in the mixture and leave them covered in the refrigerator for at least one hour. "
     "Heat a grill pan until very hot and cook the chops for 3 to 4 minutes on each side, "
     "brushing the top with the marinade left in the dish just before you turn them, so that it "
     "cooks through. Let them rest for 5 minutes before serving."},
    {SunSign::Sagittarius, "Hot Pepper Sauce with Red Chilly Flakes", "Tortilla Chips",
     "Punch, Iced Tea", "Super Fudge Chunk", "Chicken",
     "Sagittarius eats like a traveller, eager to taste the cooking of every country. The Archer "
     "loves outdoor meals, picnics, barbecues and street food, and will try anything at least "
     "once. This fire sign prefers large, hearty helpings eaten in lively company, has no time "
     "for strict diets and often picks the restaurant with the most unusual menu in town.",
     "Cool Cucumber Rice",
     "1 cup long-grain rice, 2 cups water, 1 cucumber, 1 cup plain yoghurt, 2 tablespoons "
     "chopped fresh mint, 1 teaspoon ground cumin, 1/2 teaspoon salt",
     "Rinse the rice, put it in a pan with the water and the salt and bring it to the boil. "
     "Stir once, cover, turn the heat down low and simmer for 15 minutes, until the water is "
     "absorbed, then leave it covered off the heat for 5 minutes. Spread the rice on a tray and "
     "let it cool completely. Peel the cucumber, scoop out the seeds and cut it into small "
     "cubes. Mix the yoghurt with the cumin and the mint, fold in the cucumber and the cool "
     "rice, and chill for 30 minutes before serving."},
    {SunSign::Capricorn, "Sliced Tomatoes with Black Olives", "Nuts", "Martinis, Gin",
     "Strawberries & Cream", "Green Leafy Vegetables",
     "Capricorn takes a practical view of food and values quality over show. The Goat prefers "
     "traditional, well-made dishes, plain home cooking and ingredients that give good value. "
     "Capricorns eat at regular times, seldom overindulge and often save the best for last. "
     "This earth sign enjoys a quiet business dinner and respects a good, old-fashioned recipe.",
     "Grilled Red Snapper with Lemon",
     "2 red snapper fillets of about 200 g each, 1 lemon, 2 tablespoons olive oil, 1 clove of "
     "garlic, 1 teaspoon dried oregano, 1/2 teaspoon salt, 1/4 teaspoon black pepper",
     "Crush the garlic and mix it with the olive oil, the oregano and the juice of half the "
     "lemon. Season the fillets with the salt and pepper and brush them all over with the "
     "mixture. Heat the grill to high and cook the fish skin side down for 4 minutes, then turn "
     "it carefully and grill it for 2 to 3 minutes more, until the flesh flakes easily. Cut the "
     "rest of the lemon into wedges and serve them with the fish."},
    {SunSign::Aquarius, "Variety of Sauces", "Pumpkin Seeds", "Champagne", "Irish Cream",
     "Oatmeal, Rice",
     "Aquarius is the experimenter of the kitchen and is open to every new food trend. The Water "
     "Bearer enjoys unusual combinations, fusion cooking and healthy drinks, and is as likely to "
     "invent a dish as to follow a recipe. This air sign eats at odd hours, often forgets meals "
     "when busy with an idea, and likes best to share food with a large group of friends.",
     "Mock-Cocktail ( Holiday Lemonade)",
     "6 lemons, 1 cup sugar, 6 cups cold water, 1 cup cranberry juice, 1 orange, 10 fresh mint "
     "leaves, 2 cups ice cubes",
     "Squeeze the lemons to give about one cup of juice. Warm one cup of the water with the "
     "sugar in a small pan, stirring until the sugar dissolves, then leave this syrup to cool. "
     "Pour the syrup, the lemon juice, the cranberry juice and the rest of the water into a "
     "large jug and stir well. Slice the orange and add it with the mint, chill for one hour and "
     "serve over the ice."},
    {SunSign::Pisces, "Seafood Toppings with Anchovies", "Banana Chips", "Rum, Wine",
     "Mint Chocolate Chip", "Fish",
     "Pisces is a dreamy and sensitive eater who follows the heart more than the clock. The "
     "Fishes are drawn to seafood, soft, comforting dishes and sweet treats, and they enjoy "
     "candlelit dinners with a romantic mood. This water sign is easily swayed by the company at "
     "the table and needs to take care not to eat or drink too much when feeling emotional.",
     "Cucumber Caviar Canapes",
     "1 large cucumber, 100 g cream cheese, 1 tablespoon sour cream, 1 teaspoon chopped fresh "
     "dill, 50 g lumpfish caviar, 1 teaspoon lemon juice",
     "Wash the cucumber, cut it into slices about 1 cm thick and pat them dry with kitchen "
     "paper. Beat the cream cheese with the sour cream, the dill and the lemon juice until "
     "smooth. Spoon or pipe a little of the mixture onto each cucumber slice and top it with "
     "half a teaspoon of caviar. Keep the canapes in the refrigerator and serve them within an "
     "hour."},
}};

} // namespace

// Returns a reference to the table itself, not a copy, so a caller walking it sees the rows in
// table order. Index 2 is the Gemini row and index 11 the Pisces row. Values may repeat across
// rows: Leo and Virgo both give "Bread, Biscuits" as food for the soul. A value therefore can't be
// used to tell which sign a row belongs to; use the row's sign field or its position.
const std::array<FoodProfile, 12> &foodProfiles()
{
    return kFoodProfiles;
}

// The row is picked by position alone, and the row's own sign field is never compared with the
// sign asked for. The lookup is therefore right only while signNumber numbers the signs from 1 in
// the same order as the table rows.
const FoodProfile &foodProfile(SunSign sign)
{
    // A sign numbered 6 gives index 5, which is the Virgo row. std::array's operator[] does no
    // bounds check, so a number outside 1 to 12 would read outside the table.
    return kFoodProfiles[std::size_t(signNumber(sign) - 1)];
}

} // namespace orbelle::food
