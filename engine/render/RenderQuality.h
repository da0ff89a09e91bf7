#pragma once
// How much the GL backend spends on the look of a frame. A slow device turns these down; the
// layout, the camera and what is drawn never change with them, only how smooth it looks.
// The null renderer ignores them.

#include <string>

namespace tl {

struct RenderQuality {
    // Samples per pixel of the scene target: 1 (no multisampling), 2, 4 or 8. Clamped to what
    // the GL context offers.
    int msaaSamples = 4;
    // Texels per side of the directional light's shadow map, 256..4096 (rounded down to a
    // power of two); 0 draws no shadows at all, whatever the light asks for.
    int shadowMapSize = 2048;
    // Filtered depth lookups per shaded pixel: 1 (one bilinear lookup, a hard but clean edge)
    // or 4 (a rotated grid of them, a soft edge). Other values count as 4.
    int shadowTaps = 4;

    // Cheap enough for a software renderer or an old phone.
    static RenderQuality Low() { return {1, 1024, 1}; }
    static RenderQuality High() { return {}; }
};

// Whether a GL_RENDERER string names a rasterizer that runs on the CPU (Mesa's llvmpipe and
// softpipe, SwiftShader): the frame budget of a phone is only met there at Low().
bool IsSoftwareRasterizer(const std::string& glRendererName);

}  // namespace tl
