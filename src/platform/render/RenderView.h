#pragma once
// The view and projection the renderer draws with, from a platform::Camera, and the
// directional light's shadow frame fitted around what that view sees of the floor.
#include <glm/glm.hpp>

#include "platform/render/RenderList.h"

namespace bistro::platform {

class Camera;

// The camera looks along its forward (+z) with its up (+y), as Camera's own conversions do;
// GL's clip space looks down -z, so the view mirrors z. Without a camera: a default view.
RenderView MakeRenderView(const Camera* camera, float aspect);

// An orthographic light frame covering the floor (y = 0) seen by the view, within `maxRange`
// of the camera's focus, for a square depth map of `mapSize` texels.
ShadowSetup MakeShadowSetup(const RenderView& view, glm::vec3 lightDirection,
                            float maxRange = 30.0f, int mapSize = 2048);

}  // namespace bistro::platform
