/*
 * Checks the helpers of the hold'em table: card highlight, darkening, dealer mark, animation
 * clean-up, table sounds and the installed game entries. The fixture seats three players and
 * counts how often the card pool has to make an object, so a test can tell a reused card from a
 * new one. Card, Light and Dark fetch a card by its value and read its state back, which works
 * because a held value keeps giving the same object. The highlight and the darkening remember what
 * they last changed, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasInstall.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

// The hold'em table with a card pool of small card objects: a face "Card" and a "highLight".
class TexasHelpers : public TexasTable {
protected:
    int made = 0;
    void SetUp() override {
        TexasTable::SetUp();
        GameObjectPool<TexasCardSingleGet>::SetPool(
            [this] {
                // Counts the objects made, not the cards asked for.
                ++made;
                auto* card = world.CreateObject("texas_card");
                card->AddComponent<engine::RectTransform>();
                auto* face = world.CreateObject("Card", card);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                world.CreateObject("highLight", card)->AddComponent<engine::RectTransform>();
                return card;
            },
            [](engine::GameObject* ob) { ob->SetActive(false); });
        Seated({Seat(kSelf, 0), Seat("a", 1), Seat("b", 2)});
    }
    static engine::GameObject* Card(int32_t v) { return TexasCardSingleGet::Instance().GetSingleCard(v, nullptr); }
    static float Light(int32_t v) { return engine::RectTransform::Of(Card(v)->Find("highLight"))->localScale.x; }
    // Looks for the image below the card object and tests one bit of its material's flags, so
    // other effects set on the same image do not matter. It must also find the image on a card the
    // pool has switched off.
    static bool Dark(engine::GameObject* ob) {
        auto* image = ob->GetComponentInChildren<engine::Image>(true);
        return (UIRenderUtil::GetCurrentInfo(image->material().get()) & UIRenderUtil::eMulColor) != 0;
    }
};

TEST_F(TexasHelpers, AHighlightSwitchesTheLastOneOffAndNullOnlySwitchesOff) {
    // The keys are the card values to light.
    const std::map<int32_t, int32_t> first{{0x11, 0}, {0x12, 0}}, second{{0x13, 0}};
    TexasHelper::HightLightCard(&first);
    EXPECT_EQ(Light(0x11), 1.f);
    EXPECT_EQ(Light(0x12), 1.f);
    TexasHelper::HightLightCard(&second);
    EXPECT_EQ(Light(0x11), 0.f);
    EXPECT_EQ(Light(0x13), 1.f);
    TexasHelper::HightLightCard(nullptr);
    EXPECT_EQ(Light(0x13), 0.f);
    // A second null finds nothing lit and must change nothing.
    TexasHelper::HightLightCard(nullptr);
    EXPECT_EQ(Light(0x13), 0.f);
    // Three values were used, 0x11, 0x12 and 0x13, and the many lookups in Light made no further
    // objects.
    EXPECT_EQ(made, 3) << "one object per card value";
}

TEST_F(TexasHelpers, DarkObsNullUndoesTheLastDarkeningAndNothingElse) {
    engine::GameObject* kept = Card(0x21);
    engine::GameObject* undone = Card(0x22);
    // Darkened directly and not through DarkObs, so the helper has no record of it and its null
    // call must leave it alone.
    UIRenderUtil::Instance().ChangeAll(kept, UIRenderUtil::eMulColor, true);
    const std::vector<engine::GameObject*> obs{undone};
    TexasHelper::DarkObs(&obs);
    EXPECT_TRUE(Dark(undone));
    TexasHelper::DarkObs(nullptr);
    EXPECT_FALSE(Dark(undone));
    EXPECT_TRUE(Dark(kept)) << "darkened by someone else";
}

TEST_F(TexasHelpers, APooledCardComesBackUndimmedAndUnlit) {
    const std::map<int32_t, int32_t> lit{{0x31, 0}};
    TexasHelper::HightLightCard(&lit);
    const std::vector<engine::GameObject*> obs{Card(0x31)};
    TexasHelper::DarkObs(&obs);
    // The pointer is kept past the clean-up. The pool switches the object off but does not destroy
    // it, so its light and image can still be read.
    engine::GameObject* card = Card(0x31);
    // The game-over clean-up gives every card back.
    TexasHelper::DoAllAction(eTexasActionName::eGameOver);
    EXPECT_EQ(TexasCardSingleGet::Instance().HeldCount(), 0u);
    EXPECT_EQ(engine::RectTransform::Of(card->Find("highLight"))->localScale.x, 0.f);
    EXPECT_FALSE(Dark(card));
    // A frame passes before the pool is asked again. A different value, 0x05, must then get the
    // object that was 0x31.
    Frame(0.05);
    EXPECT_EQ(Card(0x05), card) << "the same object, from the pool";
}

TEST_F(TexasHelpers, TheDealerMarkGrowsForASeatedBankerAndANewMarkHidesTheLast) {
    Data()->mDealerId = "a";
    TexasHelper::ShowDealer(Data());
    for (int i = 0; i < 30; ++i) Frame();
    auto scale = [this](int seat) { return engine::RectTransform::Of(view->bars[seat])->localScale.x; };
    EXPECT_FLOAT_EQ(scale(1), 1.f);
    Data()->mDealerId = "b";
    TexasHelper::ShowDealer(Data());
    // The old mark is gone in the same call, before a frame runs, while the new one needs frames
    // to grow.
    EXPECT_EQ(scale(1), 0.f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(scale(2), 1.f);
    // An id without a seat, and then null data, both leave the last mark standing.
    Data()->mDealerId = "nobody";
    TexasHelper::ShowDealer(Data());
    TexasHelper::ShowDealer(nullptr);
    EXPECT_FLOAT_EQ(scale(2), 1.f);
}

TEST_F(TexasHelpers, GameOverKillsTheRegisteredAnimationsWithoutCompletingThem) {
    bool completed = false, killed = false;
    // Five seconds is far longer than the test lives, so the animation can end only by being
    // killed.
    engine::Tween t = engine::Tweens::Empty(5.0).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Data()->AddTween(t);
    // An empty tween is not registered, so the count stays at one.
    Data()->AddTween(engine::Tween{});
    EXPECT_EQ(Data()->TweenCount(), 1u);
    TexasHelper::DoAllAction(eTexasActionName::eGameOver);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Data()->TweenCount(), 0u);
}

TEST_F(TexasHelpers, NoTableSoundPlaysDuringAReplay) {
    TexasHelper::PlayOneShotAudio(13);
    Data()->mRebuildGame = true;
    TexasHelper::PlayOneShotAudio(18);
    EXPECT_EQ(heard->ids, std::vector<int>{13});
}

TEST(TexasInstallation, TheGameEntriesMakeTheHoldemEntryAndConnection) {
    InstallTexasTable();
    EXPECT_NE(dynamic_cast<TexasEntry*>(enter::GameEntries::MakeEntry(enter::eGameEntry::Texas).get()), nullptr);
    EXPECT_NE(enter::GameEntries::MakeWeb(enter::eGameEntry::Texas), nullptr);
    EXPECT_NE(TexasWeb::Current(), nullptr);
    // The entries are static and would otherwise stay installed for the tests that follow.
    enter::GameEntries::ResetForTests();
}

}  // namespace
}  // namespace poke::test
