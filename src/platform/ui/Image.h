#pragma once
// An interface image: a sprite tinted by a colour, optionally filled partially
// (horizontal or radial). The renderer draws it; headless runs keep its state only.
#include <algorithm>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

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
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Values outside [0, 1] are clamped.
    void SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

    template <class B>
    static void Describe(B& b) {
        b.Field("sprite", &Image::sprite);
        b.Field("color", &Image::color);
        b.Field("fillMethod", &Image::fillMethod);
        b.Field("fillAmount", &Image::fillAmount_);
        b.Field("raycastTarget", &Image::raycastTarget);
    }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace bistro::platform
