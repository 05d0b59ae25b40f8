#pragma once
// A billboard: after all per-frame updates its object faces the way the main camera looks.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Camera.h"

namespace bistro::characters {

class CameraFacer : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraFacer";

    // The main camera when first activated (set it in code to face another).
    platform::Ref<platform::Camera> camera;

    void OnFirstActivated() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::characters
