// Records as compact JSON text: the written form, and strict reads that fail as a whole.
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/JsonText.h"

namespace tl {
namespace {

enum class Kind : int32_t { A = 0, B = 7 };

// A field missing from the text keeps its default from here, which the reads of partial objects
// rely on. The order of the tuple in JsonFields, not of the members, is what the written text
// follows.
struct Sample {
    Kind kind = Kind::A;
    bool on = false;
    float scale = 1.f;
    // Being optional, the list has two states the text tells apart: no list is written as null, an
    // empty list would still be a list.
    std::optional<std::vector<int8_t>> small;
    std::string name;
    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"kind", &Sample::kind}, json::Field{"on", &Sample::on},
                          json::Field{"scale", &Sample::scale}, json::Field{"small", &Sample::small},
                          json::Field{"name", &Sample::name}};
    }
};

TEST(JsonText, WritesFieldsInDeclarationOrderAndReadsThemBack) {
    // The list holds both ends of the int8_t range, so the round trip also shows that the elements
    // are written as numbers and not as characters.
    Sample s{Kind::B, true, 0.5f, std::vector<int8_t>{-128, 127}, "z"};
    const std::string text = json::ToJsonText(s);
    EXPECT_EQ(text, R"({"kind":7,"on":true,"scale":0.5,"small":[-128,127],"name":"z"})");
    Sample back;
    ASSERT_TRUE(json::FromJsonText(text, back, nullptr));
    EXPECT_EQ(back.kind, Kind::B);
    EXPECT_TRUE(back.on);
    EXPECT_EQ(back.scale, 0.5f);
    EXPECT_EQ(back.small, s.small);
    EXPECT_EQ(back.name, "z");
    // An unset optional is written as null rather than left out, and a whole float keeps its
    // fraction part: 1.f becomes 1.0.
    EXPECT_EQ(json::ToJsonText(Sample{}), R"({"kind":0,"on":false,"scale":1.0,"small":null,"name":""})");
}

// Numbers whose meaning is plain are read as that number; beyond the field's range they saturate.
TEST(JsonText, NumbersAreReadLenientlyWhereTheirMeaningIsPlain) {
    // Each row sets one field and gives the default for the other: an empty list for small, 1.f
    // for scale.
    const struct {
        const char* text;
        std::vector<int8_t> small;
        float scale;
    } cases[] = {
        {R"({"small":[56.0,-3.0,0.0]})", {56, -3, 0}, 1.f},
        {R"({"small":["12","-7","5e1"," 4 "]})", {12, -7, 50, 4}, 1.f},
        {R"({"small":[128,-129,99999999999,-1e300,18446744073709551615]})", {127, -128, 127, -128, 127}, 1.f},
        {R"({"scale":"2.5"})", {}, 2.5f},
        {R"({"scale":1e300})", {}, std::numeric_limits<float>::max()},
        {R"({"scale":-1e300})", {}, -std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        Sample out;
        std::string error;
        ASSERT_TRUE(json::FromJsonText(c.text, out, &error)) << c.text << " -> " << error;
        // The rows for scale leave small unset, so value_or turns that into the empty list they
        // name.
        EXPECT_EQ(out.small.value_or(std::vector<int8_t>{}), c.small) << c.text;
        EXPECT_EQ(out.scale, c.scale) << c.text;
    }
    uint64_t big = 0;
    ASSERT_TRUE(json::FromJsonText("18446744073709551615", big, nullptr));
    EXPECT_EQ(big, std::numeric_limits<uint64_t>::max());
    // It starts at 5 so that the 0 must come from the read: -4 lies below the range of uint32_t
    // and is raised to its lowest value.
    uint32_t unsignedFromNegative = 5;
    ASSERT_TRUE(json::FromJsonText("-4", unsignedFromNegative, nullptr));
    EXPECT_EQ(unsignedFromNegative, 0u);
}

TEST(JsonText, AnyValueOfTheWrongKindFailsTheWholeRead) {
    // reasonPart need only occur somewhere in the message. The first row pins the full form: the
    // field, the index in the list, what was expected and what was found.
    const struct {
        const char* text;
        const char* reasonPart;
    } cases[] = {
        {R"({"small":[1,1.5]})", "small: [1]: expected an integer, found 1.5"},
        {R"({"small":["1.5"]})", "expected an integer"},
        {R"({"small":["twelve"]})", "expected an integer"},
        {R"({"small":["[1]"]})", "expected an integer"},
        {R"({"small":[""]})", "expected an integer"},
        {R"({"kind":"B"})", "kind: expected an integer"},
        {R"({"kind":null})", "kind: expected an integer"},
        {R"({"on":1})", "expected true or false"},
        {R"({"scale":"big"})", "expected a number"},
        {R"({"name":5})", "expected a string"},
        {R"({"small":{}})", "expected a list"},
        {R"([])", "expected an object"},
        {R"({"name":"x")", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // The target starts with values that differ from the defaults, so a read that reset it
        // before failing would lose "keep".
        Sample out{Kind::B, true, 2.f, std::nullopt, "keep"};
        std::string error;
        EXPECT_FALSE(json::FromJsonText(c.text, out, &error)) << c.text;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(out.name, "keep") << "a failed read leaves the target alone";
    }
    Sample out;
    // Unknown keys are skipped whatever they hold. Null is accepted here because small is
    // optional, while the same null for kind fails above.
    ASSERT_TRUE(json::FromJsonText(R"({"unknown":[1],"small":null})", out, nullptr));
    EXPECT_FALSE(out.small);
}

TEST(JsonText, AReasonQuotesOnlyAnExcerptOfTheValue) {
    // The quoted value is 100,000 letters plus its two quotation marks, which gives the 100002
    // bytes the reason must state.
    const std::string longName = std::string(R"({"small":")") + std::string(100'000, 'x') + R"("})";
    Sample out;
    std::string error;
    EXPECT_FALSE(json::FromJsonText(longName, out, &error));
    EXPECT_LT(error.size(), 200u) << error;
    EXPECT_NE(error.find("... (100002 bytes)"), std::string::npos) << error;
}

}  // namespace
}  // namespace tl
