#pragma once
// The rich text that labels show: plain UTF-8 with a few inline tags.
//   <sprite=N>                    an inline sprite N of the label's sprite sheet
//   <color=#RRGGBB[AA]> ... </color>  a colour span; spans nest as a stack
//   <b> ... </b>                  bold
//   "\n"                           a line break ("\r\n" counts as one)
// Anything else that looks like a tag (unknown names, bad values, a stray closing tag, a '<'
// without '>') is kept as plain text, so no character of the source is ever dropped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tl {

struct RichElement {
    enum class Kind : unsigned char { Char, Sprite, LineBreak };
    Kind kind = Kind::Char;
    char32_t codepoint = 0;   // Kind::Char
    int spriteIndex = -1;     // Kind::Sprite
    bool bold = false;
    bool tinted = false;      // inside a <color> span; `color` is the span's colour
    Color color = Color::White();
};

class RichText {
public:
    static RichText Parse(std::string_view markup);

    const std::vector<RichElement>& elements() const { return elements_; }
    bool empty() const { return elements_.empty(); }
    // The visible characters as UTF-8 (sprites as U+FFFC, breaks as '\n'); handy in tests
    // and for accessibility text.
    std::string PlainText() const;

private:
    std::vector<RichElement> elements_;
};

}  // namespace tl
