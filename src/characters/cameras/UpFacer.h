#pragma once
// Keeps its object upright: after all per-frame updates its up axis is turned (by the
// smallest rotation, so its heading is kept) to `space`'s up, or to world up without one.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class UpFacer : public platform::Component {
public:
    static constexpr const char* kClassName = "UpFacer";

    platform::Ref<platform::SceneObject> space;

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("space", &UpFacer::space);
    }
};

}  // namespace bistro::characters
