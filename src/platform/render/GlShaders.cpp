#include "platform/render/GlShaders.h"

namespace bistro::platform::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Flat shading from the screen-space derivatives of the world position: every triangle gets
// its own normal whatever the object's scale. The shadow is 3 x 3 hardware-compared taps.
const char* const kMeshFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uLightDirection;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
out vec4 fragColor;
float Lit(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uLightDirection), 0.0, 1.0);
    float ref = p.z - (0.0008 + 0.002 * slope);
    float sum = 0.0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(i), float(j)) * uShadowTexel * 1.25, ref));
    return sum / 9.0;
}
void main() {
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    float direct = max(dot(n, -uLightDirection), 0.0) * Lit(n);
    vec3 sky = vec3(0.80, 0.78, 0.80), ground = vec3(0.55, 0.50, 0.52);
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5) * 0.72;
    vec3 light = ambient + vec3(1.0, 0.95, 0.86) * direct * 0.55;
    fragColor = vec4(vColor.rgb * light, vColor.a);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 330 core
precision mediump float;
void main() {}
)";

// Camera-facing quads, world-space text and the interface share one program, tinting the
// bound texture (the sprite atlas, the font's coverage read as white, or plain white) by the
// vertex colour. aExtra: the quad-local position in [0, 1] (xy), the fill code (z: method x 8
// + origin x 2 + clockwise, the method 0 none, 1 horizontal, 2 vertical, 3 radial) and the
// fill amount (w), cut as an interface image's fill is (platform/ui/Image.h).
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
void main() {
    vUv = aUv;
    vColor = aColor;
    vExtra = aExtra;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kQuadFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
uniform sampler2D uTexture;
out vec4 fragColor;
const float kTau = 6.2831853;
bool Hidden(vec2 p, int code, float amount) {
    int method = code / 8, origin = (code / 2) % 4;
    bool clockwise = code % 2 == 1;
    if (method == 1) return (origin == 1 ? 1.0 - p.x : p.x) > amount;
    if (method == 2) return (origin == 1 ? 1.0 - p.y : p.y) > amount;
    if (method == 3) {
        // Origins 0..3 start at the bottom, right, top and left.
        float start = (float(origin) - 1.0) * 0.25 * kTau;
        vec2 c = p - 0.5;
        float a = atan(c.y, c.x);
        return mod(clockwise ? start - a : a - start, kTau) > amount * kTau;
    }
    return false;
}
void main() {
    if (Hidden(vExtra.xy, int(vExtra.z + 0.5), vExtra.w)) discard;
    vec4 t = texture(uTexture, vUv);
    float a = vColor.a * t.a;
    if (a <= 0.003) discard;
    fragColor = vec4(vColor.rgb * t.rgb, a);
}
)";

// The edge smoothing pass: one triangle over the screen, its corners made from the vertex
// number (no vertex data).
const char* const kEdgeVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Smooths the stair steps of the scene's edges in one pass over the drawn picture: where the
// brightness of the four diagonal neighbours says an edge runs through a pixel, it blends
// along the edge, up to 8 pixels, and keeps the wider blend only while it stays within the
// neighbourhood's brightness (else a thin line would be washed out).
const char* const kEdgeFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(uScene, uv).rgb; }
void main() {
    vec3 m = At(vUv);
    float lNW = Luma(At(vUv + vec2(-1.0, -1.0) * uTexel));
    float lNE = Luma(At(vUv + vec2(1.0, -1.0) * uTexel));
    float lSW = Luma(At(vUv + vec2(-1.0, 1.0) * uTexel));
    float lSE = Luma(At(vUv + vec2(1.0, 1.0) * uTexel));
    float lM = Luma(m);
    float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
    float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
    vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
    float reduce = max((lNW + lNE + lSW + lSE) * 0.25 * kReduceMul, kReduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
    vec3 near = 0.5 * (At(vUv + dir * (1.0 / 3.0 - 0.5)) + At(vUv + dir * (2.0 / 3.0 - 0.5)));
    vec3 wide = near * 0.5 + 0.25 * (At(vUv - dir * 0.5) + At(vUv + dir * 0.5));
    float lWide = Luma(wide);
    fragColor = vec4((lWide < lMin || lWide > lMax) ? near : wide, 1.0);
}
)";

}  // namespace bistro::platform::shaders
