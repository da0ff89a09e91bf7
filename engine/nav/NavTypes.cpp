/*
 * Turns agent states into text and clamps numeric settings to their ranges, with a warning naming
 * owner and field.
 */
#include "engine/nav/NavTypes.h"

#include <cmath>
#include <sstream>
#include "engine/core/Log.h"

namespace tl {

const char* ToString(NavAgentState state) {
    switch (state) {
        case NavAgentState::Disabled: return "Disabled";
        case NavAgentState::OffMesh: return "OffMesh";
        case NavAgentState::OnMesh: return "OnMesh";
    }
    return "?";
}

namespace nav_detail {

// NaN becomes lo and, being unequal to everything, also warns. With 0.05..10, 0.01 gives 0.05. A
// null `warned` logs on each bad call.
float Limit(float v, float lo, float hi, const std::string& owner, const char* field, bool* warned) {
    const float out = std::isnan(v) ? lo : std::min(hi, std::max(lo, v));
    if (out != v && (!warned || !*warned)) {
        std::ostringstream msg;
        msg << owner << ": " << field << " " << v << " is outside " << lo << ".." << hi << ", using " << out;
        Log::Warning(msg.str());
        if (warned) *warned = true;
    }
    return out;
}

int Limit(int v, int lo, int hi, const std::string& owner, const char* field, bool* warned) {
    // Float holds integers exactly up to 16777216, so limits must stay within that.
    return static_cast<int>(Limit(static_cast<float>(v), static_cast<float>(lo), static_cast<float>(hi), owner, field, warned));
}

}  // namespace nav_detail
}  // namespace tl
