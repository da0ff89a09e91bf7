/*
 * Checks that per-context state is built on demand, torn down in reverse order of creation, and
 * kept apart between nested contexts. The probe structs append to one shared list from their
 * destructors, so the list's final order is the teardown order. The nesting test uses the time
 * scale as its sample of context state and generations to tell contexts apart.
 */
#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Time.h"

namespace tl {
namespace {

// Lives at namespace scope so that it outlasts the context whose dying slots write to it.
std::vector<std::string> g_died;

struct First {
    ~First() { g_died.push_back("first"); }
};
struct Second {
    int value = 7;
    ~Second() {
        // Older slots are still there while a newer one dies.
        EXPECT_NE(EngineContext::Current().Find<First>(), nullptr);
        g_died.push_back("second");
    }
};
struct MadeLate {
    ~MadeLate() { g_died.push_back("late"); }
};
struct MakesOneWhileDying {
    ~MakesOneWhileDying() {
        EngineContext::Current().Get<MadeLate>();
        g_died.push_back("maker");
    }
};

TEST(EngineContext, SlotsAreMadeOnFirstUseAndDieNewestFirst) {
    g_died.clear();
    {
        ScopedEngineContext scope;
        EngineContext& c = scope.context();
        EXPECT_EQ(c.Find<First>(), nullptr);
        First* first = &c.Get<First>();
        EXPECT_EQ(&c.Get<First>(), first);
        EXPECT_EQ(c.Get<Second>().value, 7);
        // Created last, so it dies first, and its destructor asks for a MadeLate in the middle of
        // teardown. That new slot must be destroyed too, ahead of the older Second.
        c.Get<MakesOneWhileDying>();
    }
    EXPECT_EQ(g_died, (std::vector<std::string>{"maker", "late", "second", "first"}));
}

TEST(EngineContext, ScopesNestAndEachHasItsOwnState) {
    EngineContext& outside = EngineContext::Current();
    uint64_t outerGeneration = 0;
    {
        ScopedEngineContext outer;
        outerGeneration = outer.context().generation();
        Time::SetTimeScale(0.25f);
        {
            ScopedEngineContext inner;
            EXPECT_EQ(&EngineContext::Current(), &inner.context());
            EXPECT_NE(inner.context().generation(), outerGeneration);
            // The inner scope starts from the default scale and does not inherit the outer 0.25.
            EXPECT_EQ(Time::timeScale(), 1.f);
            Time::SetTimeScale(2.f);
        }
        EXPECT_EQ(&EngineContext::Current(), &outer.context());
        EXPECT_EQ(Time::timeScale(), 0.25f);
    }
    EXPECT_EQ(&EngineContext::Current(), &outside);
    ScopedEngineContext again;
    EXPECT_GT(again.context().generation(), outerGeneration);  // never reused
}

}  // namespace
}  // namespace tl
