// The gin creator's table: its models in order, the two heads, the chat
// bubbles' seats and the coin text.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10CardGroupFunctionModel.h"
#include "client/gin10/Gin10CoinModel.h"
#include "client/gin10/Gin10Head.h"
#include "client/gin10/Gin10ShowPop.h"
#include "client/gin10/Gin10ViewHandleModel.h"
#include "client/gin10/GinKikeInfoShowModel.h"
#include "client/table/TableCues.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin10/Gin10TableScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Gin10TableScene;

// Adds nothing to Gin10TableScene; the derived name only groups the tests. Each test seats at
// least one player before it opens the table, then checks the view and the models found on it,
// driving changes through posted messages, direct model calls and simulated time.
class Gin10HeadTest : public Gin10TableScene {};

TEST_F(Gin10HeadTest, TheCreatorHidesWhatGinDoesNotUseAndAddsTheTwelveModelsInOrder) {
    SeatBoth(0);
    ASSERT_NE(OpenTable(), nullptr);
    // Heads 1, 2, 4 and 5 are switched off, while the tests below work with entries 0 and 3 of
    // mHeadInfo.
    for (engine::RectTransform* rt : {view->Drop_tr, view->RecordBtn_tr, view->Helper1_tr, view->dial_tr, view->Head1_tr,
                                      view->Head2_tr, view->Head4_tr, view->Head5_tr}) {
        ASSERT_NE(rt, nullptr);
        EXPECT_FALSE(rt->gameObject()->activeSelf()) << rt->gameObject()->name();
    }
    // The view's own static models come first; gin's follow in this order.
    const auto& models = view->ModelFunctions();
    // Searching for Gin10Head instead of using a fixed index lets the number of static models in
    // front change without breaking the test.
    auto at = std::find_if(models.begin(), models.end(),
                           [](const auto& m) { return dynamic_cast<Gin10Head*>(m.get()) != nullptr; });
    ASSERT_NE(at, models.end());
    // This count must match the size of kinds: the loop below steps from the found position once
    // per entry, and the assertion keeps it from running past the end.
    ASSERT_EQ(models.end() - at, 12);
    // Two entries are stricter than a type check. Gin10Rummy must be the very object Game()
    // returns, and the sixth entry rules out GinKikeInfoShowModel, so the model expected eleventh
    // can't also pass for the sixth.
    const std::vector<std::function<bool(IGameViewFunctionModel*)>> kinds = {
        [](auto* m) { return dynamic_cast<Gin10Head*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<Gin10BtnsListener*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<Gin10ViewHandleModel*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<Gin10Rummy*>(m) == &Game(); },
        [](auto* m) { return dynamic_cast<Gin10CardGroupFunctionModel*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<IGameCenter*>(m) != nullptr && dynamic_cast<GinKikeInfoShowModel*>(m) == nullptr; },
        [](auto* m) { return dynamic_cast<HandleCardSound*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<GinThrowCardBlink*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<Gin10CoinModel*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<Gin10ShowPop*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<GinKikeInfoShowModel*>(m) != nullptr; },
        [](auto* m) { return dynamic_cast<GinShowPickWarn*>(m) != nullptr; },
    };
    // The message counts from one, so a failure at i = 5 reads "model 6".
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_TRUE(kinds[i]((at + static_cast<long>(i))->get())) << "model " << i + 1;
    EXPECT_EQ(view->mGameHead, Model<Gin10Head>());
    EXPECT_EQ(view->mChatPop, Model<Gin10ShowPop>());
    EXPECT_EQ(view->mGameCenters.size(), 2u) << "the score panel and the knock banner";
}

TEST_F(Gin10HeadTest, TheOwnSeatShowsOnTheOwnHeadAndEveryOtherSeatOnTheRivals) {
    // The own player sits at 1 here and the rival at 0, so seat numbers and head indexes differ
    // and a lookup that mixed them up would fail.
    SeatBoth(1, "<color=red>Riv</color>");
    ASSERT_NE(OpenTable(), nullptr);
    Gin10Head* heads = Model<Gin10Head>();
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(heads->mHeadInfos().size(), 2u);
    EXPECT_EQ(heads->mHeadInfos()[0], view->mHeadInfo[0]);
    EXPECT_EQ(heads->mHeadInfos()[1], view->mHeadInfo[3]);
    EXPECT_EQ(heads->GetHeadInfoByPos(1), view->mHeadInfo[0]);
    // Any seat but the own one gives the rival's head, even 4 and -1 where nobody sits, so a
    // non-null result doesn't prove that a seat is taken.
    for (int seat : {0, 4, -1}) EXPECT_EQ(heads->GetHeadInfoByPos(seat), view->mHeadInfo[3]) << seat;
    EXPECT_EQ(heads->GetHeadInfoById("me"), view->mHeadInfo[0]);
    EXPECT_EQ(heads->GetHeadInfoById("riv"), view->mHeadInfo[3]);
    test::LogCapture log;
    // Lookup by id is strict where lookup by seat is not: an unknown id gives null and logs one
    // line ending in that id.
    EXPECT_EQ(heads->GetHeadInfoById("ghost"), nullptr);
    EXPECT_EQ(log.Count("此局中没有对应的角色:ghost"), 1);

    // The rival's chosen name shows as typed, never as markup.
    auto* name = view->mHeadInfo[3]->mBar()->gameObject()->Find("name")->GetComponent<engine::Text>();
    // Both checks are needed: the string would still equal the typed name if the widget rendered
    // its tags.
    EXPECT_EQ(name->text(), "<color=red>Riv</color>");
    EXPECT_FALSE(name->supportRichText());
}

