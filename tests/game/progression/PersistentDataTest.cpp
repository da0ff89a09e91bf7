// How single values and lists are stored, cached and announced.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "game/progression/ListData.h"
#include "game/progression/PersistentValues.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

using test::ProgressionTest;
using PersistentValuesTest = ProgressionTest;

TEST_F(PersistentValuesTest, BoolsAreStoredAsOneAndZeroAndOnlyOneReadsTrue) {
    BoolData flag("flag", true);
    flag.value(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:flag", -1), 0);
    flag.value(true);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:flag", -1), 1);

    // The default is true, so a false result proves that the stored number was read and judged,
    // even for 2 and -1.
    for (int stored : {2, -1, 0}) {
        Prefs::Store().SetInt("PlayerData:other", stored);
        EXPECT_FALSE(BoolData("other", true).value()) << stored;
    }
    EXPECT_TRUE(BoolData("absent", true).value());
    EXPECT_FALSE(Prefs::Store().HasKey("PlayerData:absent")) << "a read writes nothing";
}

TEST_F(PersistentValuesTest, PlainKindsRoundTripUnderThePrefixedKey) {
    IntData i("selectedLevelIdx", 0);
    FloatData f("bestSurvivedTime", 0);
    StringData s("name", "");
    i.value(-3);
    f.value(12.5f);
    s.value("x\"y");
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:selectedLevelIdx", 0), -3);
    EXPECT_EQ(Prefs::Store().GetFloat("PlayerData:bestSurvivedTime", 0), 12.5f);
    EXPECT_EQ(Prefs::Store().GetString("PlayerData:name", ""), "x\"y");
    // New objects have nothing cached, and their defaults differ from what was stored, so these
    // values can only have come from the store.
    EXPECT_EQ(IntData("selectedLevelIdx", 7).value(), -3);
    EXPECT_EQ(FloatData("bestSurvivedTime", 7).value(), 12.5f);
    EXPECT_EQ(StringData("name", "d").value(), "x\"y");
}

// Numbers written as text read as that number; text that is no number reads as the default and
// is kept before the next write replaces it.
TEST_F(PersistentValuesTest, NumbersWrittenAsTextAreReadAndOtherTextIsKept) {
    // The whole text has to be a number: "3 coins" is refused rather than read as 3, and so is
    // "nan". An int read cuts toward zero, so "-2.9" gives -2. Empty text reads as 0 but holds
    // nothing worth keeping, so no copy is made.
    const struct {
        const char* text;
        int asInt;
        float asFloat;
        bool kept;
    } cases[] = {
        {"3", 3, 3.f, false},   {"56.0", 56, 56.f, false},    {"-2.9", -2, -2.9f, false}, {"0", 0, 0.f, false},
        {"", 0, 0.f, false},    {"abc", 0, 0.f, true},        {"3 coins", 0, 0.f, true},  {"nan", 0, 0.f, true},
    };
    for (const auto& c : cases) {
        Fresh();
        for (const char* key : {"PlayerData:level", "PlayerData:time", "PlayerData:flag"})
            Prefs::Store().SetString(key, c.text);
        ScopedLogCapture log;
        EXPECT_EQ(IntData("level", 0).value(), c.asInt) << c.text;
        EXPECT_EQ(FloatData("time", 0).value(), c.asFloat) << c.text;
        EXPECT_FALSE(BoolData("flag", false).value()) << c.text;
        // Each of the three kinds reports its own key once, hence three messages for text that is
        // kept and none for the rest.
        EXPECT_EQ(log->Count("kept its text under PlayerData:"), c.kept ? 3 : 0) << c.text;
        // This write replaces the text under the main key, so the original can now be found only
        // in the kept copy.
        IntData("level", 0).value(9);
        EXPECT_EQ(Stored("level.unreadable"), c.kept ? c.text : "<absent>") << c.text;
    }
}

TEST_F(PersistentValuesTest, TheStoreIsReadOnceThenServedFromTheCache) {
    IntData v("count", 5);
    EXPECT_EQ(v.value(), 5);
    EXPECT_TRUE(v.hasValue);
    Prefs::Store().SetInt("PlayerData:count", 9);  // behind the value's back
    EXPECT_EQ(v.value(), 5);
    // The reset reaches v without being handed it, and drops only the memory: the 9 in the store
    // is what the next read finds.
    PersistentDataBase::ResetAllCachesForTests();
    EXPECT_FALSE(v.hasValue);
    EXPECT_EQ(v.value(), 9);
}

TEST_F(PersistentValuesTest, AWriteBeforeAnyReadStoresCallsBackAndLeavesTheCacheEmpty) {
    std::vector<std::vector<int>> seen;
    IntListData list("numbers", {1}, [&](const std::vector<int>& v) { seen.push_back(v); });
    // No read has happened yet, so the write goes to the store and the callback but not to the
    // cache. That is why the later read returns the 6 put in the store and not 4 and 5.
    list.value({4, 5});
    EXPECT_FALSE(list.hasValue);
    EXPECT_EQ(Stored("numbers"), R"({"list":[4,5]})");
    ASSERT_EQ(seen.size(), 1u);
    Prefs::Store().SetString("PlayerData:numbers", R"({"list":[6]})");
    EXPECT_EQ(list.value(), std::vector<int>{6}) << "the next read loads from the store";
}

TEST_F(PersistentValuesTest, EveryWriteCallsBackEvenWithTheSameValue) {
    int calls = 0;
    int last = 0;
    // The callback isn't guarded by a comparison, so listeners have to cope with being told the
    // same value again.
    IntData v("count", 0, [&](const int& x) { ++calls; last = x; });
    v.value(3);
    v.value(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last, 3);
}

TEST_F(PersistentValuesTest, AListReadGivesAFreshCopyOfTheDefault) {
    StringListData list("perks", {"rock", "sword"});
    std::vector<std::string> read = list.value();
    EXPECT_EQ(read, list.defaultValue);
    // The read must hand out storage of its own. If it were the default itself, a change to the
    // list would alter what a later reset falls back to.
    EXPECT_NE(&list.value(), &list.defaultValue);
    read.push_back("bow");
    list.value(read);
    EXPECT_EQ(list.defaultValue, (std::vector<std::string>{"rock", "sword"})) << "the default is never changed";

    StringListData other("other", {"rock", "sword"});
    // value() returns a reference, so this passes the list its own cached storage. The setter must
    // not clear that before it has stored it.
    other.value(other.value());
    EXPECT_EQ(Stored("other"), R"({"list":["rock","sword"]})");
}

TEST_F(PersistentValuesTest, ListsAreStoredAsCompactJsonText) {
    struct Case {
        std::vector<std::string> list;
        const char* text;
    };
    // Quotes, backslashes and control characters are escaped, while valid UTF-8 is stored
    // unescaped. The invalid byte FF turns into the replacement character, bytes EF BF BD, so that
    // text doesn't come back unchanged.
    const Case cases[] = {
        {{}, R"({"list":[]})"},
        {{"a b", "q\"uote", "back\\slash", "line\nbreak", "\x01"}, R"({"list":["a b","q\"uote","back\\slash","line\nbreak","\u0001"]})"},
        {{"\xc3\xa9"}, "{\"list\":[\"\xc3\xa9\"]}"},
        {{"bad \xff byte"}, "{\"list\":[\"bad \xef\xbf\xbd byte\"]}"},  // never throws on bad UTF-8
    };
    for (const Case& c : cases) {
        StringListData list("strings", {});
        list.value(c.list);
        EXPECT_EQ(Stored("strings"), c.text);
    }
    IntListData ints("ints", {});
    // The smallest int is written as a subtraction because 2147483648 doesn't fit an int literal.
    ints.value({-2147483647 - 1, 0, 42});
    EXPECT_EQ(Stored("ints"), R"({"list":[-2147483648,0,42]})");
}

