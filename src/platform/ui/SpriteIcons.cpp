// The food and cash icons: each its own silhouette in its own colours, so that a customer's
// bubble or a counter reads at a glance even to a colour-blind player.
#include "platform/ui/SpriteShapeBuilder.h"

namespace bistro::platform::shapes {

namespace {

const glm::vec3 kBun = Rgb(0xE0A050), kBunDark = Rgb(0xB87830), kPatty = Rgb(0x6B3A1E),
                kLeaf = Rgb(0x5DBB3A), kLeafDark = Rgb(0x3D8A25), kRed = Rgb(0xE0352B),
                kCheese = Rgb(0xF6C933), kCheeseDark = Rgb(0xD9A514), kWhite = Rgb(0xF7F7F2),
                kBlue = Rgb(0x3B7DD8), kPink = Rgb(0xF29BC1), kGold = Rgb(0xF5C030),
                kGoldDark = Rgb(0xC98E12), kBread = Rgb(0xE8C08A), kCrust = Rgb(0xA86A2C),
                kPotato = Rgb(0xC9A064);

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
    for (const char* name : {"cash", "cash_w1", "cash_w2", "cash_w3"}) {
        Shape& s = m[name];
        Band(s, {0.5f, 0.5f}, 0.38f, 0.5f, kGoldDark);
        Disc(s, {0.5f, 0.5f}, 0.38f, kGold);
        Box(s, {0.44f, 0.24f}, {0.56f, 0.76f}, kGoldDark);
        Box(s, {0.34f, 0.56f}, {0.66f, 0.64f}, kGoldDark);
        Box(s, {0.34f, 0.36f}, {0.66f, 0.44f}, kGoldDark);
    }
}

}  // namespace bistro::platform::shapes