TEST_F(Gin10HeadTest, TheRivalsHeadShowsItsMoneyAndTheOwnLeavesItToTheCoinText) {
    Sit("me", 0, 5000, "Me");
    Sit("riv", 1, 48200, "Riv");
    ASSERT_NE(OpenTable(), nullptr);
    // The coin row is not inside the bar but under the bar's parent, hence the step up before
    // Find.
    auto row = [this](int ui) { return view->mHeadInfo[static_cast<size_t>(ui)]->mBar()->gameObject()->parent()->Find("coinRow"); };
    ASSERT_NE(row(3), nullptr);
    EXPECT_TRUE(row(3)->activeSelf());
    EXPECT_EQ(row(3)->Find("coinNum")->GetComponent<engine::Text>()->text(), "48,200");
    EXPECT_FALSE(row(0)->activeSelf()) << "the own money shows once, in the coin text";
}

TEST_F(Gin10HeadTest, HeadsWaitForTheOwnPlayer) {
    Sit("riv", 1, 900, "Riv");
    ASSERT_NE(OpenTable(), nullptr);
    Gin10Head* heads = Model<Gin10Head>();
    // With only the rival seated the list stays empty, and even the rival's own seat gives null.
    // Code that runs before the own player arrives has to expect that.
    EXPECT_TRUE(heads->mHeadInfos().empty());
    EXPECT_EQ(heads->GetHeadInfoByPos(1), nullptr);
    Sit("me", 0, 5000, "Me");
    // Sitting down is followed by an explicit FreshHead, which fills both entries at once.
    heads->FreshHead();
    ASSERT_EQ(heads->mHeadInfos().size(), 2u);
    EXPECT_EQ(heads->GetHeadInfoById("riv"), view->mHeadInfo[3]);
}

TEST_F(Gin10HeadTest, WithTheOwnSeatAtOneTheRivalsChatFromSeatZeroShowsBesideTheRivalsHead) {
    SeatBoth(1);
    ASSERT_NE(OpenTable(), nullptr);
    auto* pop = Model<Gin10ShowPop>();
    ASSERT_NE(pop, nullptr);
    auto picture = [&](int ui) { return engine::RectTransform::Of(view->mHeadInfo[static_cast<size_t>(ui)]->mHead()->gameObject()); };
    // Each call pairs an id with the other player's seat, yet the result follows the id. The
    // offset is applied in the head picture's local space, so it scales with the picture.
    EXPECT_EQ(pop->GetPopPoses(0, "me"), picture(0)->TransformPoint(Gin10ShowPop::kOffset));
    EXPECT_EQ(pop->GetPopPoses(1, "riv"), picture(3)->TransformPoint(Gin10ShowPop::kOffset));

    game::RoomChat chat;
    // The message carries an id and a text but no seat, so the bubble's place has to come from the
    // id.
    chat.set_id("riv");
    chat.set_messagecontext("hi");
    Post(eMsg::eShowGameChatPop, chat);
    engine::GameObject* bubble = nullptr;
    for (engine::GameObject* child : view->popParent_tr->gameObject()->children())
        if (child->activeSelf()) bubble = child;
    ASSERT_NE(bubble, nullptr);
    // Converting back into the picture's space makes the expected 60 and 30 independent of where
    // the head sits on screen.
    const glm::vec3 local = picture(3)->InverseTransformPoint(engine::RectTransform::Of(bubble)->position());
    EXPECT_NEAR(local.x, 60.f, 1e-2f);
    EXPECT_NEAR(local.y, 30.f, 1e-2f);

    // A stranger's chat shows nothing.
    Run(4.0);
    // Only the id changes and the text stays "hi", so the unknown id alone accounts for the
    // missing bubble.
    chat.set_id("ghost");
    Post(eMsg::eShowGameChatPop, chat);
    for (engine::GameObject* child : view->popParent_tr->gameObject()->children()) EXPECT_FALSE(child->activeSelf());
}

TEST_F(Gin10HeadTest, TheCoinTextKeepsTheEntryCoinsUntilARollAndAPurchaseRollsAtOnce) {
    SeatBoth(0);
    // Set before the table opens, because the coin text starts from this number.
    Game().mEnterGameCoinNum = 5000;
    ASSERT_NE(OpenTable(), nullptr);
    NumberShowAni* coins = NumberShowAni::Get(view->Coin_txt->gameObject());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(view->Coin_txt->text(), "5,000");

    GameLobby::Instance().Player()->set_gold(4200);
    Post(eMsg::eRefreshHeadInfo);
    // Two seconds leave room for a roll to show, so an unchanged text means that none was started.
    Run(2.0);
    EXPECT_EQ(view->Coin_txt->text(), "5,000") << "a head refresh only re-aims";
    EXPECT_EQ(coins->GetToNum(), Decimal::FromInt(4200));

    coins->ShowAni(false);  // as the deal rolls it
    ASSERT_NE(coins->CopyText(), nullptr);
    // The copy shows the signed change, 4200 - 5000 = -800, while the coin text itself ends on the
    // new total.
    EXPECT_EQ(coins->CopyText()->text(), "-800");
    Run(3.0);
    EXPECT_EQ(view->Coin_txt->text(), "4,200");

    GameLobby::Instance().Player()->set_gold(9200);
    // No ShowAni call follows here, unlike above: the purchase message itself starts the roll from
    // 4,200 to 9,200.
    Post(eMsg::eBuyGoldSuc);
    Run(3.0);
    EXPECT_EQ(view->Coin_txt->text(), "9,200");
}

}  // namespace
}  // namespace poke
