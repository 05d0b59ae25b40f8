#pragma once
// The panel over play (resource counters, boosts): it opens when the game starts.
#include <vector>

#include "platform/ui/UiRect.h"
#include "presentation/GameUIPanelSingletone.h"

namespace bistro::presentation {

class GamePlayPanel : public GameUIPanelSingletone<GamePlayPanel> {
public:
    static constexpr const char* kClassName = "GamePlayPanel";

    // Where the panel covers the screen now: the rectangle of each image it draws (screen
    // pixels), so that labels in the world can keep out from under it.
    std::vector<platform::UiRect> DrawnRects() const;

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
