#pragma once
// One saved value: knows its id and default, reads the store once (on first use) and serves the
// value from memory after that, writes through on every change and then tells its callback.
#include <functional>
#include <string>
#include <utility>

namespace tl {

// Every live value, so tests can empty all caches at once.
class PersistentDataBase {
public:
    PersistentDataBase(const PersistentDataBase&) = delete;
    PersistentDataBase& operator=(const PersistentDataBase&) = delete;

    // Test-only. The game's values are static objects that live for the whole process and read
    // the store once; a test that installs a fresh store must also forget what they cached from
    // the previous one, or they would keep serving it. The game never calls this.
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
    PersistentData(std::string id, T defaultValue, Callback onValueChanged = nullptr)
        : onValueChanged(std::move(onValueChanged)), defaultValue(std::move(defaultValue)), dataId(std::move(id)) {}

    // The cached value, read from the store on first use.
    virtual const T& value() {
        if (!hasValue) {
            _value = GetValue();
            hasValue = true;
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
};

}  // namespace tl
