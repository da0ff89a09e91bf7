#include "engine/ui/UiModule.h"

#include <cmath>
#include <tuple>
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiLayout.h"

namespace tl {

UiModule::UiModule() { Input::Module(); }  // added here, not mid-frame
UiModule::~UiModule() = default;

UiModule* UiModule::Find() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetModule<UiModule>() : nullptr;
}

UiModule* UiModule::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (auto* m = engine->GetModule<UiModule>()) return m;
    return engine->AddModule<UiModule>();
}

// One pass over a canvas tree, in hierarchy order (the draw order).
struct UiModule::Walk {
    UiModule& module;
    std::vector<DrawList::Entry>* quads;
    std::vector<HitTarget>* hits;
    int sequence = 0;
    std::vector<UiQuad> local;

    struct State {
        UiFrame frame;
        float alpha = 1;
        bool blocks = true;
        int layer = 0, order = 0;
        const Canvas* root = nullptr;
        float rootScale = 1;      // the root canvas's scale factor, worked out once per walk
        bool world = false;       // the root canvas is in world space
        Mat4 toWorld{1.f};        // a world-space root's node to world, read once per walk
        const Camera* camera = nullptr;  // a world-space root's camera, looked up once per walk
        const Canvas* nearest = nullptr;
        const Button* button = nullptr;  // the nearest button at or above, whose target may be here
        bool clipped = false;     // under a RectMask: drawn and hit only inside `clip`
        Vec4 clip{0, 0, 0, 0};    // screen pixels x, y, width, height
    };

    // Narrows the state's clip to the object's rect on screen (its bounding box).
    void Mask(State& s) const {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vec2 c : s.frame.rect.Corners()) {
            const Vec2 p = Vec2(ToScreen(s, Apply(s.frame.toCanvas, c)));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        if (s.clipped) {
            lo = glm::max(lo, Vec2(s.clip.x, s.clip.y));
            hi = glm::min(hi, Vec2(s.clip.x + s.clip.z, s.clip.y + s.clip.w));
        }
        s.clipped = true;
        s.clip = {lo.x, lo.y, std::max(hi.x - lo.x, 0.f), std::max(hi.y - lo.y, 0.f)};
    }

    Vec3 ToScreen(const State& s, Vec2 canvasPoint) const {
        return s.world ? s.root->CanvasToScreen(canvasPoint) : Vec3(canvasPoint * s.rootScale, 0);
    }

