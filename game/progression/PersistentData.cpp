/*
 * Keeps a list of live saved values, so that one call can empty all their caches.
 */
#include "game/progression/PersistentData.h"

#include <algorithm>
#include <vector>

namespace tl {
namespace {

// A function-local static is built on first use, so values that are static objects in other source
// files can register during startup in any order.
std::vector<PersistentDataBase*>& Registry() {
    static std::vector<PersistentDataBase*> all;
    return all;
}

}  // namespace

PersistentDataBase::PersistentDataBase() { Registry().push_back(this); }

PersistentDataBase::~PersistentDataBase() { std::erase(Registry(), this); }

void PersistentDataBase::ResetAllCachesForTests() {
    for (PersistentDataBase* d : Registry()) d->ForgetCache();
}

}  // namespace tl
