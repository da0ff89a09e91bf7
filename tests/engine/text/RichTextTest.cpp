/*
 * Parses marked-up strings into a flat list of characters, sprites and line breaks, and checks the
 * style each element carries. Tags leave no element of their own: colour and bold are stamped on
 * what follows until the closing tag. Text that fails to parse as a tag stays in the output as
 * typed, so PlainText is used to show what was taken as markup and what wasn't.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

using Kind = RichElement::Kind;

TEST(RichText, CurrencyLabelIsSpriteThenDigits) {
    const RichText t = RichText::Parse("<sprite=1> 500");
    const auto& e = t.elements();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].kind, Kind::Sprite);
    EXPECT_EQ(e[0].spriteIndex, 1);
    // A sprite stands in plain text as U+FFFC, the object replacement character, here in its three
    // UTF-8 bytes.
    EXPECT_EQ(t.PlainText(), "\xEF\xBF\xBC 500");
    for (size_t i = 1; i < e.size(); ++i) {
        EXPECT_EQ(e[i].kind, Kind::Char);
        EXPECT_FALSE(e[i].tinted);
    }
}

TEST(RichText, ColourSpansNestAsAStack) {
    const RichText t = RichText::Parse("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d");
    const auto& e = t.elements();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(e[0].tinted);
    EXPECT_EQ(e[0].color, Color(1, 0, 0, 1));
    // Two further hex digits give the alpha: 80 is 128 of 255.
    EXPECT_EQ(e[1].color, Color(0, 1, 0, 128.f / 255.f));
    // The first closing tag brings back the red beneath, and the second leaves d with no tint at
    // all.
    EXPECT_EQ(e[2].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(e[3].tinted);
    EXPECT_EQ(t.PlainText(), "abcd");
}

TEST(RichText, UnaffordablePriceTintsSpriteAndDigits) {
    const RichText t = RichText::Parse("<color=#FF0000><sprite=1> 500</color>");
    ASSERT_EQ(t.elements().size(), 5u);
    for (const RichElement& e : t.elements()) {
        EXPECT_TRUE(e.tinted);
        EXPECT_EQ(e.color, Color::Red());
    }
    EXPECT_EQ(t.elements()[0].kind, Kind::Sprite);
}

TEST(RichText, TagNamesIgnoreCaseAndBoldCounts) {
    const RichText t = RichText::Parse("<B>x<b>y</b>z</B>w<COLOR=#00ff00>g</Color>");
    const auto& e = t.elements();
    ASSERT_EQ(t.PlainText(), "xyzwg");
    // The inner </b> only takes the depth from 2 to 1, so z is still bold; w comes after it
    // reaches 0.
    EXPECT_TRUE(e[0].bold && e[1].bold && e[2].bold);
    EXPECT_FALSE(e[3].bold);
    EXPECT_EQ(e[4].color, Color(0, 1, 0, 1));
}

TEST(RichText, MalformedOrUnknownTagsStayAsText) {
    // Covers missing, non-numeric, negative and overflowing sprite numbers, unfinished tags, bad
    // or short colours, and closing tags with nothing open.
    const char* cases[] = {
        "<sprite=>",      "<sprite=x>",        "<sprite=-1>",   "<sprite=9999999999>",
        "<sprite=1",      "<color=#GG0000>x",  "<color=red>x",  "<color=#FFF>x",
        "<colour=#FF0000>x", "</color>x",      "</b>x",         "a < b > c",
        "<<b>>",          "<>",                "<",             "5 <3",
        "<color=#FF0000<sprite=1>",
    };
    for (const char* markup : cases) {
        const RichText t = RichText::Parse(markup);
        std::string expected = markup;
        if (expected == "<<b>>") expected = "<>";  // the inner <b> is a real tag
        // The colour tag never closes, so it stays as text, but the next '<' starts a fresh
        // attempt and its sprite is real.
        if (expected == "<color=#FF0000<sprite=1>") expected = "<color=#FF0000\xEF\xBF\xBC";
        EXPECT_EQ(t.PlainText(), expected) << markup;
        for (const RichElement& e : t.elements()) EXPECT_FALSE(e.tinted) << markup;
    }
}

TEST(RichText, LineBreaksAndInvalidBytes) {
    // "\r\n" is one break and a lone '\r' is another. The byte FF can't occur in UTF-8 and becomes
    // U+FFFD instead of being dropped.
    const RichText t = RichText::Parse("a\nb\r\nc\rd\xFF");
    std::vector<Kind> kinds;
    for (const RichElement& e : t.elements()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Char, Kind::LineBreak, Kind::Char, Kind::LineBreak, Kind::Char,
                                        Kind::LineBreak, Kind::Char, Kind::Char}));
    EXPECT_EQ(t.elements().back().codepoint, 0xFFFDu);
}

TEST(RichText, UnclosedColourRunsToTheEnd) {
    const RichText t = RichText::Parse("12<color=#FFEB04FF>!");
    ASSERT_EQ(t.elements().size(), 3u);
    EXPECT_FALSE(t.elements()[1].tinted);
    // No closing tag is needed; the colour holds until the text runs out.
    EXPECT_TRUE(t.elements()[2].tinted);
    EXPECT_NEAR(t.elements()[2].color.g, 0xEB / 255.f, 1e-6);
}

}  // namespace
}  // namespace tl
