/*
 * Draws a 3D scene into an offscreen colour and depth pair, then copies it to framebuffer 0
 * through an edge-smoothing shader. Init has to succeed first; after that a frame is Begin, the
 * caller's own drawing, then Resolve. Begin keeps the attachments from frame to frame and rebuilds
 * them for a new size, which Resolve reads back for its viewport and texel step.
 */
#include "platform/render/EdgeSmoothingPass.h"

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"

namespace bistro::platform {

EdgeSmoothingPass::~EdgeSmoothingPass() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

Status EdgeSmoothingPass::Init() {
    auto program = LinkProgram(shaders::kEdgeVertex, shaders::kEdgeFragment);
    if (!program) return Error{program.error()};
    program_ = *program;
    sceneUniform_ = glGetUniformLocation(program_, "uScene");
    texelUniform_ = glGetUniformLocation(program_, "uTexel");
    // Core profiles draw only with a vertex array bound, even one without attributes.
    glGenVertexArrays(1, &vao_);
    return Status::Ok();
}

// Zeroed names make a repeated call harmless, and a zero fbo_ makes the next Begin build
// everything again, even for an unchanged size.
void EdgeSmoothingPass::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

Status EdgeSmoothingPass::Begin(glm::ivec2 size) {
    if (size != size_ || !fbo_) {
        Release();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Linear: the pass samples between pixels along an edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Release();
            return Error{"the edge smoothing picture's framebuffer is incomplete"};
        }
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return Status::Ok();
}

void EdgeSmoothingPass::Resolve() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    // Any of these three could drop or mix pixels of the copy. They stay off on return, so the
    // caller turns back on what it still needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(sceneUniform_, 0);
    // One pixel's step in texture coordinates: a 540 x 960 picture gives about 0.00185 by 0.00104.
    glUniform2f(texelUniform_, 1.0f / static_cast<float>(size_.x),
                1.0f / static_cast<float>(size_.y));
    glBindVertexArray(vao_);
    // No vertex buffer is attached, so the vertex shader has to produce the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace bistro::platform
