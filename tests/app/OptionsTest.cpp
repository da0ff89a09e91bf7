/*
 * Feeds argument lists to ParseOptions and checks the result without starting the game. A good
 * list must give ok() and the values as typed; a bad one must give a one-line error that names the
 * flag to look at. Options that were not given stay unset, which the tests keep apart from options
 * given without a value.
 */
#include <gtest/gtest.h>
#include "app/Options.h"

namespace tl {
namespace {

TEST(OptionsTest, ValuesAndSwitchesParse) {
    // Mixes the two ways to give a value, as the next argument and after "=".
    const ParseResult r = ParseOptions({"--headless", "--frames", "600", "--seed=42", "--seconds", "2.5",
                                        "--data-dir", "/tmp/x", "--log", "out.jsonl", "--no-ads"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.logFile, "out.jsonl");
    EXPECT_TRUE(r.options.noAds);
    EXPECT_FALSE(ParseOptions({}).options.noAds) << "adverts are on unless switched off";
}

TEST(OptionsTest, BadInputNamesTheFlag) {
    // mentions is the flag the error must name, which is not always the one typed: "--runs 3"
    // alone has to point to the missing --autoplay.
    struct Case { std::vector<std::string> args; std::string mentions; };
    // Covers unknown flags, missing, malformed and out-of-range values, a value given to a switch,
    // and flags that need or exclude another. "nan" is here because number parsers commonly accept
    // it.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seed", "12x"}, "--seed"},
        {{"--log", ""}, "--log"},
        {{"--headless=yes"}, "--headless"},
        {{"--autoplay", "--runs", "0"}, "--runs"},
        {{"--runs", "3"}, "--autoplay"},
        {{"--report", "r.jsonl"}, "--autoplay"},
        {{"--autoplay", "--report", ""}, "--report"},
        {{"--check-content="}, "--check-content"},
        {{"--enemies", "Walker"}, "--fight"},
        {{"--loop", "2"}, "--fight"},
        {{"--fight", "Spear", "--loop", "101"}, "--loop"},
        {{"--fight", ""}, "--fight"},
        {{"--fight", "Spear", "--autoplay"}, "--fight"},
        {{"--autoplay", "--mode", "island"}, "--mode"},
        {{"--mode", "islands"}, "--autoplay"},
        {{"--quality", "medium"}, "--quality"},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseOptions(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(OptionsTest, AutoplayTakesARunCount) {
    const ParseResult r = ParseOptions({"--autoplay", "--runs", "3", "--screenshot", "a.png"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.runs, 3);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_FALSE(ParseOptions({"--autoplay"}).options.runs.has_value());
    for (const char* mode : {"board", "islands"})
        EXPECT_EQ(ParseOptions({"--autoplay", "--mode", mode}).options.mode, mode);
    EXPECT_FALSE(ParseOptions({"--autoplay"}).options.mode.has_value()) << "the board unless asked";
    for (const char* quality : {"low", "high", "auto"})
        EXPECT_EQ(ParseOptions({"--quality", quality}).options.quality, quality);
}

TEST(OptionsTest, AFightTakesItsEnemiesAndLoop) {
    const ParseResult r = ParseOptions({"--fight", "Spear,Club+ClubStun", "--enemies=Walker*3", "--loop", "2"});
    ASSERT_TRUE(r.ok()) << r.error;
    // The text comes back exactly as typed, separators included.
    EXPECT_EQ(r.options.fight, "Spear,Club+ClubStun");
    EXPECT_EQ(r.options.enemies, "Walker*3");
    EXPECT_EQ(r.options.loop, 2);
}

// The folder is optional: the next argument when it is no flag.
TEST(OptionsTest, CheckContentTakesAnOptionalFolder) {
    struct Case {
        std::vector<std::string> args;
        std::string folder;  // empty: the game's own content
        bool headless;
    };
    // A following flag is not taken as the folder: in the last case --headless must still be
    // switched on.
    const Case cases[] = {
        {{"--check-content"}, "", false},
        {{"--check-content", "mods/content"}, "mods/content", false},
        {{"--check-content=mods/content", "--headless"}, "mods/content", true},
        {{"--check-content", "--headless"}, "", true},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseOptions(c.args);
        ASSERT_TRUE(r.ok()) << r.error;
        // An unset option never equals a string, not even an empty one. The cases with an empty
        // folder therefore also prove that the option was set.
        EXPECT_EQ(r.options.checkContent, c.folder) << c.args.size();
        EXPECT_EQ(r.options.headless, c.headless);
    }
    EXPECT_FALSE(ParseOptions({"--headless"}).options.checkContent.has_value());
}

}  // namespace
}  // namespace tl
