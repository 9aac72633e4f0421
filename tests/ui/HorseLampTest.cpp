/*
 * Runs the scrolling marquee frame by frame and checks its queue, its travel and when it is
 * visible, then checks the step that posts a notice message. Texts enter through
 * HorseLampTips::Open or as an encoded broadcast handed to the lobby, and the view queues them and
 * scrolls one at a time. The fixture records the label's text and x after each frame, and most
 * scrolling checks read that record. The last test needs no scene, only the message manager.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/HorseLampTips.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NotifyMsgAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/horseLamp_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::GameLobby;
using poke::horseLamp_view;
using poke::HorseLampTips;

struct Marquee : test::UiScene {
    // Gives null when the UI holds no view of this type. The helpers below dereference it
    // directly, so they need the marquee to exist.
    horseLamp_view* View() { return dynamic_cast<horseLamp_view*>(UI().GetHorseView()); }
    engine::Text* Label() { return View()->content_txt.Get(); }
    // An x of 0 is the start at the window's right edge, and it falls below 0 as the text moves
    // left.
    float X() { return engine::RectTransform::Of(Label()->gameObject())->anchoredPosition.x; }
    float Window() { return View()->mask_tr->rect().width; }

    // One frame with what the text shows after it.
    struct Seen {
        std::string text;
        float x;
    };
    // Frames until the marquee idles (bounded), recording each one.
    std::vector<Seen> RunToIdle(int limit = 5000) {
        std::vector<Seen> seen;
        // The check comes before the frame, so the last entry is the frame that cleared isBegin,
        // unless the limit ran out first.
        while (View()->isBegin && limit-- > 0) {
            Frame();
            seen.push_back({Label()->text(), X()});
        }
        return seen;
    }
    static poke::S2CMsgData Received(poke::eMsgId id, const google::protobuf::Message& msg) {
        auto bytes = std::make_shared<std::vector<uint8_t>>(poke::MsgCodec::EncodeBody(msg));
        poke::S2CMsgData data;
        data.ms = id;
        // The pointer addresses the bytes but shares ownership of the whole vector, so the body
        // stays valid after this function returns.
        data.ob = poke::BodyBytes(std::shared_ptr<const uint8_t>(bytes, bytes->data()), bytes->size());
        return data;
    }
    // How many times a text was put back at the right edge.
    static int Starts(const std::vector<Seen>& seen, const std::string& text) {
        // Only the first frame of a stay at 0 counts. For x values 0, 0, -3, -6, 0, -3 under one
        // text the result is 2.
        int starts = 0;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].text == text && seen[i].x == 0.f && (i == 0 || seen[i - 1].x != 0.f)) ++starts;
        return starts;
    }
};

TEST_F(Marquee, IdlesInvisiblyUntilATextArrivesThenShowsAtOnce) {
    horseLamp_view* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), poke::ViewType::Pop);
    EXPECT_FALSE(view->IsFullScreenView());
    EXPECT_EQ(view->Alpha(), 0.f);
    EXPECT_FALSE(view->isBegin);
    Frame();
    EXPECT_EQ(view->Alpha(), 0.f);

    HorseLampTips::Open("hello");
    EXPECT_EQ(View(), view);  // opened once, then reused
    EXPECT_EQ(view->Alpha(), 1.f);
    EXPECT_TRUE(view->isBegin);
    // The text being shown stays in the queue until it has left, so the count is 1 and not 0.
    EXPECT_EQ(view->QueueCount(), 1u);
    EXPECT_TRUE(GameLobby::Instance().mHorseLampCons.empty());
}

TEST_F(Marquee, TextTravelsItsOwnWidthPlusTheWindowAtThreeUnitsAFrame) {
    const std::string wide(80, 'W');  // wider than the window
    HorseLampTips::Open(wide);
    std::vector<Seen> seen = RunToIdle();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().text, wide);
    EXPECT_EQ(seen.front().x, 0.f);  // starts at the window's right edge

    const float width = Label()->preferredWidth();
    ASSERT_GT(width, Window());
    // To leave completely, the text must cross the window and then its own width.
    const float travel = width + Window();
    // Equal neighbours are allowed, because the closing frames do not move the text.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i - 1].x - seen[i].x, 0.f);
    const float last = seen.back().x;
    EXPECT_LE(last, -travel);
    EXPECT_GT(last, -travel - 3.f);
    // start, one frame per 3 units, the end frame, the removal frame
    const size_t moves = static_cast<size_t>(std::ceil(travel / 3.f));
    EXPECT_EQ(seen.size(), 1 + moves + 1 + 1);
    EXPECT_FALSE(View()->isBegin);
    EXPECT_EQ(View()->Alpha(), 0.f);
}

TEST_F(Marquee, TopMessageShownTimesTimesEachFromTheRightEdge) {
    role::BroadTopMessage msg;
    msg.set_message("notice");
    msg.set_times(3);
    // The message is passed as encoded bytes, so decoding is covered too. Three showings become
    // three queue entries.
    GameLobby::Instance().ResponseBroadTopMsg(Received(poke::eMsgId::CMD_S2C_ROLE_BROAD_TOP_MESSAGE, msg));
    EXPECT_EQ(View()->QueueCount(), 3u);
    std::vector<Seen> seen = RunToIdle();
    EXPECT_EQ(Starts(seen, "notice"), 3);
    EXPECT_EQ(View()->QueueCount(), 0u);
}

TEST_F(Marquee, TextArrivingWhileAnotherScrollsWaitsForItToLeave) {
    HorseLampTips::Open("first");
    Run(0.5);
    ASSERT_TRUE(View()->isBegin);
    EXPECT_LT(X(), 0.f);
    // Measured while the label still holds "first", since its width changes once "second" is
    // shown.
    const float firstTravel = Label()->preferredWidth() + Window();
    HorseLampTips::Open("second");
    EXPECT_EQ(View()->QueueCount(), 2u);
    EXPECT_EQ(View()->Alpha(), 1.f);

    std::vector<Seen> seen = RunToIdle();
    // Becomes the index of the first frame that no longer shows "first", so the entry before it is
    // that text's final position.
    size_t firstEnd = 0;
    while (firstEnd < seen.size() && seen[firstEnd].text == "first") ++firstEnd;
    ASSERT_LT(firstEnd, seen.size());
    // "first" went all the way out before "second" came in at the right edge.
    EXPECT_LE(seen[firstEnd - 1].x, -firstTravel);
    // The new text and the reset position must arrive in the same frame, otherwise "second" would
    // flash at the old place on the left.
    EXPECT_EQ(seen[firstEnd].x, 0.f);
    EXPECT_EQ(Starts(seen, "second"), 1);
}

TEST_F(Marquee, InvisibleAfterTheLastTextAndVisibleAgainOnTheNext) {
    HorseLampTips::Open("a");
    RunToIdle();
    EXPECT_EQ(View()->Alpha(), 0.f);
    // Idle frames must not bring the empty marquee back.
    Run(1.0);
    EXPECT_EQ(View()->Alpha(), 0.f);

    HorseLampTips::Open("b");
    EXPECT_EQ(View()->Alpha(), 1.f);
    // Visibility returns inside Open, while the text and its start position are read after one
    // frame.
    Frame();
    EXPECT_EQ(Label()->text(), "b");
    EXPECT_EQ(X(), 0.f);
}

// The notice step posts its message exactly once, wherever the chain ends it.
// A subscriber may end the chain from inside the delivery.
struct Recorder : poke::IMsg {
    std::vector<std::any> got;
    poke::NotifyMsgAni* endInside = nullptr;
    bool HandleMsg(int32_t, poke::eMsg, const std::any& extra) override {
        got.push_back(extra);
        // This re-enters the step while it is still posting. The step must count as sent before it
        // delivers, or this call would post again.
        if (endInside) endInside->EndAni();
        return false;
    }
};

TEST(NotifyMsgAniTest, PostsOnceWhetherBegunOrOnlyEnded) {
    struct Case {
        bool begin;
        bool endInside;
        size_t afterBegin;
    };
    // A begun step posts in BeginAni and EndAni adds nothing. One that was only ended posts on the
    // first EndAni and not on the second.
    for (const Case c :
         {Case{true, false, 1}, Case{false, false, 0}, Case{true, true, 1}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "begin " << c.begin << " endInside " << c.endInside);
        Recorder rec;
        poke::MsgMgr::Instance().Regist(poke::eMsg::eFreshUI, &rec);
        poke::NotifyMsgAni step(poke::eMsg::eFreshUI, 1, 0.6f);
        if (c.endInside) rec.endInside = &step;
        if (c.begin) {
            // BeginAni returns the duration given to the constructor.
            EXPECT_FLOAT_EQ(step.BeginAni(std::any{}), 0.6f);
        }
        EXPECT_EQ(rec.got.size(), c.afterBegin);
        step.EndAni();
        step.EndAni();
        ASSERT_EQ(rec.got.size(), 1u);
        // The payload is the constructor's second argument as an int, and any_cast throws for any
        // other type.
        EXPECT_EQ(std::any_cast<int>(rec.got[0]), 1);
        EXPECT_TRUE(step.mIsSend);
        // The manager is shared and was given a pointer to this local recorder, so it is removed
        // before the recorder goes out of scope.
        poke::MsgMgr::Instance().UnRegist(poke::eMsg::eFreshUI, &rec);
    }
}

}  // namespace
}  // namespace poke
