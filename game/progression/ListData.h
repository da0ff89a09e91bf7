#pragma once
// A saved list, stored as the compact JSON text {"list":[...]} (JsonText.h gives the element
// forms). Each read of the store parses a fresh list, so the default list is never handed out.
// Text that does not parse reads as the default, with a warning, and is left in the store until
// the next write replaces it.
#include <string>
#include <vector>

#include "game/progression/PersistentData.h"
#include "game/progression/PlayerDataUtil.h"

namespace tl {

template <typename T>
class ListData : public PersistentData<std::vector<T>> {
public:
    struct DataList {
        std::vector<T> list;
        static constexpr auto JsonFields() { return std::tuple{json::Field{"list", &DataList::list}}; }
    };

    using PersistentData<std::vector<T>>::PersistentData;

protected:
    std::vector<T> GetValue() override {
        return PlayerDataUtil::GetObject(this->dataId, DataList{this->defaultValue}).list;
    }
    void SetValue(const std::vector<T>& v) override { PlayerDataUtil::SetObject(this->dataId, DataList{v}); }
};

class IntListData : public ListData<int> {
public:
    using ListData::ListData;
};

class StringListData : public ListData<std::string> {
public:
    using ListData::ListData;
};

}  // namespace tl
