#pragma once
// The one place GL comes from. On the desktop libepoxy loads the OpenGL ES 3 entry points from
// the driver; in the browser the toolchain's GLES3 headers map them onto WebGL 2, which is
// always OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace tl::glapi {

// WebGL 2 has no texture swizzles (GL_TEXTURE_SWIZZLE_*).
#ifdef __EMSCRIPTEN__
inline constexpr bool kTextureSwizzle = false;
#else
inline constexpr bool kTextureSwizzle = true;
#endif

// True when the current context is OpenGL ES (not desktop GL).
inline bool IsEs() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl();
#endif
}

// The current context's version times ten (30 = 3.0).
inline int Version() {
#ifdef __EMSCRIPTEN__
    return 30;
#else
    return epoxy_gl_version();
#endif
}

}  // namespace tl::glapi
