#pragma once
// An interface image: a sprite tinted by a colour, optionally filled partially. The sprite
// name picks a built-in shape (see SpriteShapes.h). Fills:
// - Horizontal: the shape cut at fillAmount of its width, from the left (fillOrigin 0) or
//   the right (1); Vertical likewise from the bottom (0) or the top (1);
// - Radial360: the sector of fillAmount x 360 degrees around the centre, starting at the
//   bottom (fillOrigin 0), right (1), top (2) or left (3), clockwise unless fillClockwise is
//   off.
// The renderer draws it; headless runs keep its state only.
#include <algorithm>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, FillMethod>> Values() {
        return {{"None", FillMethod::None},
                {"Horizontal", FillMethod::Horizontal},
                {"Vertical", FillMethod::Vertical},
                {"Radial360", FillMethod::Radial360}};
    }
};

class Image : public Component {
public:
    static constexpr const char* kClassName = "Image";

    std::string sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // side to fill from, see above [Limit: 0..1, 0..3 for Radial360]
    bool fillClockwise = true;
    bool raycastTarget = true;
    // Degrees anticlockwise about the rectangle's centre (an arrow turned to its goal).
    float rotation = 0.0f;  // degrees [Limit: none]

    float fillAmount() const { return fillAmount_; }
    // Values outside [0, 1] are clamped.
    void SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

    template <class B>
    static void Describe(B& b) {
        b.Field("sprite", &Image::sprite);
        b.Field("color", &Image::color);
        b.Field("fillMethod", &Image::fillMethod);
        b.Field("fillAmount", &Image::fillAmount_);
        b.Field("fillOrigin", &Image::fillOrigin);
        b.Field("fillClockwise", &Image::fillClockwise);
        b.Field("raycastTarget", &Image::raycastTarget);
        b.Field("rotation", &Image::rotation);
        b.Method("SetFillAmount", &Image::SetFillAmount);
    }

private:
    float fillAmount_ = 1.0f;  // fraction [Limit: 0..1]
};

}  // namespace bistro::platform
