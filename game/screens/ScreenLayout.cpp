/*
 * Fills a ScreenLayout from a JSON node, one section after another, and reports bad values to the
 * node instead of stopping at them. ReadScreenLayout does the walking and hands each entry of
 * "items" to ReadItem, while from_json runs the same reader through ReadOrThrow. Icon names in
 * items and in text tags both resolve through one table, whose positions must match the IconShape
 * values.
 */
#include "game/screens/ScreenLayout.h"

#include <array>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"

namespace tl {

namespace {

// In IconShape order.
constexpr std::array<const char*, static_cast<size_t>(IconShape::Count)> kIconNames{
    "Circle", "Ring",  "Star",  "Heart", "Coin",       "Gem",       "Check", "Cross", "Plus", "Minus",
    "Play",   "Pause", "Lock",  "ArrowRight", "ArrowLeft", "Gear", "Bolt",  "Die",   "Shield", "Map", "Speaker", "Note"};

// Sizes on the 1080 x 1920 reference canvas.
constexpr Limits<float> kTextSizes{1.f, 400.f};

// A missing icon is no error and leaves `out` alone. An unknown name is reported and also leaves
// `out` as it was, so Count never gets written here.
void ReadIcon(const ContentNode& j, IconShape& out) {
    std::string name;
    if (!j.Has("icon") || !j.Read("icon", name)) return;
    const IconShape icon = IconByName(name);
    if (icon == IconShape::Count) j.Fail("icon", "unknown icon \"" + Excerpt(name) + "\"");
    else out = icon;
}

// The key that is present picks the kind, and "button" is tested first, so an item with both keys
// becomes a button.
void ReadItem(const ContentNode& j, ScreenItem& item) {
    if (!j.IsObject()) return;
    if (j.Has("button")) {
        item.kind = ScreenItem::Kind::Button;
        j.Read("button", item.id);
    } else if (j.Has("toggle")) {
        item.kind = ScreenItem::Kind::Toggle;
        // The name is compared only after a successful read, so a value that could not be read is
        // not judged as a setting name too.
        if (j.Read("toggle", item.id) && item.id != "Sound" && item.id != "Music" && item.id != "Vibrate")
            j.Fail("toggle", "expected a setting \"Sound\", \"Music\" or \"Vibrate\", found \"" + Excerpt(item.id) + "\"");
    } else {
        j.Fail("an item is a \"button\" or a \"toggle\"");
        return;
    }
    j.Optional("text", item.text);
    ReadIcon(j, item.icon);
    j.OptionalColor("color", item.color);
    j.Optional("height", item.height, Limits{0.f, 1000.f});  // 0: the kind's default
}

// "title" and "body" are a plain text or an object.
bool PlainText(const ContentNode& j, const char* key, std::string& out) {
    // Has must come first, because at() throws on a missing key. False means absent or not a
    // string, and the caller then tells these two apart.
    if (!j.Has(key) || !j.value()->at(key).is_string()) return false;
    j.Read(key, out);
    return true;
}

}  // namespace

IconShape IconByName(const std::string& name) {
    for (size_t i = 0; i < kIconNames.size(); ++i)
        if (name == kIconNames[i]) return static_cast<IconShape>(i);
    return IconShape::Count;
}

// Copies the text tag by tag, swapping only the part between "<sprite=" and ">". For
// "<sprite=Coin> 100" the name starts at 8 and ends at 12, Coin is entry 4 of the table, and the
// result is "<sprite=4> 100".
std::string ExpandIconNames(const std::string& text) {
    static const std::string kOpen = "<sprite=";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t tag = text.find(kOpen, at);
        // Without another tag, or with one that is never closed, this is npos, and the rest of the
        // text is copied unchanged after the loop.
        const size_t end = tag == std::string::npos ? tag : text.find('>', tag);
        if (end == std::string::npos) break;
        const size_t nameAt = tag + kOpen.size();
        const IconShape icon = IconByName(text.substr(nameAt, end - nameAt));
        out += text.substr(at, nameAt - at);
        out += icon == IconShape::Count ? text.substr(nameAt, end - nameAt) : std::to_string(static_cast<int>(icon));
        // Resumes at the ">" itself, which is then copied with the text that follows it.
        at = end;
    }
    return out + text.substr(at);
}

void ReadScreenLayout(const ContentNode& j, ScreenLayout& out) {
    if (!j.IsObject()) return;
    if (const ContentNode a = j.Object("anim", true); a.exists()) {
        a.Optional("controller", out.animController);
        a.Optional("open", out.animOpen);
        a.Optional("close", out.animClose);
    }
    if (j.Has("backdrop")) {
        std::string text;
        // Only an empty string turns the backdrop off. Any other value, string or not, goes to
        // ReadColor.
        if (j.value()->at("backdrop").is_string() && j.Read("backdrop", text) && text.empty()) out.hasBackdrop = false;
        else j.ReadColor("backdrop", out.backdropColor);
    }
    if (const ContentNode p = j.Object("panel", true); p.exists()) {
        p.Optional("width", out.panelWidth, Limits{100.f, 1080.f});
        p.Optional("height", out.panelHeight, Limits{0.f, 1920.f});  // 0: as tall as its contents
        p.OptionalColor("color", out.panelColor);
        p.Optional("border", out.panelBorder, Limits{0, 100});
        p.OptionalColor("borderColor", out.panelBorderColor);
        p.Optional("radius", out.panelRadius, Limits{0, 500});
    }
    // A plain string sets the text alone and keeps the size and colours already in `out`; the
    // second Has keeps an absent title from being read as an object.
    if (!PlainText(j, "title", out.title) && j.Has("title")) {
        const ContentNode t = j.Object("title");
        t.Optional("text", out.title);
        t.Optional("size", out.titleSize, kTextSizes);
        t.OptionalColor("color", out.titleColor);
        t.OptionalColor("ribbon", out.ribbonColor);
    }
    if (!PlainText(j, "body", out.body) && j.Has("body")) {
        const ContentNode b = j.Object("body");
        b.Optional("text", out.body);
        b.Optional("size", out.bodySize, kTextSizes);
        b.Optional("height", out.bodyHeight, Limits{0.f, 1920.f});
        b.OptionalColor("color", out.bodyColor);
    }
    j.Optional("close", out.closeAction);
    // Drops items from an earlier read, so filling the same layout twice does not double its rows.
    out.items.clear();
    for (const ContentNode& i : j.List("items", Limits<size_t>{0, 32}, true)) {
        ScreenItem item;
        ReadItem(i, item);
        out.items.push_back(std::move(item));
    }
}

void from_json(const nlohmann::json& j, ScreenLayout& out) { ReadOrThrow(j, out, ReadScreenLayout); }

}  // namespace tl
