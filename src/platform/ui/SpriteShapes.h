#pragma once
// The interface's built-in pictures: procedural shapes drawn with the white texture, picked
// by an image's sprite name. Each has its own outline, so icons differ by shape and not by
// colour alone. Shapes are triangles in the unit square of the image's rectangle (0,0
// bottom-left, 1,1 top-right), each with a shade that darkens the image's colour for inner
// details (a coin's face, a plate's rim).
//
// Names: square (also the empty name and any unknown name), circle, ring, coin, star,
// plate, drop, diamond, triangle, hexagon, cross, heart, bubble, bar (a rounded bar),
// arrow (pointing up), check, clock; the icons of SpriteIcons.cpp: the foods (icon_bun,
// icon_patty, icon_burger, ... icon_milkshake, icon_dirtyPlate), a customer's wishes
// (icon_seat, icon_hungry, icon_checkout), what unlock pads bring beyond those (icon_trash,
// icon_door, icon_travel), cash (cash, cash_w1..3), upgrades (upgrade_time,
// upgrade_count), upgrade packs (pack_stove, pack_frier, pack_choppingBoard, pack_blender,
// pack_sandwichMaker, pack_cook, pack_chef, pack_cashier, pack_porter, pack_shelver,
// pack_cleaner) and world1; from SpriteIconsPizzeriaNoodles.cpp the later restaurants' foods
// (icon_dough ... icon_nigiri), their station packs (pack_doughRoller ... pack_torcher),
// world2 and world3. The list is docs/data-format.md's too.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "platform/ui/Image.h"

namespace bistro::platform {

struct ShapeTriangle {
    glm::vec2 a{0.0f}, b{0.0f}, c{0.0f};
    glm::vec3 tint{1.0f};  // multiplies the image colour's rgb
};

// A convex piece of a filled shape, corners in order (unit square).
struct ShapePolygon {
    std::vector<glm::vec2> points;
    glm::vec3 tint{1.0f};
};

// The shape of a sprite name; unknown names give the square.
const std::vector<ShapeTriangle>& SpriteShape(std::string_view name);
// The shape drawn over a rectangle of `size` pixels: the bar keeps round corners of a
// quarter of the rectangle's shorter side however it is stretched (stretching the unit shape
// would squash its corners into points); every other shape is SpriteShape(name). `scratch`
// holds a shape made for the size.
const std::vector<ShapeTriangle>& SpriteShapeSized(std::string_view name, glm::vec2 size,
                                                   std::vector<ShapeTriangle>& scratch);
// Whether the name is one of the built-in shapes.
bool IsKnownSpriteShape(std::string_view name);
const std::vector<std::string_view>& SpriteShapeNames();

// The part of `shape` that a fill leaves visible (see Image.h for the methods and origins).
// An amount of 1 or FillMethod::None keeps the whole shape; 0 leaves nothing.
void FillShape(const std::vector<ShapeTriangle>& shape, FillMethod method, float amount, int origin,
               bool clockwise, std::vector<ShapePolygon>& out);

// Area of a convex polygon (unit square units).
float PolygonArea(const std::vector<glm::vec2>& points);

}  // namespace bistro::platform
