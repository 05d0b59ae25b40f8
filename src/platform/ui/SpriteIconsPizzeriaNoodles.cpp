// The pizzeria's and the noodle house's foods, their station packs and the two restaurants'
// own pictures. As with the diner's icons, each has a silhouette of its own: a customer's
// bubble must read without its colours.
#include "platform/ui/SpriteShapeBuilder.h"

namespace bistro::platform::shapes {

// Named rather than file-local: the diner's icon file, compiled in the same batch, has
// colours of the same names.
namespace pizzeria_noodle_icons {

const glm::vec3 kDough = Rgb(0xF1E2C6), kDoughDark = Rgb(0xCFB88F), kCrust = Rgb(0xD9A055),
                kCrustDark = Rgb(0xA86A2C), kSauce = Rgb(0xD8342C), kMozz = Rgb(0xFFF8E6),
                kBasil = Rgb(0x3D8A25), kPasta = Rgb(0xF2D06B), kBlue = Rgb(0x2E62B8),
                kCream = Rgb(0xFAFAF5), kSky = Rgb(0x6FB6E8), kCoffee = Rgb(0x6F4A2F),
                kCoffeeDark = Rgb(0x4A2E1A), kGold = Rgb(0xE0A64A), kCocoa = Rgb(0x5A3620),
                kSponge = Rgb(0xD9B380);

const glm::vec3 kNoodle = Rgb(0xF0D58C), kNoodleDark = Rgb(0xC9A85A), kBroth = Rgb(0xB5763A),
                kBowl = Rgb(0xC0392B), kEgg = Rgb(0xFFF3C4), kYolk = Rgb(0xF2A93B),
                kGreen = Rgb(0x4CAF50), kGreenDark = Rgb(0x2E7D32), kCarrot = Rgb(0xF28C28),
                kRice = Rgb(0xFAFAF5), kNori = Rgb(0x23391F), kSalmon = Rgb(0xF08A5D),
                kSalmonDark = Rgb(0xC9623A), kSear = Rgb(0x8A4A2A), kWhite = Rgb(0xF7F7F2);

const glm::vec3 kSteel = Rgb(0xC8CCD2), kSteelDark = Rgb(0x7D838C), kIron = Rgb(0x34343A),
                kWood = Rgb(0xB8773A), kBrick = Rgb(0xC8553D), kTeal = Rgb(0x3FA7A0),
                kFlame = Rgb(0xF26B1D), kTorchBlue = Rgb(0x5AB4FF), kBamboo = Rgb(0xA7B84A),
                kBambooDark = Rgb(0x6E7F2A), kGlass = Rgb(0xA8D8EA), kRoof = Rgb(0x2B4C7E);

void Foods(ShapeMap& m) {
    {
        Shape& s = m["icon_dough"];  // a round ball of dough on a floured board
        Ellipse(s, {0.5f, 0.16f}, {0.46f, 0.1f}, kDoughDark);
        Disc(s, {0.5f, 0.5f}, 0.36f, kDough);
        Ellipse(s, {0.38f, 0.62f}, {0.1f, 0.06f}, kCream);
    }
    {
        Shape& s = m["icon_pasta"];  // a packet of spaghetti with a window
        Box(s, {0.2f, 0.04f}, {0.8f, 0.96f}, kBlue);
        Box(s, {0.3f, 0.2f}, {0.7f, 0.8f}, kPasta);
        for (float x : {0.38f, 0.5f, 0.62f}) Box(s, {x - 0.015f, 0.2f}, {x + 0.015f, 0.8f}, kGold);
    }
    {
        Shape& s = m["icon_cream"];  // a tub with a lid
        Convex(s, {{0.2f, 0.06f}, {0.8f, 0.06f}, {0.88f, 0.76f}, {0.12f, 0.76f}}, kCream);
        Box(s, {0.08f, 0.76f}, {0.92f, 0.9f}, kSky);
        Box(s, {0.24f, 0.3f}, {0.76f, 0.44f}, kSky);
    }
    {
        Shape& s = m["icon_coffee"];  // a bean
        Ellipse(s, {0.5f, 0.5f}, {0.3f, 0.42f}, kCoffee);
        Stroke(s, {0.46f, 0.12f}, {0.54f, 0.88f}, 0.06f, kCoffeeDark);
    }
    {
        Shape& s = m["icon_breadsticks"];  // a bundle of sticks lying crosswise, tied
        Stroke(s, {0.08f, 0.2f}, {0.86f, 0.9f}, 0.14f, kCrust);
        Stroke(s, {0.14f, 0.1f}, {0.94f, 0.76f}, 0.14f, kCrustDark);
        Stroke(s, {0.08f, 0.34f}, {0.72f, 0.9f}, 0.12f, kCrust);
        Stroke(s, {0.36f, 0.7f}, {0.62f, 0.4f}, 0.12f, kBasil);  // the ribbon
        for (glm::vec2 p : {glm::vec2(0.22f, 0.3f), glm::vec2(0.7f, 0.74f), glm::vec2(0.78f, 0.6f)})
            Ellipse(s, p, {0.025f, 0.018f}, kCream);  // sesame
    }
    {
        Shape& s = m["icon_calzone"];  // a folded half moon, crimped round its curve
        for (int i = 0; i <= 8; ++i)
            Disc(s, Polar({0.5f, 0.22f}, 0.42f, kPi * static_cast<float>(i) / 8.0f), 0.06f,
                 kCrustDark);
        Dome(s, {0.5f, 0.22f}, {0.42f, 0.42f}, kCrust);
        Box(s, {0.14f, 0.16f}, {0.86f, 0.24f}, kSauce);               // the filling at the fold
        Stroke(s, {0.34f, 0.42f}, {0.46f, 0.5f}, 0.04f, kCrustDark);  // steam cuts
        Stroke(s, {0.54f, 0.5f}, {0.66f, 0.42f}, 0.04f, kCrustDark);
    }
    {
        Shape& s = m["icon_margherita"];  // a round pizza from above
        Disc(s, {0.5f, 0.5f}, 0.46f, kCrust);
        Disc(s, {0.5f, 0.5f}, 0.38f, kSauce);
        for (glm::vec2 p :
             {glm::vec2(0.35f, 0.6f), glm::vec2(0.62f, 0.64f), glm::vec2(0.5f, 0.35f)})
            Disc(s, p, 0.09f, kMozz);
        Ellipse(s, {0.66f, 0.42f}, {0.07f, 0.04f}, kBasil);
    }
    {
        Shape& s = m["icon_lasagne"];  // a square slice, layers seen from the side
        Box(s, {0.1f, 0.1f}, {0.9f, 0.26f}, kPasta);
        Box(s, {0.1f, 0.26f}, {0.9f, 0.38f}, kSauce);
        Box(s, {0.1f, 0.38f}, {0.9f, 0.52f}, kPasta);
        Box(s, {0.1f, 0.52f}, {0.9f, 0.64f}, kSauce);
        Box(s, {0.1f, 0.64f}, {0.9f, 0.8f}, kCrust);
    }
    {
        Shape& s = m["icon_tiramisu"];  // a cup of sponge and cream dusted with cocoa
        Convex(s, {{0.18f, 0.04f}, {0.82f, 0.04f}, {0.92f, 0.8f}, {0.08f, 0.8f}}, kGlass);
        Box(s, {0.2f, 0.1f}, {0.8f, 0.32f}, kSponge);
        Box(s, {0.17f, 0.32f}, {0.83f, 0.54f}, kMozz);
        Box(s, {0.14f, 0.54f}, {0.86f, 0.72f}, kSponge);
        Box(s, {0.12f, 0.72f}, {0.88f, 0.8f}, kCocoa);
    }
    {
        Shape& s = m["icon_noodles"];  // a nest of noodles
        Disc(s, {0.5f, 0.5f}, 0.44f, kNoodle);
        Band(s, {0.5f, 0.5f}, 0.26f, 0.3f, kNoodleDark);
        Band(s, {0.5f, 0.5f}, 0.1f, 0.14f, kNoodleDark);
    }
    {
        Shape& s = m["icon_broth"];  // a jar of stock
        Box(s, {0.22f, 0.04f}, {0.78f, 0.76f}, kBroth);
        Box(s, {0.3f, 0.76f}, {0.7f, 0.94f}, kIron);
        Box(s, {0.22f, 0.32f}, {0.78f, 0.48f}, kCream);
    }
    {
        Shape& s = m["icon_vegetables"];  // a carrot across a broccoli floret
        Box(s, {0.42f, 0.1f}, {0.58f, 0.5f}, kGreenDark);
        Disc(s, {0.34f, 0.6f}, 0.2f, kGreen);
        Disc(s, {0.66f, 0.6f}, 0.2f, kGreen);
        Disc(s, {0.5f, 0.76f}, 0.2f, kGreen);
        Convex(s, {{0.08f, 0.3f}, {0.14f, 0.18f}, {0.96f, 0.04f}}, kCarrot);
    }
    {
        Shape& s = m["icon_rice"];  // a bowl heaped with rice
        Dome(s, {0.5f, 0.46f}, {0.4f, 0.4f}, kRice);
        Dome(s, {0.5f, 0.5f}, {0.48f, 0.44f}, kSky, false);
        Box(s, {0.02f, 0.46f}, {0.98f, 0.54f}, kRoof);
    }
    {
        Shape& s = m["icon_seaweed"];  // a square sheet with its grain
        Box(s, {0.12f, 0.12f}, {0.88f, 0.88f}, kNori);
        for (float y : {0.3f, 0.5f, 0.7f})
            Stroke(s, {0.18f, y}, {0.82f, y + 0.04f}, 0.03f, kGreenDark);
    }
    {
        Shape& s = m["icon_fish"];  // a fish side on
        Ellipse(s, {0.42f, 0.5f}, {0.34f, 0.22f}, kSalmon);
        Convex(s, {{0.72f, 0.5f}, {0.98f, 0.74f}, {0.98f, 0.26f}}, kSalmonDark);
        Disc(s, {0.22f, 0.55f}, 0.04f, kIron);
    }
    {
        Shape& s = m["icon_ramen"];  // a bowl with chopsticks and a halved egg
        Stroke(s, {0.5f, 0.5f}, {0.95f, 0.98f}, 0.05f, kWood);
        Stroke(s, {0.58f, 0.5f}, {0.98f, 0.9f}, 0.05f, kWood);
        Dome(s, {0.5f, 0.5f}, {0.46f, 0.44f}, kBowl, false);
        Box(s, {0.04f, 0.48f}, {0.96f, 0.56f}, kBroth);
        Disc(s, {0.34f, 0.6f}, 0.1f, kEgg);
        Disc(s, {0.34f, 0.6f}, 0.05f, kYolk);
    }
    {
        Shape& s = m["icon_wokNoodles"];  // a takeaway box with a wire handle
        Stroke(s, {0.28f, 0.72f}, {0.5f, 0.95f}, 0.04f, kSteelDark);
        Stroke(s, {0.5f, 0.95f}, {0.72f, 0.72f}, 0.04f, kSteelDark);
        Convex(s, {{0.24f, 0.04f}, {0.76f, 0.04f}, {0.92f, 0.72f}, {0.08f, 0.72f}}, kWhite);
        Box(s, {0.16f, 0.36f}, {0.84f, 0.46f}, kSauce);
    }
    {
        Shape& s = m["icon_maki"];  // three rolls seen end on
        for (float x : {0.2f, 0.5f, 0.8f}) {
            Disc(s, {x, 0.5f}, 0.16f, kNori);
            Disc(s, {x, 0.5f}, 0.11f, kRice);
            Disc(s, {x, 0.5f}, 0.045f, kSalmon);
        }
    }
    {
        Shape& s = m["icon_nigiri"];  // a slab of seared fish over a rice pillow
        Pill(s, {0.1f, 0.14f}, {0.9f, 0.46f}, kRice);
        Pill(s, {0.04f, 0.42f}, {0.96f, 0.72f}, kSalmon);
        for (float x : {0.3f, 0.5f, 0.7f})
            Stroke(s, {x - 0.06f, 0.5f}, {x + 0.06f, 0.66f}, 0.04f, kSear);
    }
}

// The upgrade screen's pack pictures: each station by its silhouette.
void Packs(ShapeMap& m) {
    {
        Shape& s = m["pack_doughRoller"];  // a rolling pin over a flat sheet
        Ellipse(s, {0.5f, 0.3f}, {0.44f, 0.16f}, kDough);
        Pill(s, {0.14f, 0.5f}, {0.86f, 0.7f}, kSteel);
        Box(s, {0.02f, 0.56f}, {0.16f, 0.64f}, kWood);
        Box(s, {0.84f, 0.56f}, {0.98f, 0.64f}, kWood);
    }
    {
        Shape& s = m["pack_doughThrower"];  // a dough disc spinning over a hand
        Ellipse(s, {0.5f, 0.72f}, {0.44f, 0.14f}, kDough);
        Stroke(s, {0.12f, 0.9f}, {0.3f, 0.96f}, 0.04f, kDoughDark);
        Stroke(s, {0.7f, 0.96f}, {0.88f, 0.9f}, 0.04f, kDoughDark);
        Box(s, {0.42f, 0.04f}, {0.58f, 0.4f}, Rgb(0xF5C79E));
        Disc(s, {0.5f, 0.44f}, 0.1f, Rgb(0xF5C79E));
    }
    {
        Shape& s = m["pack_pizzaMaker"];  // a brick dome with a dark mouth and a chimney
        Box(s, {0.62f, 0.6f}, {0.76f, 0.96f}, kBrick);
        Dome(s, {0.5f, 0.1f}, {0.46f, 0.7f}, kBrick);
        Dome(s, {0.5f, 0.1f}, {0.2f, 0.24f}, kIron);
        Box(s, {0.02f, 0.04f}, {0.98f, 0.12f}, kCrustDark);
    }
    {
        Shape& s = m["pack_oven"];  // a box oven with a glowing window and a handle
        Box(s, {0.1f, 0.04f}, {0.9f, 0.92f}, kSteelDark);
        Box(s, {0.2f, 0.2f}, {0.8f, 0.6f}, kYolk);
        Box(s, {0.2f, 0.7f}, {0.8f, 0.76f}, kIron);
        for (float x : {0.28f, 0.5f, 0.72f}) Disc(s, {x, 0.84f}, 0.04f, kIron);
    }
    {
        Shape& s = m["pack_mixer"];  // a stand mixer: arm over a bowl
        Box(s, {0.66f, 0.04f}, {0.86f, 0.8f}, kTeal);
        Convex(s, {{0.2f, 0.66f}, {0.86f, 0.66f}, {0.86f, 0.92f}, {0.28f, 0.86f}}, kTeal);
        Box(s, {0.38f, 0.4f}, {0.44f, 0.66f}, kSteelDark);
        Dome(s, {0.4f, 0.4f}, {0.3f, 0.3f}, kSteel, false);
        Box(s, {0.02f, 0.04f}, {0.98f, 0.1f}, kTeal);
    }
    {
        Shape& s = m["pack_pot"];  // a stock pot with handles, steaming
        Box(s, {0.16f, 0.06f}, {0.84f, 0.62f}, kIron);
        Box(s, {0.04f, 0.46f}, {0.16f, 0.54f}, kIron);
        Box(s, {0.84f, 0.46f}, {0.96f, 0.54f}, kIron);
        Box(s, {0.12f, 0.62f}, {0.88f, 0.7f}, kSteelDark);
        for (float x : {0.35f, 0.5f, 0.65f})
            Stroke(s, {x, 0.76f}, {x + 0.04f, 0.96f}, 0.05f, kSteel);
    }
    {
        Shape& s = m["pack_stirFy"];  // a wok over flames with a long handle
        for (float x : {0.3f, 0.5f, 0.7f})
            Convex(s, {{x - 0.08f, 0.04f}, {x + 0.08f, 0.04f}, {x, 0.3f}}, kFlame);
        Dome(s, {0.44f, 0.62f}, {0.4f, 0.3f}, kIron, false);
        Stroke(s, {0.78f, 0.58f}, {0.94f, 0.7f}, 0.08f, kWood);
    }
    {
        Shape& s = m["pack_roll"];  // a bamboo mat rolled round a maki
        Box(s, {0.04f, 0.1f}, {0.96f, 0.36f}, kBamboo);
        for (float x : {0.2f, 0.4f, 0.6f, 0.8f})
            Box(s, {x - 0.02f, 0.1f}, {x + 0.02f, 0.36f}, kBambooDark);
        Disc(s, {0.5f, 0.64f}, 0.26f, kNori);
        Disc(s, {0.5f, 0.64f}, 0.18f, kRice);
        Disc(s, {0.5f, 0.64f}, 0.07f, kSalmon);
    }
    {
        Shape& s = m["pack_torcher"];  // a gas torch with its blue flame
        Box(s, {0.1f, 0.04f}, {0.42f, 0.6f}, kRoof);
        Box(s, {0.18f, 0.6f}, {0.34f, 0.7f}, kSteelDark);
        Stroke(s, {0.26f, 0.68f}, {0.62f, 0.8f}, 0.07f, kSteelDark);
        Convex(s, {{0.62f, 0.72f}, {0.98f, 0.86f}, {0.62f, 0.9f}}, kTorchBlue);
    }
}

// The world map's restaurants.
void Worlds(ShapeMap& m) {
    {
        Shape& s = m["world2"];  // the pizzeria: an awning over a round window
        Box(s, {0.1f, 0.05f}, {0.9f, 0.62f}, Rgb(0xF2D7B6));
        for (int i = 0; i < 4; ++i) {
            const float x = 0.06f + 0.22f * static_cast<float>(i);
            Box(s, {x, 0.62f}, {x + 0.22f, 0.8f}, i % 2 ? kWhite : Rgb(0x3F8A4E));
        }
        Convex(s, {{0.06f, 0.8f}, {0.94f, 0.8f}, {0.5f, 0.97f}}, kSauce);
        Disc(s, {0.3f, 0.36f}, 0.13f, kGlass);
        Box(s, {0.56f, 0.05f}, {0.78f, 0.44f}, kWood);
    }
    {
        Shape& s = m["world3"];  // the noodle house: a curved roof over a curtained door
        Box(s, {0.14f, 0.05f}, {0.86f, 0.6f}, Rgb(0xE9E2D0));
        Convex(s, {{0.0f, 0.6f}, {1.0f, 0.6f}, {0.82f, 0.78f}, {0.18f, 0.78f}}, kRoof);
        Convex(s, {{0.26f, 0.78f}, {0.74f, 0.78f}, {0.5f, 0.96f}}, kRoof);
        Box(s, {0.36f, 0.05f}, {0.64f, 0.48f}, kIron);
        Box(s, {0.36f, 0.34f}, {0.64f, 0.48f}, kBowl);  // the curtain
        Disc(s, {0.22f, 0.4f}, 0.06f, kBowl);           // lanterns
        Disc(s, {0.78f, 0.4f}, 0.06f, kBowl);
    }
}

}  // namespace pizzeria_noodle_icons

void AddPizzeriaAndNoodleIcons(ShapeMap& m) {
    pizzeria_noodle_icons::Foods(m);
    pizzeria_noodle_icons::Packs(m);
    pizzeria_noodle_icons::Worlds(m);
}

}  // namespace bistro::platform::shapes
