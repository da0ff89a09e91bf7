#include "engine/core/EngineContext.h"

namespace tl {

namespace {
uint64_t g_generations = 0;
size_t g_slotTypes = 0;
}  // namespace

EngineContext::EngineContext() : generation_(++g_generations) {}

size_t EngineContext::NextSlotIndex() { return g_slotTypes++; }

EngineContext& EngineContext::Detached() {
    // Never destroyed: its slots may be reached from other statics while the process exits.
    static EngineContext* detached = new EngineContext;
    return *detached;
}

EngineContext* EngineContext::MakeCurrent(EngineContext* context) {
    EngineContext* previous = current_;
    current_ = context;
    return previous;
}

void EngineContext::Keep(size_t index, void* value, std::unique_ptr<SlotBase> holder) {
    if (slots_.size() <= index) slots_.resize(index + 1, nullptr);
    slots_[index] = value;
    order_.emplace_back(index, std::move(holder));
}

void EngineContext::Clear() {
    while (!order_.empty()) {
        auto [index, holder] = std::move(order_.back());
        order_.pop_back();
        holder.reset();  // its slot still reads as itself while it dies
        slots_[index] = nullptr;
    }
    slots_.clear();
}

}  // namespace tl
