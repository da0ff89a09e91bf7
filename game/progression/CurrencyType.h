#pragma once
#include <cstdint>
#include <string>

namespace tl {

enum class CurrencyType : int32_t { Coins = 0, Gems = 1 };

// "Coins", "Gems"; any other value as its number.
std::string CurrencyTypeName(CurrencyType type);

}  // namespace tl
