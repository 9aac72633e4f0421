/*
 * Drives the first-game tutorial offer through its two buttons and checks what each leaves behind:
 * the click report, the stored first-begin key, the tutorial state, the game entered and the
 * message that calls the lobby back. That message carries a bool, true when the lobby should go on
 * to its stakes and false when a game was entered. It comes only after the panel's closing
 * animation, so the tests press, check the immediate effects, run a second of time and then check
 * the message. The last test takes the same road from the lobby tile itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/LobbyItemOrder.h"
#include "client/lobby/views/lobbyItem_1.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/tutorial/firstGuide_view.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialViewsScene.h"

namespace poke {
namespace {

struct FirstGuide : test::TutorialViewsScene {
    // Opens the panel as its callers do, with the play method as the single std::any argument; the
    // result can be null, so each test asserts on it first.
    firstGuide_view* Offer(PlayMethodType method) {
        return Open<firstGuide_view>(firstGuide_view::kViewName, {std::any(method)});
    }
    // Searches the open pop-ups by view name, passing over null entries.
    bool IsOpen() const {
        for (UIBase* view : UIManager::Instance().PopViews())
            if (view && view->ViewName() == firstGuide_view::kViewName) return true;
        return false;
    }
    bool IsOverlayOpen() const {
        for (UIBase* view : UIManager::Instance().PopViews())
            if (view && view->ViewName() == "noviceGuide_view") return true;
        return false;
    }
    // What eReCallPlayNow carried, once per post.
    std::vector<bool> Recalls(const test::BusRecorder& bus) const {
        // `extras` runs parallel to `seen`, so one index serves both. The any_cast throws if the
        // message ever carries something other than a bool.
        std::vector<bool> out;
        for (size_t i = 0; i < bus.seen.size(); ++i)
            if (bus.seen[i] == eMsg::eReCallPlayNow) out.push_back(std::any_cast<bool>(bus.extras[i]));
        return out;
    }
};

TEST_F(FirstGuide, TheOfferNamesTheRewardOfItsPlayMethod) {
    // Play_Pool has no tutorial: its panel still opens, but with an empty text.
    const struct {
        PlayMethodType method;
        std::string text;
    } cases[] = {
        {Play_13, "Finish the tutorial and win 1,000 chips!"},
        {Play_Gin, "Finish the tutorial and win 2.5M chips!"},
        {Play_Rummy500, "Finish the tutorial and win 750 chips!"},
        {Play_Pool, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        firstGuide_view* offer = Offer(c.method);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(Text(offer->content_txt), c.text);
        // Closed and given a frame before the next case, so that each case reads a freshly opened
        // panel.
        UI().CloseView(firstGuide_view::kViewName, offer);
        Frame();
    }
}

TEST_F(FirstGuide, EnteringMarksTheTutorialAndEntersItsGameWithAnEmptyMatch) {
    // The packaged step files, read as a local build reads them.
    AssetManager::SetBuiltinRes(engine::BuiltinResources({"assets"}));
    PublishTypeHolder::Set(PublishType::MobileLocal);
    // Resource root and publish type are global. Restoring them in a destructor covers the early
    // return of a failed ASSERT too, so later tests do not inherit the local build's settings.
    struct Restore {
        ~Restore() {
            AssetManager::SetBuiltinRes(engine::BuiltinResources());
            PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        }
    } restore;
    // For each play method, the tutorial type it must set and the name of the game entry it must
    // reach.
    const struct {
        PlayMethodType method;
        int32_t type;
        std::string entry;
    } cases[] = {
        {Play_13, 0, "gin13"},
        {Play_Gin, 1, "gin10"},
        {Play_Rummy500, 2, "rummy500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        entered.clear();
        // The singletons and both match holders outlive a loop pass, so they are emptied first;
        // otherwise a value left by the previous case could satisfy the checks below.
        tutorialManager::StaticRelease();
        GinEntryUtil::mMatchInfo().reset();
        GinEntryUtil::mGinMatchInfo().reset();
        GameLobby& lobby = GameLobby::Instance();
        // Play_Pool is none of the offered methods. The report must still show it while the lobby
        // must end on the offered one, which proves that the report is sent before the choice
        // changes. The private state likewise starts at a value the press has to clear.
        lobby.mCurChooseGameType = Play_Pool;
        lobby.mPrivateGameState = ePrivateGameState::PrivateMaster;
        test::BusRecorder bus({eMsg::eReCallPlayNow});
        firstGuide_view* offer = Offer(c.method);
        ASSERT_NE(offer, nullptr);
        Click(offer->btn_tr);

        // The report carries the play method chosen before the press.
        const auto click = Last<role::PlayOnclick>(eMsgId::CMD_C2S_ROLE_PLAY_ONCLICK_LOG);
        EXPECT_EQ(click.gametype(), Play_Pool);
        EXPECT_EQ(click.onclicktype(), firstGuide_view::kPopTutorialEnter);
        EXPECT_EQ(tutorialManager::Instance().mTutorialType, c.type);
        EXPECT_TRUE(tutorialManager::Instance().IsInTutorial());
        EXPECT_EQ(lobby.mCurChooseGameType, c.method);
        EXPECT_EQ(lobby.mPrivateGameState, ePrivateGameState::NoPrivate);
        EXPECT_EQ(entered, std::vector<std::string>{c.entry});
        // Gin keeps its match in a holder of its own; the other two share one. For Rummy500 the
        // match must exist but carry no game detail, whereas the 13-card match has it.
        if (c.method == Play_Gin) {
            ASSERT_TRUE(GinEntryUtil::mGinMatchInfo());
            EXPECT_TRUE(GinEntryUtil::mGinMatchInfo()->has_game_detail());
        } else {
            ASSERT_TRUE(GinEntryUtil::mMatchInfo());
            EXPECT_EQ(GinEntryUtil::mMatchInfo()->has_game_detail(), c.method == Play_13);
        }
        EXPECT_TRUE(engine::Settings::HasKey(LobbyItemTable::FirstBeginKey(c.method)));
        // Only the 13-card offer starts the step walk itself (its overlay opens);
        // the other games start theirs from their enter stage.
        EXPECT_EQ(IsOverlayOpen(), c.method == Play_13);

        // The lobby is called back only once the panel has shrunk, and not to its stakes.
        EXPECT_TRUE(Recalls(bus).empty());
        // One second is enough for the closing animation; the check just above shows that nothing
        // was posted before it.
        Run(1.0);
        EXPECT_EQ(Recalls(bus), std::vector<bool>{false});
        EXPECT_FALSE(IsOpen());
        UI().CloseAll();
        Frame();
    }
}

TEST_F(FirstGuide, SkippingStoresTheKeyAndCallsTheLobbyBackToItsStakes) {
    // Differs from the offered Rummy500 on purpose, so the report's Play_13 can only come from the
    // lobby's earlier choice.
    GameLobby::Instance().mCurChooseGameType = Play_13;
    test::BusRecorder bus({eMsg::eReCallPlayNow});
    firstGuide_view* offer = Offer(Play_Rummy500);
    ASSERT_NE(offer, nullptr);
    Click(offer->skip_tr);
    Click(offer->skip_tr);  // a second press while it closes changes nothing
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_PLAY_ONCLICK_LOG), 1u);
    const auto click = Last<role::PlayOnclick>(eMsgId::CMD_C2S_ROLE_PLAY_ONCLICK_LOG);
    EXPECT_EQ(click.gametype(), Play_13);
    EXPECT_EQ(click.onclicktype(), firstGuide_view::kPopTutorialSkip);
    // The key is stored as the text "false", and is spelled out here so that a change to its name,
    // which would lose players' stored answers, is noticed.
    EXPECT_EQ(engine::Settings::GetString("mFirstBeginKey_Ry500", ""), "false");
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
    EXPECT_TRUE(entered.empty());
    Run(1.0);
    // Exactly one entry, so the second press did not post a recall of its own.
    EXPECT_EQ(Recalls(bus), std::vector<bool>{true});
    EXPECT_FALSE(IsOpen());
}

TEST_F(FirstGuide, AnOfferForAMethodWithoutATutorialEntersNothingAndStoresNothing) {
    // Both buttons take the error path, each with a fresh log and recorder so that neither pass
    // sees the other's output.
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "enter" : "skip");
        test::LogCapture log;
        test::BusRecorder bus({eMsg::eReCallPlayNow});
        firstGuide_view* offer = Offer(Play_Pool);
        ASSERT_NE(offer, nullptr);
        Click(enter ? offer->btn_tr : offer->skip_tr);
        EXPECT_TRUE(log.Has("the var \"mCurMethodType\" is Error !!!"));
        EXPECT_TRUE(entered.empty());
        EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
        EXPECT_FALSE(engine::Settings::HasKey(LobbyItemTable::FirstBeginKey(Play_Pool)));
        Run(1.0);
        // The panel still calls the lobby back despite the error: false after the enter button,
        // true after skip.
        EXPECT_EQ(Recalls(bus), std::vector<bool>{!enter});
    }
}

// The whole road from the lobby: the first press on the 13-card tile offers
// the tutorial; skipping it goes on to the stakes, and so does every later press.
TEST_F(FirstGuide, TheFirstPressOnTheTileOffersTheTutorialAndLaterPressesOpenTheStakes) {
    LogIn();
    // Logging in may leave views open, so the screen and the `opened` list are cleared and only
    // what the tile opens is counted.
    UI().CloseAll();
    Frame();
    opened.clear();
    auto* lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    ASSERT_NE(lobby, nullptr);
    lobbyItem_1* tile = nullptr;
    for (const auto& item : lobby->mItems)
        if (item->mPlayType == Play_13) tile = item.Get();
    ASSERT_NE(tile, nullptr);

    Click(tile->gameObject());
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(OpenedNames().empty()) << "no stakes under the offer";
    // The offer has just been opened, so it is the last pop-up; the cast gives null if another
    // view lies on top.
    auto* offer = dynamic_cast<firstGuide_view*>(UIManager::Instance().PopViews().back());
    ASSERT_NE(offer, nullptr);
    Click(offer->skip_tr);
    Run(1.0);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"PlayInfo_view"});
    // Skipping stored the key, so this press goes straight to the stakes and the list grows to two
    // without a second offer.
    Click(tile->gameObject());
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"PlayInfo_view", "PlayInfo_view"}));
}

}  // namespace
}  // namespace poke
