#pragma once
// An interface text label: the string and its colour. The renderer draws it; headless runs
// keep its state only.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

class Text : public Component {
public:
    static constexpr const char* kClassName = "Text";

    std::string text;
    Color color;

    template <class B>
    static void Describe(B& b) {
        b.Field("text", &Text::text);
        b.Field("color", &Text::color);
    }
};

}  // namespace bistro::platform
