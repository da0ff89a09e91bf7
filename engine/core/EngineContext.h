#pragma once
// Everything one engine keeps process-wide: the clocks, the registries of cameras, lights,
// renderers and canvases, the audio system, the preferences, the services, and whatever the
// game keeps alongside (its links and saved values). Code reaches it through Current(), so
// nothing needs a handle; the engine makes its own context current for its lifetime and
// destroys it last, so ending an engine resets all of it. Outside an engine a detached context
// stands in; it lives until the process ends.
//
// State lives in typed slots: Get<T>() makes a T on first use and returns the same one until
// the context is cleared. Slots die newest first, so a slot may still use older ones while it
// is being destroyed (a slot made during the teardown dies too).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tl {

class EngineContext {
public:
    EngineContext();
    ~EngineContext() { Clear(); }
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    template <class T> T& Get() {
        const size_t i = SlotIndex<T>();
        if (i < slots_.size() && slots_[i]) return *static_cast<T*>(slots_[i]);
        auto holder = std::make_unique<Holder<T>>();
        T* value = &holder->value;
        Keep(i, value, std::move(holder));
        return *value;
    }
    // Null when nothing has made that slot yet.
    template <class T> T* Find() const {
        const size_t i = SlotIndex<T>();
        return i < slots_.size() ? static_cast<T*>(slots_[i]) : nullptr;
    }
    // Destroys every slot, newest first.
    void Clear();

    // Distinct for every context the process ever makes (a cache stamped with it is stale once
    // its context is gone).
    uint64_t generation() const { return generation_; }

    static EngineContext& Current() { return current_ ? *current_ : Detached(); }
    // Makes `context` current (null: the detached one) and returns the one that was.
    static EngineContext* MakeCurrent(EngineContext* context);

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T> struct Holder final : SlotBase {
        T value{};
    };
    static size_t NextSlotIndex();
    template <class T> static size_t SlotIndex() {
        static const size_t index = NextSlotIndex();
        return index;
    }
    static EngineContext& Detached();
    void Keep(size_t index, void* value, std::unique_ptr<SlotBase> holder);

    std::vector<void*> slots_;  // by slot index, for the lookup
    std::vector<std::pair<size_t, std::unique_ptr<SlotBase>>> order_;  // as made, for the teardown
    uint64_t generation_;
    static inline EngineContext* current_ = nullptr;
};

// A context of its own, current for a scope; scopes nest. The engine keeps one; a test of a
// single module uses one instead of an engine.
class ScopedEngineContext {
public:
    ScopedEngineContext() : outer_(EngineContext::MakeCurrent(&context_)) {}
    ~ScopedEngineContext() {
        context_.Clear();
        EngineContext::MakeCurrent(outer_);
    }
    ScopedEngineContext(const ScopedEngineContext&) = delete;
    ScopedEngineContext& operator=(const ScopedEngineContext&) = delete;
    EngineContext& context() { return context_; }

private:
    EngineContext context_;
    EngineContext* outer_;
};

}  // namespace tl
