#pragma once
// A small arrow that shows a player where to go next (GoalFinder's goal). While the goal is
// on screen the arrow hangs over it, pointing down at it; while it is off screen, the arrow
// sits on the screen's edge, on the line from the middle of the screen to the goal, pointing
// that way. It hides while a tutorial runs, while there is no goal, when the stored
// setting (kEnabledKey, 1 by default) is 0 and in a run that draws nothing. Lives on an interface
// object; `arrow` is an image (of a shape that points up) below it.
#include <memory>
#include <optional>

#include "autoplay/GoalFinder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/RectTransform.h"

namespace bistro::autoplay {

class GoalPointer : public platform::Component {
public:
    static constexpr const char* kClassName = "GoalPointer";
    static constexpr const char* kEnabledKey = "GoalPointerOn";

    platform::Ref<platform::RectTransform> arrow;
    // Fractions of the screen height: kept clear along the edges, more at the top, where
    // the resource counters are, and at the bottom, where an ad banner may be.
    float edgeInset = 0.06f;    // fraction [Limit: 0..0.5]
    float topInset = 0.13f;     // fraction [Limit: 0..0.5]
    float bottomInset = 0.12f;  // fraction [Limit: 0..0.5]
    float lift = 1.8f;          // m above the goal where the arrow hangs [Limit: >= 0]
    float bob = 0.012f;         // fraction of the screen height it bobs by [Limit: >= 0]

    static bool Enabled(platform::Application& app);
    static void SetEnabled(platform::Application& app, bool on);

    // What the arrow shows now (valid while Showing()).
    bool Showing() const { return showing_; }
    bool AtEdge() const { return atEdge_; }
    glm::vec2 ScreenPosition() const { return screen_; }  // pixels, origin bottom-left
    glm::vec2 Direction() const { return direction_; }    // unit, where the tip points
    std::optional<glm::vec3> GoalPoint() const {
        return finder_ ? finder_->GoalPoint() : std::nullopt;
    }
    const GoalFinder* Finder() const { return finder_.get(); }
    // Whether a screen point (pixels) is inside the part of the screen the arrow keeps to.
    bool InPlay(glm::vec2 screen) const;

    void OnCreated() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("arrow", &GoalPointer::arrow);
        b.Field("edgeInset", &GoalPointer::edgeInset);
        b.Field("bottomInset", &GoalPointer::bottomInset);
        b.Field("topInset", &GoalPointer::topInset);
        b.Field("lift", &GoalPointer::lift);
        b.Field("bob", &GoalPointer::bob);
        b.Rule("edgeInset", "must be within 0 and 0.5 of the screen height",
               [](const GoalPointer& g) { return g.edgeInset >= 0.0f && g.edgeInset <= 0.5f; });
        b.Rule("topInset", "must be within 0 and 0.5 of the screen height",
               [](const GoalPointer& g) { return g.topInset >= 0.0f && g.topInset <= 0.5f; });
        b.Rule("bottomInset", "must be within 0 and 0.5 of the screen height",
               [](const GoalPointer& g) { return g.bottomInset >= 0.0f && g.bottomInset <= 0.5f; });
    }

private:
    void Show(bool shown);

    std::unique_ptr<GoalFinder> finder_;
    bool showing_ = false;
    bool atEdge_ = false;
    glm::vec2 screen_{0.0f};
    glm::vec2 direction_{0.0f, -1.0f};
};

}  // namespace bistro::autoplay
