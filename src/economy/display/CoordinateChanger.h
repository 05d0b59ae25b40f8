#pragma once
// Interface points to viewport points, the coordinates flying icons travel in.
//
// The interface's own space is screen pixels (origin bottom-left, y up), where every
// element is placed; a viewport point is a fraction of the interface root's rectangle, with
// its centre at (0.5, 0.5). Icons that fly under the root and anchor both corners of their
// rectangle to such a point land exactly on the element the point came from.
#include <glm/glm.hpp>

namespace bistro::platform {
class SceneObject;
}

namespace bistro::economy {

class CoordinateChanger {
public:
    // `position` in screen pixels, relative to `canvas`'s rectangle: its offset from the
    // rectangle's centre divided by the rectangle's size, plus 0.5 on x and y; z passes
    // through. A canvas that cannot be placed (or none) counts as the whole screen.
    static glm::vec3 ToViewportPosition(const platform::SceneObject* canvas, glm::vec3 position);
};

}  // namespace bistro::economy
