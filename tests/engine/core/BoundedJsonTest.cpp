// Text from outside the program, quoted and parsed within bounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/core/TextExcerpt.h"

namespace tl {
namespace {

TEST(Excerpt, KeepsShortTextAndCutsLongTextWithItsLength) {
    // Text of exactly `max` bytes is kept whole; one byte more and it is cut, with the full length
    // added. Control characters, the zero byte and broken UTF-8 each turn into a question mark. A
    // cut backs up to the start of a character: 3 bytes of "éé" keep only the first 2.
    const struct {
        std::string text;
        size_t max;
        std::string expected;
    } cases[] = {
        {"gems", 4, "gems"},
        {"", 4, ""},
        {"gems!", 4, "gems... (5 bytes)"},
        {std::string("a\nb\tc\0d", 7), 80, "a?b?c?d"},
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9... (4 bytes)"},  // never half of "é"
        {"\xE2\x82\xAC", 2, "... (3 bytes)"},
        {"a\xFF\xC3" "b\xE2\x82", 80, "a??b??"},  // not UTF-8: a stray byte, cut sequences
    };
    for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.expected) << c.text;
    // The limit counts the quoted text only; the dots and the length come on top of it.
    EXPECT_EQ(Excerpt(std::string(1'000'000, '[')).size(), kExcerptBytes + std::string("... (1000000 bytes)").size());
}

// Nested(3) is "[[[]]]": valid JSON, so depth is the only thing that can be wrong with it.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(ParseJsonBounded, RefusesNestingBeyondTheLimitAsAWhole) {
    nlohmann::json out = "untouched";
    std::string error;
    // The limit itself is still allowed; one level more is refused, and `out` then keeps its old
    // value instead of a partial tree.
    EXPECT_TRUE(ParseJsonBounded(Nested(kMaxJsonDepth), out, &error)) << error;
    EXPECT_TRUE(out.is_array());

    out = "untouched";
    EXPECT_FALSE(ParseJsonBounded(Nested(kMaxJsonDepth + 1), out, &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_EQ(out, "untouched");

    // 100,000 levels: refused without building or walking the tree.
    nlohmann::ordered_json ordered;
    EXPECT_FALSE(ParseJsonBounded(Nested(100'000), ordered, &error));
    EXPECT_FALSE(ParseJsonBounded(R"({"a":)" + Nested(100'000) + "}", ordered, &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(ParseJsonBounded("[\"" + std::string(1000, '[') + "\"]", ordered, &error)) << error;
}

TEST(ParseJsonBounded, InvalidTextGivesAShortOneLineReason) {
    const std::string cases[] = {"", "not json", R"({"list":[1,)", "[1]x", "\"\xFF\"",
                                 "\"" + std::string(100'000, 'a') + "\n\""};
    for (const std::string& text : cases) {
        nlohmann::json out = 7;
        std::string error;
        EXPECT_FALSE(ParseJsonBounded(text, out, &error)) << text;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix. The long case checks that the reason repeats neither 100,000 letters nor
        // the raw line break.
        EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
        EXPECT_LT(error.size(), 250u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(out, 7);
    }
}

TEST(JsonExcerpt, QuotesAValueShortly) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 10'000; ++i) big.push_back(i);
    EXPECT_EQ(JsonExcerpt(nlohmann::json{{"a", 1}}), R"({"a":1})");
    // The numbers 0 to 9999 have 38,890 digits; with 9,999 commas and two brackets that makes
    // 48,891 bytes.
    EXPECT_EQ(JsonExcerpt(big, 10), "[0,1,2,3,4... (48891 bytes)");
}

}  // namespace
}  // namespace tl
