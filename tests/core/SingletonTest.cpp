/*
 * Checks how plain singletons register, are released together at logout and come back on next use.
 * Each sample class has a different release: some drop their instance, one keeps it, and others
 * throw or create and remove singletons while the pass is running. All of them write to a shared
 * journal, which the tests compare with the expected order. Registration order decides release
 * order, so the order of the first Instance() calls in a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "tests/support/log/LogCapture.h"

namespace poke {

std::vector<std::string> gJournal;

// Rebuilt after logout.
class Plain : public Singleton<Plain> {
    // Lets the base template call the private constructor, so outside code has to go through
    // Instance().
    friend class Singleton<Plain>;

public:
    int inits = 0;
    Plain* seenInInit = nullptr;
    void Init() override {
        ++inits;
        // Must return the object being initialised. If the instance were published only after
        // Init, this call would start building another one.
        seenInInit = &Instance();
    }
    void ReleaseIns() override {
        gJournal.push_back("Plain");
        // Drops the instance, so the journal is written first and no member is used afterwards.
        Singleton::ReleaseIns();
    }

private:
    Plain() = default;
};

// Keeps its instance at logout.
class Keeper : public Singleton<Keeper> {
    friend class Singleton<Keeper>;

public:
    // Leaves out the base call, so a release pass keeps both the instance and its registration.
    void ReleaseIns() override { gJournal.push_back("Keeper"); }

private:
    Keeper() = default;
};

// Reaches Plain during its Init, so Plain registers first.
class Outer : public Singleton<Outer> {
    friend class Singleton<Outer>;

public:
    void Init() override { Plain::Instance(); }
    void ReleaseIns() override {
        gJournal.push_back("Outer");
        Singleton::ReleaseIns();
    }

private:
    Outer() = default;
};

// Its release creates a fresh Late, which is released in the same pass.
class Late : public Singleton<Late> {
    friend class Singleton<Late>;

public:
    void ReleaseIns() override {
        gJournal.push_back("Late");
        Singleton::ReleaseIns();
    }

private:
    Late() = default;
};

class Maker : public Singleton<Maker> {
    friend class Singleton<Maker>;

public:
    void ReleaseIns() override {
        gJournal.push_back("Maker");
        Singleton::ReleaseIns();
        // Runs after this object's own release, which works because it is a static call that uses
        // no member.
        Late::Instance();
    }

private:
    Maker() = default;
};

class Thrower : public Singleton<Thrower> {
    friend class Singleton<Thrower>;

public:
    // Static, so it counts the objects made across rebuilds.
    static inline int made = 0;
    void Init() override { ++made; }
    void ReleaseIns() override {
        gJournal.push_back("Thrower");
        throw std::runtime_error("release failed");
    }

private:
    Thrower() = default;
};

// Its release removes Keeper from the registry; no other entry is skipped.
class Remover : public Singleton<Remover> {
    friend class Singleton<Remover>;

public:
    void ReleaseIns() override {
        gJournal.push_back("Remover");
        // Releases Keeper in the middle of the pass, which writes its journal entry from here and
        // takes it out of the list being walked.
        Keeper::StaticRelease();
        Singleton::ReleaseIns();
    }

private:
    Remover() = default;
};

namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { gJournal.clear(); }
};

TEST_F(SingletonTest, InstanceInsideInitIsTheObjectBeingInitialised) {
    Plain& p = Plain::Instance();
    EXPECT_EQ(p.seenInInit, &p);
    EXPECT_EQ(p.inits, 1);
    EXPECT_EQ(&Plain::Instance(), &p);
    EXPECT_EQ(p.Name(), "poke.Plain");
}

TEST_F(SingletonTest, ReleaseAllRebuildsTheReleasedAndKeepsTheSurvivors) {
    Outer::Instance();  // registers Plain, then Outer
    Keeper& k = Keeper::Instance();
    // A singleton is registered after its Init has run. Outer's Init creates Plain, so Plain comes
    // first although Outer was asked for first.
    EXPECT_EQ(SingleBase::RegisteredNames(), (std::vector<std::string>{"poke.Plain", "poke.Outer", "poke.Keeper"}));
    SingleBase::ReleaseAll();
    // Keeper is in the journal because its release was called, even though it kept its instance.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Plain", "Outer", "Keeper"}));
    EXPECT_EQ(SingleBase::RegisteredNames(), (std::vector<std::string>{"poke.Keeper"}));
    EXPECT_FALSE(Plain::HasInstance());
    EXPECT_EQ(&Keeper::Instance(), &k);
    EXPECT_EQ(Plain::Instance().inits, 1);  // a new object, initialised again

    // A second run releases only what was made in between.
    gJournal.clear();
    SingleBase::ReleaseAll();
    // Keeper has stayed registered since before the first pass, while Plain was registered again
    // only afterwards, so the order is now reversed.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Keeper", "Plain"}));
}

TEST_F(SingletonTest, StaticReleaseClearsEvenASurvivor) {
    Keeper& k = Keeper::Instance();
    Keeper::StaticRelease();
    // The release method still runs once; the instance is then cleared whether or not that method
    // called the base version.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Keeper"}));
    EXPECT_EQ(SingleBase::RegisteredCount(), 0u);
    EXPECT_FALSE(Keeper::HasInstance());
    (void)k;
    Keeper::Instance();
    EXPECT_EQ(SingleBase::RegisteredCount(), 1u);
}

TEST_F(SingletonTest, CreatedOrRemovedDuringThePassEachReleasedOnce) {
    Maker::Instance();
    Remover::Instance();
    Keeper::Instance();
    Plain::Instance();
    SingleBase::ReleaseAll();
    // Maker adds Late at the end of the list, and Remover takes out Keeper, which still stands
    // ahead of it. Plain moves up one place and must not be skipped, Keeper must not be released
    // twice, and Late is reached last in the same pass.
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Maker", "Remover", "Keeper", "Plain", "Late"}));
    EXPECT_EQ(SingleBase::RegisteredCount(), 0u);
    EXPECT_FALSE(Late::HasInstance());
}

TEST_F(SingletonTest, AThrowingReleaseIsLoggedAndTheRestStillRelease) {
    test::LogCapture log;
    Thrower::made = 0;
    Thrower::Instance();
    Keeper::Instance();
    Plain::Instance();
    SingleBase::ReleaseAll();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Thrower", "Keeper", "Plain"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "release failed"), 1);
    // Thrower is dropped despite its exception, so only the survivor remains registered.
    EXPECT_EQ(SingleBase::RegisteredNames(), (std::vector<std::string>{"poke.Keeper"}));
    EXPECT_FALSE(Thrower::HasInstance());
    Thrower::Instance();  // rebuilt on next use
    // One object before the pass and one after it, counted from the reset to 0 above.
    EXPECT_EQ(Thrower::made, 2);

    gJournal.clear();
    // The exception does not reach the caller here either, and the instance is cleared all the
    // same.
    Thrower::StaticRelease();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Thrower"}));
    EXPECT_FALSE(Thrower::HasInstance());
}

}  // namespace
}  // namespace poke
