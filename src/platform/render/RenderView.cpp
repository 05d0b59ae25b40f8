/*
 * Derives a frame's matrices. MakeRenderView turns a camera, or a fixed default, into a view and
 * projection; MakeShadowSetup then inverts those to find the floor the view covers and fits the
 * light's orthographic box around it.
 */
#include "platform/render/RenderView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/visual/Camera.h"

namespace bistro::platform {

RenderView MakeRenderView(const Camera* camera, float aspect) {
    RenderView v;
    // Without a camera the view looks from here at the origin, 45 degrees downward.
    glm::vec3 position(0.0f, 12.0f, -12.0f);
    glm::quat rotation = glm::quatLookAtLH(glm::normalize(-position), glm::vec3(0, 1, 0));
    float fov = 45.0f, nearClip = 0.3f, farClip = 200.0f, orthoSize = 5.0f;
    bool ortho = false;
    if (camera) {
        position = camera->transform().position();
        rotation = camera->transform().rotation();
        fov = camera->fieldOfView;
        nearClip = camera->nearClipPlane;
        farClip = camera->farClipPlane;
        ortho = camera->orthographic;
        orthoSize = camera->orthographicSize;
        v.fromCamera = true;
    }
    v.position = position;
    v.right = rotation * glm::vec3(1, 0, 0);
    v.up = rotation * glm::vec3(0, 1, 0);
    v.forward = rotation * glm::vec3(0, 0, 1);
    // Built from position and rotation alone, so a scale on the camera's object does not distort
    // the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // A point 10 units ahead of the camera has z = 10 in its own space and -10 after the mirror.
    v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
    // orthoSize is half the visible height: 5 at an aspect of 2 shows 20 by 10 units.
    v.projection = ortho ? glm::ortho(-orthoSize * aspect, orthoSize * aspect, -orthoSize,
                                      orthoSize, nearClip, farClip)
                         : glm::perspective(glm::radians(fov), aspect, nearClip, farClip);
    return v;
}

ShadowSetup MakeShadowSetup(const RenderView& view, glm::vec3 lightDirection, float maxRange,
                            int mapSize) {
    ShadowSetup s;
    s.lightDirection = glm::normalize(lightDirection);
    // Where the view's corners and centre meet the floor (rays that miss it stop at maxRange).
    const glm::mat4 inv = glm::inverse(view.projection * view.view);
    glm::vec3 focus(0.0f);
    std::vector<glm::vec3> points;
    // The centre comes first because points.front() becomes the focus below.
    for (glm::vec2 ndc : {glm::vec2(0, 0), glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                          glm::vec2(-1, 1)}) {
        glm::vec4 n = inv * glm::vec4(ndc, -1.0f, 1.0f), f = inv * glm::vec4(ndc, 1.0f, 1.0f);
        const glm::vec3 a = glm::vec3(n) / n.w, b = glm::vec3(f) / f.w;
        const glm::vec3 dir = glm::normalize(b - a);
        float t = maxRange * 2.0f;
        // Rays that are level or point upward keep the cap of twice maxRange. From a height of 12,
        // a dir.y of -0.6 reaches the floor at t = 20.
        if (dir.y < -1e-4f) t = std::min(t, -a.y / dir.y);
        points.push_back(a + dir * t);
    }
    focus = points.front();
    float radius = 2.0f;
    for (const glm::vec3& p : points) radius = std::max(radius, glm::length(p - focus));
    // Whole metres of radius and focus moves of whole shadow texels keep the shadow's edges
    // from crawling while the camera glides.
    radius = std::ceil(std::min(radius, maxRange));
    // A nearly vertical light is almost parallel to +y, and their cross product would be too short
    // to normalise.
    const glm::vec3 up =
        std::abs(s.lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 lightRight = glm::normalize(glm::cross(s.lightDirection, up));
    const glm::vec3 lightUp = glm::cross(lightRight, s.lightDirection);
    const float texel = 2.0f * radius / static_cast<float>(std::max(mapSize, 1));
    const float r = glm::dot(focus, lightRight), u = glm::dot(focus, lightUp);
    // With radius 16 and 2048 texels a texel is 1/64 unit, so r = 1.01 moves to 65/64 = 1.015625.
    focus += lightRight * (std::round(r / texel) * texel - r) +
             lightUp * (std::round(u / texel) * texel - u);
    // The focus lies midway in the depth range: at radius 30 the eye is 50 back and the far plane
    // at 100.
    const glm::mat4 lightView = glm::lookAt(focus - s.lightDirection * (radius + 20.0f), focus, up);
    const glm::mat4 lightProj =
        glm::ortho(-radius, radius, -radius, radius, 0.1f, 2.0f * radius + 40.0f);
    s.lightViewProjection = lightProj * lightView;
    return s;
}

}  // namespace bistro::platform
