// The eight head slots: who sits where, the copies of the real head template,
// the refresh bits, the others' head, the win texts and the shake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/redblack/RedBlackHeadsView.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// A throw part that counts its refreshes.
class CountedPart : public IUIHeadBase {
public:
    // Keeps a reference, so the counter has to outlive every head that owns such a part.
    explicit CountedPart(int& count) : mCount(count) {}
    void Fresh(IHeadInfo*) override { ++mCount; }

private:
    int& mCount;
};

// Runs the real head system on real templates. The throw parts alone are replaced, by counters
// that tell which kind of head threw.
class Heads : public RedBlackFixture {
protected:
    void SetUp() override {
        RedBlackFixture::SetUp();
        NumberShowAni::RegisterTemplateType();
        LocalizeText::RegisterTemplateType();
        AnimationCurveRepositor::RegisterTemplateType();
        // Set before any test enters a table, since the head copies are instantiated from
        // templates under assets.
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        UIManager::RegisterView<HeadsView>("red_black_view");
        RedBlackSystemMakers::Set(RedBlackTableSystems());
        RedBlackFightPlayer::SetThrowerSwitch(&RedBlackFightPlayerSystem::SwitchThrower);
        // One counter each for listed heads, the own seat and the others' head, so a throw from
        // the wrong seat shows.
        RedBlackHeadParts parts;
        parts.throwGold = [this] { return std::make_unique<CountedPart>(listedThrows); };
        parts.selfThrowGold = [this] { return std::make_unique<CountedPart>(ownThrows); };
        parts.otherThrowGold = [this] { return std::make_unique<CountedPart>(otherThrows); };
        RedBlackHeadParts::Set(std::move(parts));
    }
    void TearDown() override {
        // The factories capture this fixture, so they go before it is destroyed.
        RedBlackHeadParts::Set({});
        RedBlackFixture::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    static redBlackPlayer* Head(int32_t slot) {
        // Null when the slot has no head of this type; tests that use the result directly rely on
        // a show having been pushed.
        return dynamic_cast<redBlackPlayer*>(Table()->mPlayers.GetHeadFunc(slot));
    }
    // Finds the copied head through its picture, whose parent is the copy's root; null while the
    // slot has no parts.
    static engine::GameObject* Copy(int32_t slot) {
        RBHeadUIData* ui = Table()->mPlayers.GetHeadUiData(slot);
        engine::GameObject* img = ui ? ui->mHeadImg.Get() : nullptr;
        return img ? img->parent() : nullptr;
    }
    static std::string GoldText(int32_t slot) {
        engine::GameObject* coin = Table()->mPlayers.GetHeadUiData(slot)->mCoinTex.Get();
        return coin ? coin->GetComponent<engine::Text>()->text() : "(none)";
    }
    // Goes by player id and not by slot, so every head showing that player is addressed. The bits
    // choose which parts refresh.
    static void Refresh(const std::string& id, int32_t bits) {
        RBPlayerFreshData fresh;
        fresh.mFreshId = id;
        fresh.mFreshType = bits;
        Post(eMsg::eFreshPlayer, fresh);
    }

    int listedThrows = 0, ownThrows = 0, otherThrows = 0;
};

TEST_F(Heads, TheSlotTableHeadsCopiesScalesAndMarks) {
    // Listed heads are drawn at 0.78 and the own one at full size. The crown marks slot 0, the
    // richest, and the cup slot 3, the first winner; neither moves to another slot.
    auto table = Enter();
    PushShow(Show({"r0", "r1", "r2"}, {"w0", "w1", "w2"}));
    struct Row {
        int32_t slot;
        std::string id;
        float scale;
        bool crown, cup;
    } rows[] = {
        {0, "r0", 0.78f, true, false}, {1, "r1", 0.78f, false, false}, {2, "r2", 0.78f, false, false},
        {3, "w0", 0.78f, false, true}, {4, "w1", 0.78f, false, false}, {5, "w2", 0.78f, false, false},
        {6, kSelf, 1.f, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(table->mPlayers.GetHeadId(r.slot), r.id);
        engine::GameObject* copy = Copy(r.slot);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->parent(), RedBlackFightPlayerSystem::HeadAnchor(r.slot));
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(copy)->localScale.x, r.scale);
        RBHeadUIData* ui = table->mPlayers.GetHeadUiData(r.slot);
        // The marks are hidden by a scale of zero, so the object stays in place and the scale is
        // what to test.
        EXPECT_EQ(engine::RectTransform::Of(ui->mWinImg.Get())->localScale.x, r.crown ? 1.f : 0.f);
        EXPECT_EQ(engine::RectTransform::Of(ui->mPropertyImg.Get())->localScale.x, r.cup ? 1.f : 0.f);
        // Expected text comes from the same formatter and the slot's record, so the test does not
        // fix the number format.
        EXPECT_EQ(GoldText(r.slot), NumberShow::GetShowNumber(int64_t{table->mPlayers.GetHeadData(r.slot)->mGold},
                                                              true, false));
    }
    EXPECT_EQ(table->mPlayers.GetHeadId(7), "other");
    EXPECT_EQ(RedBlackFightPlayerSystem::HeadAnchor(7)->childCount(), 0u) << "the others' head is the view's node";
    // Holds here because the own player is not listed; the next test shows the exception.
    for (int32_t slot = 0; slot < 6; ++slot) EXPECT_TRUE(Head(slot)->HasThrowGold()) << slot;
}

