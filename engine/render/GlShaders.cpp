/*
 * Supplies the GLSL text for depth seen from the light, for mesh surfaces and for textured UI. The
 * mesh fragment shaders are joined at compile time from string literals: a shared head that must
 * match the outputs of kMeshVertex, then, for lit and unlit surfaces, a shared material block. The
 * lit shader sums fill, key light, highlight and rim, passes the sum through the tone curve and
 * only then mixes in the overlay. The curve scales all channels by one factor taken from the
 * brightest: a peak of 0.8 or less is unchanged, while a peak of 1.0 comes out as 0.9.
 */
#include "engine/render/GlShaders.h"

namespace tl::glsl {

// GLSL ES accepts #version 300 es only as the very first line, so the raw string opens with it and
// no newline may slip in before it. The normal has its own matrix because u_model would tilt it
// under uneven scaling. It is passed on unnormalised, and the shaders that use it normalise it
// after interpolation. The bias moves only the shadow lookup, never gl_Position: with a bias of
// 0.03 and a normal of (0, 1, 0), the lookup happens 0.03 above the surface. That step needs a
// normal that is not zero.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform mat4 u_shadowViewProj;
uniform float u_shadowNormalBias;
out vec3 v_normal;
out vec3 v_worldPos;
out vec4 v_color;
out vec2 v_uv;
out highp vec4 v_shadowPos;
invariant gl_Position;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    v_uv = a_uv;
    // Looked up a little off the surface, along its normal, so lit faces do not shade themselves.
    vec3 offset = normalize(v_normal) * u_shadowNormalBias;
    v_shadowPos = u_shadowViewProj * vec4(world.xyz + offset, 1.0);
    gl_Position = u_viewProj * world;
}
)";

// Depth only, from the light.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0)); }
)";

// The body is empty because the depth comes from gl_Position without any shader output. The shader
// still has to exist: an ES 3.0 program does not link without a fragment stage.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// What every mesh fragment shader receives from kMeshVertex.
#define TL_MESH_FRAGMENT_HEAD     \
    "#version 300 es\n"           \
    "precision mediump float;\n"  \
    "in vec3 v_normal;\n"         \
    "in vec3 v_worldPos;\n"       \
    "in vec4 v_color;\n"          \
    "in vec2 v_uv;\n"             \
    "in highp vec4 v_shadowPos;\n" \
    "out vec4 o_color;\n"

// The base material of lit and unlit surfaces: colour times vertex colour times texture, an
// emission, and a flat overlay mix (_Fade) for hit flashes baked into the material.
#define TL_BASE_MATERIAL                                                              \
    "uniform vec4 _Color;\n"                                                          \
    "uniform sampler2D _MainTex;\n"                                                   \
    "uniform vec4 _EmissionColor;\n"                                                  \
    "uniform vec4 _FadeColor;\n"                                                      \
    "uniform float _Fade;\n"                                                          \
    "vec4 BaseColor() { return _Color * v_color * texture(_MainTex, v_uv); }\n"       \
    "vec3 WithOverlay(vec3 c) {\n"                                                    \
    "    return mix(c + _EmissionColor.rgb, _FadeColor.rgb, clamp(_Fade * _FadeColor.a, 0.0, 1.0));\n" \
    "}\n"

// The casual look: wrapped diffuse so the shadow side is never black, a sky/ground
// hemisphere for the fill, a soft shadow from the key light, a broad highlight for glossy
// materials, a rim that lifts silhouettes off the ground, and a tone curve that rolls bright
// colours off below white instead of clipping them (hue kept). The overlay mix comes after
// it, so a flash reaches its colour exactly.
const char* const kLitFragment = TL_MESH_FRAGMENT_HEAD TL_BASE_MATERIAL R"(uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_ground;
uniform vec3 u_cameraPos;
uniform highp sampler2DShadow u_shadowMap;
uniform vec4 u_shadow;  // strength (0: none), filter radius in uv, depth bias in map depth, taps
uniform float _Glossiness;
uniform vec4 _RimColor;

