#include "game/progression/CurrencyIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace tl {

std::string CurrencyIcons::CurrencyTypeToIconString(CurrencyType currencyType) {
    int spriteIdx = 0;
    bool found = false;
    if (const CurrencyIcons* icons = Instance()) {
        for (const CurrencyIcon& icon : icons->currencyIcons) {
            if (icon.currencyType == currencyType) {
                spriteIdx = icon.spriteIdx;
                found = true;
                break;
            }
        }
    }
    if (!found) Log::Error("No sprite setup for currency: " + CurrencyTypeName(currencyType));
    return "<sprite=" + std::to_string(spriteIdx) + ">";
}

std::string CurrencyIcons::ColorToColorCode(const Color& c) {
    auto channel = [](float v) {
        if (!(v > 0.f)) return 0L;  // also NaN
        return std::lround(std::min(v, 1.f) * 255.f);
    };
    char code[8];
    std::snprintf(code, sizeof code, "#%02lX%02lX%02lX", channel(c.r), channel(c.g), channel(c.b));
    return code;
}

std::string CurrencyIcons::AddColor(const std::string& colorCode, const std::string& s) {
    return "<color=" + colorCode + ">" + s + "</color>";
}

std::string CurrencyIcons::AddColor(const Color& c, const std::string& s) { return AddColor(ColorToColorCode(c), s); }

void from_json(const nlohmann::json& j, CurrencyIcon& icon) {
    icon.currencyType = static_cast<CurrencyType>(j.at("currencyType").get<int32_t>());
    icon.spriteIdx = j.at("spriteIdx").get<int32_t>();
    icon.sprite = j.value("sprite", std::string());
}

void from_json(const nlohmann::json& j, CurrencyIcons& icons) {
    icons.currencyIcons = j.at("currencyIcons").get<std::vector<CurrencyIcon>>();
    icons.energyIcon = j.value("energyIcon", std::string());
    icons.spriteFile = j.value("spriteFile", std::string());
}

}  // namespace tl
