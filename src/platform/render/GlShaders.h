#pragma once
// GLSL of the renderer, written for desktop OpenGL 3.3 core and kept inside the GLES 3.0
// subset (explicit input locations, no geometry stages, no double precision), so the same
// sources carry to a phone by changing the version line.
namespace bistro::platform::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kEdgeVertex;
extern const char* const kEdgeFragment;

}  // namespace bistro::platform::shaders
