#pragma once
// A tuning hook for the camera's default framing (sliders in a developer menu, remote
// values): reads and writes the CameraFollow beside it. Height and OrthographicSize are
// written in the menu's units: a written height is divided by 100, a written size by 10.
#include "characters/cameras/CameraFollow.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class CameraAngleSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "CameraAngleSetter";

    // The pitch (rotation x, degrees) of the default framing; a write keeps y and z.
    float Angle() const;
    void SetAngle(float degrees);
    float FOV() const;
    void SetFOV(float degrees);
    // Reads the offset's y; a write stores value / 100 as that y (x and z kept).
    float Height() const;
    void SetHeight(float value);
    bool Orthographic() const;
    void SetOrthographic(bool orthographic);
    // Reads the orthographic size; a write stores value / 10.
    float OrthographicSize() const;
    void SetOrthographicSize(float value);

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Method("SetAngle", &CameraAngleSetter::SetAngle);
        b.Method("SetFOV", &CameraAngleSetter::SetFOV);
        b.Method("SetHeight", &CameraAngleSetter::SetHeight);
        b.Method("SetOrthographic", &CameraAngleSetter::SetOrthographic);
        b.Method("SetOrthographicSize", &CameraAngleSetter::SetOrthographicSize);
    }

private:
    CameraFollow::Properties* Framing() const;
    platform::Ref<CameraFollow> follow_;
};

}  // namespace bistro::characters
