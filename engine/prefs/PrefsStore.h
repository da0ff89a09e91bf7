#pragma once
// The preferences store: a flat key-value store of 32-bit integers, floats and strings that
// survives restarts.
//
// Each key holds one value of one type; writing a key with another type replaces it. Reading a
// key with another type than it was written with converts:
//   - as int:    a float is truncated toward zero and clamped to the 32-bit range (NaN: default);
//                text that is wholly a number ("-12", "56.0", "1e12") is read as that number,
//                any other text gives the default.
//   - as float:  an int becomes the nearest float; text that is wholly a number ("2.5", "1e3")
//                is parsed, any other text gives the default.
//   - as string: an int gives its decimal digits, a float the shortest text that reads back.
// A float NaN can't be stored: it is kept as "no value" and reads give the default.
#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    // A write never waits. True once the value is committed, or held in memory to be written in
    // order as soon as the file is free (another program holds it; SaveDelayed). False when it
    // could not be saved: the log says why (a read-only file once, at open), and the value is
    // held and tried again with the next ones. Reads see the value either way.
    virtual bool SetInt(std::string_view key, int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes what a busy file held back, without waiting; true when nothing is left held. Cheap
    // when nothing is held: the game calls it every frame.
    virtual bool SaveDelayed() { return true; }
    // Writes what was held back (it may wait a little) and tidies up storage; called at exit.
    virtual void Flush() = 0;
};

}  // namespace tl
