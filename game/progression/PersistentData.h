#pragma once
// One saved value: knows its id and default, reads the store once (on first use) and serves the
// value from memory after that, writes through on every change and then tells its callback.
// What it read belongs to the engine that was current then: under a new engine (whose store is
// its own) it reads again.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include "engine/core/EngineContext.h"

namespace tl {

// Every live value, so tests can empty all caches at once.
class PersistentDataBase {
public:
    PersistentDataBase(const PersistentDataBase&) = delete;
    PersistentDataBase& operator=(const PersistentDataBase&) = delete;

    // Test-only. The game's values are static objects that read the store once per engine; a
    // test that installs a fresh store under the same engine must also forget what they cached
    // from the previous one, or they would keep serving it. The game never calls this.
    static void ResetAllCachesForTests();

protected:
    PersistentDataBase();
    virtual ~PersistentDataBase();
    virtual void ForgetCache() = 0;
};

template <typename T>
class PersistentData : public PersistentDataBase {
public:
    using Callback = std::function<void(const T&)>;

    // Touches nothing in the store.
    PersistentData(std::string id, T fallback, Callback onChanged = nullptr)
        : onValueChanged(std::move(onChanged)), defaultValue(std::move(fallback)), dataId(std::move(id)) {}

    // The cached value, read from the store on first use.
    virtual const T& value() {
        const uint64_t context = EngineContext::Current().generation();
        if (!hasValue || cachedIn_ != context) {
            _value = GetValue();
            hasValue = true;
            cachedIn_ = context;
        }
        return _value;
    }
    // Stores v at once and then calls the callback, also when v equals the old value. It does
    // not mark the cache as filled: a value never read is read back from the store next time.
    virtual void value(const T& v) {
        _value = v;
        SetValue(_value);
        if (onValueChanged) onValueChanged(_value);
    }

    Callback onValueChanged;
    T defaultValue;
    std::string dataId;
    bool hasValue = false;

protected:
    virtual T GetValue() = 0;
    virtual void SetValue(const T& v) = 0;
    void ForgetCache() override { hasValue = false; }

    T _value{};
    uint64_t cachedIn_ = 0;  // the generation of the context that _value was read under
};

}  // namespace tl
