/*
 * Draws a gathered frame with OpenGL: first the shadow map, then each camera pass with its opaque
 * and blended items, then the UI quads, and last the multisample resolve into the window or an
 * offscreen framebuffer. Meshes and textures are copied to the GPU the first time they are drawn
 * and again when their version changes; copies whose owner has died are swept now and then. The
 * steps share GL state and a cached current program, so each step sets the state it depends on or
 * puts back what the next one expects. Every call here needs the GL context to be current.
 */
#include "engine/render/GlRenderer.h"

#include "engine/render/GlApi.h"
#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace tl {

namespace {

// One vertex as it lies in the buffer: 12 + 12 + 4 + 8 = 36 bytes. Upload describes this layout to
// GL with offsetof, so a new field also needs an attribute there.
struct MeshVertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

// The texture unit the shadow map stays bound to; material textures count up from 0.
constexpr int kShadowUnit = 7;

// Clamps to [0, 1] and rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 2.0 becomes 255.
uint8_t ToByte(float v) { return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Returns 0 on failure with `what` and the driver's log in `error`; the failed shader is already
// deleted, so the caller has nothing to free. On success the caller owns the shader and `error` is
// left as it was.
GLuint Compile(GLenum type, const char* src, const char* what, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(what) + ": " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Compiles both stages and links them. Returns 0 on failure with the reason in `error`, having
// freed whatever was made up to that point.
GLuint Link(const char* vs, const char* fs, const char* what, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, what, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, what, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion, so both live on until the program goes and
    // need no tracking of their own.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string(what) + ": " + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

struct GlRenderer::Impl {
    // A UI corner as stored in the buffer, 24 bytes; Build sets up the matching attributes.
    struct UiVertex {
        float position[3];
        float uv[2];
        uint8_t color[4];
    };
    // A linked program with its uniform locations, looked up once in Build. A location of -1 means
    // the shader has no such active uniform; GL ignores writes to it, and DrawItems also uses it
    // to skip work.
    struct Program {
        GLuint id = 0;
        const ShaderInfo* info = nullptr;
        GLint model = -1, viewProj = -1, normalMatrix = -1, lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1;
        GLint ground = -1, shadowMap = -1, shadow = -1, shadowViewProj = -1, shadowNormalBias = -1;
        // Pairs a material property with its uniform. The pointer refers into the ShaderLibrary
        // entry, which must therefore stay in place as long as the program is used.
        struct Prop {
            const ShaderProperty* property;
            GLint location;
        };
        std::vector<Prop> props;
    };
    // The GPU copy of one mesh, keyed by mesh id. `version` is the mesh version last handled,
    // including one that failed validation; in that case the handles are 0 and there is nothing to
    // draw.
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        // True if a shared_ptr owned the mesh at upload. A mesh not held that way has an empty
        // weak_ptr, which also counts as expired, so Sweep needs this flag to tell the two apart.
        bool owned = false;
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
    };
    // The GPU copy of one texture. Size and format describe the storage GL has now, which lets
    // TextureId overwrite the pixels instead of allocating again.
    struct GpuTexture {
        std::weak_ptr<const Texture> owner;
        bool owned = false;
        GLuint id = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        TextureFormat format = TextureFormat::RGBA8;
    };

    GlRendererOptions options;
    std::string deviceName;  // GL_RENDERER
    bool ok = false;
    std::unordered_map<std::string, Program> programs;
    GLuint uiProgram = 0;
    GLint uiViewProj = -1, uiTexture = -1;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    // Unknown shader names already reported, so each is logged once and not for every item in
    // every frame.
    std::set<std::string> warnedShaders;
    GLuint fbo = 0, colorRb = 0, depthRb = 0;
    int fboW = 0, fboH = 0;
    // The multisampled scene target, and (for a window whose format a multisample blit cannot
    // convert to) a single-sampled copy to resolve through.
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int w = 0, h = 0, samples = 0;
    };
    Target msaa, resolve;
    // Set once a direct blit to the window has failed; later frames then go straight through the
    // copy.
    bool resolveThroughCopy = false;
    int maxSamples = 1, maxTextureSize = 2048, drawnSamples = 1;
    // The shadow map, a 1 x 1 stand-in bound while there is none (a shadow sampler must always
    // see a depth texture), and this frame's shadow state.
    GLuint shadowProgram = 0, shadowTex = 0, shadowFbo = 0, noShadowTex = 0;
    GLint shadowModelLoc = -1, shadowViewProjLoc = -1;
    int shadowSize = 0;
    bool shadowActive = false;
    Mat4 shadowViewProj{1.f};
    // What the lit shaders get as u_shadow: strength, filter radius in map units, depth bias in
    // map depth, and the number of taps (1 or 4). Strength 0 means no shadow.
    Vec4 shadowUniform{0, 0, 0, 1};
    float shadowNormalBias = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    // The number of quads the index buffer covers; it grows and never shrinks.
    size_t uiQuadCapacity = 0;
    std::vector<UiVertex> uiVertices;
    long long frames = 0;
    // The program DrawItems last bound and filled with per-pass uniforms. Code that binds another
    // program, or starts a pass with a different camera, must set this to null, or items would be
    // drawn with the wrong program or stale matrices.
    const Program* current = nullptr;
    bool mirroredFaces = false;  // the front face is flipped for the current draw

    // The world is left-handed: outward faces wind clockwise on screen. A model matrix that
    // mirrors (negative determinant) turns that winding round, so its draws flip the front
    // face, or culling would take away the outside and leave the inside.
    void FrontFaceFor(const Mat4& model) { SetMirroredFaces(glm::determinant(glm::mat3(model)) < 0.f); }
    void SetMirroredFaces(bool mirrored) {
        // Saves a GL call per item, but holds only while `mirroredFaces` agrees with GL; Draw sets
        // both at the start of a frame.
        if (mirrored == mirroredFaces) return;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        mirroredFaces = mirrored;
    }

    // Compiles the programs, looks up their uniforms and creates the UI buffers. Returns false at
    // the first shader that fails and leaves what exists for Release to free.
    bool Build() {
        std::string error;
        struct Src {
            const char* name;
            const char* fragment;
        } sources[] = {{"Lit", glsl::kLitFragment}, {"Unlit", glsl::kUnlitFragment}, {"Flash", glsl::kFlashFragment}};
        for (const auto& s : sources) {
            Program p;
            p.id = Link(glsl::kMeshVertex, s.fragment, s.name, error);
            if (!p.id) {
                Log::Error("GlRenderer: shader \"" + std::string(s.name) + "\" failed: " + error);
                return false;
            }
            p.info = ShaderLibrary::Find(s.name);
            p.model = glGetUniformLocation(p.id, "u_model");
            p.viewProj = glGetUniformLocation(p.id, "u_viewProj");
            p.normalMatrix = glGetUniformLocation(p.id, "u_normalMatrix");
            p.lightDir = glGetUniformLocation(p.id, "u_lightDir");
            p.lightColor = glGetUniformLocation(p.id, "u_lightColor");
            p.ambient = glGetUniformLocation(p.id, "u_ambient");
            p.cameraPos = glGetUniformLocation(p.id, "u_cameraPos");
            p.ground = glGetUniformLocation(p.id, "u_ground");
            p.shadowMap = glGetUniformLocation(p.id, "u_shadowMap");
            p.shadow = glGetUniformLocation(p.id, "u_shadow");
            p.shadowViewProj = glGetUniformLocation(p.id, "u_shadowViewProj");
            p.shadowNormalBias = glGetUniformLocation(p.id, "u_shadowNormalBias");
            // A shader without a library entry still works, but no material properties are sent to
            // it.
            if (p.info)
                for (const auto& prop : p.info->properties)
                    p.props.push_back({&prop, glGetUniformLocation(p.id, prop.name.c_str())});
            programs[s.name] = std::move(p);
        }
        uiProgram = Link(glsl::kUiVertex, glsl::kUiFragment, "UI", error);
        if (!uiProgram) {
            Log::Error("GlRenderer: shader \"UI\" failed: " + error);
            return false;
        }
        uiViewProj = glGetUniformLocation(uiProgram, "u_viewProj");
        uiTexture = glGetUniformLocation(uiProgram, "u_texture");
        shadowProgram = Link(glsl::kShadowVertex, glsl::kShadowFragment, "Shadow", error);
        if (!shadowProgram) {
            Log::Error("GlRenderer: shader \"Shadow\" failed: " + error);
            return false;
        }
        shadowModelLoc = glGetUniformLocation(shadowProgram, "u_model");
        shadowViewProjLoc = glGetUniformLocation(shadowProgram, "u_viewProj");
        // Made here so that there is a depth texture to bind even if no shadow map is ever drawn.
        noShadowTex = MakeDepthTexture(1);
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);

        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glGenBuffers(1, &uiIbo);
        // The vertex array records the index buffer and the attribute pointers set while it is
        // bound, so DrawUi only has to bind it again. The attribute numbers must match the input
        // locations in the UI vertex shader.
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glBindVertexArray(0);
        return true;
    }

    // Frees every GL object the renderer made. Handles are checked or may be 0, so it also works
    // after a Build that stopped halfway.
    void Release() {
        for (auto& [name, p] : programs) glDeleteProgram(p.id);
        programs.clear();
        if (uiProgram) glDeleteProgram(uiProgram);
        if (shadowProgram) glDeleteProgram(shadowProgram);
        ReleaseShadowMap();
        if (noShadowTex) glDeleteTextures(1, &noShadowTex);
        noShadowTex = 0;
        ReleaseTarget(msaa);
        ReleaseTarget(resolve);
        for (auto& [id, m] : meshes) FreeMesh(m);
        meshes.clear();
        for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
        textures.clear();
        if (uiVao) glDeleteVertexArrays(1, &uiVao);
        if (uiVbo) glDeleteBuffers(1, &uiVbo);
        if (uiIbo) glDeleteBuffers(1, &uiIbo);
        ReleaseTarget();
    }

    void ReleaseTarget() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (colorRb) glDeleteRenderbuffers(1, &colorRb);
        if (depthRb) glDeleteRenderbuffers(1, &depthRb);
        fbo = colorRb = depthRb = 0;
        fboW = fboH = 0;
    }

