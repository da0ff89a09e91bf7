#pragma once
// Controller data written inline for the animation tests.
#include <memory>
#include <nlohmann/json.hpp>
#include "engine/anim/AnimationData.h"

namespace tl::test {

inline std::shared_ptr<AnimationControllerData> ControllerData(const char* json) {
    auto d = std::make_shared<AnimationControllerData>();
    from_json(nlohmann::json::parse(json), *d);
    return d;
}

}  // namespace tl::test
