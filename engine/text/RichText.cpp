/*
 * Parsing is one left-to-right pass that turns markup into a flat list of elements. Parse offers
 * each '<...>' candidate to ParseState::ApplyTag and decodes the rest as characters or line
 * breaks. Colour and bold tags emit nothing: they change the state that Styled copies into each
 * element made afterwards. Code that reads the elements therefore needs no knowledge of tags or
 * nesting.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <optional>

#include "engine/core/TextCompare.h"
#include "engine/text/Utf8.h"

namespace tl {

namespace {

// Longest tag we try to read; anything longer is text (keeps a stray '<' cheap).
constexpr size_t kMaxTagLength = 64;
constexpr char32_t kObjectReplacement = 0xFFFC;

// Accepts digits only, so a sign, a space or an empty value fails. Leading zeros pass: "007" gives
// 7.
std::optional<int> ParseIndex(std::string_view s) {
    if (s.empty() || s.size() > 9) return std::nullopt;  // nine digits always fit an int
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

struct ParseState {
    std::vector<Color> colors;
    int boldDepth = 0;
    std::vector<RichElement>* out;

    RichElement Styled(RichElement::Kind kind) const {
        RichElement e;
        e.kind = kind;
        e.bold = boldDepth > 0;
        if (!colors.empty()) {
            e.tinted = true;
            e.color = colors.back();
        }
        return e;
    }
    void PushChar(char32_t cp) {
        RichElement e = Styled(RichElement::Kind::Char);
        e.codepoint = cp;
        out->push_back(e);
    }

    // Applies the tag whose inner text (between '<' and '>') is `body`; false if it isn't one
    // of ours or is malformed, and then nothing changed.
    bool ApplyTag(std::string_view body) {
        if (EqualsIgnoreCase(body, "b")) {
            ++boldDepth;
            return true;
        }
        if (EqualsIgnoreCase(body, "/b")) {
            // Refusing here keeps the depth from going negative, which would swallow a later <b>.
            if (boldDepth == 0) return false;
            --boldDepth;
            return true;
        }
        if (EqualsIgnoreCase(body, "/color")) {
            if (colors.empty()) return false;
            colors.pop_back();
            return true;
        }
        const size_t eq = body.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = body.substr(0, eq);
        // FromHex takes a C string and a view has no terminator, so without this copy it would
        // read on past the value into the '>' and the text after it.
        const std::string value(body.substr(eq + 1));
        if (EqualsIgnoreCase(name, "color")) {
            Color c;
            // The push comes after the check, so a bad value leaves the stack as it was and Parse
            // shows the tag as text.
            if (!Color::FromHex(value.c_str(), c)) return false;
            colors.push_back(c);
            return true;
        }
        if (EqualsIgnoreCase(name, "sprite")) {
            const auto index = ParseIndex(value);
            if (!index) return false;
            RichElement e = Styled(RichElement::Kind::Sprite);
            e.spriteIndex = *index;
            out->push_back(e);
            return true;
        }
        return false;
    }
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    ParseState state;
    state.out = &text.elements_;
    // Each turn of the loop consumes at least one byte and adds at most one element, so the byte
    // count is an upper bound.
    text.elements_.reserve(markup.size());
    size_t pos = 0;
    while (pos < markup.size()) {
        const char c = markup[pos];
        if (c == '<') {
            // The limit counts the '<' itself, so `close` reaches pos + 63 at most and a tag body
            // can hold 62 bytes.
            const size_t limit = std::min(markup.size(), pos + kMaxTagLength);
            // The scan also stops at a second '<'. In "<<b>x" the first '<' becomes text and the
            // second still opens a bold span.
            size_t close = pos + 1;
            while (close < limit && markup[close] != '>' && markup[close] != '<') ++close;
            if (close < limit && markup[close] == '>' &&
                state.ApplyTag(markup.substr(pos + 1, close - pos - 1))) {
                pos = close + 1;
                continue;
            }
            state.PushChar('<');  // not a tag of ours: the '<' and what follows are text
            ++pos;
            continue;
        }
        if (c == '\r') {
            ++pos;
            // A lone '\r' is a line break too; the '\n' is skipped only when it follows directly.
            if (pos < markup.size() && markup[pos] == '\n') ++pos;
            text.elements_.push_back(state.Styled(RichElement::Kind::LineBreak));
            continue;
        }
        if (c == '\n') {
            ++pos;
            text.elements_.push_back(state.Styled(RichElement::Kind::LineBreak));
            continue;
        }
        // DecodeUtf8 moves `pos` by at least one byte even on invalid input, which is what lets
        // this loop end.
        const char32_t cp = DecodeUtf8(markup, pos);
        state.PushChar(cp);
    }
    return text;
}

std::string RichText::PlainText() const {
    std::string s;
    for (const RichElement& e : elements_) {
        switch (e.kind) {
            case RichElement::Kind::Char: AppendUtf8(s, e.codepoint); break;
            case RichElement::Kind::Sprite: AppendUtf8(s, kObjectReplacement); break;
            case RichElement::Kind::LineBreak: s.push_back('\n'); break;
        }
    }
    return s;
}

}  // namespace tl
