// The Malay emoji system on the view built from its template: nothing shows
// before the view exists, each seat's emoji wait for that seat's last one,
// senders without a seat are dropped, the place is the sender's head, and
// the end of the round stops it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyEmojiSystem.h"
#include "client/table/EmojiShowModel.h"
#include "tests/malay/MalayGroupFixture.h"

namespace poke::test {
namespace {

class MalayEmojiSystemTest : public MalayGroupScene {
protected:
    std::unique_ptr<MalayRyEmojiSystem> emoji;

    void SetUp() override {
        MalayGroupScene::SetUp();
        emoji = SystemBase::Create<MalayRyEmojiSystem>();
    }
    void TearDown() override {
        emoji.reset();
        MalayGroupScene::TearDown();
    }
    static void Send(const std::string& id) {
        game::DynamicChat chat;
        chat.set_id(id);
        chat.set_item(1);
        chat.set_isanimation(false);
        MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, chat);
    }
    EmojiShowModelSeq* Seq() const { return dynamic_cast<EmojiShowModelSeq*>(emoji->mShow()); }
};

TEST_F(MalayEmojiSystemTest, EmojiWaitPerSeatAndOnlySeatedSendersShow) {
    Send(kSelf);
    EXPECT_EQ(emoji->mShow(), nullptr) << "no display before the view";
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    ASSERT_NE(Seq(), nullptr);
    // Known by id but without a seat: nowhere to show it.
    data->mPlayer.AddPlayer2IDDic(Seat("late", 9));

    Send("r");
    Send("r");
    EXPECT_EQ(Seq()->WaitingCount(1), 1u) << "the second waits for the first's 5 s";
    Send(kSelf);
    EXPECT_EQ(Seq()->WaitingCount(0), 0u) << "seats run apart";
    for (const char* stranger : {"nobody", "late"}) {
        Send(stranger);
        for (int seat = 0; seat < 4; ++seat) EXPECT_LE(Seq()->WaitingCount(seat), seat == 1 ? 1u : 0u) << stranger;
    }
    Run(MalayRyEmojiSystem::kShowTime + 0.5);
    EXPECT_EQ(Seq()->WaitingCount(1), 0u);
}

TEST_F(MalayEmojiSystemTest, PlaceIsTheSendersHead) {
    struct Case {
        int seat;
        bool head;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{4, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.seat);
        const glm::vec3 want =
            c.head ? engine::RectTransform::Of(data->mHeadUi->GetHeadByPos(c.seat)->gameObject())->position()
                   : glm::vec3(0.f);
        EXPECT_EQ(emoji->GetWorldPos(c.seat, "r"), want);
    }
    data->mHeadUi.reset();
    EXPECT_EQ(emoji->GetWorldPos(1, "r"), glm::vec3(0.f));
}

TEST_F(MalayEmojiSystemTest, RoundEndStopsTheEmoji) {
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    Send("r");
    Send("r");
    ASSERT_EQ(Seq()->WaitingCount(1), 1u);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_EQ(Seq()->WaitingCount(1), 0u) << "the waiting one is dropped";
    Send("r");
    EXPECT_EQ(Seq()->WaitingCount(1), 0u) << "no longer listening";
}

}  // namespace
}  // namespace poke::test
