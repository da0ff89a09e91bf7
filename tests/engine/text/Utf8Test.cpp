/*
 * Checks that decoding turns UTF-8 bytes into code points, with replacement characters for bad
 * input, and that encoding produces bytes that decode back to the same values.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Utf8, DecodesValidAndReplacesInvalidSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    const char32_t R = kReplacementChar;
    // A cut-off but so far valid start gives one R: E2 82 could still have become a character. E0
    // 80 could not, so E0, 80 and AF give one each.
    const Case cases[] = {
        {"ascii", "A1 ", U"A1 "},
        {"latin-1 e acute", "caf\xC3\xA9", U"caf\u00E9"},
        {"euro sign", "\xE2\x82\xAC" "5", U"\u20AC" "5"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"truncated at end", "a\xC3", {U'a', R}},
        {"truncated before ascii", "\xE2\x82" "b", {R, U'b'}},
        {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
        {"invalid lead byte", "\xFF", {R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Utf8, EncodeRoundTripsAndRejectsNonScalars) {
    std::string s;
    for (char32_t cp : {char32_t(0x41), char32_t(0xE9), char32_t(0x20AC), char32_t(0x1F600)}) AppendUtf8(s, cp);
    EXPECT_EQ(DecodeUtf8(s), (std::u32string{0x41, 0xE9, 0x20AC, 0x1F600}));
    std::string bad;
    AppendUtf8(bad, 0xD800);
    AppendUtf8(bad, 0x110000);
    // One R each shows that the encoder wrote a replacement. D800 encoded as it stands would
    // decode to three, as in the surrogate case above.
    EXPECT_EQ(DecodeUtf8(bad), (std::u32string{kReplacementChar, kReplacementChar}));
}

}  // namespace
}  // namespace tl
