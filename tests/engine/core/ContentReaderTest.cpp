/*
 * Checks how typed values are read out of JSON content and how whatever is wrong with them gets
 * reported. A ContentProblems list is handed to a root node or a ContentFile, and the nodes
 * reached from there add their findings to it as lines of file, path and reason. A failed read
 * leaves its target as it was and does not stop the reads after it, so one pass gathers the
 * problems in the order the reads were made. The tests go from single fields, through a document
 * with many mistakes, to files that cannot be parsed.
 */
#include "engine/core/ContentReader.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

namespace tl {
namespace {

using nlohmann::json;

// Reads one field of `text` with the given limits; returns the problems as one string.
template <typename T, typename... Limit>
std::string ReadOne(const char* text, T& out, Limit... limits) {
    const json j = json::parse(text);
    ContentProblems problems;
    ContentNode::Root(j, "f.json", problems).Read("x", out, limits...);
    // With nothing wrong, First gives an empty string, which is why the good cases expect "".
    return problems.First();
}

TEST(ContentReader, NumbersAreCheckedBeforeTheyAreNarrowed) {
    struct Case {
        const char* text;
        const char* problem;  // empty: read as `expected`
        int expected;
    };
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, a value inside 1..100. The
    // range must therefore be checked on the wide number. 2^64 does not fit a 64-bit integer, so
    // it is held as a double, and the message shows it in that form.
    const Case ints[] = {
        {R"({"x": 3})", "", 3},
        {R"({"x": 1})", "", 1},
        {R"({"x": 100})", "", 100},
        {R"({"x": 4294967297})", "f.json: x: 4294967297 is out of range 1..100", 0},  // not 1
        {R"({"x": -4294967295})", "f.json: x: -4294967295 is out of range 1..100", 0},
        {R"({"x": 18446744073709551616})", "f.json: x: 1.8446744073709552e+19 is out of range 1..100", 0},
        {R"({"x": 0})", "f.json: x: 0 is out of range 1..100", 0},
        {R"({"x": 2.5})", "f.json: x: expected a whole number, found 2.5", 0},
        {R"({"x": "3"})", "f.json: x: expected a whole number, found \"3\"", 0},
        {R"({"x": null})", "f.json: x: expected a whole number, found null", 0},
        {R"({"y": 3})", "f.json: x: missing", 0},
    };
    for (const Case& c : ints) {
        // Starts at 0, outside the limits, so an untouched field cannot be mistaken for a value
        // that was read.
        int out = 0;
        EXPECT_EQ(ReadOne(c.text, out, Limits{1, 100}), c.problem) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;  // a bad value leaves the field as it was
    }
    struct FloatCase {
        const char* text;
        const char* problem;
    };
    // 1e39 is a fine double but lies beyond the largest float, about 3.4e38. Checking after the
    // conversion would compare infinity, and the message could no longer show the number from the
    // file.
    const FloatCase floats[] = {
        {R"({"x": 0.5})", ""},
        {R"({"x": 1e39})", "f.json: x: 1e+39 is out of range -10..10"},  // beyond float: never infinity
        {R"({"x": -1e39})", "f.json: x: -1e+39 is out of range -10..10"},
        {R"({"x": 10.5})", "f.json: x: 10.5 is out of range -10..10"},
        {R"({"x": true})", "f.json: x: expected a number, found true"},
    };
    for (const FloatCase& c : floats) {
        float out = 0;
        EXPECT_EQ(ReadOne(c.text, out, Limits{-10.f, 10.f}), c.problem) << c.text;
    }
}

TEST(ContentReader, EveryProblemIsListedWithItsPathAndReadingGoesOn) {
    const json j = json::parse(R"({
        "a": {"b": [1, 2, "x"], "c": [0, 0]},
        "list": [{"v": 1}, {"v": 9}, 3],
        "colour": "#12",
        "curve": [[0, 0], [1, 1], [0.5, 0.2]],
        "big": "an excerpt of a long text )" + std::string(500, 'z') + R"("
    })");
    ContentProblems problems;
    const ContentNode root = ContentNode::Root(j, "dir/f.json", problems);
    // Two of the three components of a.b are good, yet all of `v` must keep its sevens: a vector
    // is taken as a whole or not at all.
    Vec3 v{7, 7, 7};
    root.Object("a").Read("b", v, kWorldUnits);
    Vec3 c;
    root.Object("a").Read("c", c, kWorldUnits);
    int sum = 0;
    // The first entry adds 1. The second holds 9, outside 0..5, so Read returns false and `n` is
    // not added. The third is not an object, so its Read is skipped. The sum is 1.
    for (const ContentNode& e : root.List("list", Limits<size_t>{1, 8})) {
        int n = 0;
        if (e.IsObject() && e.Read("v", n, Limits{0, 5})) sum += n;
    }
    Color color;
    root.ReadColor("colour", color);
    Curve curve;
    // The third key's time, 0.5, comes after 1. The keys before it are good, but the curve still
    // stays empty.
    root.ReadCurve("curve", curve, Limits{0.f, 1.f}, Limits{0.f, 1.f});
    int big = 0;
    root.Read("big", big, Limits{0, 1});
    // The flag marks the object as optional, which keeps both its absence and the read below it
    // quiet. The list in the next statement has no such flag and is reported as missing.
    root.Object("absent", true).Read("never", big, Limits{0, 1});  // optional and absent: no problem
    root.List("none", Limits<size_t>{1, 2});

