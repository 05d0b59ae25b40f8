#pragma once
// What a cooking station shows over itself: a ring that fills while a run cooks, and, while
// it holds part of a set and waits for the rest, a sign with the icon of the first missing
// ingredient. A station that holds nothing shows neither: it waits for nobody in particular.
#include "kitchen/CookingTable.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace bistro::kitchen {

class StationStatusDisplay : public platform::Component {
public:
    static constexpr const char* kClassName = "StationStatusDisplay";

    // The table shown; when not named, the nearest one above this object.
    platform::Ref<CookingTable> table;
    // Shown while a run cooks; `ringFill` (a radial fill) follows the run's progress.
    platform::Ref<platform::SceneObject> ring;
    platform::Ref<platform::Image> ringFill;
    // Shown while part of a set waits; `needIcon` takes the missing kind's icon.
    platform::Ref<platform::SceneObject> needSign;
    platform::Ref<platform::Image> needIcon;

    // The icon the need sign shows; empty while it is hidden.
    std::string NeedIcon() const;
    bool RingShown() const;
    void Refresh();

    void OnCreated() override;
    void OnFirstActivated() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("table", &StationStatusDisplay::table);
        b.Field("ring", &StationStatusDisplay::ring);
        b.Field("ringFill", &StationStatusDisplay::ringFill);
        b.Field("needSign", &StationStatusDisplay::needSign);
        b.Field("needIcon", &StationStatusDisplay::needIcon);
    }
};

}  // namespace bistro::kitchen
