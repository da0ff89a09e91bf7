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

// Soft look: wrapped diffuse so the shadow side is never black, a sky/ground tint on the
// ambient, and a flat overlay mix (_Fade) for hit flashes baked into the base material.
const char* const kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_worldPos;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform vec4 _FadeColor;
uniform float _Fade;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    vec4 base = _Color * v_color * texture(_MainTex, v_uv);
    vec3 n = normalize(v_normal);
    float wrapped = clamp((dot(n, -u_lightDir) + 0.4) / 1.4, 0.0, 1.0);
    vec3 ambient = u_ambient * mix(0.75, 1.1, n.y * 0.5 + 0.5);
    vec3 c = base.rgb * (ambient + u_lightColor * wrapped) + _EmissionColor.rgb;
    c = mix(c, _FadeColor.rgb, clamp(_Fade * _FadeColor.a, 0.0, 1.0));
    o_color = vec4(c, base.a);
}
)";

const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_worldPos;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform vec4 _FadeColor;
uniform float _Fade;
out vec4 o_color;
void main() {
    vec4 base = _Color * v_color * texture(_MainTex, v_uv);
    vec3 c = base.rgb + _EmissionColor.rgb;
    c = mix(c, _FadeColor.rgb, clamp(_Fade * _FadeColor.a, 0.0, 1.0));
    o_color = vec4(c, base.a);
}
)";

const char* const kFlashFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_worldPos;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform float _Fade;
uniform float _Rim;
uniform vec3 u_cameraPos;
out vec4 o_color;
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

}  // namespace tl::glsl
