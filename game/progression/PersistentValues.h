/*
 * Connects PersistentData's two store hooks to the PlayerDataUtil call of the matching type.
 * Caching, write-through and the change callback stay in the base class, so each class here only
 * picks the stored form.
 */
#pragma once
// The plain kinds of saved value, each stored under "PlayerData:" + id.
#include <string>

#include "game/progression/PersistentData.h"
#include "game/progression/PlayerDataUtil.h"

namespace tl {

// Stored as an integer 1/0; any other stored integer reads false.
class BoolData : public PersistentData<bool> {
public:
    using PersistentData::PersistentData;

protected:
    // Passes defaultValue at the moment of reading, so a default changed before the first read
    // still counts.
    bool GetValue() override { return PlayerDataUtil::GetBool(dataId, defaultValue); }
    void SetValue(const bool& v) override { PlayerDataUtil::SetBool(dataId, v); }
};

class IntData : public PersistentData<int> {
public:
    using PersistentData::PersistentData;

protected:
    // Runs only when the cache is unfilled or belongs to another engine; other reads come from
    // memory.
    int GetValue() override { return PlayerDataUtil::GetInt(dataId, defaultValue); }
    void SetValue(const int& v) override { PlayerDataUtil::SetInt(dataId, v); }
};

class FloatData : public PersistentData<float> {
public:
    using PersistentData::PersistentData;

protected:
    float GetValue() override { return PlayerDataUtil::GetFloat(dataId, defaultValue); }
    // The base calls this before the change callback, so a callback that reads the store finds the
    // new value.
    void SetValue(const float& v) override { PlayerDataUtil::SetFloat(dataId, v); }
};

class StringData : public PersistentData<std::string> {
public:
    using PersistentData::PersistentData;

protected:
    std::string GetValue() override { return PlayerDataUtil::GetString(dataId, defaultValue); }
    void SetValue(const std::string& v) override { PlayerDataUtil::SetString(dataId, v); }
};

}  // namespace tl