    void Visit(const GameObject& go, State s, bool isRoot) {
        if (go.IsDestroyRequested() || (!isRoot && !go.activeSelf())) return;
        if (!isRoot) {
            s.frame = ChildFrame(s.frame, go);
            if (const Canvas* c = go.GetComponent<Canvas>()) {
                if (!c->enabled()) return;  // a disabled canvas hides its subtree
                s.nearest = c;
                if (c->overrideSorting) {
                    s.layer = c->layerIndex();
                    s.order = c->sortingOrder;
                }
            }
        }
        // This runs for every UI object every frame: a first-of-a-kind lookup settles most
        // objects (no group, no graphic), the rest go straight over the components (by index:
        // a build may add one) instead of making a list of matches.
        const auto& components = go.components();
        const bool hasGroup = go.GetComponent<CanvasGroup>() != nullptr;
        for (size_t i = 0; hasGroup && i < components.size(); ++i) {
            const auto* g = dynamic_cast<const CanvasGroup*>(components[i].get());
            if (!g || !g->enabled()) continue;
            if (g->ignoreParentGroups) {
                s.alpha = g->alpha;
                s.blocks = g->blocksRaycasts;
            } else {
                s.alpha *= g->alpha;
                s.blocks = s.blocks && g->blocksRaycasts;
            }
        }
        if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->enabled()) Mask(s);
        if (const Button* own = go.GetComponent<Button>()) s.button = own;
        const Button* button = s.button && s.button->isActiveAndEnabled() ? s.button : nullptr;
        const bool hasGraphic = go.GetComponent<Graphic>() != nullptr;
        for (size_t i = 0; hasGraphic && i < components.size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(components[i].get());
            if (!g || !g->enabled()) continue;
            const int seq = sequence++;
            if (hits && g->raycastTarget && s.blocks) AddHit(s, go, seq);
            // A button tints its target graphic, which may sit on a child (a face over a hit area).
            if (quads && s.alpha > 0) Draw(s, *g, button && button->TargetGraphic() == g ? button : nullptr);
        }
        for (const SceneNode* child : go.node().children()) Visit(*child->gameObject(), s, false);
    }

    void AddHit(const State& s, const GameObject& go, int seq) {
        HitTarget h{};
        auto corners = s.frame.rect.Corners();
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 p = Apply(s.frame.toCanvas, corners[i]);
            const Vec3 sp = ToScreen(s, p);
            if (s.world && sp.z <= 0) return;  // behind the camera
            h.screenCorners[i] = Vec2(sp);
        }
        if (s.clipped) {
            // Only the part inside the mask takes presses (its bounding box, cut to the mask).
            Vec2 lo = h.screenCorners[0], hi = h.screenCorners[0];
            for (Vec2 c : h.screenCorners) {
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
            lo = glm::max(lo, Vec2(s.clip.x, s.clip.y));
            hi = glm::min(hi, Vec2(s.clip.x + s.clip.z, s.clip.y + s.clip.w));
            if (lo.x >= hi.x || lo.y >= hi.y) return;
            h.screenCorners = {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
        }
        h.layer = s.layer;
        h.order = s.order;
        h.sequence = seq;
        h.object = const_cast<GameObject*>(&go);
        hits->push_back(h);
    }

    void Draw(const State& s, Graphic& g, const Button* button) {
        const Affine2& m = s.frame.toCanvas;
        UiBuildContext ctx;
        ctx.atlas = &module.atlas_;
        ctx.pageTexture = [this](int page) { return module.PageTexture(page); };
        const auto* label = dynamic_cast<const TextLabel*>(&g);
        ctx.spriteSheet = label && label->spriteSheet ? label->spriteSheet.get()
                        : s.nearest && s.nearest->spriteSheet ? s.nearest->spriteSheet.get()
                        : SpriteSheet::Global().get();
        const float det = std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]);
        ctx.pixelScale = std::sqrt(det) * s.rootScale;
        local.clear();
        g.BuildQuads(s.frame.rect, ctx, local);
        const Color tint = button ? button->CurrentTint() : Color::White();
        const bool world = s.world;
        // Graphic to output, composed once for all its corners: out = x * X + y * Y + T (the
        // canvas map, then the root's world matrix or its scale). Text brings many quads a graphic.
        Vec3 toX, toY, toT;
        if (world) {
            const Vec3 r0(s.toWorld[0]), r1(s.toWorld[1]), r3(s.toWorld[3]);
            toX = r0 * m[0][0] + r1 * m[0][1];
            toY = r0 * m[1][0] + r1 * m[1][1];
            toT = r0 * m[2][0] + r1 * m[2][1] + r3;
        } else {
            toX = Vec3(m[0][0], m[0][1], 0) * s.rootScale;
            toY = Vec3(m[1][0], m[1][1], 0) * s.rootScale;
            toT = Vec3(m[2][0], m[2][1], 0) * s.rootScale;
        }
        const DrawSpace space = world ? DrawSpace::World : DrawSpace::Screen;
        for (UiQuad& q : local) {
            const auto out = [&](size_t i) { return toX * q.corners[i].x + toY * q.corners[i].y + toT; };
            const Color color(q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * tint.a * s.alpha);
            // Every field given: the entry is written once, not cleared first (thousands a frame).
            quads->push_back(DrawList::Entry{
                DrawQuad{{out(0), out(1), out(2), out(3)}, q.uvMin, q.uvMax, color,
                         std::move(q.texture),  // `local` is refilled by the next graphic
                         space, s.camera, s.clipped, s.clip},
                s.layer, s.order, 0});
        }
    }
};

void UiModule::Collect(std::vector<DrawList::Entry>* quads, std::vector<HitTarget>* hits) {
    Walk w{*this, quads, hits, 0, {}};
    // A snapshot: a graphic's build must not change the canvas list under us.
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        const SceneNode* parent = c->node().parent();
        if (parent && Canvas::Of(parent->gameObject())) continue;  // nested: drawn with its root
        if (!quads && !c->receivesInput) continue;
        Walk::State s;
        s.frame.rect = c->rootRect();
        s.layer = c->layerIndex();
        s.order = c->sortingOrder;
        s.root = s.nearest = c;
        s.rootScale = c->scaleFactor();
        s.world = c->IsWorldSpace();
        if (s.world) {
            s.toWorld = c->node().localToWorld();
            s.camera = c->camera();
        }
        w.Visit(*c->gameObject(), s, true);
    }
}

void UiModule::Fill(DrawList& out) {
    // Built straight into the draw list: thousands of quads a frame are worth no second copy.
    const size_t before = out.size();
    out.Append([this](std::vector<DrawList::Entry>& entries) { Collect(&entries, nullptr); });
    SyncAtlas();
    lastQuadCount_ = int(out.size() - before);
}