    const std::vector<std::string> expected = {
        "dir/f.json: a.b[2]: expected a number, found \"x\"",
        "dir/f.json: a.c: expected [x, y, z], found [0,0]",
        "dir/f.json: list[1].v: 9 is out of range 0..5",
        "dir/f.json: list[2]: expected an object, found 3",
        "dir/f.json: colour: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#12\"",
        "dir/f.json: curve[2]: keys must be in time order",
    };
    // The two extra problems are the long text and the missing list, checked separately below.
    // This has to be an assert, since the lines after it index into the list.
    ASSERT_EQ(problems.size(), expected.size() + 2) << ::testing::PrintToString(problems.lines());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(problems.lines()[i], expected[i]);
    EXPECT_EQ(v, Vec3(7, 7, 7));
    EXPECT_EQ(sum, 1);
    EXPECT_TRUE(curve.Empty());
    // A long text is quoted as a short excerpt, on one line.
    const std::string& quoted = problems.lines()[expected.size()];
    EXPECT_EQ(quoted.rfind("dir/f.json: big: expected a whole number, found \"an excerpt", 0), 0u) << quoted;
    EXPECT_LT(quoted.size(), 200u);
    EXPECT_EQ(problems.lines().back(), "dir/f.json: none: missing");
}

TEST(ContentReader, AFileThatIsMissingEmptyTruncatedOrTooDeepIsOneProblem) {
    // The process id keeps test runs that overlap from writing into each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tl-content-reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // how the line goes on after "<path>: "
    };
    const Case cases[] = {
        {"good.json", R"({"x": 1})", nullptr},
        {"empty.json", "", "the file is empty"},
        {"blank.json", " \n", "the file is empty"},
        {"truncated.json", R"({"x": [1, 2)", "not valid JSON"},
        {"deep.json", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
    };
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ContentFile opens it.
        std::ofstream(dir / c.name) << c.text;
        ContentProblems problems;
        const ContentFile file((dir / c.name).string(), problems);
        int x = 0;
        file.root().Read("x", x, Limits{0, 9});  // reading an unparsed file adds nothing
        // A null problem marks the one good file, for which parsing and the read of x must both
        // succeed.
        if (!c.problem) {
            EXPECT_TRUE(problems.empty() && file.parsed() && x == 1) << problems.First();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.name;
        // Only the beginning of the line is compared, so the details that follow the reason can
        // change without breaking the test.
        EXPECT_EQ(problems.First().rfind((dir / c.name).string() + ": " + c.problem, 0), 0u) << problems.First();
    }
    ContentProblems problems;
    // This name was not among the files written above, so the path does not exist. That gets a
    // reason of its own, distinct from an empty file.
    const ContentFile missing((dir / "nope.json").string(), problems);
    EXPECT_EQ(problems.First(), (dir / "nope.json").string() + ": file not found");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tl