    // Makes the offscreen framebuffer fit the given size, rebuilding it only when the size
    // changes. A rebuild leaves the new framebuffer bound and a reuse binds nothing, so callers
    // must bind it themselves.
    bool EnsureTarget(int w, int h) {
        if (fbo && w == fboW && h == fboH) return true;
        ReleaseTarget();
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &colorRb);
        glGenRenderbuffers(1, &depthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("GlRenderer: the offscreen framebuffer is incomplete");
            // Clears the stored size as well, so the next call builds from the start and does not
            // take a broken target for a finished one.
            ReleaseTarget();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        fboW = w;
        fboH = h;
        return true;
    }

    static void ReleaseTarget(Target& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.color) glDeleteRenderbuffers(1, &t.color);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        t = {};
    }

    // A colour (and, with `depth`, depth-stencil) target of `samples` per pixel (0: single).
    bool EnsureTarget(Target& t, int w, int h, int samples, bool depth) {
        // `depth` is not compared, so a given Target must always be asked for with the same value;
        // `msaa` uses true and `resolve` false.
        if (t.fbo && t.w == w && t.h == h && t.samples == samples) return true;
        ReleaseTarget(t);
        glGenFramebuffers(1, &t.fbo);
        glGenRenderbuffers(1, &t.color);
        glBindRenderbuffer(GL_RENDERBUFFER, t.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
        if (depth) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Framebuffer 0 is bound after a rebuild, whatever was bound before; callers bind what
        // they need next.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Log::Error("GlRenderer: a " + std::to_string(samples) + "-sample target is incomplete; drawing without it");
            ReleaseTarget(t);
            return false;
        }
        t.w = w;
        t.h = h;
        t.samples = samples;
        return true;
    }

    // Copies the multisampled scene into `dest` (averaging the samples). A window whose
    // format differs from the scene's refuses that blit; it then goes through a copy.
    void Resolve(GLuint dest, int w, int h) {
        // The scissor test must be off by now, because it would also cut the blits.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa.fbo);
        if (!resolveThroughCopy || dest != 0) {
            // Empties GL's error queue, so the check after the blit sees that blit's error and not
            // an older one.
            while (glGetError() != GL_NO_ERROR) {
            }
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dest);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            // An offscreen `dest` has the same RGBA8 format as the scene, so only the window (dest
            // 0) gets the second route.
            if (glGetError() == GL_NO_ERROR || dest != 0) {
                Discard();
                return;
            }
            resolveThroughCopy = true;
        }
        // Samples 0 makes this target single-sampled. The first blit averages the samples between
        // equal formats, and the second, now without samples, may convert to the window's format.
        if (!EnsureTarget(resolve, w, h, 0, false)) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        Discard();
        // Both bindings are set again because Discard leaves the multisampled framebuffer bound
        // for reading and drawing.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolve.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

    // The samples are not needed after the resolve: a tiled GPU then skips writing them back.
    void Discard() {
        const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
        // Must come after the blit has read the samples, since their contents are undefined from
        // here on.
        glBindFramebuffer(GL_FRAMEBUFFER, msaa.fbo);
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
    }

    static GLuint MakeDepthTexture(int size) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // Compared in the lookup, bilinearly filtered: each lookup already blends four texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    void ReleaseShadowMap() {
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        if (shadowTex) glDeleteTextures(1, &shadowTex);
        shadowFbo = shadowTex = 0;
        shadowSize = 0;
    }

    // Keeps a depth-only framebuffer of size x size texels and rebuilds it only when the size
    // changes. On failure everything is released and the frame is drawn without shadows.
    bool EnsureShadowMap(int size) {
        if (shadowFbo && shadowSize == size) return true;
        ReleaseShadowMap();
        shadowTex = MakeDepthTexture(size);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        // No colour is attached, so colour output and reading are switched off for this
        // framebuffer.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Log::Error("GlRenderer: the shadow map framebuffer is incomplete; drawing without shadows");
            ReleaseShadowMap();
            return false;
        }
        shadowSize = size;
        return true;
    }

    // Depth from the light into the shadow map; fills this frame's shadow uniforms.
    void DrawShadowMap(const FrameData& frame, RenderStats& stats) {
        // Start from "no shadows": each early return below then leaves values with which items are
        // drawn unshadowed.
        shadowActive = false;
        shadowUniform = {0, 0, 0, 1};
        shadowNormalBias = 0;
        int size = std::min(options.quality.shadowMapSize, std::min(maxTextureSize, 4096));
        if (!frame.light.shadows || size <= 0) return;
        // Rounds down to a power of two, with 256 as the smallest: 3000 gives 2048, and 100 gives
        // 256.
        int pow2 = 256;
        while (pow2 * 2 <= size) pow2 *= 2;
        if (!EnsureShadowMap(pow2)) return;
        const ShadowSettings& s = frame.light.shadow;
        shadowViewProj = ShadowViewProjection(frame.light.direction, s.area, pow2);

        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, pow2, pow2);
        // The previous frame may have left other state behind. A scissor would limit the clear
        // below, and a closed depth mask would stop it altogether.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_CULL_FACE);
        // Slope-scaled: faces at a grazing angle to the light get pushed back the most.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.f);
        glUseProgram(shadowProgram);
        // The shadow program is bound behind DrawItems' back, so the cached program no longer
        // holds.
        current = nullptr;
        glUniformMatrix4fv(shadowViewProjLoc, 1, GL_FALSE, glm::value_ptr(shadowViewProj));
        for (const DrawItem& item : frame.shadowCasters) {
            const GpuMesh* g = Upload(*item.mesh);
            // Null or a zero vertex array both mean the mesh failed validation, and the item is
            // skipped.
            if (!g || !g->vao) continue;
            const SubMesh sm = item.mesh->GetSubMesh(item.subMesh);
            if (sm.indexCount == 0) continue;
            // Set for every caster, as the one before may have changed it.
            if (item.material->doubleSided) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            FrontFaceFor(item.model);
            glUniformMatrix4fv(shadowModelLoc, 1, GL_FALSE, glm::value_ptr(item.model));
            glBindVertexArray(g->vao);
            glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(uintptr_t(sm.indexStart) * sizeof(uint32_t)));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
        // The camera passes start from the normal winding, whatever the last caster needed.
        SetMirroredFaces(false);
        glDisable(GL_POLYGON_OFFSET_FILL);

        // The light's depth row: its length is clip depth per world unit (the view is a pure
        // rotation), half of that is map depth per world unit.
        const Vec3 depthRow{shadowViewProj[0][2], shadowViewProj[1][2], shadowViewProj[2][2]};
        // For example, a light box 100 units deep has a row of length 2 / 100 = 0.02, so one world
        // unit is 0.01 of map depth. A bias of 0.05 units then becomes 0.0005.
        const float depthPerUnit = glm::length(depthRow) * 0.5f;
        const float texel = 1.f / float(pow2);
        // Softness is given in texels and sent as a fraction of the map: 2 texels on a 2048 map is
        // 2 / 2048, about 0.001. Clamping keeps odd settings from smearing or detaching the
        // shadows. Every tap setting other than 1 means 4.
        shadowUniform = {std::clamp(s.strength, 0.f, 1.f), std::clamp(s.softness, 0.5f, 4.f) * texel,
                         std::clamp(s.depthBias, 0.f, 0.1f) * depthPerUnit, options.quality.shadowTaps == 1 ? 1.f : 4.f};
        shadowNormalBias = std::clamp(s.normalBias, 0.f, 0.2f);
        shadowActive = true;
    }

    // Zeroes the handles after freeing, so the entry can stay in the map and be filled again by a
    // later upload.
    static void FreeMesh(GpuMesh& m) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        m.vao = m.vbo = m.ibo = 0;
    }

    // Returns the GPU copy of a mesh, uploading it when its version is new. An invalid mesh gives
    // null the first time and an entry without a vertex array after that, so callers must check
    // for both. The pointer stays good while other meshes are added, because unordered_map does
    // not move its elements; only Sweep, run after drawing, erases them.
    const GpuMesh* Upload(const Mesh& mesh) {
        auto it = meshes.find(mesh.id());
        if (it != meshes.end() && it->second.version == mesh.version()) return &it->second;
        std::string why;
        if (!mesh.Validate(&why)) {
            if (it == meshes.end() || it->second.version != mesh.version())
                Log::Error("GlRenderer: mesh \"" + mesh.name + "\" not drawn: " + why);
            GpuMesh& bad = meshes[mesh.id()];
            FreeMesh(bad);
            // Remembering the bad version means the error is logged once, and the mesh is checked
            // again only after it changes.
            bad.version = mesh.version();
            return nullptr;
        }
        GpuMesh& g = meshes[mesh.id()];
        g.owner = mesh.weak_from_this();
        g.owned = !g.owner.expired();
        g.version = mesh.version();
        // A changed mesh keeps its buffers and only gets new contents; objects are made for a new
        // mesh or one that had been freed as invalid.
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
        }
        std::vector<MeshVertex> verts(mesh.positions.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            MeshVertex& v = verts[i];
            std::memcpy(v.position, &mesh.positions[i], sizeof v.position);
            // Missing normals, colours or texture coordinates get defaults per vertex: up, white
            // and (0, 0). A list shorter than the positions is allowed.
            const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
            std::memcpy(v.normal, &n, sizeof v.normal);
            const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
            v.color[0] = ToByte(c.r);
            v.color[1] = ToByte(c.g);
            v.color[2] = ToByte(c.b);
            v.color[3] = ToByte(c.a);
            const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
            v.uv[0] = uv.x;
            v.uv[1] = uv.y;
        }
        // Bound before the index buffer, because that binding belongs to the vertex array;
        // otherwise it would land in whichever array was bound last.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(MeshVertex)), verts.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glBindVertexArray(0);
        return &g;
    }

    // Returns the GL texture for `tex`, with white standing in for null, and uploads it when its
    // version is new. An upload leaves the texture bound to the active unit, while a hit binds
    // nothing, so callers bind the result themselves. Filter, wrap and mipmap settings are read
    // only during an upload, so a change to them shows with the next version.
    GLuint TextureId(const Texture* tex) {
        if (!tex) tex = Texture::White().get();
        auto it = textures.find(tex->id());
        if (it != textures.end() && it->second.version == tex->version()) return it->second.id;
        GpuTexture& g = textures[tex->id()];
        g.owner = tex->weak_from_this();
        g.owned = !g.owner.expired();
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        // Rows are tightly packed. With GL's default alignment of 4, a one-byte format 5 pixels
        // wide would be read as 8 bytes per row and come out slanted.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool single = tex->format() == TextureFormat::R8;
        const int w = std::max(tex->width(), 1), h = std::max(tex->height(), 1);
        // If the pixels do not fill the stated size, or a side is 0, null is passed on. GL then
        // allocates storage of at least 1 x 1 without reading past the end of the vector.
        const bool complete = tex->pixels().size() >= size_t(tex->width()) * tex->height() * tex->bytesPerPixel() &&
                              tex->width() > 0 && tex->height() > 0;
        const void* data = complete ? tex->pixels().data() : nullptr;
        // Without texture swizzles (WebGL 2) one channel is uploaded as white with it as alpha.
        const bool expand = single && !glapi::kTextureSwizzle;
        std::vector<uint8_t> expanded;
        if (expand && data) {
            // All four bytes start at 255 and only alpha is replaced: a coverage of 128 becomes
            // (255, 255, 255, 128), the same as the swizzle gives elsewhere.
            expanded.assign(size_t(w) * h * 4, 255);
            const uint8_t* coverage = tex->pixels().data();
            for (size_t i = 0; i < size_t(w) * h; ++i) expanded[i * 4 + 3] = coverage[i];
            data = expanded.data();
        }
        const bool red = single && !expand;
        // Same size and format: overwrite the existing storage. A new entry has version 0 and size
        // 0, so it takes the other branch, which allocates.
        if (g.width == w && g.height == h && g.format == tex->format() && g.version != 0 && data) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, red ? GL_R8 : GL_RGBA8, w, h, 0, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, data);
        }
        if (red) {
            // Glyph coverage as alpha over white, so vertex colours tint the text.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
        const bool linear = tex->filter == FilterMode::Bilinear;
        // Needs the new pixels in place, as the smaller levels are computed from level 0.
        if (tex->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        // A mipmap filter may be used only if the levels exist; without them GL treats the texture
        // as incomplete and does not sample its pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        tex->mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : (linear ? GL_LINEAR : GL_NEAREST));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = tex->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.width = w;
        g.height = h;
        g.format = tex->format();
        g.version = tex->version();
        return g.id;
    }

    // Frees GPU copies whose mesh or texture is gone.
    void Sweep() {
        // erase returns the next element, so the iterator moves on by itself only when nothing was
        // removed.
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owned && it->second.owner.expired()) {
                FreeMesh(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owned && it->second.owner.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Finds the program by the material's shader name and falls back to "Lit", which exists
    // whenever Build has succeeded.
    const Program* ProgramFor(const Material& m) {
        auto it = programs.find(m.shader());
        if (it != programs.end()) return &it->second;
        if (warnedShaders.insert(m.shader()).second)
            Log::Warning("GlRenderer: unknown shader \"" + m.shader() + "\", drawing with \"Lit\"");
        return &programs["Lit"];
    }

    // Sets blending, depth and culling for one item. Each state is set either way, so nothing
    // carries over from the item before.
    void SetBlend(const Material& m, bool overlay) {
        if (m.blend == BlendMode::Opaque && !overlay) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            if (m.blend == BlendMode::Opaque) glDisable(GL_BLEND);
            else glEnable(GL_BLEND);
            // Additive adds colour scaled by alpha and leaves the target's alpha alone. Otherwise
            // it is normal blending, where alpha builds up towards 1: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75.
            if (m.blend == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Blended and overlay items are tested against depth but do not write it, so they do
            // not hide what is drawn after them.
            glDepthMask(GL_FALSE);
        }
        // An overlay lies on a surface that is already drawn. Accepting equal depth and pulling it
        // slightly towards the camera keeps the two from flickering through each other.
        if (overlay) {
            glDepthFunc(GL_LEQUAL);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.f, -1.f);
        } else {
            glDepthFunc(GL_LESS);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        if (m.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
    }

    // Draws the items in the order given. Uniforms that hold for the whole pass are sent when the
    // program changes, the others per item, so runs of items with the same shader cost less.
    void DrawItems(const std::vector<DrawItem>& items, const CameraPass& pass, const LightState& light, RenderStats& stats) {
        int receiving = -1;  // the receive-shadows state last set on the current program
        for (const DrawItem& item : items) {
            const GpuMesh* g = Upload(*item.mesh);
            if (!g || !g->vao) continue;
            const SubMesh sm = item.mesh->GetSubMesh(item.subMesh);
            if (sm.indexCount == 0) continue;
            const Material& m = *item.material;
            const Program* p = ProgramFor(m);
            if (p != current) {
                glUseProgram(p->id);
                current = p;
                glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
                if (p->lightDir >= 0) {
                    // Without a light, a black light colour leaves just the ambient and ground
                    // terms; the direction is then a mere placeholder.
                    const Vec3 dir = light.present ? light.direction : Vec3(0, -1, 0);
                    const Vec3 col = light.present ? Vec3(light.color.r, light.color.g, light.color.b) : Vec3(0);
                    glUniform3fv(p->lightDir, 1, glm::value_ptr(dir));
                    glUniform3fv(p->lightColor, 1, glm::value_ptr(col));
                    glUniform3f(p->ambient, light.ambient.r, light.ambient.g, light.ambient.b);
                    glUniform3f(p->ground, light.ground.r, light.ground.g, light.ground.b);
                }
                if (p->cameraPos >= 0) glUniform3fv(p->cameraPos, 1, glm::value_ptr(pass.position));
                if (p->shadowMap >= 0) glUniform1i(p->shadowMap, kShadowUnit);
                if (p->shadowViewProj >= 0) glUniformMatrix4fv(p->shadowViewProj, 1, GL_FALSE, glm::value_ptr(shadowViewProj));
                if (p->shadowNormalBias >= 0) glUniform1f(p->shadowNormalBias, shadowNormalBias);
                // The new program may hold a value from an earlier pass or frame, so the shadow
                // uniform must be sent again.
                receiving = -1;
            }
            if (p->shadow >= 0 && int(item.renderer->receiveShadows) != receiving) {
                receiving = int(item.renderer->receiveShadows);
                // Items that do not receive shadows get strength 0, so they need no separate
                // program.
                const Vec4 u = receiving ? shadowUniform : Vec4(0, 0, 0, 1);
                glUniform4fv(p->shadow, 1, glm::value_ptr(u));
            }
            glUniformMatrix4fv(p->model, 1, GL_FALSE, glm::value_ptr(item.model));
            if (p->normalMatrix >= 0) {
                // Normals need the inverse transpose to stay perpendicular under uneven scale:
                // with a scale of (2, 1, 1) their x is halved, not doubled.
                const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
                glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, glm::value_ptr(nm));
            }
            // Units are handed out in property order from 0. A shader may have at most seven
            // texture properties, or it would reach the shadow map's unit.
            int unit = 0;
            for (const auto& prop : p->props) {
                if (prop.location < 0) continue;
                switch (prop.property->type) {
                case ShaderPropertyType::Color: {
                    const Color c = m.GetColor(prop.property->name);
                    glUniform4f(prop.location, c.r, c.g, c.b, c.a);
                    break;
                }
                case ShaderPropertyType::Float:
                    glUniform1f(prop.location, m.GetFloat(prop.property->name));
                    break;
                case ShaderPropertyType::Vector:
                    glUniform4fv(prop.location, 1, glm::value_ptr(m.GetVector(prop.property->name)));
                    break;
                case ShaderPropertyType::Texture: {
                    const auto tex = m.GetTexture(prop.property->name);
                    // Chosen before TextureId, because an upload binds to the active unit and
                    // would otherwise replace another property's texture.
                    glActiveTexture(GL_TEXTURE0 + unit);
                    glBindTexture(GL_TEXTURE_2D, TextureId(tex.get()));
                    glUniform1i(prop.location, unit);
                    ++unit;
                    break;
                }
                }
            }
            SetBlend(m, item.overlay);
            FrontFaceFor(item.model);
            glBindVertexArray(g->vao);
            glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(uintptr_t(sm.indexStart) * sizeof(uint32_t)));
            ++stats.drawCalls;
        }
        glBindVertexArray(0);
        // Leaves the normal winding for whatever is drawn next.
        SetMirroredFaces(false);
    }

    // Makes the shared index buffer cover at least `quads` quads. The indices depend only on a
    // quad's place in the list, so they are rebuilt on growth and not every frame.
    void EnsureUiIndices(size_t quads) {
        if (quads <= uiQuadCapacity) return;
        // Doubling makes rebuilds rare: 300 quads give a capacity of 512, enough for any smaller
        // frame later.
        size_t cap = std::max<size_t>(256, uiQuadCapacity);
        while (cap < quads) cap *= 2;
        std::vector<uint32_t> idx(cap * 6);
        for (size_t q = 0; q < cap; ++q) {
            const uint32_t b = uint32_t(q * 4);
            // Two triangles sharing the diagonal from corner 0 to corner 2. Quad 1 has b = 4 and
            // gets 4, 5, 6 and 4, 6, 7.
            const uint32_t pattern[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::memcpy(&idx[q * 6], pattern, sizeof pattern);
        }
        // The index buffer binding is part of the vertex array, so this one has to be bound first.
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        uiQuadCapacity = cap;
    }

    // Draws the quads in list order, with no depth test, so later ones cover earlier ones. All
    // vertices go up in one buffer, and neighbouring quads with equal state share a draw call.
    void DrawUi(const std::vector<DrawList::Entry>& ui, Vec2 target, RenderStats& stats) {
        if (ui.empty()) return;
        uiVertices.clear();
        uiVertices.reserve(ui.size() * 4);
        for (const auto& e : ui) {
            const DrawQuad& q = e.quad;
            const Vec2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
            for (int k = 0; k < 4; ++k) {
                UiVertex v;
                v.position[0] = q.corners[k].x;
                v.position[1] = q.corners[k].y;
                v.position[2] = q.space == DrawSpace::Screen ? 0.f : q.corners[k].z;
                v.uv[0] = uvs[k].x;
                v.uv[1] = uvs[k].y;
                v.color[0] = ToByte(q.color.r);
                v.color[1] = ToByte(q.color.g);
                v.color[2] = ToByte(q.color.b);
                v.color[3] = ToByte(q.color.a);
                uiVertices.push_back(v);
            }
        }
        EnsureUiIndices(ui.size());
        // Textures first: an upload binds its texture, which must not happen mid-batch.
        for (const auto& e : ui) TextureId(e.quad.texture.get());

        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiVertices.size() * sizeof(UiVertex)), uiVertices.data(), GL_STREAM_DRAW);
        glUseProgram(uiProgram);
        current = nullptr;
        glUniform1i(uiTexture, 0);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Maps target pixels to clip space with the origin at the bottom-left: on a 540 x 960
        // target, (270, 480) lands at the centre.
        const Mat4 screenProj = glm::ortho(0.f, target.x, 0.f, target.y, -1.f, 1.f);

        size_t i = 0;
        while (i < ui.size()) {
            const DrawQuad& first = ui[i].quad;
            // Null is resolved to the main camera here, so a quad with no camera and one that
            // names the main camera can share a batch.
            const Camera* cam = first.space == DrawSpace::World ? (first.camera ? first.camera : Camera::Main()) : nullptr;
            size_t j = i + 1;
            while (j < ui.size()) {
                const DrawQuad& q = ui[j].quad;
                const Camera* qc = q.space == DrawSpace::World ? (q.camera ? q.camera : Camera::Main()) : nullptr;
                // A batch ends at the first quad that differs. Equal quads further on are not
                // pulled forward, as that would change what covers what: textures A, A, B, A take
                // three calls.
                if (q.space != first.space || qc != cam || q.texture != first.texture || q.clip != first.clip ||
                    (q.clip && q.clipRect != first.clipRect))
                    break;
                ++j;
            }
            // World quads without any camera are skipped; screen quads need none.
            if (first.space == DrawSpace::Screen || cam) {
                Mat4 vp = screenProj;
                if (cam) {
                    vp = cam->viewProjection();
                    // World quads fill just their camera's part of the target, and the next screen
                    // batch goes back to the full viewport.
                    glViewport(GLint(target.x * cam->rect.x), GLint(target.y * cam->rect.y), GLsizei(target.x * cam->rect.z),
                               GLsizei(target.y * cam->rect.w));
                } else {
                    glViewport(0, 0, GLsizei(target.x), GLsizei(target.y));
                }
                glUniformMatrix4fv(uiViewProj, 1, GL_FALSE, glm::value_ptr(vp));
                if (first.clip) {
                    glEnable(GL_SCISSOR_TEST);
                    // A negative size is an error in GL and would leave the old scissor in force;
                    // 0 clips everything.
                    glScissor(GLint(first.clipRect.x), GLint(first.clipRect.y), GLsizei(std::max(first.clipRect.z, 0.f)),
                              GLsizei(std::max(first.clipRect.w, 0.f)));
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
                glBindTexture(GL_TEXTURE_2D, TextureId(first.texture.get()));
                // The offset is in bytes: a batch starting at quad 10 begins at 10 * 6 * 4 = 240.
                // The indices are absolute, so the vertex buffer needs no offset.
                glDrawElements(GL_TRIANGLES, GLsizei((j - i) * 6), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(uintptr_t(i) * 6 * sizeof(uint32_t)));
                ++stats.drawCalls;
            }
            i = j;
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }
};

// False only for an offscreen renderer set to draw on request while no picture is waiting; the
// work of gathering a frame can then be skipped.
bool GlRenderer::GathersFrames() const {
    return !(impl_->options.offscreen && impl_->options.drawOnlyRequestedFrames) || PictureRequested();
}

GlRenderer::GlRenderer(Platform& platform, GlRendererOptions options) : Renderer(platform), impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    // Leaves ok() false, so Draw and ReadPixels return before making any GL call.
    if (platform.IsHeadless()) {
        Log::Error("GlRenderer: a headless platform has no GL context; use NullRenderer");
        return;
    }
    if (const GLubyte* name = glGetString(GL_RENDERER)) impl_->deviceName = reinterpret_cast<const char*>(name);
    impl_->ok = impl_->Build();
}

GlRenderer::~GlRenderer() {
    // After a failed Build there may still be programs to free. With neither, as on a headless
    // platform, GL must not be called.
    if (impl_->ok || !impl_->programs.empty()) impl_->Release();
}

bool GlRenderer::ok() const { return impl_->ok; }

const std::string& GlRenderer::deviceName() const { return impl_->deviceName; }
const RenderQuality& GlRenderer::quality() const { return impl_->options.quality; }
void GlRenderer::SetQuality(const RenderQuality& quality) { impl_->options.quality = quality; }
int GlRenderer::drawnSamples() const { return impl_->drawnSamples; }

// An offscreen renderer uses its own size if both sides are positive, otherwise the platform's
// screen size.
Vec2 GlRenderer::TargetSize() const {
    if (impl_->options.offscreen && impl_->options.size.x > 0 && impl_->options.size.y > 0) return impl_->options.size;
    return platform_.ScreenSize();
}

// Draws one frame into the window or the offscreen framebuffer. It does nothing if setup failed or
// the target has no area, as with a minimised window.
void GlRenderer::Draw(const FrameData& frame, RenderStats& stats) {
    Impl& d = *impl_;
    if (!d.ok) return;
    const int w = int(frame.targetSize.x), h = int(frame.targetSize.y);
    if (w <= 0 || h <= 0) return;
    GLuint dest = 0;
    if (d.options.offscreen) {
        if (!d.EnsureTarget(w, h)) return;
        dest = d.fbo;
    }
    d.current = nullptr;
    // Sets GL and the cached flag together, since SetMirroredFaces skips its call when the flag
    // already matches.
    glFrontFace(GL_CW);  // see FrontFaceFor
    d.mirroredFaces = false;
    glCullFace(GL_BACK);
    d.DrawShadowMap(frame, stats);
    // Bound once for all passes. Unit 0 is made active again so that later texture binds do not
    // replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, d.shadowActive ? d.shadowTex : d.noShadowTex);
    glActiveTexture(GL_TEXTURE0);

    // Settings below 1 count as 1, and large ones are cut to what the driver offers: 8 wanted with
    // a limit of 4 gives 4.
    const int samples = std::min(std::max(d.options.quality.msaaSamples, 1), std::max(d.maxSamples, 1));
    const bool multisampled = samples > 1 && d.EnsureTarget(d.msaa, w, h, samples, true);
    d.drawnSamples = multisampled ? samples : 1;
    // Bound only now because the shadow pass and the target setup above leave other framebuffers
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? d.msaa.fbo : dest);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glDepthMask(GL_TRUE);
    // Clears the whole target to black, so parts that no camera covers do not show old contents.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (int i = 0; i < frame.passCount; ++i) {
        const CameraPass& pass = frame.passes[i];
        const Vec4& v = pass.viewport;
        glViewport(GLint(v.x), GLint(v.y), GLsizei(v.z), GLsizei(v.w));
        const CameraClearFlags flags = pass.camera->clearFlags;
        if (flags != CameraClearFlags::Nothing) {
            // glClear ignores the viewport, so the scissor is what keeps one camera from wiping
            // another's part of the screen.
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(v.x), GLint(v.y), GLsizei(v.z), GLsizei(v.w));
            // A closed depth mask would also block the depth clear.
            glDepthMask(GL_TRUE);
            GLbitfield bits = GL_DEPTH_BUFFER_BIT;
            if (flags == CameraClearFlags::SolidColor) {
                const Color& c = pass.camera->backgroundColor;
                glClearColor(c.r, c.g, c.b, c.a);
                bits |= GL_COLOR_BUFFER_BIT;
            }
            glClear(bits);
            glDisable(GL_SCISSOR_TEST);
        }
        glEnable(GL_DEPTH_TEST);
        // The view matrix and camera position differ per pass, so the first item must send them
        // again even if its program is still bound.
        d.current = nullptr;
        d.DrawItems(pass.opaque, pass, frame.light, stats);
        // Blended items come after the opaque ones, so they mix with finished colours and are
        // hidden by nearer opaque surfaces.
        d.DrawItems(pass.blended, pass, frame.light, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthFunc(GL_LESS);
    }
    if (frame.ui) d.DrawUi(*frame.ui, frame.targetSize, stats);
    // After the UI, so that it is drawn with multisampling too and ends up in the resolved
    // picture.
    if (multisampled) d.Resolve(dest, w, h);
    // Resolving leaves other framebuffers bound; code that runs after this finds the destination
    // bound, with the full viewport and plain state.
    glBindFramebuffer(GL_FRAMEBUFFER, dest);
    glViewport(0, 0, w, h);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Sweeping every 120th drawn frame spreads the cost of walking both maps. It runs after
    // drawing, when no pointers to entries are in use.
    if (++d.frames % 120 == 0) d.Sweep();
}

// Copies the target's pixels into `out` as RGBA and returns whether GL accepted the read. With
// multisampling this is the resolved picture. On a GL error `out` has already been resized and its
// old contents are gone.
bool GlRenderer::ReadPixels(Image& out) {
    Impl& d = *impl_;
    if (!d.ok) return false;
    const Vec2 size = TargetSize();
    const int w = int(size.x), h = int(size.y);
    if (w <= 0 || h <= 0) return false;
    if (d.options.offscreen) {
        if (!d.fbo || d.fboW != w || d.fboH != h) return false;  // nothing drawn at this size yet
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.fbo);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // only this read's errors count
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * h * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL starts at the bottom-left, so the first row in `out` is the bottom row of the picture.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace tl
