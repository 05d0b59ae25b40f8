/*
 * Lays out the customers' bubbles in screen space and writes the result back as world positions.
 * Arrange projects each shown bubble to a pixel rectangle, sorts them from the bottom up and lifts
 * each one past those already placed. A frame system calls it on render for whichever layout is
 * current, a reference kept in application state and set and cleared as layouts are enabled and
 * disabled.
 */
#include "customers/CustomerBubbleLayout.h"

#include <algorithm>
#include <memory>

#include "customers/CustomerPopup.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/visual/Camera.h"

namespace bistro::customers {

using namespace bistro::platform;

namespace {
struct Bubble {
    SceneObject* content = nullptr;
    glm::vec3 anchor{0.0f};
    glm::vec2 centre{0.0f};  // pixels
    glm::vec2 half{0.0f};    // pixels
    float pixelsPerMetre = 1.0f;
};
}  // namespace

void CustomerBubbleLayout::Arrange() {
    const Camera* camera = Camera::main(app());
    if (!camera) return;
    const glm::vec3 up = camera->transform().up(), right = camera->transform().right();
    std::vector<Bubble> bubbles;
    for (const Ref<CustomerPopup>& ref : CustomerPopup::Enabled()) {
        const CustomerPopup* popup = ref.Get();
        SceneObject* content = popup ? popup->content.Get() : nullptr;
        if (!content || !content->activeInHierarchy()) continue;
        const Transform* parent = content->transform().parent();
        Bubble b;
        b.content = content;
        // The parent is not moved by a lift, so measuring from it keeps last frame's lift from
        // adding to this one.
        b.anchor = parent ? parent->position() : content->transform().position();
        // Done before the checks below, so a bubble they skip still returns to its anchor.
        content->transform().SetPosition(b.anchor);
        const glm::vec3 s = camera->WorldToScreenPoint(b.anchor);
        if (s.z <= 0.0f) continue;
        const glm::vec3 side = camera->WorldToScreenPoint(b.anchor + right);
        // One metre along the camera's right, measured in pixels at this bubble's depth. Zero is
        // rejected because the lift is later divided by it.
        b.pixelsPerMetre = glm::length(glm::vec2(side) - glm::vec2(s));
        if (b.pixelsPerMetre <= 0.0f) continue;
        b.centre = glm::vec2(s);
        b.half = popup->BubbleSize() * 0.5f * b.pixelsPerMetre;
        bubbles.push_back(b);
    }
    // Stable, so bubbles at equal height keep their order in the enabled list.
    std::stable_sort(bubbles.begin(), bubbles.end(),
                     [](const Bubble& a, const Bubble& b) { return a.centre.y < b.centre.y; });
    std::vector<ScreenRect> placed;
    for (const Bubble& b : bubbles) {
        ScreenRect r{b.centre - b.half, b.centre + b.half};
        // Each lift clears one placed rectangle for good (with half a pixel to spare against
        // rounding), so this ends within placed.size() lifts.
        for (std::size_t tries = 0; tries <= placed.size(); ++tries) {
            const ScreenRect padded{r.min - gap, r.max + gap};
            const auto hit = std::find_if(placed.begin(), placed.end(),
                                          [&](const ScreenRect& p) { return padded.Overlaps(p); });
            if (hit == placed.end()) break;
            // With a placed top at 100, a gap of 4 and this bottom at 90, the lift is 14.5. The
            // bottom lands at 104.5, and its padded edge at 100.5 clears the other.
            const float lift = hit->max.y + gap + 0.5f - r.min.y;
            r.min.y += lift;
            r.max.y += lift;
        }
        placed.push_back(r);

        // Pixels go back to metres here: 14.5 pixels at 50 per metre raise the bubble by 0.29.
        const float lifted = r.min.y - (b.centre.y - b.half.y);
        if (lifted > 0.0f)
            b.content->transform().SetPosition(b.anchor + up * (lifted / b.pixelsPerMetre));
    }
}

namespace {
// Customers may still move in end-of-frame sequences; the layout follows them all.
class BubbleLayoutPass final : public FrameSystem {
public:
    void OnRender() override {
        if (CustomerBubbleLayout* layout = CustomerBubbleLayout::Current()) layout->Arrange();
    }
};
}  // namespace

CustomerBubbleLayout::Statics& CustomerBubbleLayout::S() {
    return Application::Current().State<Statics>();
}

CustomerBubbleLayout* CustomerBubbleLayout::Current() {
    return S().current.Get();
}

void CustomerBubbleLayout::OnEnabled() {
    S().current = this;
    // The pass is added once and stays when the layout is disabled; it then finds no current
    // layout and does nothing.
    if (!app().GetSystem<BubbleLayoutPass>()) app().AddSystem(std::make_unique<BubbleLayoutPass>());
}

void CustomerBubbleLayout::OnDisabled() {
    // A layout enabled later may have taken the place, and disabling this one must not clear it.
    if (S().current.Get() == this) S().current.Reset();
}

}  // namespace bistro::customers