TEST_F(Heads, TheOwnPlayerSecondRichestHoldsTwoHeadsAndThrowsFromSeatSixOnly) {
    auto table = Enter();
    PushShow(Show({"r0", kSelf, "r2"}, {"w0"}));
    // The listed copy of the own player gets no throw part, otherwise one bet would fly from two
    // heads.
    EXPECT_FALSE(Head(1)->HasThrowGold());
    EXPECT_EQ(GoldText(1), GoldText(6));
    // The gold is changed through slot 6 alone, yet slot 1 has to show it too: both heads draw on
    // the one player's data.
    table->mPlayers.GetHeadData(6)->mGold = 4321;
    Refresh(kSelf, redBlackPlayer::eCoin | redBlackPlayer::eThrowGold);
    // Two seconds at the tests' 30 frames a second, time for the number to finish counting up.
    Frame(60);
    EXPECT_EQ(Head(1)->Shown().mGold, 4321);
    EXPECT_EQ(Head(6)->Shown().mGold, 4321) << "a refresh by id reaches both heads";
    EXPECT_EQ(listedThrows, 0);
    EXPECT_EQ(ownThrows, 1);
    // Not listed any more: the slot throws again.
    PushShow(Show({"r0", "r1", "r2"}, {"w0"}));
    // The part has to come back when another player takes the slot, or that player's bets would
    // not fly.
    EXPECT_TRUE(Head(1)->HasThrowGold());
}

TEST_F(Heads, AnEmptySlotShowsNoUserAndGoldZero) {
    Enter();
    PushShow(Show({"r0"}, {}));
    // One rich player leaves slots 1 and 2 empty, and an empty win list leaves slot 3 empty. The
    // gold text is written as 0, so an earlier player's amount does not stay.
    EXPECT_TRUE(Head(1)->mEmpty());
    EXPECT_EQ(Head(1)->mGold(), 0);
    EXPECT_EQ(GoldText(1), "0");
    EXPECT_TRUE(Head(3)->mEmpty());
}

TEST_F(Heads, TheOthersHeadOnlyThrows) {
    Enter();
    PushShow(Show({"r0"}, {"w0"}));
    struct Case {
        // Bit 4 is the throw: 6 = 4 + 2 contains it and throws, while 10 = 8 + 2 does not. The
        // other bits have no effect on this head's throws.
        int32_t bits;
        int throws;
    } cases[] = {{10, 0}, {6, 1}, {4, 1}, {1, 0}};
    for (const Case& c : cases) {
        otherThrows = 0;
        Refresh("other", c.bits);
        EXPECT_EQ(otherThrows, c.throws) << c.bits;
    }
}