float LightReaching() {
    if (u_shadow.x <= 0.0) return 1.0;
    highp vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= u_shadow.z;
    float lit;
    if (u_shadow.w < 2.0) {
        lit = texture(u_shadowMap, p);
    } else {
        // Four bilinear compares on a rotated grid: sixteen texels of soft edge.
        highp float r = u_shadow.y;
        lit = 0.25 * (texture(u_shadowMap, p + vec3(-0.25, -0.75, 0.0) * r) +
                      texture(u_shadowMap, p + vec3(0.75, -0.25, 0.0) * r) +
                      texture(u_shadowMap, p + vec3(0.25, 0.75, 0.0) * r) +
                      texture(u_shadowMap, p + vec3(-0.75, 0.25, 0.0) * r));
    }
    return 1.0 - u_shadow.x * (1.0 - lit);
}

vec3 ToneCurve(vec3 c) {
    const float knee = 0.8;
    float peak = max(max(c.r, c.g), c.b);
    if (peak <= knee) return c;
    float over = peak - knee;
    float rolled = knee + (1.0 - knee) * over / (over + (1.0 - knee));
    return c * (rolled / peak);
}

void main() {
    vec4 base = BaseColor();
    vec3 n = normalize(v_normal);
    vec3 toLight = -u_lightDir;
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    float reach = LightReaching();
    float wrapped = clamp((dot(n, toLight) + 0.4) / 1.4, 0.0, 1.0);
    vec3 fill = mix(u_ground, u_ambient, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (fill + u_lightColor * (wrapped * reach));
    if (_Glossiness > 0.0) {
        float facing = max(dot(n, normalize(toLight + toEye)), 0.0);
        float power = mix(8.0, 90.0, _Glossiness);
        lit += u_lightColor * (pow(facing, power) * _Glossiness * reach * step(0.0, dot(n, toLight)));
    }
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0);
    lit += _RimColor.rgb * (rim * _RimColor.a);
    o_color = vec4(WithOverlay(ToneCurve(lit)), base.a);
}
)";

// Skips the lights and the tone curve, so colours keep their values apart from emission and
// overlay. The overlay weight is _Fade times the alpha of _FadeColor: 0.5 and 0.5 move the colour
// a quarter of the way. Alpha stays that of the base colour, so a flash does not change
// transparency.
const char* const kUnlitFragment = TL_MESH_FRAGMENT_HEAD TL_BASE_MATERIAL R"(void main() {
    vec4 base = BaseColor();
    o_color = vec4(WithOverlay(base.rgb), base.a);
}
)";

// Leaves out the material block and declares its own _Color and _Fade, so texture and vertex
// colour play no part. The strength goes into alpha alone, which means it shows only with blending
// on. _Rim is a switch at 0.5, not a factor. When on, a surface facing the eye gets 0, one whose
// normal has a dot product of 0.5 with the eye direction gets 0.25, and an edge gets 1.
const char* const kFlashFragment = TL_MESH_FRAGMENT_HEAD R"(uniform vec4 _Color;
uniform float _Fade;
uniform float _Rim;
uniform vec3 u_cameraPos;
void main() {
    float rim = 1.0;
    if (_Rim > 0.5) {
        vec3 toEye = normalize(u_cameraPos - v_worldPos);
        rim = pow(1.0 - clamp(dot(normalize(v_normal), toEye), 0.0, 1.0), 2.0);
    }
    o_color = vec4(_Color.rgb, _Color.a * clamp(_Fade, 0.0, 1.0) * rim);
}
)";

// The attribute order differs from the mesh shader: uv is at location 1 and colour at 2, so the
// two vertex layouts cannot be swapped. There is no model matrix; positions must already be in the
// space that u_viewProj expects.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Texel and vertex colour are multiplied, alpha included, so a plain coloured area needs a white
// texture bound. The sampler is called u_texture here, not _MainTex as in the mesh shaders.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)";

#undef TL_BASE_MATERIAL
#undef TL_MESH_FRAGMENT_HEAD

}  // namespace tl::glsl
