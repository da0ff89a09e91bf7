/*
 * Turns a currency into an inline sprite tag for label text, wraps text in colour tags, and fills
 * the icon table those lookups use. Content JSON arrives through from_json, which hands
 * ReadCurrencyIcons to ReadOrThrow. Lookups go through the singleton instance, so they depend on
 * the asset being loaded first.
 */
#include "game/progression/CurrencyIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"

namespace tl {

std::string CurrencyIcons::CurrencyTypeToIconString(CurrencyType currencyType) {
    // Index 0 stands in both when there is no instance and when the list lacks the currency, so
    // the label still gets a well-formed tag.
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
        // Written as a negated test because a comparison with NaN is false. 0.5 gives 127.5, which
        // rounds to 128 and prints as 80.
        if (!(v > 0.f)) return 0L;  // also NaN
        return std::lround(std::min(v, 1.f) * 255.f);
    };
    // Exactly '#', six hex digits and the terminator; the clamp to 0..255 keeps each channel at
    // two digits.
    char code[8];
    std::snprintf(code, sizeof code, "#%02lX%02lX%02lX", channel(c.r), channel(c.g), channel(c.b));
    return code;
}

std::string CurrencyIcons::AddColor(const std::string& colorCode, const std::string& s) {
    return "<color=" + colorCode + ">" + s + "</color>";
}

std::string CurrencyIcons::AddColor(const Color& c, const std::string& s) { return AddColor(ColorToColorCode(c), s); }

void ReadCurrencyIcons(const ContentNode& j, CurrencyIcons& icons) {
    // Reading into an asset that is already filled replaces its icons instead of appending to
    // them.
    icons.currencyIcons.clear();
    if (!j.IsObject()) return;
    for (const ContentNode& e : j.List("currencyIcons", Limits<size_t>{0, 64})) {
        CurrencyIcon icon;
        if (!e.IsObject()) continue;
        int type = 0;
        if (e.Read("currencyType", type, Limits{0, static_cast<int>(CurrencyType::Gems)}))  // a CurrencyType
            icon.currencyType = static_cast<CurrencyType>(type);
        e.Read("spriteIdx", icon.spriteIdx, Limits{0, 255});  // index into the labels' sprite sheet
        e.Optional("sprite", icon.sprite);
        icons.currencyIcons.push_back(std::move(icon));
    }
    j.Optional("energyIcon", icons.energyIcon);
    j.Optional("spriteFile", icons.spriteFile);
}

void from_json(const nlohmann::json& j, CurrencyIcons& icons) { ReadOrThrow(j, icons, ReadCurrencyIcons); }

}  // namespace tl
