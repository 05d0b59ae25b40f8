#pragma once
// Shows a message as the platform toast; a data asset, so that any screen or component that
// holds it can show one without finding the platform itself.
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class ToastHelper : public platform::Asset {
public:
    static constexpr const char* kClassName = "ToastHelper";

    // An empty message shows nothing.
    void TryShow(std::string message);

    template <class B>
    static void Describe(B& b) {
        b.Method("TryShow", &ToastHelper::TryShow);
    }
};

}  // namespace bistro::presentation
