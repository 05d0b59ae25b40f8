#pragma once
// The panel over play (resource counters, boosts): it opens when the game starts.
#include "presentation/GameUIPanelSingletone.h"

namespace bistro::presentation {

class GamePlayPanel : public GameUIPanelSingletone<GamePlayPanel> {
public:
    static constexpr const char* kClassName = "GamePlayPanel";

    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        GameUIPanel::Describe(b);
    }

private:
    void OnGameStarted() { Show(); }
    bool listening_ = false;
};

}  // namespace bistro::presentation
