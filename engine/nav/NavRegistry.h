#pragma once
// What the current engine's navigation layer knows: the surfaces holding a mesh, the enabled
// agents and the global settings. Private to engine/nav; lives in the engine context.
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/EngineContext.h"
#include "engine/nav/NavTypes.h"

namespace tl {

class NavSurface;
class NavAgent;

struct NavRegistry {
    std::vector<NavSurface*> surfaces;
    std::vector<NavAgent*> agents;
    NavSettings settings;

    static NavRegistry& Get() { return EngineContext::Current().Get<NavRegistry>(); }
    template <typename T> static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <typename T> static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace tl

namespace tl::nav_detail {
// `v` within [lo, hi] (NaN gives lo); a change logs "<owner>: <field> <v> is outside lo..hi,
// using <out>" unless `*warned` is already set (then sets it).
float Limit(float v, float lo, float hi, const std::string& owner, const char* field, bool* warned = nullptr);
int Limit(int v, int lo, int hi, const std::string& owner, const char* field, bool* warned = nullptr);
}  // namespace tl::nav_detail
