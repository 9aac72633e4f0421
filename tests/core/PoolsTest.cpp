/*
 * Tests the object and list pools, two containers and the delayed pool of scene objects. The pool
 * tests remember a raw address, give the object back and take one again to show that it was reused
 * and not made anew. The container tests check that positions, lookups and counts still agree
 * after items are removed, sorted or replaced. The scene object pool depends on engine time, so
 * its tests step frames to let the release delay pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core/IndexedSet.h"
#include "client/core/ListPool.h"
#include "client/core/NewTypePool.h"
#include "client/core/ObjectPool.h"
#include "client/core/WarpList.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

TEST(ObjectPool, ReusesTheLastReleasedObjectAndCounts) {
    int gets = 0, releases = 0;
    // The first callback runs on each Get, the second on each Release; clearing the text there is
    // what makes the reused string come back empty.
    ObjectPool<std::string> pool([&](std::string&) { ++gets; }, [&](std::string& s) { ++releases; s.clear(); });
    auto a = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    // Ownership moves into the pool below, so the address is kept to recognise the object later.
    std::string* raw = a.get();
    *a = "x";
    pool.Release(std::move(a));
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 0);
    auto b = pool.Get();
    EXPECT_EQ(b.get(), raw);
    EXPECT_TRUE(b->empty());
    EXPECT_EQ(pool.countAll(), 1);
    // Two gets, one for the new object and one for the reused one, against a single release.
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 1);
    pool.Release(nullptr);
    EXPECT_EQ(pool.countInactive(), 0);
}

TEST(ObjectPool, SecondReleaseOfTheTopObjectIsRefused) {
    test::LogCapture log;
    ObjectPool<int> pool;
    auto a = pool.Get();
    int* raw = a.get();
    pool.Release(std::move(a));
    // A second owner of the same object, as a careless caller could make.
    pool.Release(std::unique_ptr<int>(raw));
    // The object is already on top of the stack, so the second release must not add it again;
    // otherwise two later gets would hand out the same object.
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "already released to pool"), 1);
}

TEST(ListPool, ListsComeBackEmptyWithTheirStorage) {
    // A local type gives this test its own instantiation of the pool, so other users of ListPool
    // cannot disturb the exact counts.
    struct Tag {};
    using Pool = ListPool<std::pair<Tag*, int>>;
    const std::pair<Tag*, int>* storage = nullptr;
    {
        auto list = Pool::Get();
        list->push_back({nullptr, 1});
        // The same address after reuse shows that the list was emptied without freeing its buffer.
        storage = list->data();
    }  // dropping the handle returns the list
    EXPECT_EQ(Pool::CountInactive(), 1);
    auto again = Pool::Get();
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity() >= 1, true);
    EXPECT_EQ(again->data(), storage);
    // Takes the handle by reference and leaves it null, so its destructor has nothing to return a
    // second time.
    Pool::Release(again);
    EXPECT_EQ(again, nullptr);
    Pool::List missing;
    Pool::Release(missing);  // ignored
    EXPECT_EQ(Pool::CountInactive(), 1);
}

struct Record : ICustomCache {
    static inline int disposed = 0;
    static inline int inits = 0;
    // A new record starts at 7 and CacheInit sets 0, so reading 0 after a Get shows that CacheInit
    // ran.
    int value = 7;
    void CacheInit() override {
        ++inits;
        value = 0;
    }
    void CacheDispose() override { ++disposed; }
};

TEST(NewTypePool, RunsCacheInitOnEveryGet) {
    // The pool and the counters live for the whole process: compare
    // against what an earlier run left behind.
    const int disposedBefore = Record::disposed;
    const int initsBefore = Record::inits;
    Record* first = nullptr;
    {
        auto r = NewTypePool<Record>::Get();
        EXPECT_EQ(Record::inits, initsBefore + 1);
        EXPECT_EQ(r->value, 0);
        // Left dirty on purpose: the next Get must bring it back to 0.
        r->value = 5;
        first = r.get();
        // Disposes of the record once and nulls r, so the end of the scope does not release it
        // again.
        NewTypePool<Record>::InnerRelease::OnRelease(r);
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(Record::disposed, disposedBefore + 1);
    }
    auto again = NewTypePool<Record>::Get();
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(Record::inits, initsBefore + 2);
    EXPECT_EQ(again->value, 0);
}

TEST(IndexedSet, RemovalMovesTheLastItemIntoTheGap) {
    IndexedSet<std::string> set(4);
    set.Add("a");
    set.Add("b");
    set.Add("c");
    // From a, b, c the last item fills the gap, giving c, b. Removal does not keep the order, and
    // the index kept for "c" must change from 2 to 0.
    set.RemoveAt(0);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0], "c");
    EXPECT_EQ(set[1], "b");
    EXPECT_EQ(set.IndexOf("c"), 0);
    EXPECT_EQ(set.IndexOf("b"), 1);
    EXPECT_FALSE(set.AddUnique("b"));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.IndexOf("x"), -1);
    EXPECT_FALSE(set.Remove("x"));
    EXPECT_TRUE(set.Remove("c"));
    // Taking out "c" at 0 moved "b" there from 1.
    EXPECT_EQ(set.IndexOf("b"), 0);
    EXPECT_FALSE(set.Contains("c"));
}

TEST(IndexedSet, RemoveAllRetestsTheMovedItem) {
    IndexedSet<std::string> set;
    for (const char* s : {"a", "c", "b"}) set.Add(s);
    // An item moved into a gap has not necessarily been tested yet, so the scan must not step past
    // it. Here "b" starts at 2 and has to end at 0, in the list as well as in the lookup.
    set.RemoveAll([](const std::string& s) { return s == "a" || s == "c"; });
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set[0], "b");
    EXPECT_EQ(set.IndexOf("b"), 0);
}

TEST(IndexedSet, SortRewritesIndicesAndInsertIsRefused) {
    IndexedSet<int> set;
    for (int v : {3, 1, 2}) set.Add(v);
    // Turns 3, 1, 2 into 1, 2, 3, so value i + 1 must be found at position i in both directions.
    set.Sort([](int l, int r) { return l < r; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set[i], i + 1);
        EXPECT_EQ(set.IndexOf(i + 1), i);
    }
    // Replaces the 1 at the front: the lookup has to forget 1 and learn 9, leaving 9, 2, 3.
    set.setItem(0, 9);
    EXPECT_FALSE(set.Contains(1));
    EXPECT_EQ(set.IndexOf(9), 0);
    // Both 9 and 3 are greater than 2; the first position is returned.
    EXPECT_EQ(set.Find([](int v) { return v > 2; }), 0);
    // The refusal comes back as an error result, not an exception, and the set keeps its three
    // items.
    auto r = set.Insert(0, 5);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("Random Insertion"), std::string::npos);
    EXPECT_EQ(set.Count(), 3);
}

TEST(WarpList, RemoveItemAndAddOrFresh) {
    WarpList<std::string> list(2);
    list.AddOrFresh("a", [](const std::string&) { return false; });
    list.AddOrFresh("b", [](const std::string&) { return false; });
    // The predicate matches "b", so "B" takes its place at index 1. The two calls above match
    // nothing and append.
    list.AddOrFresh("B", [](const std::string& s) { return s == "b"; });
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], "B");
    EXPECT_EQ(list.GetItemIndex([](const std::string& s) { return s == "zz"; }), -1);
    EXPECT_FALSE(list.GetItem([](const std::string& s) { return s == "zz"; }).has_value());
    // The predicate accepts each item, and both are removed, not just the first.
    list.RemoveItem([](const std::string&) { return true; });
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace poke

#include "client/core/GameObjectPool.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

namespace poke {
namespace {

// Serves only as a type argument: it gives these tests their own pool, and its name appears in the
// warning text.
struct CardMarker {};

class GameObjectPoolTest : public ::testing::Test {
protected:
    using Pool = GameObjectPool<CardMarker>;
    void SetUp() override { Pool::ResetForTest(); }
    // The pool's state is static and its callbacks capture the fixture, so they must be dropped
    // before the fixture goes away.
    void TearDown() override { Pool::ResetForTest(); }
    void Configure() {
        Pool::SetPool(
            [this] {
                ++made;
                return engine::World::Instance().CreateObject("card");
            },
            [this](engine::GameObject*) { ++hooked; });
    }
    // The default step is about 0.033 s, longer than the 0.01 s release delay, so one frame is
    // enough for an object to become idle.
    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }
    int made = 0, hooked = 0;
};

TEST_F(GameObjectPoolTest, AReleasedObjectIsIdleOnlyAfterTheDelay) {
    Configure();
    engine::GameObject* a = Pool::Get();
    Pool::Release(a);
    EXPECT_EQ(hooked, 1);
    // The first object is still waiting out its delay, so the factory is called again.
    engine::GameObject* b = Pool::Get();  // within 0.01 s: a new one
    EXPECT_NE(b, a);
    EXPECT_EQ(made, 2);
    Frame();
    EXPECT_EQ(Pool::IdleCount(), 1);
    EXPECT_EQ(Pool::Get(), a);
}

TEST_F(GameObjectPoolTest, DestroyedBeforeTheDelayNeverReturns) {
    Configure();
    engine::GameObject* a = Pool::Get();
    Pool::Release(a);
    // Destroyed while waiting, so the delayed step must find it dead and not put it among the idle
    // ones.
    engine::World::Instance().Destroy(a);
    Frame();
    EXPECT_EQ(Pool::IdleCount(), 0);
    // Fills the pool in advance; the three objects are counted as idle after a frame.
    Pool::Init(3);
    Frame();
    EXPECT_EQ(Pool::IdleCount(), 3);
}

TEST_F(GameObjectPoolTest, WithoutSetPoolNothingIsTakenBackAndGetWarns) {
    test::LogCapture log;
    engine::GameObject* ob = engine::World::Instance().CreateObject("stray");
    // Without a factory the pool does not keep the object, so the Get below finds nothing and can
    // make nothing.
    Pool::Release(ob);
    Frame();
    EXPECT_EQ(Pool::IdleCount(), 0);
    EXPECT_EQ(Pool::Get(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "gameobjectPool<CardMarker>.get == null, mObContainer.count == 0"),
              1);
}

}  // namespace
}  // namespace poke
