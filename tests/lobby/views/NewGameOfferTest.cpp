/*
 * Checks the new-game offer as the pop-up queue opens and closes it, and the lobby's scrolling
 * marquee. Offer tests either queue it with a second pop-up behind it, to see that closing hands
 * the queue on, or open it directly to look at its texts, stored key and handlers. Marquee tests
 * add texts through HorseLampTips and step frame by frame, reading the label and its position.
 * Closing takes an animation, so time has to run before a closed offer is really gone.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "client/core/role/RoleInfo.h"
#include "client/lobby/HorseLampTips.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/ui/horseLamp_view.h"
#include "engine/ui/RectTransform.h"
#include "tests/lobby/views/LobbyViewsScene.h"

namespace poke {
namespace {

struct NewGameOffer : test::LobbyViewsScene {
    // The offer queued with a pop-up behind it, and opened by the queue.
    newGameTips_view* QueueAndOpen() {
        // The offer is queued first, so the frame below opens it while "next_popup" waits behind
        // it. Null is returned when no open pop-up is an offer.
        StackUIManager::Instance().AddUi(newGameTips_view::kName, false, {});
        StackUIManager::Instance().AddUi("next_popup", false, {});
        Frame();
        for (UIBase* view : UI().PopViews())
            if (auto* offer = dynamic_cast<newGameTips_view*>(view)) return offer;
        return nullptr;
    }
};

TEST_F(NewGameOffer, EitherButtonTakesTheOfferOutOfTheQueueSoTheNextPopUpOpens) {
    for (bool goToGame : {false, true}) {
        LogIn();
        test::BusRecorder bus({eMsg::eGoToLobbyItem});
        // A handle turns false once the view is destroyed, so it can still be asked after the
        // close, where a raw pointer would dangle.
        engine::Handle<newGameTips_view> offer(QueueAndOpen());
        ASSERT_TRUE(offer) << goToGame;
        opened.clear();
        Click(goToGame ? offer->btn_policy_tr : offer->act1_close_tr);
        // This tap lands during the closing animation and must have no effect; the exact
        // comparisons below would catch a second message.
        Click(offer->act1_close_tr);  // a second tap while it closes
        if (goToGame) {
            ASSERT_EQ(bus.seen, std::vector<eMsg>{eMsg::eGoToLobbyItem}) << "posted before the animation";
            EXPECT_EQ(std::any_cast<PlayMethodType>(bus.extras[0]), Play_Rummy500);
        } else {
            EXPECT_TRUE(bus.seen.empty());
        }
        EXPECT_TRUE(offer) << "closes when the animation ends";
        // Half a second covers the closing animation. Then both the view and its queue entry must
        // be gone, or the next pop-up would stay blocked.
        Run(0.5);
        EXPECT_FALSE(offer);
        EXPECT_EQ(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
        Frame();
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{"next_popup"}) << goToGame;
        // Empties the queue so that the second pass starts as the first did.
        StackUIManager::Instance().RemoveUi("next_popup");
        UI().CloseAll();
        Frame();
    }
}

TEST_F(NewGameOffer, TheBackgroundClosesItToo) {
    LogIn();
    engine::Handle<newGameTips_view> offer(QueueAndOpen());
    ASSERT_TRUE(offer);
    // The background takes the same way out as the buttons, including the removal from the queue.
    Click(offer->mask_tr);
    Run(0.5);
    EXPECT_FALSE(offer);
    EXPECT_EQ(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
}

TEST_F(NewGameOffer, GreetsThePlayerByNameAndRemembersItWasShown) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {{"Ann", "Ann:"}, {"", ":"}};
    for (const Case& c : cases) {
        // The first pass stores the key, so without this the second pass would start with an offer
        // that is no longer due.
        engine::Settings::DeleteKey(newGameTips_view::kShownKey);
        EXPECT_TRUE(newGameTips_view::IsDue());
        LogIn(Reply(c.name));
        auto* offer = Open<newGameTips_view>(newGameTips_view::kName);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(Text(offer->username_txt), c.shown);
        // The key is written on showing, not on closing: the offer is still open here.
        EXPECT_EQ(engine::Settings::GetString(newGameTips_view::kShownKey), "1");
        EXPECT_FALSE(newGameTips_view::IsDue());
        UI().CloseAll();
        Frame();
    }
}

TEST_F(NewGameOffer, ShownTwiceOneTapStillRunsOneHandler) {
    LogIn();
    test::BusRecorder bus({eMsg::eGoToLobbyItem});
    auto* offer = Open<newGameTips_view>(newGameTips_view::kName);
    ASSERT_NE(offer, nullptr);
    // Showing an open view again must not add a second click handler, or one tap would post the
    // message and play the sound twice.
    offer->OnShow({});
    sounds.clear();
    Click(offer->btn_policy_tr);
    EXPECT_EQ(bus.seen.size(), 1u);
    EXPECT_EQ(sounds, std::vector<int>{newGameTips_view::kButtonSound});
}

// The lobby's marquee items through the lobby's way in.
struct LobbyMarquee : test::LobbyViewsScene {
    // Gives null when the current marquee view is of another type; the tests dereference it
    // directly.
    horseLamp_view* View() { return dynamic_cast<horseLamp_view*>(UI().GetHorseView()); }
    float X() { return engine::RectTransform::Of(View()->content_txt->gameObject())->anchoredPosition.x; }
};

TEST_F(LobbyMarquee, TwoBroadcastsOfOneFrameScrollInArrivalOrder) {
    HorseLampTips::Open("first");
    HorseLampTips::Open("second");
    std::vector<std::string> shown;
    // The limit of 5000 frames turns a marquee that never ends into a failed comparison instead of
    // an endless loop.
    for (int i = 0; i < 5000 && View()->isBegin; ++i) {
        Frame();
        const std::string text = View()->content_txt->text();
        // A text is recorded when it differs from the last one, so the many frames of one scroll
        // leave a single entry.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
}

TEST_F(LobbyMarquee, AnEmptyTextStillCrossesTheWindowBeforeTheNextStarts) {
    HorseLampTips::Open("");
    HorseLampTips::Open("next");
    // With no text to add to the distance, the path is the window's width at 3 units a frame. A
    // width of 100 would take ceil(33.3) = 34 moving frames, 38 with the four others.
    const float window = View()->mask_tr->rect().width;
    int frames = 0;
    while (View()->content_txt->text() != "next" && frames < 5000) {
        Frame();
        ++frames;
    }
    // A frame to start it, ceil(window / 3) moving frames, one to end it,
    // one to drop it, one to start the next.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(window / 3.f)) + 4);
    // The next text has been set but has not moved yet.
    EXPECT_EQ(X(), 0.f);
}

}  // namespace
}  // namespace poke
