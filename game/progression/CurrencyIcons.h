#pragma once
// The data asset that turns a currency into the inline sprite tag of a text label, and small
// colour-tag helpers. Loaded from content/CurrencyIcons.json.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/framework/Singleton.h"
#include "game/progression/CurrencyType.h"

namespace tl {

struct CurrencyIcon {
    CurrencyType currencyType = CurrencyType::Coins;
    int32_t spriteIdx = 0;  // index into the labels' sprite sheet
    std::string sprite;     // the sprite's name; not read by code
};

class CurrencyIcons : public SingletonAssetCustom<CurrencyIcons> {
public:
    void Init() override {}
    void OnValueChanged() override {}

    // "<sprite=N>" with the sprite index of the first icon of that currency. With none, logs
    // "No sprite setup for currency: " + the currency's name and uses index 0.
    static std::string CurrencyTypeToIconString(CurrencyType currencyType);
    // "#RRGGBB", each channel clamped to 0..1, scaled to 0..255 and rounded; alpha ignored.
    static std::string ColorToColorCode(const Color& c);
    static std::string AddColor(const std::string& colorCode, const std::string& s);
    static std::string AddColor(const Color& c, const std::string& s);

    std::vector<CurrencyIcon> currencyIcons;
    std::string energyIcon;  // not read by the game
    std::string spriteFile;  // the sprite sheet of the labels; not read by code
};

class ContentNode;
// Reads and checks content/CurrencyIcons.json; problems go to the node's list.
void ReadCurrencyIcons(const ContentNode& j, CurrencyIcons& icons);
void from_json(const nlohmann::json& j, CurrencyIcons& icons);

}  // namespace tl
