#pragma once
// GLSL ES 3.00 sources of the built-in shaders (internal to the GL backend).
namespace tl::glsl {

// Shared by Lit, Unlit and Flash; `invariant` so an overlay pass lands on the same depths.
extern const char* const kMeshVertex;
// The shadow map's depth pass.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kFlashFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace tl::glsl