TEST_F(PersistentValuesTest, RecordsKeepDeclarationOrderAndReadLeniently) {
    CurrencyContainerListData list("currency", {});
    list.value({CurrencyContainer(CurrencyType::Gems, 250)});
    // Sorting the keys by name would put amount first. The exact text matters here, since the
    // order is part of what is stored.
    EXPECT_EQ(Stored("currency"), R"({"list":[{"currencyType":1,"amount":250}]})");

    // Members the record lacks are ignored, fields the text lacks keep their default.
    Prefs::Store().SetString("PlayerData:currency",
                             R"({"list":[{"amount":7,"extra":[1,2]},{"currencyType":1}],"more":true})");
    PersistentDataBase::ResetAllCachesForTests();
    // The first record has no currency type and falls back to coins; the second has no amount and
    // gets 0. Neither gap makes the list unreadable.
    EXPECT_EQ(list.value(), (std::vector<CurrencyContainer>{{CurrencyType::Coins, 7}, {CurrencyType::Gems, 0}}));
}

// Text that can't be read gives the default with a warning, and is copied to a key of its own
// before the next write replaces it; a later start with the same text keeps no second copy.
TEST_F(PersistentValuesTest, UnreadableListTextIsKeptAsideAndReadsAsTheDefault) {
    // The cases go from text that isn't JSON, through a list cut short, to valid JSON of the wrong
    // shape. One wrong field is enough to refuse the whole list, and 1.5 is refused because it
    // isn't a whole number.
    const char* unreadable[] = {
        "not json",
        R"({"list":[1,)",
        R"({"list":"oops"})",
        R"({"list":[{"currencyType":"gems","amount":1}]})",
        R"({"list":[{"currencyType":1,"amount":1.5}]})",
        R"([1,2])",
    };
    for (const char* text : unreadable) {
        Fresh();
        Prefs::Store().SetString("PlayerData:currency", text);
        // The second round acts as a new start with the same text: it warns again but finds the
        // copy already there.
        for (int start = 0; start < 2; ++start) {
            PersistentDataBase::ResetAllCachesForTests();
            // The default holds an entry, so falling back to it can be told from returning an
            // empty list.
            CurrencyContainerListData list("currency", {CurrencyContainer(CurrencyType::Coins, 3)});
            ScopedLogCapture log;
            EXPECT_EQ(list.value(), list.defaultValue) << text;
            EXPECT_EQ(log->records.size(), 1u);
            EXPECT_TRUE(log->Contains("Could not read saved value PlayerData:currency (", LogLevel::Warning)) << text;
            EXPECT_TRUE(log->Contains("; kept its text under PlayerData:currency.unreadable and using the default"))
                << text;
            EXPECT_EQ(Stored("currency"), text) << "a read must not rewrite the key";
        }
        // A new object writes without reading first. The main key is replaced, and the copy made
        // by the earlier reads stays.
        CurrencyContainerListData list("currency", {});
        list.value({});
        EXPECT_EQ(Stored("currency"), R"({"list":[]})");
        EXPECT_EQ(Stored("currency.unreadable"), text);
        EXPECT_EQ(Stored("currency.unreadable-2"), "<absent>");
    }
}

