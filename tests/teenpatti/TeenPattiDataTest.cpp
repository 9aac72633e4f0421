/*
 * Checks the data of one Teen Patti round: how it is registered and replaced, how stakes, seats,
 * heads and card views are looked up, and what is left after the round is released. Most tests
 * enter a table through EnterTable, change the returned round directly and read it back. The round
 * is also held by the global registry, and the card cache, the world and one static time are
 * shared by all rounds. For that reason cache counts are compared with a number taken within the
 * test, and the tear-down resets what is static.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::Seat;

// The template loader and the switch button's time belong to the whole process, not to a round, so
// they are put back after each test or the next one would start with them.
class TeenPattiDataTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Template::SetLoader(nullptr);
        TeenPattiData::mSwitchBtnNowTime = 0.f;
    }

    // Makes a bare card view owned by the world; the pointer is good until the object is
    // destroyed, and the tests hand it to the round without giving up or taking ownership.
    static GinPokeMono* Card(const std::string& name) {
        auto* ob = engine::World::Instance().CreateObject(name);
        ob->AddComponent<engine::RectTransform>();
        return ob->AddComponent<GinPokeMono>();
    }
};

// A system that only counts how many of its kind are alive.
class CountedSystem : public ISystem {
public:
    explicit CountedSystem(int& alive) : mAlive(alive) { ++mAlive; }
    ~CountedSystem() override { --mAlive; }
    bool HandleMsg(int32_t, eMsg, const std::any&) override { return false; }

private:
    // The counter is borrowed and the destructor writes to it, so it must outlive the system. The
    // leaving test clears the released list while its counter is still in scope.
    int& mAlive;
};

// Stands in for a seat's head with nothing but an id, which is what the lookup by seat compares;
// its object reference is empty.
class FakeHead : public ITeenPattiHeadUi {
public:
    explicit FakeHead(int32_t id) : mId(id) {}
    int32_t UiId() const override { return mId; }
    engine::ObjectRef UiOb() const override { return {}; }

private:
    int32_t mId;
};

TEST_F(TeenPattiDataTest, ARoundIsRegisteredUnderKeyTenAndTheNextRoundStartsFresh) {
    // Relies on no round being registered yet, so this line has to come before the first
    // EnterTable.
    EXPECT_EQ(TeenPattiDataUtil::mData(), nullptr);
    auto first = EnterTable(true);
    ASSERT_EQ(TeenPattiDataUtil::mData(), first.get());
    EXPECT_EQ(first->getGlobalDataKey(), 10);
    EXPECT_EQ(first->mSelfId, "me");
    EXPECT_TRUE(first->mIsGemTable);
    EXPECT_EQ(first->mSelfPlayerPos, -1);
    EXPECT_EQ(first->mPanel.mBetRate, 1);
    EXPECT_EQ(first->mPanel.mMaxRate, 2);
    EXPECT_FLOAT_EQ(first->mPanel.mResidualPourNum, -1.f);
    EXPECT_EQ(first->mGameBeginData.basic(), 0);  // no begin message yet: the boot reads 0

    // What the first round changed stays with it.
    first->mPlayers.RebuildWarpPlayer({Seat("me", 2), Seat("a", 3)});
    first->mUiId2HeadId[0] = "me";
    first->mSelfPlayerPos = 0;
    first->mPanel.mIsSee = true;
    TeenPattiData::mSwitchBtnNowTime = 12.5f;
    // Once the test gives up its own pointer, the registry alone keeps the first round alive. The
    // weak pointer then shows that entering the second table lets the old round go instead of
    // keeping both.
    std::weak_ptr<TeenPattiData> gone = first;
    first.reset();

    auto second = EnterTable(false);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(TeenPattiDataUtil::mData(), second.get());
    EXPECT_FALSE(second->mIsGemTable);
    EXPECT_EQ(second->mSelfPlayerPos, -1);
    EXPECT_TRUE(second->mUiId2HeadId.empty());
    EXPECT_TRUE(second->GetUiCards().empty());
    EXPECT_TRUE(second->mPlayers.GetPlayers().Empty());
    EXPECT_FALSE(second->mPanel.mIsSee);
    // The time is static and so carries over to the next round, unlike the seats, heads and panel
    // values checked above it.
    EXPECT_FLOAT_EQ(TeenPattiData::mSwitchBtnNowTime, 12.5f);

    // Leaving clears the cache only: the registered round is found again.
    TeenPattiDataUtil::ClearData();
    EXPECT_EQ(TeenPattiDataUtil::mData(), second.get());
}

// A player who has seen his cards pays double, so his payment is halved to get the blind stake,
// while a blind payment is kept as it is: 15 seen gives 7, 15 blind gives 15. The smallest seen
// payment, 1, gives 0. For -15 the result is -7, where flooring would give -8.
TEST_F(TeenPattiDataTest, TheStakeIsKeptAsABlindBet) {
    struct Case {
        int32_t paid;
        bool dark;
        int32_t stake;
    } cases[] = {
        {15, false, 7},  {15, true, 15}, {40, false, 20}, {1, false, 0},
        // Truncated toward zero, never floored.
        {-15, false, -7},
    };
    auto data = EnterTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.paid) + (c.dark ? " blind" : " seen"));
        data->SetBasicBets(c.paid, c.dark);
        EXPECT_EQ(data->mBasicBets, c.stake);
    }
}

TEST_F(TeenPattiDataTest, ASeatIsLookedUpByRoleAndAnUnknownRoleHasNone) {
    auto data = EnterTable();
    // Positions are counted from the own seat around five seats. With "me" at 3, "b" at 4 is one
    // further on and gets 1, and "a" at 0 is (0 - 3 + 5) % 5 = 2.
    data->mPlayers.RebuildWarpPlayer({Seat("me", 3), Seat("a", 0), Seat("b", 4)});
    EXPECT_EQ(data->getPosIndex("me"), 0);
    EXPECT_EQ(data->getPosIndex("a"), 2);
    EXPECT_EQ(data->getPosIndex("b"), 1);

    test::LogCapture log;
    // The unknown role gives -1 and just one error, which names the role; callers have to check
    // for -1 before using the result as a seat.
    EXPECT_EQ(data->getPosIndex("ghost"), -1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "当前用户ID:ghost,没有这个人");
}

TEST_F(TeenPattiDataTest, AHeadIsFoundByItsSeatInArrayOrder) {
    auto data = EnterTable();
    EXPECT_EQ(data->GetHeadUiByPos(0), nullptr);  // before the heads exist
    auto h3 = std::make_shared<FakeHead>(3);
    auto h3again = std::make_shared<FakeHead>(3);
    // The head with id 3 lies at index 2, behind an empty entry, so the lookup must compare ids,
    // not use the position as an index, and must step over null. Of two heads with the same id the
    // first is returned.
    data->mHeadUis = {std::make_shared<FakeHead>(0), nullptr, h3, h3again};
    EXPECT_EQ(data->GetHeadUiByPos(3), h3.get());
    EXPECT_EQ(data->GetHeadUiByPos(0)->UiId(), 0);
    EXPECT_EQ(data->GetHeadUiByPos(-1), nullptr);
    EXPECT_EQ(data->GetHeadUiByPos(4), nullptr);
}

TEST_F(TeenPattiDataTest, CardViewsAreKeptOncePerSeatAndGoBackToTheCardCache) {
    auto data = EnterTable();
    GinPokeMono* a = Card("a");
    GinPokeMono* b = Card("b");
    GinPokeMono* c = Card("c");
    // The same view is added twice on purpose: a second entry would later send one card back to
    // the cache twice. A null card is logged and not stored.
    data->AddUiCard(1, a);
    data->AddUiCard(1, a);
    data->AddUiCard(1, b);
    data->AddUiCard(2, c);
    {
        test::LogCapture log;
        data->AddUiCard(2, nullptr);
        EXPECT_EQ(log.Count("the card is null"), 1);
    }
    ASSERT_EQ(data->GetUiCards().at(1).size(), 2u);
    ASSERT_EQ(data->GetUiCards().at(2).size(), 1u);

    const int cached = GinPokeCache::Instance().Count();
    data->RemoveUiCard(3);  // a seat without cards: nothing happens
    EXPECT_EQ(data->GetUiCards().size(), 2u);
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached);

    data->RemoveUiCard(1);
    EXPECT_EQ(data->GetUiCards().count(1), 0u);
    // Seat 1 held two different views, so the cache grows by two.
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached + 2);
    // Parked, not destroyed: the cache hands them out again.
    EXPECT_TRUE(engine::Handle<GinPokeMono>(a).IsAlive());
    EXPECT_EQ(a->gameObject()->parent(), GinPokeCache::Instance().mCacheParent());

    // A view destroyed meanwhile is skipped.
    engine::World::Instance().Destroy(c->gameObject());
    data->AddUiCard(4, Card("d"));
    data->ClearUiCards();
    EXPECT_TRUE(data->GetUiCards().empty());
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached + 3);
}

TEST_F(TeenPattiDataTest, TheCoinShowsTheTablesCurrency) {
    // The loader finds no template and answers any sprite key with a 64 by 48 sprite, so the sizes
    // below do not depend on real assets.
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        [](const std::string&) { return std::nullopt; },
        engine::TemplateAssets{[](const std::string& key) {
                                   auto texture = std::make_shared<engine::TextureRef>(key, 64, 48);
                                   return engine::Sprite::Create(key, texture);
                               },
                               {}}));
    struct Case {
        bool gem;
        const char* sprite;
        glm::vec2 size;
    } cases[] = {
        {false, TeenPattiData::kCoinIcon, {38.f, 40.f}},
        {true, TeenPattiData::kGemIcon, {64.f, 48.f}},  // the sprite's own size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        auto data = EnterTable(c.gem);
        auto* chip = engine::World::Instance().CreateObject("chip");
        chip->AddComponent<engine::RectTransform>();
        // The image is found through a child with the name "coin", so the helper's object needs
        // that child. The two calls at the end, one without it and one with null, each add a log
        // line and change nothing.
        auto* coin = engine::World::Instance().CreateObject("coin", chip);
        coin->AddComponent<engine::RectTransform>();
        auto* image = coin->AddComponent<engine::Image>();
        data->InitMoneyImg(chip);
        ASSERT_TRUE(image->sprite());
        EXPECT_EQ(image->sprite()->name, c.sprite);
        EXPECT_EQ(engine::RectTransform::Of(coin)->sizeDelta, c.size);
    }
    // A widget without the coin child is logged and left alone.
    test::LogCapture log;
    auto data = EnterTable();
    data->InitMoneyImg(engine::World::Instance().CreateObject("bare"));
    data->InitMoneyImg(nullptr);
    EXPECT_EQ(log.Count("failed to show the table's currency"), 2);
}

TEST_F(TeenPattiDataTest, LeavingKeepsOnlyTheFlagsAndHandsTheSystemsOut) {
    // Counted before the table is entered, so the plus one at the end shows that the released
    // round is still registered.
    const size_t registered = GlobalData::Instance().Count();
    auto data = EnterTable(true);
    int alive = 0;
    // From here on each list and queue gets at least one entry, so finding them empty later is the
    // work of ReleaseRound and not their starting state.
    data->mSystemList.push_back(std::make_shared<CountedSystem>(alive));
    data->mSystemList.push_back(std::make_shared<CountedSystem>(alive));
    data->mPlayers.RebuildWarpPlayer({Seat("me", 0), Seat("a", 1)});
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 10, nullptr));
    data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>("a", nullptr));
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("me", nullptr, false));
    data->mUiData.AddThanCardBrandInfo(std::make_shared<ThanCardBrandData>("a", "me"));
    data->mUiData.SetSettleEventData(std::make_shared<SettleEvent>(nullptr));
    data->mHeadUis = {std::make_shared<FakeHead>(0)};
    data->mUiId2HeadId[0] = "me";
    data->AddUiCard(0, Card("a"));
    data->mIsInGame = true;
    data->mBasicBets = 20;
    const int cached = GinPokeCache::Instance().Count();

    // The systems are moved out to the caller instead of being freed inside. A system may itself
    // be running the call that ends the round, and freeing it there would destroy it under its own
    // feet.
    TeenPattiData::SystemList parked = data->ReleaseRound();
    EXPECT_EQ(parked.size(), 2u);
    EXPECT_EQ(alive, 2);  // still alive: the caller frees them after the call that ended the round
    EXPECT_TRUE(data->mSystemList.empty());
    EXPECT_TRUE(data->mPlayers.GetPlayers().Empty());
    EXPECT_FALSE(data->mPlayers.GetNowIsHavePlayer("a"));
    EXPECT_TRUE(data->mUiData.GetBetsAniInfos().empty());
    EXPECT_TRUE(data->mUiData.GetHandCardsStateData().empty());
    EXPECT_TRUE(data->mUiData.GetHandCardsAniData().empty());
    EXPECT_EQ(data->mUiData.GetThanCardBrandInfos(), nullptr);
    EXPECT_EQ(data->mUiData.GetSetteEventData(), nullptr);
    EXPECT_TRUE(data->mHeadUis.empty());
    EXPECT_TRUE(data->mUiId2HeadId.empty());
    EXPECT_TRUE(data->GetUiCards().empty());
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached + 1);
    EXPECT_FALSE(data->mView.IsAlive());
    // The flags stay for the lobby to read.
    EXPECT_TRUE(data->mIsInGame);
    EXPECT_TRUE(data->mIsGemTable);
    EXPECT_EQ(data->mSelfId, "me");
    // The returned list holds the last references, so emptying it brings the count of living
    // systems to 0. This shows that the round kept no hidden copy.
    parked.clear();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(GlobalData::Instance().Count(), registered + 1);
    EXPECT_EQ(TeenPattiDataUtil::mData(), data.get());
}

// Adding gives 0 on success and 1 for null, and so does listing when it has no vector to fill.
// GetData returns the first child of the asked type, or null when there is none.
TEST_F(TeenPattiDataTest, TheNodeBaseListsChildrenByType) {
    struct Extra : ITeenPattiData {};
    struct Other : ITeenPattiData {};
    auto data = EnterTable();
    EXPECT_EQ(data->AddData(nullptr), 1);
    EXPECT_EQ(data->GetData<Extra>(), nullptr);
    auto first = std::make_shared<Extra>();
    auto second = std::make_shared<Extra>();
    EXPECT_EQ(data->AddData(first), 0);
    EXPECT_EQ(data->AddData(std::make_shared<Other>()), 0);
    EXPECT_EQ(data->AddData(second), 0);
    EXPECT_EQ(data->GetData<Extra>(), first);
    EXPECT_EQ(data->GetDatas<Extra>(nullptr), 1);
    // The vector starts with a foreign entry to show that GetDatas replaces the contents instead
    // of appending. The child of type Other, added between the two, is left out and the order of
    // adding is kept.
    std::vector<std::shared_ptr<Extra>> bag{std::make_shared<Extra>()};
    EXPECT_EQ(data->GetDatas<Extra>(&bag), 0);
    EXPECT_EQ(bag, (std::vector<std::shared_ptr<Extra>>{first, second}));
}

}  // namespace
}  // namespace poke
