#pragma once
// The panel shown before play: a tap hides it and raises the game-start event.
#include "presentation/GameUIPanelSingletone.h"

namespace bistro::presentation {

class StartPanel : public GameUIPanelSingletone<StartPanel> {
public:
    static constexpr const char* kClassName = "StartPanel";

    void TapToStart();

    template <class B>
    static void Describe(B& b) {
        GameUIPanel::Describe(b);
        b.Method("TapToStart", &StartPanel::TapToStart);
    }
};

}  // namespace bistro::presentation
