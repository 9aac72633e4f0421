/*
 * Checks singletons that live as components on scene objects: how they are created, released at
 * logout and rebuilt on next use. Three sample classes differ only in what their release does:
 * keep the instance, drop it, or throw. Each writes its name to a shared journal, which the tests
 * read to learn the order of release. A few real managers are run through the same pass to see
 * whether they, their routines or their queued actions survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CoroutineUtil.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MonoSingleton.h"
#include "client/core/MsgMgr.h"
#include "client/core/Singleton.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"

namespace poke {

// Cleared before each test. The classes using it sit directly in poke, as the names expected
// below, such as "poke.AudioMgr", consist of namespace and class.
std::vector<std::string> gMonoJournal;

class AudioMgr : public MonoSingleton<AudioMgr> {
public:
    // Does not call the base version, so both the instance and its registry entry outlast the
    // pass.
    void ReleaseIns() override { gMonoJournal.push_back("AudioMgr"); }  // survives
};

class AssetManager : public MonoSingleton<AssetManager> {
public:
    void ReleaseIns() override {
        gMonoJournal.push_back("AssetManager");
        // The base call does the real release, so the journal entry is written before it.
        MonoSingleton::ReleaseIns();
    }
};

class BrokenMgr : public MonoSingleton<BrokenMgr> {
public:
    void ReleaseIns() override {
        gMonoJournal.push_back("BrokenMgr");
        // Thrown before any base release, so dropping this instance is left to the code that runs
        // the pass.
        throw std::runtime_error("component release failed");
    }
};

namespace {

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { gMonoJournal.clear(); }
    static void Frame() { engine::Engine::Instance().Step(1.0 / 30); }
};

TEST_F(MonoSingletonTest, LivesOnAPersistentObjectNamedByItsClass) {
    AudioMgr& a = AudioMgr::Instance();
    EXPECT_EQ(a.Name(), "poke.AudioMgr");
    ASSERT_NE(a.gameObject(), nullptr);
    EXPECT_EQ(a.gameObject()->name(), "poke.AudioMgr");
    EXPECT_TRUE(engine::World::Instance().IsPersistent(a.gameObject()));
    EXPECT_EQ(&AudioMgr::Instance(), &a);
    EXPECT_FALSE(AudioMgr::isRelaseIns());
}

TEST_F(MonoSingletonTest, LogoutReleasesInOrderKeepsSurvivorsAndStopsRoutines) {
    // The order of these first calls is the order of release expected in the journal.
    AudioMgr& audio = AudioMgr::Instance();
    AssetManager::Instance();
    BrokenMgr::Instance();
    int ticks = 0;
    // The counter is passed as a parameter, not captured: the coroutine frame keeps its
    // parameters, while the temporary lambda and its captures are gone after this statement. The
    // reference still points to a local, so the routine must not outlive the test.
    engine::Routines::Start(CoroutineUtil::Instance(), [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    }(ticks));
    Frame();
    const int before = ticks;

    test::LogCapture log;
    MsgMgr& bus = MsgMgr::Instance();
    SingleBase::ReleaseAll();
    MonoSingletonBase::ReleaseAll();
    EXPECT_EQ(gMonoJournal, (std::vector<std::string>{"AudioMgr", "AssetManager", "BrokenMgr"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "component release failed"), 1);
    EXPECT_EQ(MonoSingletonBase::RegisteredNames(), (std::vector<std::string>{"poke.AudioMgr"}));
    EXPECT_TRUE(AssetManager::isRelaseIns());
    EXPECT_TRUE(CoroutineUtil::isRelaseIns());
    EXPECT_TRUE(BrokenMgr::isRelaseIns());  // dropped, rebuilt on next use
    // The same address shows that the message bus came through both passes.
    EXPECT_EQ(&MsgMgr::Instance(), &bus);

    Frame();
    Frame();
    EXPECT_EQ(ticks, before);  // routines on CoroutineUtil died with it
    EXPECT_EQ(&AudioMgr::Instance(), &audio);
    AssetManager& rebuilt = AssetManager::Instance();
    EXPECT_FALSE(AssetManager::isRelaseIns());
    EXPECT_EQ(rebuilt.gameObject()->name(), "poke.AssetManager");
}

TEST_F(MonoSingletonTest, DestroyedObjectCountsAsNone) {
    AssetManager& first = AssetManager::Instance();
    // Destroys the object behind the singleton's back, without its release. The singleton must
    // notice that its instance is dead and not hand it out again.
    engine::World::Instance().Destroy(first.gameObject());
    EXPECT_TRUE(AssetManager::isRelaseIns());
    AssetManager& second = AssetManager::Instance();
    EXPECT_FALSE(AssetManager::isRelaseIns());
    EXPECT_NE(second.gameObject(), nullptr);
    MonoSingletonBase::ReleaseAll();  // the dead entry is neither released twice nor kept
    // One entry for two objects: only the second was still alive when the pass ran.
    EXPECT_EQ(gMonoJournal, (std::vector<std::string>{"AssetManager"}));
    EXPECT_EQ(MonoSingletonBase::RegisteredCount(), 0u);
}

TEST_F(MonoSingletonTest, TheActionQueueSurvivesLogoutWithItsActions) {
    MainThreadActionHandle& q = MainThreadActionHandle::Instance();
    Frame();
    int ran = 0;
    MainThreadActionHandle::AddAction([&] { ++ran; });
    MonoSingletonBase::ReleaseAll();
    EXPECT_EQ(&MainThreadActionHandle::Instance(), &q);
    Frame();
    // Queued before the pass and run in the frame after it, exactly once.
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace poke
