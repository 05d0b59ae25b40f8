#pragma once
// An interface text label: the string, its size, colour and alignment in its rectangle.
// With richText on, `<color=#RRGGBB>..</color>` (or #RRGGBBAA) colours a part of the text;
// tags nest, and a tag that does not parse is shown as it is (see TextMarkup.h). Lines break
// at '\n' only.
//
// maxVisibleCharacters (negative: all) hides every character after the first n visible ones
// (spaces and tags do not count), for text that reveals itself.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, TextAnchor>> Values() {
        return {
            {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}};
    }
};

class Text : public Component {
public:
    static constexpr const char* kClassName = "Text";

    std::string text;
    Color color;
    float fontSize = 40.0f;  // line height, canvas units [Limit: > 0]
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    // Labels let the pointer through unless asked to catch it.
    bool raycastTarget = false;
    int maxVisibleCharacters = -1;

    void SetText(const std::string& value) { text = value; }

    template <class B>
    static void Describe(B& b) {
        b.Field("text", &Text::text);
        b.Field("color", &Text::color);
        b.Field("fontSize", &Text::fontSize);
        b.Field("alignment", &Text::alignment);
        b.Field("richText", &Text::richText);
        b.Field("raycastTarget", &Text::raycastTarget);
        b.Method("SetText", &Text::SetText);
    }
};

}  // namespace bistro::platform
