#include "engine/render/GlShaders.h"

namespace tl::glsl {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec3 v_worldPos;
out vec4 v_color;
out vec2 v_uv;
invariant gl_Position;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProj * world;
}
)";

// What every mesh fragment shader receives from kMeshVertex.
#define TL_MESH_FRAGMENT_HEAD     \
    "#version 300 es\n"           \
    "precision mediump float;\n"  \
    "in vec3 v_normal;\n"         \
    "in vec3 v_worldPos;\n"       \
    "in vec4 v_color;\n"          \
    "in vec2 v_uv;\n"             \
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

// Soft look: wrapped diffuse so the shadow side is never black, and a sky/ground tint on the
// ambient.
const char* const kLitFragment = TL_MESH_FRAGMENT_HEAD TL_BASE_MATERIAL R"(uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
void main() {
    vec4 base = BaseColor();
    vec3 n = normalize(v_normal);
    float wrapped = clamp((dot(n, -u_lightDir) + 0.4) / 1.4, 0.0, 1.0);
    vec3 ambient = u_ambient * mix(0.75, 1.1, n.y * 0.5 + 0.5);
    o_color = vec4(WithOverlay(base.rgb * (ambient + u_lightColor * wrapped)), base.a);
}
)";

const char* const kUnlitFragment = TL_MESH_FRAGMENT_HEAD TL_BASE_MATERIAL R"(void main() {
    vec4 base = BaseColor();
    o_color = vec4(WithOverlay(base.rgb), base.a);
}
)";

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
