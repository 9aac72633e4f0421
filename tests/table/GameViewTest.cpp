/*
 * Drives the table view through its life: opening and binding its models, table messages, the
 * split into the scene, private-table modes, the banner, and closing. Most tests set fields of the
 * scripted game, post a message, then compare the view's parts with the calls noted by the models.
 * Texts come back as their keys, which keeps expectations free of any translation. Flights and
 * text animations are checked by running time forward. Tests that go through several cases close
 * the view after each, so the next case meets a new creator; they read the old one's calls before
 * that or keep a pointer to its model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/core/Localization.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinKnockTable.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/table/GinTableModel.h"
#include "client/table/NetStateModel.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/hand/StillHand.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

using test::GameViewScene;

// The texts the view looks up, shown as their keys (a format keeps its slot).
class KeyWords : public localization_interface {
public:
    // GV_14 needs a slot because the banner formats a number into it: 7 becomes "knock 7". Any
    // other key comes back unchanged, so a test can expect "TIPS_PJ_006" itself.
    std::string GetStr(const std::string& key, const std::string&) override {
        return key == "GV_14" ? "knock {0}" : key;
    }
};
class KeyLanguage : public ILanguageTableSource {
public:
    // Claims every language table exists, so changing to "EN" needs no content.
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyWords>();
    }
};
// Swallows the stored language and the tips, so a language change has no effect outside the test.
struct QuietHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string&, float) override {}
};

class GameView : public GameViewScene {
protected:
    void SetUp() override {
        GameViewScene::SetUp();
        // Table source and host go in before ChangeLanguage, which needs the source to build the
        // language it switches to.
        Localization::Instance().SetTableSource(std::make_shared<KeyLanguage>());
        Localization::Instance().SetHost(std::make_shared<QuietHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("EN"));
        // The 20 comes back in the release test, which expects the cache to hold 20 cards again
        // after closing.
        GinPokeCache::Instance().InitCache(20);
    }
    template <class T>
    static bool Shown(const T* part) {
        // A missing part counts as not shown. activeSelf reads the part's own flag, so an inactive
        // parent does not change the answer.
        return part && part->gameObject()->activeSelf();
    }
    // Compares places as the camera sees them, for parts that lie at different depths. A point the
    // camera cannot project gives (-1, -1).
    static glm::vec2 ScreenOf(glm::vec3 world) {
        engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
        auto p = cam->WorldToScreenPoint(world);
        return p ? glm::vec2(*p) : glm::vec2(-1.f);
    }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(GameView, ComposesStaticModelsThenTheGamesAndBindsOnlyAfterEveryInit) {
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(game_view::mIns(), view);
    EXPECT_EQ(view->mHeadInfo.size(), 6u);

    const auto& models = view->ModelFunctions();
    // Stops here on a wrong count, since the lines below index up to 6: five models of the view's
    // own, then the creator's two.
    ASSERT_EQ(models.size(), 7u);
    EXPECT_TRUE(dynamic_cast<Gin3DPosModel*>(models[0].get()));
    EXPECT_TRUE(dynamic_cast<GinTableModel*>(models[1].get()));
    EXPECT_TRUE(dynamic_cast<ShowPileAreaModel*>(models[2].get()));
    EXPECT_TRUE(dynamic_cast<GinKnockTable*>(models[3].get()));
    EXPECT_TRUE(dynamic_cast<NetStateModel*>(models[4].get()));
    EXPECT_EQ(models[5], creator->heads);
    EXPECT_EQ(models[6], creator->model);

    // Heads first (the creator builds them before its models), and no model
    // saw any of the four bindings during its Init.
    const auto& j = *journal;
    EXPECT_LT(j.IndexOf("creator: heads"), j.IndexOf("creator: init"));
    // Also fails when something was bound early: the note would read "bound some", this search
    // would give -1, and no index is below that.
    EXPECT_LT(j.IndexOf("creator: init"), j.IndexOf("model: init, bound none"));
    // The casts pick out the interface part of the object. The model inherits several interfaces,
    // and each may sit at its own address within it.
    EXPECT_EQ(view->mGameHead, static_cast<IGameViewHead*>(creator->heads.get()));
    EXPECT_EQ(view->mCardGroupFunc, static_cast<IGroupCardFunc*>(creator->model.get()));
    EXPECT_EQ(view->mChatPop, static_cast<IGameChatPop*>(creator->model.get()));
    EXPECT_EQ(view->mGameData, viewGame);
    ASSERT_EQ(view->mGameCenters.size(), 1u);
    EXPECT_EQ(view->GetFunctionModel<IGameViewHead>(), creator->heads.get());

    // A model's subscription precedes the view's: it sees the turn first.
    viewGame->turn.emplace();
    // A seated rival's id, so the view carries the turn through with a known head.
    viewGame->turn->set_id("r4");
    Post(eMsg::eFreshTurn);
    const ptrdiff_t modelTurn = j.IndexOf("model: turn");
    // Without this, a turn the model never saw would give -1 and pass the order check below.
    ASSERT_GE(modelTurn, 0);
    EXPECT_LT(modelTurn, j.IndexOf("heads: timers stopped"));
}

TEST_F(GameView, ModelsBuiltWithTheViewsPartsReachTheHeadControllerOnceBound) {
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    // The pile model was built before the game's head controller existed.
    std::shared_ptr<IGameViewHead> relay = view->Parts().gameHead;
    ASSERT_NE(relay, nullptr);
    // Equality alone would also hold if both sides were null, hence the check that follows.
    EXPECT_EQ(relay->GetHeadInfoByPos(4), creator->heads->GetHeadInfoByPos(4));
    EXPECT_NE(relay->GetHeadInfoByPos(4), nullptr);
    EXPECT_EQ(view->Parts().gameData, viewGame);
    EXPECT_TRUE(view->Parts().isOpen());
    Close();
    // The test's own pointer keeps the relay alive past the close, and the relay must then answer
    // null instead of reaching for a controller that has gone.
    EXPECT_EQ(relay->GetHeadInfoByPos(4), nullptr);
}

// A table whose game shows no drop cost (no drop model, or none yet) shows
// the drop button without a coin beside an empty amount.
TEST_F(GameView, TheDropButtonShowsNoCoinWithoutACost) {
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->drop_txt, nullptr);
    EXPECT_EQ(view->drop_txt->text(), "");
    // The coin hangs under the amount text, so it is looked up from there.
    engine::GameObject* coin = view->drop_txt->gameObject()->Find("coin");
    ASSERT_NE(coin, nullptr);
    // Looks through the parents as well: it does not matter whether the coin itself or something
    // above it is switched off.
    EXPECT_FALSE(coin->activeInHierarchy());
}

TEST_F(GameView, EachTableEventReachesItsModel) {
    // One row is one message. The script fills in the game before the view opens, calls is the
    // complete list the model must have noted, and check looks at the view. An empty script or
    // check is skipped.
    struct Case {
        const char* name;
        std::function<void(test::ViewGame&)> script;
        eMsg ms;
        std::any payload;
        std::vector<std::string> calls;
        std::function<void(game_view&)> check;
    };
    game::RoomChat chat;
    chat.set_id("r4");
    chat.set_messagecontext("hi");
    // The two own-discard rows show the split of work: eDiscardCard tells the hand groups and puts
    // nothing on the pile, while eDiscardAni adds a card object there and tells the groups
    // nothing. A forced discard does both with one message. In the last row mCardsOb stays empty
    // because InitCardOperatorAndGroupOperator was not called.
    const std::vector<Case> cases = {
        {"own discard: groups", [](auto& g) { g.discard = test::Card("5H"); }, eMsg::eDiscardCard, {},
         {"discard " + std::to_string(test::Card("5H"))},
         [](game_view& v) { EXPECT_EQ(v.ThrowCardParent_tr->gameObject()->childCount(), 0u); }},
        {"own discard: flight", [](auto& g) { g.discard = test::Card("5H"); }, eMsg::eDiscardAni, {}, {},
         [](game_view& v) { EXPECT_EQ(v.ThrowCardParent_tr->gameObject()->childCount(), 1u); }},
        {"forced discard: groups, then the pile", [](auto& g) { g.forced = test::Card("KS"); },
         eMsg::eForceDiscard, {}, {"force " + std::to_string(test::Card("KS"))},
         [](game_view& v) { EXPECT_EQ(v.ThrowCardParent_tr->gameObject()->childCount(), 1u); }},
        {"rival discard lands on the pile",
         [](auto& g) {
             // The rival's discard is read from the game's own message, with seat id and card,
             // instead of the discard field used for the own player.
             g.rivalDiscard.set_id("r4");
             g.rivalDiscard.set_card(test::Card("2C"));
         },
         eMsg::eRivalDisCard, {}, {},
         [](game_view& v) { EXPECT_EQ(v.ThrowCardParent_tr->gameObject()->childCount(), 1u); }},
        {"rival pick shows the closed pile's count", [](auto& g) { g.remain = 31; }, eMsg::eRivalPickCard, {}, {},
         [](game_view& v) { EXPECT_EQ(v.RemainCard_txt->text(), "31"); }},
        {"a chat bubble", nullptr, eMsg::eShowGameChatPop, chat, {"pop hi"}, nullptr},
        {"a bubble payload that is no chat is ignored", nullptr, eMsg::eShowGameChatPop, 7, {}, nullptr},
        {"clearing the chat hides the badge", nullptr, eMsg::eClearGameChat, {}, {},
         [](game_view& v) {
             // The badge is hidden by scaling it to zero, so its active flag would say nothing
             // about it. Here the text is emptied too, unlike a count of zero, which leaves "0".
             EXPECT_EQ(v.chatPop_tr->localScale.x, 0.f);
             EXPECT_EQ(v.chatPop_txt->text(), "");
             EXPECT_EQ(v.mChatNum, 0);
         }},
        {"fresh cards before the fan is set up do nothing", [](auto& g) { g.hand = test::GinCards("4H 5H 6H"); },
         eMsg::eFreshCards, 3, {}, [](game_view& v) { EXPECT_TRUE(v.mCardsOb.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *viewGame = test::ViewGame{};
        // The row's game was overwritten in place, which keeps the object the registry and the
        // heads hold but empties its seats, so they are filled again.
        viewGame->SeatAll({{"me", 3}, {"r4", 4}});
        if (c.script) c.script(*viewGame);
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        Post(c.ms, c.payload);
        // Compares the whole list, so an extra call fails as well as a missing one. It has to come
        // before Close, which replaces the creator and its model.
        EXPECT_EQ(creator->model->calls, c.calls);
        if (c.check) c.check(*view);
        Close();
    }
}

TEST_F(GameView, ChatBadgeCountsUnreadUpToFifty) {
    struct Case {
        int32_t unread;
        float scale;
        const char* text;
    };
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    // 75 is cut to "50", 3 is shown as it is, and 0 scales the badge away though its text becomes
    // "0".
    for (const Case& c : {Case{75, 1.f, "50"}, Case{3, 1.f, "3"}, Case{0, 0.f, "0"}}) {
        SCOPED_TRACE(c.unread);
        // The hook hands this out when the message below makes the view ask, so the view need not
        // be reopened for each count.
        unread = c.unread;
        Post(eMsg::eGameChatInput);
        EXPECT_EQ(view->chatPop_tr->localScale.x, c.scale);
        EXPECT_EQ(view->chatPop_txt->text(), c.text);
    }
}

TEST_F(GameView, TheTurnStartsItsHeadsTimerAndAnUnseatedIdStopsAfterTheTimers) {
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    viewGame->remain = 40;
    viewGame->turn.emplace();
    viewGame->turn->set_id("me");
    // The upcard is what puts the one child on the discard pile checked below.
    viewGame->turn->set_upcard(test::Card("9D"));
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(Count(game_view::kMyTurnSound), 1);
    EXPECT_TRUE(creator->heads->GetHeadInfoById("me")->IsCounting());
    EXPECT_EQ(view->RemainCard_txt->text(), "40");
    EXPECT_EQ(view->ThrowCardParent_tr->gameObject()->childCount(), 1u);

    // Starts after the good turn, so that turn's log lines cannot be counted.
    test::LogCapture log;
    // Changed on purpose: the label still reading "40" afterwards shows that the handler stopped
    // before it reached the closed pile's count.
    viewGame->remain = 39;
    viewGame->turn->set_id("ghost");
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(log.Count("当前没有这个人:ghost"), 1);
    // The previous timer is stopped before the id is looked up, so an unknown player still ends
    // the old countdown.
    EXPECT_FALSE(creator->heads->GetHeadInfoById("me")->IsCounting());
    EXPECT_EQ(view->RemainCard_txt->text(), "40");
    EXPECT_EQ(Count(game_view::kMyTurnSound), 1);
}

TEST_F(GameView, AnOwnPickFliesFromWhereTheCardLiesUnlessTheTableIsBeingRebuilt) {
    struct Case {
        const char* name;
        bool onDiscardPile;
        bool rebuild;
    };
    for (const Case& c : {Case{"from the closed pile", false, false}, Case{"from the discard pile", true, false},
                          Case{"during a rebuild: at once", false, true}}) {
        SCOPED_TRACE(c.name);
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        const int32_t value = test::Card("QC");
        viewGame->pick = value;
        viewGame->rebuild = c.rebuild;
        // The flight starts at the closed pile unless the picked card already lies on the discard
        // pile.
        glm::vec3 from = view->pileCard_tr->position();
        if (c.onDiscardPile) {
            // Puts the card on the discard pile and moves it by (3, 1), so that a flight from
            // there cannot be confused with one from the closed pile.
            GinPokeMono* lying = GinPokeMono::GetSingleCard(GinPokeData(value, -1), view->ThrowCardParent_tr);
            lying->mRectTranseform()->SetPosition(from + glm::vec3(3.f, 1.f, 0.f));
            from = lying->mRectTranseform()->position();
        }
        Post(eMsg::ePickCard);
        GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(value, -1), nullptr);
        ASSERT_NE(card, nullptr);
        // The card changes parent as soon as the message is handled, before any flight time has
        // passed.
        EXPECT_EQ(card->gameObject()->parent(), view->CardPos_tr->gameObject());
        const std::string picked = "pick " + std::to_string(value);
        // In a rebuild there is no flight to wait for: the hand groups hear of the pick and the
        // throw highlight shows within the same message.
        if (c.rebuild) {
            EXPECT_EQ(creator->model->calls, std::vector<std::string>{picked});
            EXPECT_TRUE(Shown(view->circleBlure_tr));
        } else {
            // Just after the message the card is still at its start and the groups know nothing.
            // They are told once the flight is over, and 0.4 s is enough for that.
            ExpectNear(card->mRectTranseform()->position(), from);
            EXPECT_TRUE(creator->model->calls.empty());
            Run(0.4);
            ExpectNear(card->mRectTranseform()->position(), view->pickCardPos_tr->position());
            EXPECT_EQ(creator->model->calls, std::vector<std::string>{picked});
            EXPECT_TRUE(Shown(view->circleBlure_tr));
        }
        Close();
    }
}

TEST_F(GameView, TheBackKeyLeavesTheTableOutsideATutorialOnly) {
    // Stands for another listener to the back key. It counts each offer and accepts it, so DoBack
    // returns true whenever the offer gets this far.
    struct LaterHandler : IMsg {
        int offered = 0;
        bool HandleMsg(int32_t, eMsg, const std::any&) override {
            ++offered;
            return true;
        }
    };
    for (bool inTutorial : {false, true}) {
        SCOPED_TRACE(inTutorial ? "in a tutorial" : "outside a tutorial");
        LaterHandler later;
        // Registered before the view opens, yet the view gets the key first. Only if the view
        // declines, as in a tutorial, does this handler see it.
        AndroidBackInvoke::Regist(&later);
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        test::BusRecorder exits({eMsg::eClickExitGame});
        // Set after the opening, which works because the view asks the hook when the key is
        // pressed.
        tutorial = inTutorial;
        EXPECT_TRUE(AndroidBackInvoke::DoBack());
        view->BackBefore();
        EXPECT_EQ(later.offered, inTutorial ? 1 : 0);
        // Two exits outside a tutorial, one from DoBack and one from calling BackBefore directly;
        // in a tutorial neither of them sends one.
        EXPECT_EQ(exits.seen.size(), inTutorial ? 0u : 2u);
        Close();
        // The handler is a local of this loop pass, so its pointer must be withdrawn before the
        // pass ends.
        AndroidBackInvoke::Unregist(&later);
    }
}

TEST_F(GameView, TheTableLayerSplitsIntoTheSceneAndLiesOnItsPoses) {
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    // The screen layer drawn by the table's camera, as the view manager's rig gives it.
    view->gameObject()->GetComponent<engine::Canvas>()->worldCamera =
        engine::Handle<engine::Camera>(SceneUIInfoMgr::Instance().mUiCamera());
    test::BusRecorder ends({eMsg::eSplitViewEnd});
    Post(eMsg::eEnterGameStageEnd);
    ASSERT_EQ(ends.seen.size(), 1u);

    engine::RectTransform* layer = view->secondView_tr;
    // After the split the layer is a sibling of the view instead of its child, so it has a canvas
    // of its own in world space, sorted one step below the view's.
    EXPECT_EQ(layer->gameObject()->parent(), view->gameObject()->parent());
    auto* canvas = layer->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingOrder, view->gameObject()->GetComponent<engine::Canvas>()->sortingOrder - 1);
    // The scale 0.01 and the distance 10 are the values the fixture passed to SetSceneForTests,
    // with the camera at the origin looking along +z.
    EXPECT_FLOAT_EQ(layer->localScale.x, 0.01f);
    ExpectNear(layer->position(), {0.f, 0.f, 10.f});

    auto pose = [&](e3DPos p) { return *scenePoses->mPoses[static_cast<size_t>(p)]; };
    struct Placed {
        const char* name;
        engine::RectTransform* rt;
        glm::vec3 pos;
        glm::quat rot;
    };
    const glm::vec3 up{0.f, game_view::kPointerRaise, 0.f};
    // Note the closed pile, which takes its position from one pose and its rotation from another,
    // and the pointer, which is lifted by kPointerRaise. The others take both from a single pose.
    for (const Placed& p : {
             Placed{"closed pile: the centre, turned as the pile pose", view->pileCard_tr, pose(e3DPos::centerPos).pos,
                    pose(e3DPos::pilePos).rot},
             Placed{"joker", view->Joker_tr, pose(e3DPos::jokePos).pos, pose(e3DPos::jokePos).rot},
             Placed{"open pile", view->Table_tr, pose(e3DPos::throwCardPos).pos, pose(e3DPos::throwCardPos).rot},
             Placed{"declare area", view->area_declare_tr, pose(e3DPos::declareCardPos).pos,
                    pose(e3DPos::declareCardPos).rot},
             Placed{"pointer, raised", view->Pointer_tr, pose(e3DPos::centerPos).pos + up, pose(e3DPos::centerPos).rot},
             Placed{"throw highlight", view->circleBlure_tr, pose(e3DPos::throwCardPos).pos,
                    pose(e3DPos::throwCardPos).rot},
             Placed{"banner", view->GinLock_tr, pose(e3DPos::centerPos).pos, pose(e3DPos::centerPos).rot},
         }) {
        SCOPED_TRACE(p.name);
        ExpectNear(p.rt->position(), p.pos);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // its absolute value near 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(p.rt->rotation(), p.rot)), 1.f, 1e-4f);
    }
    // Each rival head parent covers its seat as the camera sees it.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Head n belongs to pose pos1 + n - 1, so head 1 uses pos1 and head 5 the fourth pose
        // after it. The comparison is on the screen because the heads stay with the UI while the
        // poses lie deeper in the scene.
        const glm::vec2 want = ScreenOf(pose(static_cast<e3DPos>(static_cast<int>(e3DPos::pos1) + n - 1)).pos);
        const glm::vec2 got = ScreenOf(view->mHeadParents[static_cast<size_t>(n)]->position());
        EXPECT_NEAR(got.x, want.x, 0.5f);
        EXPECT_NEAR(got.y, want.y, 0.5f);
    }
    // The table info over the open pile; its buttons 80 to the left of it.
    const glm::vec2 throwAt = ScreenOf(pose(e3DPos::throwCardPos).pos);
    const glm::vec2 info = ScreenOf(view->TableInfoRoot_tr->position());
    EXPECT_NEAR(info.x, throwAt.x, 0.5f);
    EXPECT_NEAR(info.y, throwAt.y, 0.5f);
    // Checks the direction only, by more than one pixel, and not the exact offset.
    EXPECT_LT(ScreenOf(view->TableBtnRoot_tr->position()).x, throwAt.x - 1.f);
    EXPECT_GE(journal->IndexOf("centre: init"), 0);
}

TEST_F(GameView, PrivateTableModes) {
    // The expected state depends on who owns the table and how many sit at it. A null waitText
    // means the waiting text has to stay hidden even when it is asked for.
    struct Case {
        const char* name;
        game_view::ePrivateGameState state;
        int seated;
        bool buttons;
        const char* waitText;  // none: no waiting text
        ButtonWarp::eBtnState start;
    };
    using S = game_view::ePrivateGameState;
    const std::vector<Case> cases = {
        {"no private table", S::NoPrivate, 2, false, "TIPS_PJ_006", ButtonWarp::eNormal},
        {"master alone: start disabled", S::PrivateMaster, 1, true, nullptr, ButtonWarp::eDisable},
        {"master with a guest: start enabled", S::PrivateMaster, 2, true, nullptr, ButtonWarp::eNormal},
        {"guest", S::PrivateGuest, 2, false, "TIPS_PJ_013", ButtonWarp::eNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        privateState = c.state;
        // Drops the seats from the fixture's set-up from both containers, so that "me" can really
        // be alone in the master's first row.
        viewGame->players.clear();
        viewGame->warp.Clear();
        viewGame->SeatAll({{"me", 3}});
        if (c.seated > 1) viewGame->SeatAll({{"r4", 4}});
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->Start_tr), c.buttons);
        EXPECT_EQ(Shown(view->Invite_tr), c.buttons);
        EXPECT_EQ(view->isGin13Private, c.state == S::PrivateMaster);
        // The button's state matters for the master alone; the other rows expect it not to be
        // shown.
        if (c.state == S::PrivateMaster) {
            ASSERT_NE(view->Start_BW, nullptr);
            EXPECT_EQ(view->Start_BW->mState(), c.start);
        }
        // Asked for in every row, so the master's rows show that the call itself leaves the text
        // hidden.
        view->ShowWaitRivalText();
        EXPECT_EQ(Shown(view->WaitRival_txt), c.waitText != nullptr);
        if (c.waitText) {
            EXPECT_EQ(view->WaitRival_txt->text(), c.waitText);
            // The dots grow with time and start over: after 0.5 s the text is "TIPS_PJ_006.", and
            // after 2 s in total it is the bare key again.
            Run(0.5);
            EXPECT_EQ(view->WaitRival_txt->text(), std::string(c.waitText) + ".");
            Run(1.5);
            EXPECT_EQ(view->WaitRival_txt->text(), c.waitText);
            view->EndShowWaitRivalText();
            EXPECT_FALSE(Shown(view->WaitRival_txt));
        }
        // The game's begin notice hides the private-table buttons.
        Post(eMsg::eNotifyGameBegin);
        EXPECT_FALSE(Shown(view->Start_tr));
        EXPECT_FALSE(Shown(view->Invite_tr));
        Close();
    }
}

TEST_F(GameView, TheBannerShowsGinOrKnockAndRollsThePointNumber) {
    struct Case {
        int32_t num;
        const char* text;
        const char* sprite;
        int64_t points;
    };
    game_view* view = Open();
    ASSERT_NE(view, nullptr);
    test::BusRecorder knocks({eMsg::eShowGinKnock});
    // Starts the figure at 4, so the first row has to bring it to 0 and cannot pass on an
    // untouched value.
    view->SetPointTxtNum(4);
    // 0 gives the caller's own text and the gin sprite; 7 gives the formatted knock text and the
    // other sprite. kNoPointChange keeps that sprite and leaves the figure at the 7 of the row
    // before, so the order of the rows matters.
    for (const Case& c : {Case{0, "Gin!", "btn_declare1", 0}, Case{7, "knock 7", "btn_declare3", 7},
                          Case{game_view::kNoPointChange, "", "btn_declare3", 7}}) {
        SCOPED_TRACE(c.num);
        view->EnableGinKikeInfo(true, c.num, "Gin!");
        EXPECT_TRUE(Shown(view->GinLock_tr));
        if (c.num != game_view::kNoPointChange) {
            EXPECT_EQ(view->declareTime_txt->text(), c.text);
        }
        ASSERT_NE(view->mGinLockImg->sprite(), nullptr);
        EXPECT_NE(view->mGinLockImg->sprite()->name.find(c.sprite), std::string::npos);
        // Reads the number the figure is rolling towards, so no time has to pass before the check.
        EXPECT_EQ(view->mPointTxt->GetToNum().TruncateToInt(), c.points);
    }
    // Clears the table in two ways: the banner is deactivated, while the closed pile and the out
    // buttons are scaled to zero. The point figure keeps its 7.
    view->DisableAllTableThing();
    EXPECT_FALSE(Shown(view->GinLock_tr));
    EXPECT_EQ(view->pileCard_tr->localScale.x, 0.f);
    EXPECT_EQ(view->OutBtns_tr->localScale.x, 0.f);
    EXPECT_EQ(view->mPointTxt->GetToNum().TruncateToInt(), 7);
    // Counts from the recorder's start, so the clearing call is included along with the three
    // banner calls.
    ASSERT_EQ(knocks.seen.size(), 4u);
}

TEST_F(GameView, TenCardGinFacesNeverShowTheJokerMark) {
    for (bool gin : {false, true}) {
        SCOPED_TRACE(gin ? "10-card gin" : "13-card rummy");
        game_view::Hooks hooks;
        hooks.creator = [this] { return creator; };
        // Captured by value, because the hook stays installed after this pass of the loop has
        // ended.
        hooks.isGin = [gin] { return gin; };
        game_view::SetHooks(std::move(hooks));
        viewGame->hand = test::GinCards("7H 8C", 7);
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        // The view is given its address, so it has to live until the Close at the end of the pass.
        test::StillHand hand;
        view->InitCardOperatorAndGroupOperator(&hand, 40.f);
        ASSERT_EQ(view->mCardsOb.size(), 2u);
        // The 13-card game is asked to show the mark and must reach scale 1. Gin is not asked, and
        // its faces must be at 0 from the moment they are built.
        if (!gin) view->SetCardJokerShow();
        engine::Image* mark = view->mCardsOb[0]->mJokerHead();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->rectTransform()->localScale.x, gin ? 0.f : 1.f);
        // With the fan set up, a refresh keeps two cards instead of adding to them, and in gin it
        // must not bring the mark back.
        Post(eMsg::eFreshCards);
        EXPECT_EQ(view->mCardsOb.size(), 2u);
        if (gin) {
            EXPECT_EQ(view->mCardsOb[0]->mJokerHead()->rectTransform()->localScale.x, 0.f);
        }
        Close();
    }
}

TEST_F(GameView, ReleaseHandsEveryCardBackAndLeavesNothingSubscribed) {
    // Twice, as a player who leaves a table and enters the next one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        viewGame->hand = test::GinCards("4H 5H 6H 7S 9C 9D 9S TD JD QD KD AD 2S");
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        // Splits the table layer off the view first, so the close also has to deal with an object
        // that is no longer under the view.
        Post(eMsg::eEnterGameStageEnd);
        test::StillHand hand;
        view->InitCardOperatorAndGroupOperator(&hand, 40.f);
        EXPECT_EQ(view->mCardsOb.size(), 13u);
        // Takes further cards besides the 13 of the hand, one on the discard pile and one picked,
        // so the release has to collect from several places.
        viewGame->discard = test::Card("3C");
        Post(eMsg::eDiscardAni);
        viewGame->pick = test::Card("8C");
        Post(eMsg::ePickCard);
        Run(0.5);
        // A handle turns false once its object is destroyed, where a plain pointer could not be
        // asked safely after the close.
        engine::Handle<engine::RectTransform> layer(view->secondView_tr);
        test::BusRecorder closes({eMsg::eGameViewClose});
        // Close puts a new creator in place, so this copy is the way to reach the closed model's
        // calls.
        std::shared_ptr<test::NotingModel> model = creator->model;
        Close();
        EXPECT_EQ(closes.seen.size(), 1u);
        EXPECT_EQ(game_view::mIns(), nullptr);
        EXPECT_FALSE(layer);
        // 20 is the size the cache was set up with: a card that was not handed back would leave
        // the count short.
        EXPECT_EQ(GinPokeCache::Instance().Count(), 20);
        EXPECT_TRUE(GinPokeMonoUtil::Instance().mCards.empty());
        EXPECT_GE(journal->IndexOf("model: close"), 0);
        ASSERT_FALSE(model->calls.empty());
        EXPECT_EQ(model->calls.back(), "destroy all");
        // The turn posted next would make the model or the heads add a line if either were still
        // subscribed, so the length must not change.
        const size_t noted = journal->lines.size();
        viewGame->turn.emplace();
        viewGame->turn->set_id("me");
        Post(eMsg::eFreshTurn);
        EXPECT_EQ(journal->lines.size(), noted);
        // False means no handler took the key, so the view has withdrawn its own.
        EXPECT_FALSE(AndroidBackInvoke::DoBack());
        // Otherwise the second round would find the first round's "model: close" and pass without
        // a new one.
        journal->lines.clear();
    }
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

// The own point figure and its rising difference label, as drawn: the
// digits' extent in the holder's units (centred or right-aligned text).
struct Span {
    float lo, hi;
};
// Takes the anchored position as the middle of the text box. With x 0, a box 100 wide and digits
// 30 wide, right-aligned text spans 20 to 50 and centred text -15 to 15. Any alignment other than
// MiddleRight is treated as centred.
Span DrawnDigits(const engine::Text& t) {
    const engine::RectTransform* rt = t.rectTransform();
    const float w = t.preferredWidth(), x = rt->anchoredPosition.x, half = rt->sizeDelta.x * 0.5f;
    if (t.alignment() == engine::TextAnchor::MiddleRight) return {x + half - w, x + half};
    return {x - w * 0.5f, x + w * 0.5f};
}

TEST_F(GameView, ThePointFiguresDifferenceRisesBesideTheFigureNotThroughIt) {
    struct Case {
        int from, to;
    };
    // Covers rises and falls, and changes in the number of digits such as 9 to 10, since both the
    // figure and the label change width with them.
    for (const Case& c : {Case{0, 31}, Case{31, 0}, Case{0, 80}, Case{5, 80}, Case{80, 2}, Case{9, 10}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        game_view* view = Open();
        ASSERT_NE(view, nullptr);
        // Sets the starting figure, so the next SetPointTxtNum has a difference to show: from 5 to
        // 80, for instance.
        NumberShowAni::Get(view->Point_txt->gameObject())->InitFromNum(c.from);
        ASSERT_GT(view->Point_txt->preferredWidth(), 0.f) << "the digits have a width to keep clear of";
        view->SetPointTxtNum(c.to);
        // The label may go away while frames run. The loop therefore compares this pointer with
        // the current one before each use and ends when they differ, or after 30 frames.
        engine::Text* label = NumberShowAni::Get(view->Point_txt->gameObject())->CopyText();
        ASSERT_NE(label, nullptr);
        // Through the rise and the roll that follows, against the widest figure.
        for (int frame = 0; frame < 30 && label == NumberShowAni::Get(view->Point_txt->gameObject())->CopyText();
             ++frame) {
            // Measured again each frame, because the figure's width changes while it rolls and the
            // label moves as it rises.
            const Span digits = DrawnDigits(*view->Point_txt);
            const Span change = DrawnDigits(*label);
            // The label's right end has to stay left of the figure's first digit, so merely
            // touching it fails too.
            EXPECT_LT(change.hi, digits.lo) << "frame " << frame << ": '" << label->text() << "' over '"
                                            << view->Point_txt->text() << "'";
            // The holder sits 95 units in from the screen's left edge.
            EXPECT_GE(change.lo, -view->HeadParent_tr->anchoredPosition.x) << "on the screen";
            Frame();
        }
        Close();
    }
}

}  // namespace
}  // namespace poke
