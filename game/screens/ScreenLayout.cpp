#include "game/screens/ScreenLayout.h"

#include <array>
#include <nlohmann/json.hpp>
#include "engine/core/Log.h"

namespace tl {

using nlohmann::json;

namespace {

// In IconShape order.
constexpr std::array<const char*, static_cast<size_t>(IconShape::Count)> kIconNames{
    "Circle", "Ring",  "Star",  "Heart", "Coin",       "Gem",       "Check", "Cross", "Plus", "Minus",
    "Play",   "Pause", "Lock",  "ArrowRight", "ArrowLeft", "Gear", "Bolt",  "Die",   "Shield"};

void ReadColor(const json& j, const char* key, Color& out) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    Color c;
    if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), c)) out = c;
    else Log::Warning(std::string("Screen layout: bad colour in '") + key + "': " + v.dump());
}

void ReadIcon(const json& j, IconShape& out) {
    if (!j.contains("icon")) return;
    const std::string name = j["icon"].is_string() ? j["icon"].get<std::string>() : std::string();
    const IconShape icon = IconByName(name);
    if (icon == IconShape::Count) Log::Warning("Screen layout: unknown icon '" + name + "'");
    else out = icon;
}

template <typename T> void Read(const json& j, const char* key, T& out) {
    if (!j.contains(key)) return;
    try {
        out = j[key].get<T>();
    } catch (const json::exception&) {
        Log::Warning(std::string("Screen layout: bad value in '") + key + "': " + j[key].dump());
    }
}

bool ReadItem(const json& j, ScreenItem& item) {
    if (!j.is_object()) return false;
    if (j.contains("button")) item.kind = ScreenItem::Kind::Button, Read(j, "button", item.id);
    else if (j.contains("toggle")) item.kind = ScreenItem::Kind::Toggle, Read(j, "toggle", item.id);
    else return false;
    Read(j, "text", item.text);
    ReadIcon(j, item.icon);
    ReadColor(j, "color", item.color);
    Read(j, "height", item.height);
    return true;
}

}  // namespace

IconShape IconByName(const std::string& name) {
    for (size_t i = 0; i < kIconNames.size(); ++i)
        if (name == kIconNames[i]) return static_cast<IconShape>(i);
    return IconShape::Count;
}

std::string ExpandIconNames(const std::string& text) {
    static const std::string kOpen = "<sprite=";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t tag = text.find(kOpen, at);
        const size_t end = tag == std::string::npos ? tag : text.find('>', tag);
        if (end == std::string::npos) break;
        const size_t nameAt = tag + kOpen.size();
        const IconShape icon = IconByName(text.substr(nameAt, end - nameAt));
        out += text.substr(at, nameAt - at);
        out += icon == IconShape::Count ? text.substr(nameAt, end - nameAt) : std::to_string(static_cast<int>(icon));
        at = end;
    }
    return out + text.substr(at);
}

void from_json(const json& j, ScreenLayout& out) {
    if (!j.is_object()) {
        Log::Error("Screen layout is not an object");
        return;
    }
    if (j.contains("anim")) {
        const json& a = j["anim"];
        Read(a, "controller", out.animController);
        Read(a, "open", out.animOpen);
        Read(a, "close", out.animClose);
    }
    if (j.contains("backdrop")) {
        if (j["backdrop"].is_string() && j["backdrop"].get<std::string>().empty()) out.hasBackdrop = false;
        else ReadColor(j, "backdrop", out.backdropColor);
    }
    if (j.contains("panel")) {
        const json& p = j["panel"];
        Read(p, "width", out.panelWidth);
        Read(p, "height", out.panelHeight);
        ReadColor(p, "color", out.panelColor);
        Read(p, "border", out.panelBorder);
        ReadColor(p, "borderColor", out.panelBorderColor);
        Read(p, "radius", out.panelRadius);
    }
    if (j.contains("title") && j["title"].is_string()) Read(j, "title", out.title);
    else if (j.contains("title")) {
        const json& t = j["title"];
        Read(t, "text", out.title);
        Read(t, "size", out.titleSize);
        ReadColor(t, "color", out.titleColor);
        ReadColor(t, "ribbon", out.ribbonColor);
    }
    if (j.contains("body") && j["body"].is_string()) Read(j, "body", out.body);
    else if (j.contains("body")) {
        const json& b = j["body"];
        Read(b, "text", out.body);
        Read(b, "size", out.bodySize);
        Read(b, "height", out.bodyHeight);
        ReadColor(b, "color", out.bodyColor);
    }
    Read(j, "close", out.closeAction);
    if (j.contains("items") && j["items"].is_array()) {
        for (const json& i : j["items"]) {
            ScreenItem item;
            if (ReadItem(i, item)) out.items.push_back(std::move(item));
            else Log::Error("Screen layout: an item is neither a button nor a toggle: " + i.dump());
        }
    }
}

}  // namespace tl
