/*
 * Checks how a table view is put together for the points, pool and tournament kinds: which models
 * a creator adds and in what order, which head objects the seats get, and how those heads return
 * to their pool. It also covers two parts of the hand's behaviour, the blink on the card to throw
 * and the refresh events sent on a pick or discard. OpenWith hands a creator to the scene, which
 * opens the view with it; the models then sit in the view's list behind the view's own, and the
 * tests address them by position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13CardGroupFunctionModel.h"
#include "client/gin13/countdownModel.h"
#include "client/gin13/PoolPointData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableCues.h"
#include "client/core/GlobalData.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13ViewScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Gin13ViewScene;

// True for T and for types derived from it; an empty pointer gives false. Where the exact type
// matters, the tests compare typeid instead.
template <class T>
bool Is(const std::shared_ptr<IGameViewFunctionModel>& m) {
    return dynamic_cast<T*>(m.get()) != nullptr;
}

// A child of a seat head's object, or none.
engine::RectTransform* Part(const GameViewHeadInfo& head, const char* path) {
    // The path is resolved from the parent of the head widget, so siblings of that widget can be
    // found too.
    engine::GameObject* ob = head.mHead()->gameObject()->parent()->Find(path);
    return ob ? engine::RectTransform::Of(ob) : nullptr;
}

// What the creator appended after the view's own five models.
std::vector<std::shared_ptr<IGameViewFunctionModel>> GameModels(game_view* view) {
    // Needs at least five models in the view. Positions shift by five: index 5 in the result is
    // index 10 in the view's list. The result shares ownership of the models it lists.
    const auto& all = view->ModelFunctions();
    return {all.begin() + 5, all.end()};
}

// Seats two players before a view opens, so four of the six seats stay empty in these tests.
class Gin13CreatorsTest : public Gin13ViewScene {
protected:
    void SetUp() override {
        Gin13ViewScene::SetUp();
        Sit("me", 3, 4000);
        Sit("r4", 4, 900);
    }
};

// The throw blink reads the hand as shown: 14 cards shown, no card the
// analysis would throw, and the blink goes to the shown hand's last card,
// not to the server copy's last.
TEST_F(Gin13CreatorsTest, TheThrowBlinkWithoutAnAnalysisCardBlinksTheLastCardAsShown) {
    game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    Gin13Rummy& game = Gin13Rummy::Instance();
    std::vector<int32_t> server;
    // The server copy is the thirteen spades followed by the five of hearts, 14 cards in all.
    for (int rank = 1; rank <= 13; ++rank) server.push_back(GinPokeUtil::SuitRank2Value(GinPokeData::Spade, rank));
    server.push_back(GinPokeUtil::SuitRank2Value(GinPokeData::Heart, 5));
    game.mOriCards = server;
    std::vector<GinPokeData> shown;
    for (int32_t v : server) shown.emplace_back(v, -1);
    // Now the shown hand starts with the five of hearts and ends with the ace of spades, while the
    // server copy still ends with the five. The two last cards differ, so the blinking one tells
    // which list was read.
    std::swap(shown.front(), shown.back());  // the player moved the picked card to the front
    // Written straight into the controller's hand without an evaluation, so the groups hold no
    // card to throw, as the assertion below confirms.
    const_cast<std::vector<GinPokeData>&>(game.mCards()) = shown;
    ASSERT_EQ(game.mGroups->GetWillThrowCard(), -1) << "no analysis card";
    MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
    EXPECT_EQ(GinThrowCardBlink::BlinkingCountForTests(), 1u);
    EXPECT_TRUE(GinPokeMono::GetSingleCard(GinPokeData(shown.back().mValue, -1), nullptr)->IsBlinking());
    EXPECT_FALSE(GinPokeMono::GetSingleCard(GinPokeData(server.back(), -1), nullptr)->IsBlinking());

    // Thirteen shown, whatever the server copy holds: no blink.
    GinThrowCardBlink::DisableBlinkCard();
    // Only the shown list shrinks to 13; mOriCards keeps its 14, so a count taken from there would
    // still allow a blink.
    shown.pop_back();
    const_cast<std::vector<GinPokeData>&>(game.mCards()) = shown;
    MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin13Groups);
    EXPECT_EQ(GinThrowCardBlink::BlinkingCountForTests(), 0u);
}

TEST_F(Gin13CreatorsTest, EachTableKindComposesItsHeadsCentreAndModels) {
    // What one kind of table must consist of. "make" is a factory, so a creator is built only when
    // its row runs. The types are held by reference because type_info cannot be copied. "models"
    // counts what the creator adds, without the view's own five.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IGameViewCreator>()> make;
        const std::type_info& heads;
        const std::type_info& seat;
        bool centre;
        bool countdown;
        bool firstCoinHidden;
        size_t models;
    };
    // The tournament's 20 models are the 19 of the other kinds plus the countdown.
    const Case cases[] = {
        {"points", [] { return std::make_shared<Gin13GameViewCreator>(); }, typeid(Gin13Head),
         typeid(GameView13HeadInfo), true, false, true, 19},
        {"pool", [] { return std::make_shared<GinPool13GameViewCreator>(); }, typeid(GinPoolHead),
         typeid(GameViewPool13HeadInfo), true, false, false, 19},
        {"tournament", [] { return std::make_shared<GinPRIX13GameViewCreator>(); }, typeid(GinPrixHead),
         typeid(GameViewPRIX13HeadInfo), true, true, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_view* view = OpenWith(c.make());
        ASSERT_NE(view, nullptr);
        auto models = GameModels(view);
        ASSERT_EQ(models.size(), c.models);
        // Both sides are compared as the same interface pointer, since the address of a base can
        // differ from that of the whole object.
        EXPECT_EQ(models[5].get(), static_cast<IGameViewFunctionModel*>(&Gin13Rummy::Instance()))
            << "the controller is the sixth model";
        // The head controller first; the controller itself, then the hand groups right after it.
        EXPECT_EQ(typeid(*models[0]), c.heads);
        auto self = std::find_if(models.begin(), models.end(), [](const auto& m) {
            return m.get() == static_cast<IGameViewFunctionModel*>(&Gin13Rummy::Instance());
        });
        ASSERT_NE(self, models.end());
        // Guards the dereference of the following element.
        ASSERT_NE(self + 1, models.end());
        EXPECT_TRUE(Is<Gin13CardGroupFunctionModel>(*(self + 1)));
        // The view's shortcut pointers must lead to the very objects in the list, not to second
        // instances, so addresses are compared after casting across to the other interface.
        EXPECT_EQ(view->mGameHead, dynamic_cast<IGameViewHead*>(models[0].get()));
        EXPECT_EQ(view->mCardGroupFunc, dynamic_cast<IGroupCardFunc*>((self + 1)->get()));
        EXPECT_EQ(view->mGameCenters.size(), c.centre ? 1u : 0u);
        size_t countdowns = 0, opts = 0;
        for (const auto& m : models) {
            countdowns += Is<countdownModel>(m);
            opts += Is<Gin13ViewOpt>(m);
        }
        EXPECT_EQ(countdowns, c.countdown ? 1u : 0u);
        EXPECT_EQ(opts, 1u);
        // The pick warning comes last, after the tournament's countdown; one throw blink.
        EXPECT_TRUE(Is<GinShowPickWarn>(models.back()));
        if (c.countdown) {
            // With 20 models this is index 18, just before the pick warning at 19.
            EXPECT_TRUE(Is<countdownModel>(models[models.size() - 2]));
        }
        EXPECT_EQ(std::count_if(models.begin(), models.end(), [](const auto& m) { return Is<GinThrowCardBlink>(m); }),
                  1);
        EXPECT_TRUE(view->TableInfoRoot_tr->gameObject()->activeSelf());
        // All six seats get a head, although only two players are seated.
        ASSERT_EQ(view->mHeadInfo.size(), 6u);
        for (const auto& head : view->mHeadInfo) {
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(typeid(*head), c.seat);
        }
        // The own seat's money is shown elsewhere on points and tournament tables.
        engine::RectTransform* coinControl = Part(*view->mHeadInfo[0], "coinControl");
        if (c.firstCoinHidden) {
            ASSERT_NE(coinControl, nullptr);
            // Hidden by a scale of zero, so the object is still found. The pool table's own head
            // has no such child at all, hence the null check in the other branch.
            EXPECT_EQ(coinControl->localScale, glm::vec3(0.f));
        } else {
            EXPECT_EQ(coinControl, nullptr);
        }
        // The next row opens its own view, so this one is closed first.
        Close();
    }
}

TEST_F(Gin13CreatorsTest, PointsHeadsGoBackToTheirPoolWhenTheTableCloses) {
    OpenWith(std::make_shared<Gin13GameViewCreator>());
    EXPECT_EQ(GameObjectPool<gin13HeadPool>::IdleCount(), 0);
    Close();
    // Two frames are run after the close before the pool is counted.
    Frame(2);
    EXPECT_EQ(GameObjectPool<gin13HeadPool>::IdleCount(), 6);
    // The next table takes the same six objects instead of new ones.
    game_view* view = OpenWith(std::make_shared<Gin13GameViewCreator>());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GameObjectPool<gin13HeadPool>::IdleCount(), 0);
    // One of the six reused objects had its coin part scaled to zero as the own seat of the first
    // table. Seat 1 must show full scale whichever object it received.
    EXPECT_EQ(Part(*view->mHeadInfo[1], "coinControl")->localScale, glm::vec3(1.f));
}

class Gin13CardGroupModelTest : public Gin13ViewScene {};

// The model is used alone, without a view, and only its bus traffic is compared.
TEST_F(Gin13CardGroupModelTest, PicksAndDiscardsRefreshTheHandInOrder) {
    test::BusRecorder bus({eMsg::eFreshCards, eMsg::eDiscardCardFreshEnd});
    // The pick's refresh carries this cached value, 37, and not the value 12 of the card passed to
    // PickCard.
    Gin13Rummy::Instance().mCachePickCard = 37;
    Gin13CardGroupFunctionModel model;
    const GinPokeData card = GinPokeData(12, -1);
    model.PickCard(card);
    model.DiscardCard(card);
    model.ForceDiscardCard(card);
    // The pick sends one event. Both kinds of discard send two, the refresh before the end event,
    // so a listener to the end event finds the refresh already sent.
    const std::vector<std::pair<eMsg, int>> expected = {{eMsg::eFreshCards, 37},
                                                        {eMsg::eFreshCards, -100},
                                                        {eMsg::eDiscardCardFreshEnd, -100},
                                                        {eMsg::eFreshCards, -100},
                                                        {eMsg::eDiscardCardFreshEnd, -100}};
    EXPECT_EQ(bus.seen, expected);
}

}  // namespace
}  // namespace poke
