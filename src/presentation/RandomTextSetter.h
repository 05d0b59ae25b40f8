#pragma once
// Each time it is enabled, the text label on its object shows one of `strings`, picked
// uniformly with the application's random numbers. An empty list leaves the label alone.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class RandomTextSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "RandomTextSetter";

    std::vector<std::string> strings;

    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("strings", &RandomTextSetter::strings);
    }
};

}  // namespace bistro::presentation
