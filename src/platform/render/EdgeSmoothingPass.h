#pragma once
// Smooth 3D edges without a multisampled framebuffer: the scene is drawn into a picture of
// the window's size, then copied to the window through a pass that blends along the edges it
// finds. A software renderer keeps a 4-sample framebuffer in memory at about 16 MB for a
// 540 x 960 window; this picture and its depth buffer take 4 MB. The interface is drawn after
// the copy, straight onto the window: its shapes are smoothed already.
#include <glm/glm.hpp>

#include "platform/core/Result.h"

namespace bistro::platform {

class EdgeSmoothingPass {
public:
    EdgeSmoothingPass() = default;
    ~EdgeSmoothingPass();
    EdgeSmoothingPass(const EdgeSmoothingPass&) = delete;
    EdgeSmoothingPass& operator=(const EdgeSmoothingPass&) = delete;

    // Needs a current GL 3.3 context.
    Status Init();
    // Binds the picture to draw the scene into, sized to the window (made again on a resize).
    Status Begin(glm::ivec2 size);
    // Copies the picture to the window's framebuffer, smoothing its edges; leaves the window's
    // framebuffer bound, depth testing off.
    void Resolve();

private:
    void Release();

    unsigned program_ = 0, vao_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    glm::ivec2 size_{0, 0};
    int sceneUniform_ = -1, texelUniform_ = -1;
};

}  // namespace bistro::platform