TEST_F(Heads, WinAndLossTextsRiseOnTheirOwnText) {
    // Zero falls on the losing side and reads "-0"; just amounts above zero get a plus. Thousands
    // are grouped in both cases.
    struct Case {
        int64_t n;
        const char* text;
        bool win;
    } cases[] = {{1500, "+1,500", true}, {-1500, "-1,500", false}, {0, "-0", false}};
    for (const Case& c : cases) EXPECT_EQ(UIHeadWinGold::WinText(c.n), c.text) << c.n;

    auto table = Enter();
    PushShow(Show({"r0", "r1"}, {"w0"}));
    // The amount is put into the record first, since the refresh message carries an id and bits
    // but no number.
    table->mPlayers.GetHeadData(0)->mWinNum = 1500;
    table->mPlayers.GetHeadData(1)->mWinNum = -1500;
    Refresh("r0", redBlackPlayer::eShowWin);
    Refresh("r1", redBlackPlayer::eShowWin);
    Frame(20);
    RBHeadUIData* won = table->mPlayers.GetHeadUiData(0);
    RBHeadUIData* lost = table->mPlayers.GetHeadUiData(1);
    EXPECT_EQ(won->mWinText->GetComponent<engine::Text>()->text(), "+1,500");
    EXPECT_EQ(lost->mLostText->GetComponent<engine::Text>()->text(), "-1,500");
    // Winning and losing have separate text objects, so a loss must leave the win text alone.
    EXPECT_NE(lost->mWinText->GetComponent<engine::Text>()->text(), "-1,500");
    // After 20 frames, about 0.67 s, the text has reached the top of its rise.
    EXPECT_NEAR(engine::RectTransform::Of(won->mWinText.Get())->localPosition().y, UIHeadWinGold::kRise, 0.5f);
}

TEST_F(Heads, ASecondShakeReplacesTheFirstAndRunsItsFullTime) {
    Enter();
    PushShow(Show({"r0", "r1"}, {"w0"}));
    redBlackPlayer* twice = Head(0);
    redBlackPlayer* once = Head(1);
    engine::RectTransform* a = engine::RectTransform::Of(twice->mShakeRoot());
    engine::RectTransform* b = engine::RectTransform::Of(once->mShakeRoot());
    // Driven directly, without a refresh message, so the test decides on which frame each shake
    // starts.
    UIHeadShake shake;
    shake.Fresh(twice);
    Frame(9);  // 0.3 s: the first is past its peak
    shake.Fresh(twice);
    // Head 1 shakes once, starting together with head 0's second shake, and serves as the
    // reference: the two must match frame by frame if nothing of the first shake is left.
    shake.Fresh(once);
    float peak = 0;
    // Frame 14 of the second shake is frame 23 after the first began, well past the first one's 15
    // frames. If the first one's end also stopped the second, head 0 would already be at rest.
    for (int i = 0; i < 14; ++i) {  // to 0.47 s of the second: past the first's end
        Frame();
        EXPECT_NEAR(a->localPosition().x, b->localPosition().x, 0.01f) << "the second runs from its own start, frame " << i;
        peak = std::max(peak, a->localPosition().x);
    }
    EXPECT_GT(peak, 25.f) << "a listed left head jolts by (30, 0, 0) at the curve's top";
    EXPECT_GT(a->localPosition().x, 0.1f) << "still moving after the first one's time";
    // Makes 17 frames, about 0.57 s, so the 0.5 s shake is over and the head has to be back at its
    // place.
    Frame(3);
    EXPECT_NEAR(a->localPosition().x, 0.f, 0.01f) << "at rest once its 0.5 s are over";
    LogCapture log;
    // Without a head the shake logs an error and returns.
    shake.Fresh(nullptr);
    EXPECT_TRUE(log.Has("cast type error"));
}

}  // namespace
}  // namespace poke::test
