/*
 * Recognises CPU rasterizers by case-sensitive substring, so a name with driver or version text
 * still matches.
 */
#include "engine/render/RenderQuality.h"

namespace tl {

bool IsSoftwareRasterizer(const std::string& glRendererName) {
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "swrast"})
        if (glRendererName.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace tl
