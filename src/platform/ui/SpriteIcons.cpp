// The food, cash, customer-mood, upgrade and staff icons: each its own silhouette in its own
// colours, so that a customer's bubble or a counter reads at a glance even to a colour-blind
// player.
#include "platform/ui/SpriteShapeBuilder.h"

namespace bistro::platform::shapes {

namespace {

// Each colour is split into bytes and divided by 255: 0xE0A050 becomes about (0.88, 0.63, 0.31).
const glm::vec3 kBun = Rgb(0xE0A050), kBunDark = Rgb(0xB87830), kPatty = Rgb(0x6B3A1E),
                kLeaf = Rgb(0x5DBB3A), kLeafDark = Rgb(0x3D8A25), kRed = Rgb(0xE0352B),
                kCheese = Rgb(0xF6C933), kCheeseDark = Rgb(0xD9A514), kWhite = Rgb(0xF7F7F2),
                kBlue = Rgb(0x3B7DD8), kPink = Rgb(0xF29BC1), kGold = Rgb(0xF5C030),
                kGoldDark = Rgb(0xC98E12), kBread = Rgb(0xE8C08A), kCrust = Rgb(0xA86A2C),
                kPotato = Rgb(0xC9A064);

const glm::vec3 kSteel = Rgb(0xC8CCD2), kSteelDark = Rgb(0x7D838C), kIron = Rgb(0x34343A),
                kWood = Rgb(0xB8773A), kWoodDark = Rgb(0x7A4A22), kNote = Rgb(0x4FA35A),
                kNoteDark = Rgb(0x2F6B38), kGrime = Rgb(0x8A6A3A), kSkin = Rgb(0xF5C79E),
                kPurple = Rgb(0x8E44AD), kGreen = Rgb(0x3FA34D), kYellow = Rgb(0xF2C230),
                kGlass = Rgb(0xA8D8EA), kBrick = Rgb(0xC8553D), kCream = Rgb(0xF3E3C3);

// A staff member from the chest up in their role's colour; each role carries its own tool
// (drawn by the caller) so the roles differ by outline too.
void Bust(Shape& s, glm::vec3 outfit) {
    // The shoulders rise to y 0.42 and the head starts at 0.40, so the two overlap slightly and
    // leave no gap at the neck. Callers add the tool after the bust, which puts it later in the
    // list than the body it overlaps.
    Dome(s, {0.5f, 0.0f}, {0.36f, 0.42f}, outfit);
    Disc(s, {0.5f, 0.6f}, 0.2f, kSkin);
}

// A chef's toque: a puffed crown over a band.
void Toque(Shape& s, glm::vec3 hat, glm::vec3 band) {
    // The three discs make the puffs, reaching up to y 0.96, and the box below fills the space
    // between them and the band. The band's top at 0.32 overlaps the box's bottom at 0.3, so no
    // seam opens there.
    Disc(s, {0.3f, 0.62f}, 0.2f, hat);
    Disc(s, {0.7f, 0.62f}, 0.2f, hat);
    Disc(s, {0.5f, 0.72f}, 0.24f, hat);
    Box(s, {0.24f, 0.3f}, {0.76f, 0.62f}, hat);
    Box(s, {0.22f, 0.14f}, {0.78f, 0.32f}, band);
}

// Layers go in from top to bottom. The lettuce reaches y 0.56, just over the top bun's flat edge
// at 0.55; the lower layers meet exactly at 0.46 and 0.3, so moving one edge means moving its
// neighbour too.
void Burger(Shape& s) {
    Dome(s, {0.5f, 0.55f}, {0.46f, 0.36f}, kBun);    // top bun
    Box(s, {0.04f, 0.46f}, {0.96f, 0.56f}, kLeaf);   // lettuce
    Box(s, {0.08f, 0.3f}, {0.92f, 0.46f}, kPatty);   // patty
    Box(s, {0.06f, 0.1f}, {0.94f, 0.3f}, kBunDark);  // bottom bun
}

}  // namespace

void AddIcons(ShapeMap& m) {
    {
        Shape& s = m["icon_bun"];
        Dome(s, {0.5f, 0.4f}, {0.46f, 0.42f}, kBun);
        Box(s, {0.04f, 0.18f}, {0.96f, 0.4f}, kBunDark);
        for (glm::vec2 seed :
             {glm::vec2(0.35f, 0.6f), glm::vec2(0.55f, 0.68f), glm::vec2(0.66f, 0.52f)})
            Ellipse(s, seed, {0.04f, 0.025f}, kWhite);
    }
    {
        Shape& s = m["icon_patty"];
        Ellipse(s, {0.5f, 0.5f}, {0.46f, 0.24f}, kPatty);
        Stroke(s, {0.25f, 0.5f}, {0.75f, 0.5f}, 0.05f, Rgb(0x4A2812));  // grill mark
    }
    Burger(m["icon_burger"]);
    {
        Shape& s = m["icon_bread"];
        Box(s, {0.1f, 0.1f}, {0.9f, 0.6f}, kCrust);
        Dome(s, {0.5f, 0.6f}, {0.4f, 0.3f}, kCrust);
        Box(s, {0.17f, 0.16f}, {0.83f, 0.6f}, kBread);
        Dome(s, {0.5f, 0.6f}, {0.33f, 0.24f}, kBread);
    }
    {
        Shape& s = m["icon_cheese"];
        Convex(s, {{0.05f, 0.15f}, {0.95f, 0.15f}, {0.95f, 0.6f}, {0.05f, 0.85f}}, kCheese);
        Disc(s, {0.3f, 0.45f}, 0.08f, kCheeseDark);
        Disc(s, {0.65f, 0.35f}, 0.06f, kCheeseDark);
        Disc(s, {0.75f, 0.55f}, 0.04f, kCheeseDark);
    }
    {
        Shape& s = m["icon_toastie"];
        Convex(s, {{0.05f, 0.1f}, {0.95f, 0.1f}, {0.05f, 0.9f}}, kCrust);
        Convex(s, {{0.12f, 0.17f}, {0.8f, 0.17f}, {0.12f, 0.77f}}, kBread);
        Convex(s, {{0.95f, 0.2f}, {0.95f, 0.95f}, {0.2f, 0.95f}},
               kCheese);  // the second half, cheese side up
    }
    {
        Shape& s = m["icon_lettuce"];
        Ellipse(s, {0.5f, 0.5f}, {0.46f, 0.4f}, kLeaf);
        Stroke(s, {0.2f, 0.25f}, {0.8f, 0.75f}, 0.06f, kLeafDark);  // the leaf's rib
        Stroke(s, {0.45f, 0.45f}, {0.4f, 0.75f}, 0.04f, kLeafDark);
        Stroke(s, {0.6f, 0.6f}, {0.75f, 0.4f}, 0.04f, kLeafDark);
    }
    {
        Shape& s = m["icon_tomato"];
        Ellipse(s, {0.5f, 0.45f}, {0.45f, 0.4f}, kRed);
        std::vector<glm::vec2> calyx;
        calyx.reserve(10);
        for (int i = 0; i < 10; ++i)
            calyx.push_back(Polar({0.5f, 0.82f}, i % 2 == 0 ? 0.16f : 0.05f,
                                  kPi / 2.0f + kPi * static_cast<float>(i) / 5.0f));
        Fan(s, {0.5f, 0.82f}, calyx, kLeafDark);
    }
    {
        Shape& s = m["icon_salad"];
        Disc(s, {0.32f, 0.5f}, 0.18f, kLeaf);
        Disc(s, {0.6f, 0.55f}, 0.2f, kLeafDark);
        Disc(s, {0.48f, 0.62f}, 0.09f, kRed);
        Dome(s, {0.5f, 0.5f}, {0.48f, 0.42f}, kWhite, false);  // the bowl
        Box(s, {0.05f, 0.46f}, {0.95f, 0.52f}, Rgb(0x8FD3E8));
    }
    Ellipse(m["icon_potato"], {0.5f, 0.5f}, {0.44f, 0.32f}, kPotato);
    for (glm::vec2 eye : {glm::vec2(0.35f, 0.55f), glm::vec2(0.6f, 0.42f), glm::vec2(0.7f, 0.6f)})
        Disc(m["icon_potato"], eye, 0.03f, kCrust);
    {
        Shape& s = m["icon_fries"];
        for (int i = 0; i < 5; ++i) {
            const float x = 0.22f + 0.14f * static_cast<float>(i);
            Box(s, {x - 0.045f, 0.4f}, {x + 0.045f, i % 2 == 0 ? 0.95f : 0.85f}, kCheese);
        }
        Convex(s, {{0.18f, 0.05f}, {0.82f, 0.05f}, {0.92f, 0.55f}, {0.08f, 0.55f}},
               kRed);  // the carton
    }
    {
        Shape& s = m["icon_milk"];
        Box(s, {0.22f, 0.05f}, {0.78f, 0.7f}, kWhite);
        Convex(s, {{0.22f, 0.7f}, {0.78f, 0.7f}, {0.62f, 0.88f}, {0.38f, 0.88f}}, kWhite);
        Box(s, {0.38f, 0.88f}, {0.62f, 0.97f}, kBlue);  // cap
        Box(s, {0.22f, 0.28f}, {0.78f, 0.48f}, kBlue);  // label
    }
    {
        Shape& s = m["icon_strawberry"];
        Fan(s, {0.5f, 0.5f},
            {{0.5f, 0.04f},
             {0.9f, 0.55f},
             {0.82f, 0.78f},
             {0.5f, 0.82f},
             {0.18f, 0.78f},
             {0.1f, 0.55f}},
            kRed);
        for (glm::vec2 seed : {glm::vec2(0.4f, 0.5f), glm::vec2(0.6f, 0.55f), glm::vec2(0.5f, 0.3f),
                               glm::vec2(0.32f, 0.66f), glm::vec2(0.68f, 0.7f)})
            Ellipse(s, seed, {0.02f, 0.03f}, kCheese);
        Fan(s, {0.5f, 0.84f}, {{0.22f, 0.8f}, {0.5f, 0.76f}, {0.78f, 0.8f}, {0.5f, 0.96f}},
            kLeafDark);
    }
    {
        Shape& s = m["icon_milkshake"];
        Stroke(s, {0.55f, 0.7f}, {0.72f, 0.98f}, 0.07f, kRed);  // straw
        Convex(s, {{0.3f, 0.05f}, {0.7f, 0.05f}, {0.82f, 0.72f}, {0.18f, 0.72f}}, kPink);
        Dome(s, {0.5f, 0.72f}, {0.34f, 0.14f}, kWhite);  // cream
        Box(s, {0.24f, 0.3f}, {0.76f, 0.36f}, kWhite);
    }
    {
        Shape& s = m["icon_dirtyPlate"];
        Band(s, {0.5f, 0.5f}, 0.33f, 0.5f, Gray(0.82f));
        Disc(s, {0.5f, 0.5f}, 0.33f, kWhite);
        Ellipse(s, {0.4f, 0.58f}, {0.14f, 0.09f}, kGrime);
        Disc(s, {0.63f, 0.4f}, 0.08f, kGrime);
        Disc(s, {0.72f, 0.66f}, 0.04f, kGrime);
    }
    {
        // A chair seen from the front with a stopwatch beside it: waiting for a seat. The
        // chair is drawn whole and low in the picture, so that over a head it reads as an
        // object in the bubble, not as a part of the figure.
        Shape& s = m["icon_seat"];
        Box(s, {0.14f, 0.5f}, {0.58f, 0.92f}, kWoodDark);   // the back
        Box(s, {0.2f, 0.56f}, {0.52f, 0.86f}, kWood);       // its panel
        Box(s, {0.06f, 0.38f}, {0.66f, 0.52f}, kWood);      // the seat
        Box(s, {0.08f, 0.02f}, {0.18f, 0.38f}, kWoodDark);  // the legs
        Box(s, {0.54f, 0.02f}, {0.64f, 0.38f}, kWoodDark);
        Disc(s, {0.78f, 0.3f}, 0.2f, kBlue);
        Disc(s, {0.78f, 0.3f}, 0.15f, kWhite);
        Box(s, {0.75f, 0.5f}, {0.81f, 0.56f}, kBlue);
        Stroke(s, {0.78f, 0.3f}, {0.78f, 0.42f}, 0.04f, kIron);
        Stroke(s, {0.78f, 0.3f}, {0.87f, 0.26f}, 0.04f, kIron);
    }
    {
        // The backing of a label over the world: a pale pill with a dark edge and a tail
        // pointing down at what it speaks for. It covers x 0.02..0.98 and y 0.18..0.8 of
        // its cell, which the layout of customers' bubbles relies on.
        Shape& s = m["label_bubble"];
        const glm::vec3 edge = Rgb(0x5A4636), fill = Rgb(0xFFFBF2);
        Pill(s, {0.02f, 0.3f}, {0.98f, 0.8f}, edge);
        s.push_back({{0.38f, 0.33f}, {0.62f, 0.33f}, {0.5f, 0.18f}, edge});
        Pill(s, {0.045f, 0.325f}, {0.955f, 0.775f}, fill);
        s.push_back({{0.42f, 0.34f}, {0.58f, 0.34f}, {0.5f, 0.22f}, fill});
    }
    {
        Shape& s = m["icon_hungry"];  // a fork and a knife beside a plate
        Disc(s, {0.5f, 0.5f}, 0.3f, kWhite);
        Box(s, {0.1f, 0.05f}, {0.16f, 0.62f}, kSteelDark);  // the fork's handle
        for (float x : {0.06f, 0.13f, 0.2f})
            Box(s, {x - 0.025f, 0.6f}, {x + 0.025f, 0.95f}, kSteelDark);
        Box(s, {0.06f, 0.58f}, {0.2f, 0.66f}, kSteelDark);
        Box(s, {0.84f, 0.05f}, {0.9f, 0.5f}, kSteelDark);  // the knife
        Convex(s, {{0.82f, 0.5f}, {0.92f, 0.5f}, {0.92f, 0.95f}, {0.82f, 0.8f}}, kSteel);
    }
    {
        Shape& s = m["icon_checkout"];  // a banknote
        Box(s, {0.02f, 0.22f}, {0.98f, 0.78f}, kNoteDark);
        Box(s, {0.07f, 0.27f}, {0.93f, 0.73f}, kNote);
        Disc(s, {0.5f, 0.5f}, 0.17f, kNoteDark);
        Box(s, {0.47f, 0.38f}, {0.53f, 0.62f}, kNote);
    }
    {
        Shape& s = m["upgrade_time"];  // a stopwatch
        Box(s, {0.42f, 0.86f}, {0.58f, 0.98f}, kBlue);
        Disc(s, {0.5f, 0.44f}, 0.44f, kBlue);
        Disc(s, {0.5f, 0.44f}, 0.35f, kWhite);
        Stroke(s, {0.5f, 0.44f}, {0.5f, 0.72f}, 0.07f, kIron);
        Stroke(s, {0.5f, 0.44f}, {0.68f, 0.34f}, 0.07f, kIron);
    }
    {
        Shape& s = m["upgrade_count"];  // a stack of plates and a plus
        for (int i = 0; i < 3; ++i) {
            const float y = 0.06f + 0.16f * static_cast<float>(i);
            Box(s, {0.04f, y}, {0.6f, y + 0.12f}, i % 2 ? kWhite : Gray(0.8f));
        }
        Box(s, {0.7f, 0.45f}, {0.82f, 0.95f}, kLeaf);
        Box(s, {0.51f, 0.64f}, {1.0f, 0.76f}, kLeaf);
    }
    {
        Shape& s = m["pack_stove"];  // a frying pan on a burner
        Band(s, {0.42f, 0.42f}, 0.3f, 0.38f, kRed);
        Disc(s, {0.42f, 0.42f}, 0.28f, kIron);
        Stroke(s, {0.62f, 0.62f}, {0.92f, 0.92f}, 0.1f, kWoodDark);
    }
    {
        Shape& s = m["pack_frier"];  // a fry basket full of fries
        for (int i = 0; i < 4; ++i) {
            const float x = 0.2f + 0.15f * static_cast<float>(i);
            Box(s, {x - 0.05f, 0.45f}, {x + 0.05f, i % 2 ? 0.8f : 0.72f}, kCheese);
        }
        Box(s, {0.1f, 0.08f}, {0.78f, 0.5f}, kSteel);
        for (float x : {0.27f, 0.44f, 0.61f})
            Box(s, {x - 0.015f, 0.08f}, {x + 0.015f, 0.5f}, kSteelDark);
        Box(s, {0.78f, 0.4f}, {0.98f, 0.48f}, kIron);  // the handle
    }
    {
        Shape& s = m["pack_choppingBoard"];  // a board with a knife across it
        Box(s, {0.05f, 0.1f}, {0.85f, 0.6f}, kWood);
        Disc(s, {0.75f, 0.5f}, 0.05f, kWoodDark);
        Stroke(s, {0.2f, 0.5f}, {0.55f, 0.85f}, 0.12f, kSteel);
        Stroke(s, {0.55f, 0.85f}, {0.72f, 0.95f}, 0.08f, kIron);
    }
    {
        Shape& s = m["pack_blender"];  // a jug on its motor
        Box(s, {0.25f, 0.02f}, {0.75f, 0.26f}, kIron);
        Convex(s, {{0.3f, 0.26f}, {0.7f, 0.26f}, {0.82f, 0.88f}, {0.18f, 0.88f}}, kGlass);
        Convex(s, {{0.32f, 0.3f}, {0.68f, 0.3f}, {0.74f, 0.6f}, {0.26f, 0.6f}}, kPink);
        Box(s, {0.16f, 0.88f}, {0.84f, 0.98f}, kIron);
    }
    {
        Shape& s = m["pack_sandwichMaker"];  // a press open over a toastie
        Box(s, {0.05f, 0.05f}, {0.95f, 0.3f}, kIron);
        Box(s, {0.15f, 0.3f}, {0.85f, 0.42f}, kBread);
        Convex(s, {{0.05f, 0.5f}, {0.95f, 0.62f}, {0.95f, 0.85f}, {0.05f, 0.73f}}, kSteelDark);
        Box(s, {0.85f, 0.25f}, {0.95f, 0.7f}, kIron);  // the hinge
    }
    Toque(m["pack_cook"], kRed, kWhite);
    Toque(m["pack_chef"], kWhite, kIron);
    {
        Shape& s = m["pack_cashier"];
        Bust(s, kPurple);
        Disc(s, {0.8f, 0.3f}, 0.16f, kGold);  // a coin
        Box(s, {0.78f, 0.2f}, {0.82f, 0.4f}, kGoldDark);
    }
    {
        Shape& s = m["pack_porter"];
        Bust(s, kBlue);
        Box(s, {0.55f, 0.02f}, {0.98f, 0.4f}, kCrust);  // a crate carried
        Box(s, {0.55f, 0.18f}, {0.98f, 0.24f}, kWoodDark);
    }
    {
        Shape& s = m["pack_shelver"];
        Bust(s, kGreen);
        Box(s, {0.0f, 0.3f}, {0.3f, 0.36f}, kWoodDark);  // a shelf with a jar on it
        Box(s, {0.06f, 0.36f}, {0.2f, 0.56f}, kRed);
    }
    {
        Shape& s = m["pack_cleaner"];
        Bust(s, kYellow);
        Stroke(s, {0.85f, 0.05f}, {0.85f, 0.95f}, 0.06f, kWoodDark);  // a mop
        Box(s, {0.72f, 0.0f}, {0.98f, 0.12f}, kBlue);
    }
    {
        Shape& s = m["world1"];  // the corner diner
        Box(s, {0.1f, 0.05f}, {0.9f, 0.6f}, kCream);
        Convex(s, {{0.02f, 0.6f}, {0.98f, 0.6f}, {0.5f, 0.95f}}, kBrick);
        Box(s, {0.4f, 0.05f}, {0.6f, 0.38f}, kRed);     // the door
        Box(s, {0.15f, 0.3f}, {0.33f, 0.48f}, kGlass);  // windows
        Box(s, {0.67f, 0.3f}, {0.85f, 0.48f}, kGlass);
    }
    {
        Shape& s = m["icon_trash"];  // a lidded bin, narrower at the foot
        Convex(s, {{0.24f, 0.04f}, {0.76f, 0.04f}, {0.84f, 0.78f}, {0.16f, 0.78f}}, kSteelDark);
        for (float x : {0.36f, 0.5f, 0.64f}) Stroke(s, {x, 0.14f}, {x, 0.7f}, 0.05f, kSteel);
        Box(s, {0.1f, 0.78f}, {0.9f, 0.88f}, kIron);  // the lid
        Box(s, {0.4f, 0.88f}, {0.6f, 0.96f}, kIron);
    }
    {
        Shape& s = m["icon_door"];  // a door in its frame, a room beyond
        Box(s, {0.18f, 0.02f}, {0.82f, 0.98f}, kWoodDark);
        Box(s, {0.26f, 0.02f}, {0.74f, 0.9f}, kWood);
        Box(s, {0.34f, 0.56f}, {0.66f, 0.8f}, kGlass);
        Disc(s, {0.64f, 0.42f}, 0.05f, kGold);  // the knob
    }
    {
        Shape& s = m["icon_travel"];  // a signpost pointing on to the next place
        Box(s, {0.44f, 0.0f}, {0.56f, 0.9f}, kWoodDark);
        Convex(s, {{0.12f, 0.52f}, {0.76f, 0.52f}, {0.96f, 0.67f}, {0.76f, 0.82f}, {0.12f, 0.82f}},
               kRed);
        Box(s, {0.2f, 0.64f}, {0.7f, 0.7f}, kWhite);
        Convex(s, {{0.88f, 0.12f}, {0.24f, 0.12f}, {0.04f, 0.27f}, {0.24f, 0.42f}, {0.88f, 0.42f}},
               kBlue);
    }
    AddPizzeriaAndNoodleIcons(m);
    {
        Shape& s = m["icon_ad"];  // a screen with a play mark: watch an advertisement
        Box(s, {0.04f, 0.16f}, {0.96f, 0.84f}, kPurple);
        Box(s, {0.1f, 0.22f}, {0.9f, 0.78f}, kWhite);
        Convex(s, {{0.38f, 0.32f}, {0.7f, 0.5f}, {0.38f, 0.68f}}, kPurple);
    }
    for (const char* name : {"cash", "cash_w1", "cash_w2", "cash_w3"}) {
        Shape& s = m[name];
        Band(s, {0.5f, 0.5f}, 0.38f, 0.5f, kGoldDark);
        Disc(s, {0.5f, 0.5f}, 0.38f, kGold);
        Box(s, {0.44f, 0.24f}, {0.56f, 0.76f}, kGoldDark);
        Box(s, {0.34f, 0.56f}, {0.66f, 0.64f}, kGoldDark);
        Box(s, {0.34f, 0.36f}, {0.66f, 0.44f}, kGoldDark);
    }
    {
        Shape& s = m["icon_ticket"];  // an admission ticket with notched ends and a torn stub
        Box(s, {0.14f, 0.24f}, {0.86f, 0.76f}, kRed);
        for (float x : {0.04f, 0.86f}) {
            Box(s, {x, 0.24f}, {x + 0.1f, 0.42f}, kRed);
            Box(s, {x, 0.58f}, {x + 0.1f, 0.76f}, kRed);
        }
        for (float y : {0.3f, 0.42f, 0.54f, 0.66f}) Box(s, {0.68f, y}, {0.72f, y + 0.06f}, kWhite);
        Fan(s, {0.4f, 0.5f}, RegularOutline({0.4f, 0.5f}, 0.16f, 4, 0.0f), kGold);
    }
    {
        Shape& s = m["icon_speed"];  // a lightning bolt: the cook moves faster
        Convex(s, {{0.58f, 0.98f}, {0.22f, 0.46f}, {0.5f, 0.46f}}, kYellow);
        Convex(s, {{0.5f, 0.54f}, {0.78f, 0.54f}, {0.42f, 0.02f}}, kYellow);
        Box(s, {0.36f, 0.46f}, {0.64f, 0.54f}, kYellow);
        Convex(s, {{0.5f, 0.8f}, {0.34f, 0.52f}, {0.44f, 0.52f}}, kGoldDark);  // its shaded edge
    }
    {
        Shape& s = m["icon_rush"];  // three guests at once: more customers
        Bust(s, kBlue);
        for (float x : {0.2f, 0.8f}) {
            Dome(s, {x, 0.0f}, {0.2f, 0.3f}, kPurple);
            Disc(s, {x, 0.42f}, 0.14f, kSkin);
        }
    }
    {
        Shape& s = m["icon_frenzy"];  // a flame: the whole kitchen works faster
        Disc(s, {0.5f, 0.32f}, 0.3f, kRed);
        Convex(s, {{0.2f, 0.34f}, {0.5f, 0.98f}, {0.8f, 0.34f}}, kRed);
        Disc(s, {0.5f, 0.28f}, 0.18f, kYellow);
        Convex(s, {{0.32f, 0.3f}, {0.5f, 0.66f}, {0.68f, 0.3f}}, kYellow);
    }
}

}  // namespace bistro::platform::shapes