// A different unreadable text later gets its own key; the first one kept stays as it was.
TEST_F(PersistentValuesTest, EachDifferentUnreadableTextIsKeptUnderItsOwnKey) {
    // The third text matches the oldest copy, not the latest, so the search for an existing copy
    // has to look at both keys before it adds another.
    for (const char* text : {"first", "second", "first"}) {
        PersistentDataBase::ResetAllCachesForTests();
        Prefs::Store().SetString("PlayerData:currency", text);
        CurrencyContainerListData list("currency", {});
        ScopedLogCapture log;
        // The result isn't needed; the read is what makes the copy.
        list.value();
    }
    EXPECT_EQ(Stored("currency.unreadable"), "first");
    EXPECT_EQ(Stored("currency.unreadable-2"), "second");
    EXPECT_EQ(Stored("currency.unreadable-3"), "<absent>");
}

// A value nested 100,000 levels deep once crashed every start: quoting it in the warning walked
// it recursively. It is refused at parse time and the warning quotes nothing of it.
TEST_F(PersistentValuesTest, AValueNestedTooDeepIsRefusedWithAShortWarning) {
    // The brackets balance, so the text is valid JSON and only its depth can be the reason to
    // refuse it. It is tried as the whole value, as the list and as an item in the list.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {deep, R"({"list":)" + deep + "}", R"({"list":[)" + deep + "]}"}) {
        // The currency list is static and keeps its first result, so without the reset the second
        // and third texts would never be read.
        PersistentDataBase::ResetAllCachesForTests();
        Prefs::Store().SetString("PlayerData:currencyContainers", text);
        ScopedLogCapture log;
        EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), 0);
        ASSERT_EQ(log->records.size(), 1u);
        EXPECT_NE(log->records[0].msg.find("nested deeper than 64 levels"), std::string::npos) << log->records[0].msg;
        // The text runs to over 200,000 characters, so a message under 300 can't be quoting it.
        EXPECT_LT(log->records[0].msg.size(), 300u);
    }
}

TEST_F(PersistentValuesTest, ObjectsReadAFreshCopyOfTheDefault) {
    const PlayerDataUtil::IntList def{{1, 2}};
    PlayerDataUtil::IntList got = PlayerDataUtil::GetObject("obj", def);
    EXPECT_EQ(got.list, def.list);
    EXPECT_FALSE(Prefs::Store().HasKey("PlayerData:obj"));
    // Setting an object replaces the whole value under the key, and the stored shape follows the
    // type passed in.
    PlayerDataUtil::SetObject("obj", PlayerDataUtil::StringList{{"a"}});
    EXPECT_EQ(Stored("obj"), R"({"list":["a"]})");
}

}  // namespace
}  // namespace tl
