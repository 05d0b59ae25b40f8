#pragma once
// Shows a message as the platform toast; a data asset so that interface buttons can name it.
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"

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
