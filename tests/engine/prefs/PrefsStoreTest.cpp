// Behaviour every preferences store shares, run against the in-memory and the SQLite store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "support/TempDir.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace tl {
namespace {

struct MemoryFactory {
    std::unique_ptr<PrefsStore> Make() { return std::make_unique<MemoryPrefsStore>(); }
};

// The folder is a member, so it lives as long as the factory, and each test gets a database file
// of its own.
struct SqliteFactory {
    test::TempDir dir;
    std::unique_ptr<PrefsStore> Make() {
        std::string error;
        auto store = SqlitePrefsStore::Open(dir / "prefs.sqlite3", &error);
        // An ASSERT can't be used in a function that returns a value, so a failed open is reported
        // here and the null pointer still reaches the test.
        EXPECT_TRUE(store) << error;
        return store;
    }
};

template <typename Factory>
class PrefsStoreTest : public ::testing::Test {
protected:
    // The order of these two members matters: store is built from factory, and it is destroyed
    // first, so the SQLite file is closed before its folder goes away.
    Factory factory;
    std::unique_ptr<PrefsStore> store = factory.Make();
};

using Stores = ::testing::Types<MemoryFactory, SqliteFactory>;
TYPED_TEST_SUITE(PrefsStoreTest, Stores);

TYPED_TEST(PrefsStoreTest, MissingKeysReadAsTheDefault) {
    // The base class depends on the template parameter, so its members are only found through
    // this->.
    PrefsStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("absent"));
    EXPECT_EQ(s.GetInt("absent", 42), 42);
    EXPECT_EQ(s.GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(s.HasKey("absent")) << "a read must not create the key";
}

TYPED_TEST(PrefsStoreTest, ValuesRoundTripExactly) {
    PrefsStore& s = *this->store;
    const int32_t ints[] = {0, -1, 7, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    // Each value overwrites the one before under the same key. The default 99 is not in the list,
    // so a lost value can't pass for a stored one.
    for (int32_t v : ints) {
        ASSERT_TRUE(s.SetInt("i", v));
        EXPECT_EQ(s.GetInt("i", 99), v);
    }
    // These include a value with no exact binary form, the largest finite float, the smallest
    // positive one and infinity. The comparison is exact, with no tolerance.
    const float floats[] = {0.f, -0.25f, 0.1f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        ASSERT_TRUE(s.SetFloat("f", v));
        EXPECT_EQ(s.GetFloat("f", 99.f), v);
    }
    // The length 10 is needed for the string with a zero byte: 3 letters, the zero and 6 more.
    // Without it the text would end at "nul".
    const std::string strings[] = {"", "plain", "quote ' and \" and ; DROP TABLE prefs; --",
                                   std::string("nul\0inside", 10), "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93"};
    for (const std::string& v : strings) {
        ASSERT_TRUE(s.SetString("s", v));
        EXPECT_EQ(s.GetString("s", "default"), v);
    }
    // Odd keys are keys like any other.
    ASSERT_TRUE(s.SetInt("", 5));
    ASSERT_TRUE(s.SetInt("key with 'quotes'", 6));
    EXPECT_EQ(s.GetInt("", 0), 5);
    EXPECT_EQ(s.GetInt("key with 'quotes'", 0), 6);
}

TYPED_TEST(PrefsStoreTest, DeleteAllRemovesEveryKey) {
    PrefsStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetFloat("b", 2);
    s.SetString("c", "3");
    ASSERT_TRUE(s.HasKey("a"));
    s.DeleteAll();
    // The keys must still be gone after a flush, so no earlier write may come back with it.
    s.Flush();
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
    EXPECT_EQ(s.GetInt("a", -3), -3);
    s.SetInt("a", 4);  // still writable afterwards
    EXPECT_EQ(s.GetInt("a", 0), 4);
}

TYPED_TEST(PrefsStoreTest, ReadingAnotherTypeConverts) {
    PrefsStore& s = *this->store;
    s.SetFloat("f", -2.75f);
    EXPECT_EQ(s.GetInt("f", 0), -2) << "floats truncate toward zero";
    EXPECT_EQ(s.GetString("f", ""), "-2.75");
    s.SetFloat("big", 1e20f);
    EXPECT_EQ(s.GetInt("big", 0), std::numeric_limits<int32_t>::max());
    s.SetFloat("nan", std::nanf(""));
    EXPECT_EQ(s.GetFloat("nan", 8.f), 8.f) << "a NaN is kept as no value";
    EXPECT_EQ(s.GetInt("nan", 8), 8);

    // This is 2^24 + 1, the first whole number a float can't hold. It reads as 16777216 as a
    // float, but keeps its last digit as text.
    s.SetInt("i", 16777217);
    EXPECT_EQ(s.GetFloat("i", 0), 16777216.f);
    EXPECT_EQ(s.GetString("i", ""), "16777217");

    struct TextCase {
        const char* text;
        int32_t asInt;
        float asFloat;
    };
    // The whole text must be a number, or the default -1 comes back, as for " 4" and "4x". A
    // number is then fitted to the type asked for: "2.5" is cut to 2 as an int, "99999999999"
    // stops at 2147483647, and "-1e300" becomes minus infinity as a float.
    const TextCase cases[] = {
        {"12", 12, 12.f},          {"-7", -7, -7.f},        {"+3", 3, 3.f},
        {"2.5", 2, 2.5f},          {"1e3", 1000, 1000.f},   {"99999999999", 2147483647, 1e11f},
        {"56.0", 56, 56.f},        {"-1e300", -2147483648, -INFINITY},
        {" 4", -1, -1.f},          {"4x", -1, -1.f},        {"", -1, -1.f},
        {"abc", -1, -1.f},         {"nan", -1, -1.f},
    };
    for (const TextCase& c : cases) {
        s.SetString("t", c.text);
        EXPECT_EQ(s.GetInt("t", -1), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(s.GetFloat("t", -1.f), c.asFloat) << '"' << c.text << '"';
    }
}

TYPED_TEST(PrefsStoreTest, AWriteOfAnotherTypeReplacesTheValue) {
    PrefsStore& s = *this->store;
    s.SetString("k", "text");
    // Reading "3" back as text shows that the old text is gone, not merely hidden behind a second
    // value of another type.
    s.SetInt("k", 3);
    EXPECT_EQ(s.GetString("k", ""), "3");
    s.SetFloat("k", 0.5f);
    EXPECT_EQ(s.GetFloat("k", 0), 0.5f);
}

}  // namespace
}  // namespace tl
