// Records as compact JSON text: the written form, and strict reads that fail as a whole.
#include <gtest/gtest.h>

#include "engine/prefs/JsonText.h"

namespace tl {
namespace {

enum class Kind : int32_t { A = 0, B = 7 };

struct Sample {
    Kind kind = Kind::A;
    bool on = false;
    float scale = 1.f;
    std::optional<std::vector<int8_t>> small;
    std::string name;
    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"kind", &Sample::kind}, json::Field{"on", &Sample::on},
                          json::Field{"scale", &Sample::scale}, json::Field{"small", &Sample::small},
                          json::Field{"name", &Sample::name}};
    }
};

TEST(JsonText, WritesFieldsInDeclarationOrderAndReadsThemBack) {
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
    EXPECT_EQ(json::ToJsonText(Sample{}), R"({"kind":0,"on":false,"scale":1.0,"small":null,"name":""})");
}

TEST(JsonText, AnyValueOfTheWrongKindFailsTheWholeRead) {
    const struct {
        const char* text;
        const char* reasonPart;
    } cases[] = {
        {R"({"small":[1,128]})", "small: [1]: integer out of range"},
        {R"({"small":[1.5]})", "expected an integer"},
        {R"({"kind":"B"})", "kind: expected an integer"},
        {R"({"on":1})", "expected true or false"},
        {R"({"scale":1e300})", "number out of range"},
        {R"({"name":5})", "expected a string"},
        {R"({"small":{}})", "expected a list"},
        {R"([])", "expected an object"},
        {R"({"name":"x")", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Sample out{Kind::B, true, 2.f, std::nullopt, "keep"};
        std::string error;
        EXPECT_FALSE(json::FromJsonText(c.text, out, &error)) << c.text;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(out.name, "keep") << "a failed read leaves the target alone";
    }
    Sample out;
    ASSERT_TRUE(json::FromJsonText(R"({"unknown":[1],"small":null})", out, nullptr));
    EXPECT_FALSE(out.small);
}

}  // namespace
}  // namespace tl
