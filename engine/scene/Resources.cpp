/*
 * Keeps the process-wide template table, the content folder and the asset cache, each a
 * function-local static made on first use. Instantiating looks up a builder and runs it inside an
 * awake batch, then places the new root. Data assets take another path: Load in the header calls
 * ReadJson here and caches what it converts.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "engine/core/JsonParse.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace tl {

namespace {
std::map<std::string, Resources::TemplateBuilder>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder> templates;
    return templates;
}
std::string& ContentDirRef() {
#ifdef TILELOOP_CONTENT_DIR
    static std::string dir = TILELOOP_CONTENT_DIR;
#else
    static std::string dir = "content";
#endif
    return dir;
}
}  // namespace

// Registering a path again replaces its builder.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) { Templates()[path] = std::move(builder); }
bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) > 0; }
void Resources::CheckTemplates(const std::vector<TemplateRef>& names, ContentProblems& problems) {
    for (const TemplateRef& ref : names)
        if (!HasTemplate(ref.name)) problems.Add(ref.where + ": no template named \"" + Excerpt(ref.name) + "\"");
}
void Resources::ClearTemplates() { Templates().clear(); }

namespace {
struct Pose { Vec3 position; Quat rotation; };

// A given scene wins, then the parent's, then the active one. The batch stays open until the root
// is parented and posed, so creation hooks see the finished tree in place. A builder may register
// further templates, as std::map inserts keep the iterator valid, but it must not clear or replace
// its own entry while running.
GameObject* Copy(const std::string& path, SceneNode* parent, Scene* scene, const Pose* pose) {
    auto it = Templates().find(path);
    if (it == Templates().end()) return nullptr;
    auto& rt = SceneRuntime::Get();
    if (!scene) scene = parent ? parent->gameObject()->scene() : rt.active;
    rt.BeginAwakeBatch();
    GameObject* root = it->second(*scene);
    if (root && parent) root->node().SetParent(parent, false);
    // The world pose is set after parenting because SetParent with false keeps the local pose.
    // Under an unrotated, unscaled parent at x = 5, a root first put at x = 7 would end up at 12.
    if (root && pose) root->node().SetPositionAndRotation(pose->position, pose->rotation);
    rt.EndAwakeBatch();
    return root;
}
}  // namespace

GameObject* Resources::Instantiate(const std::string& path, SceneNode* parent, Scene* scene) {
    return Copy(path, parent, scene, nullptr);
}

GameObject* Resources::Instantiate(const std::string& path, const Vec3& position, const Quat& rotation,
                                   SceneNode* parent) {
    const Pose pose{position, rotation};
    return Copy(path, parent, nullptr, &pose);
}

void Resources::SetContentDir(std::string dir) {
    ContentDirRef() = std::move(dir);
    // Cache keys hold no folder, so assets from the old one would otherwise still be returned.
    // Callers holding a shared_ptr keep their copy.
    ClearAssets();
}
const std::string& Resources::ContentDir() { return ContentDirRef(); }
std::string Resources::ContentPath(const std::string& relativePath) { return ContentDir() + "/" + relativePath; }

bool Resources::ReadJson(const std::string& relativePath, nlohmann::json& out, std::string* error) {
    const std::string path = ContentDir() + "/" + relativePath;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": file not found";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string reason;
    if (!ParseJsonBounded(bytes.str(), out, &reason)) {
        if (error) *error = path + ": " + reason;
        return false;
    }
    return true;
}

std::vector<std::string> Resources::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (auto& entry : std::filesystem::directory_iterator(ContentDir() + "/" + folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string& Resources::LastError() {
    static std::string last;
    return last;
}

// The type in the key makes Load's cast back from void valid: two types loaded under one name get
// separate entries.
std::unordered_map<Resources::Key, std::shared_ptr<void>, Resources::KeyHash>& Resources::Cache() {
    static std::unordered_map<Key, std::shared_ptr<void>, KeyHash> cache;
    return cache;
}

void Resources::ReportError(const std::string& msg) { Log::Error(msg); }

}  // namespace tl