void UiModule::LateUpdate() {
    Engine* engine = Engine::Current();
    Renderer* r = engine ? engine->GetModule<Renderer>() : nullptr;
    // Quads only for a renderer that will use them: headless, nobody sees them.
    if (r && r->GathersFrames()) Fill(r->drawList());
}

std::shared_ptr<Texture> UiModule::PageTexture(int page) {
    if (page < 0) return nullptr;
    if (size_t(page) >= pageTextures_.size()) pageTextures_.resize(size_t(page) + 1);
    auto& tex = pageTextures_[size_t(page)];
    if (!tex) {
        const auto& pages = atlas_.pages();
        const int w = size_t(page) < pages.size() ? pages[size_t(page)].width : GlyphAtlas::kDefaultPageSize;
        const int h = size_t(page) < pages.size() ? pages[size_t(page)].height : GlyphAtlas::kDefaultPageSize;
        tex = std::make_shared<Texture>(w, h, TextureFormat::R8);
    }
    return tex;
}

// Atlas rows run top to bottom with v = 0 at the top; texture row 0 is v = 0 too, so the
// coverage bytes copy across unchanged.
void UiModule::SyncAtlas() {
    const auto& pages = atlas_.pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].dirty && i < pageTextures_.size() && pageTextures_[i]) continue;
        auto tex = PageTexture(int(i));
        if (tex->width() != pages[i].width || tex->height() != pages[i].height) tex->Resize(pages[i].width, pages[i].height);
        tex->pixels() = pages[i].pixels;
        tex->MarkDirty();
    }
    atlas_.ClearDirty();
}

const UiModule::HitTarget* UiModule::TopHit(const std::vector<HitTarget>& hits, Vec2 p) const {
    const HitTarget* best = nullptr;
    for (const HitTarget& h : hits) {
        if (!QuadContains(h.screenCorners, p)) continue;
        if (!best || std::tie(h.layer, h.order, h.sequence) > std::tie(best->layer, best->order, best->sequence)) best = &h;
    }
    return best;
}

Button* UiModule::ButtonOf(GameObject* go) {
    for (SceneNode* n = go ? &go->node() : nullptr; n; n = n->parent())
        for (Button* b : n->gameObject()->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

GameObject* UiModule::Raycast(Vec2 p) {
    std::vector<HitTarget> hits;
    Collect(nullptr, &hits);
    const HitTarget* h = TopHit(hits, p);
    return h ? h->object : nullptr;
}

Button* UiModule::ButtonAt(Vec2 p) { return ButtonOf(Raycast(p)); }

std::vector<Button*> UiModule::ButtonsAt(const std::vector<Vec2>& points) {
    std::vector<HitTarget> hits;
    Collect(nullptr, &hits);
    std::vector<Button*> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        const HitTarget* h = TopHit(hits, p);
        out.push_back(ButtonOf(h ? h->object : nullptr));
    }
    return out;
}

void UiModule::BeginFrame() {
    InputModule* input = Input::Find();
    if (!input) return;
    input->Sample();
    hits_.clear();
    Collect(nullptr, &hits_);
    const InputState& s = input->state();
    const Vec2 pos = s.mousePosition();
    if (s.GetMouseButtonDown(0)) {
        const HitTarget* h = TopHit(hits_, pos);
        Button* b = ButtonOf(h ? h->object : nullptr);
        pressed_.Reset(b);
        if (b && b->IsInteractable()) b->pressed_ = true;
    }
    if (s.GetMouseButtonUp(0)) {
        Button* p = pressed_.get();
        pressed_.Reset();
        if (p) {
            p->pressed_ = false;
            const HitTarget* h = TopHit(hits_, pos);
            if (ButtonOf(h ? h->object : nullptr) == p) p->Press();
        }
    }
}

void UiModule::CancelPress() {
    if (Button* p = pressed_.get()) p->pressed_ = false;
    pressed_.Reset();
}

bool UiModule::IsPointerOverUI() {
    UiModule* m = Find();
    InputModule* in = Input::Find();
    return m && in && m->TopHit(m->hits_, in->state().mousePosition()) != nullptr;
}

bool UiModule::IsPointerOverUI(int touchId) {
    UiModule* m = Find();
    InputModule* in = Input::Find();
    const Touch* t = in ? in->state().FindTouch(touchId) : nullptr;
    return m && t && m->TopHit(m->hits_, t->position) != nullptr;
}

}  // namespace tl
