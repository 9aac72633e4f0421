// The group reward: the join button opens the group's page only while a window
// is up, never logging its address, and asks for the reward each tap; a
// granted answer shows the award and closes, an answer after the close is dropped.
#include <gtest/gtest.h>

#include "client/core/Localization.h"
#include "engine/platform/Application.h"
#include "tests/support/log/LogCapture.h"
#include "tests/activity/award/AwardScene.h"

namespace poke {
namespace {

// Checks the group invitation from its text to the granted award, with the opened addresses
// recorded instead of sent to a browser. OpenGroup shows the view and gives null if it did not
// open; Answer plays the server's reply and runs a frame. The view listens for that reply only
// while it is open, so the tests also watch the handler count.
struct GroupReward : test::AwardScene {
    void SetUp() override {
        AwardScene::SetUp();
        engine::Application::UseUrlRecorder();
    }
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        AwardScene::TearDown();
    }
    fbreward_view* OpenGroup() {
        auto opened = UI().OpenView(fbreward_view::kName);
        Frame();
        return opened ? dynamic_cast<fbreward_view*>(*opened) : nullptr;
    }
    static void Answer(int32_t reward) {
        role::AddGroupReward m;
        m.set_rewardnum(reward);
        Reply(eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD, m);
        Frame();
    }
    // Counts the requests on the recording connection, whether or not a page was opened.
    size_t Asked() const { return web->Count(eMsgId::CMD_C2S_ROLE_ADD_GROUP_REWARD); }
};

TEST_F(GroupReward, TheInvitationNamesTheConfiguredReward) {
    fbreward_view* view = OpenGroup();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->content_txt->text(), "Join our Facebook group to meet other players and get 5,000 gold!");
}

TEST_F(GroupReward, JoinOpensThePageOnlyWithAWindowUpAndAsksEachTimeWithoutLoggingTheAddress) {
    const std::string address = Localization::GetStr("LINK_FACEBOOK_GROUP");
    // The checks at the end look for this address in the log; a missing text would let them pass
    // without proving anything.
    ASSERT_EQ(address.rfind("https://", 0), 0u);
    fbreward_view* view = OpenGroup();
    ASSERT_NE(view, nullptr);
    test::LogCapture log;
    sounds.clear();
    // No window is up yet, so this tap opens no page, but it still sends its request and is the
    // first of the two counted below.
    Tap(view->btn_send_tr);
    EXPECT_TRUE(engine::Application::RecordedUrls().empty()) << "headless: no browser";
    EXPECT_EQ(log.Count("the group page was not opened"), 1);

    fbreward_view::SetWindowCheck([] { return true; });
    Tap(view->btn_send_tr);
    EXPECT_EQ(engine::Application::RecordedUrls(), std::vector<std::string>{address});
    EXPECT_EQ(sounds, (std::vector<int>{fbreward_view::kClickSound, fbreward_view::kClickSound}));
    ASSERT_EQ(Asked(), 2u) << "each tap asks again; the server refuses repeats";
    // The request carries no data of its own, so each body must be empty.
    for (const auto& s : web->sent) {
        EXPECT_EQ(s.type, "common.EmptyMessage");
        EXPECT_TRUE(s.body.empty());
    }
    // The host is searched for as well, to catch a log line that holds only part of the address.
    EXPECT_EQ(log.Count(address), 0);
    EXPECT_EQ(log.Count("facebook.com"), 0);
}

TEST_F(GroupReward, ARefusedAnswerLeavesItOpenAndAGrantedOneShowsTheAwardAndCloses) {
    fbreward_view* view = OpenGroup();
    ASSERT_NE(view, nullptr);
    // A negative reward is the refusal: no award appears and the invitation stays for another try.
    Answer(-1);
    EXPECT_EQ(Group(), view);
    EXPECT_TRUE(Awards().empty());

    sounds.clear();
    Answer(5000);
    ASSERT_EQ(Awards().size(), 1u);
    EXPECT_EQ(Awards()[0]->coin_txt->text(), "5,000");
    EXPECT_EQ(Awards()[0]->describe_txt->text(), "You received 5,000!");
    EXPECT_TRUE(Shown(Awards()[0]->gold_tr));
    EXPECT_EQ(Group(), nullptr) << "the invitation closes at once";
    EXPECT_EQ(sounds, std::vector<int>{fbreward_view::kCloseSound});
    // The handler leaves with the view, so a repeated answer finds no listener and cannot show a
    // second award.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD), 0u);
}

TEST_F(GroupReward, AnAnswerAfterTheMaskClosedTheInvitationIsDropped) {
    fbreward_view* view = OpenGroup();
    ASSERT_NE(view, nullptr);
    Tap(view->btn_send_tr);
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD), 1u);
    sounds.clear();
    Tap(view->mask_tr, 0.02f, 0.02f);
    Frame();
    EXPECT_EQ(Group(), nullptr);
    EXPECT_EQ(sounds, std::vector<int>{fbreward_view::kCloseSound}) << "the mask has no click sound of its own";
    // The request was sent before the close, so this is a late but genuine grant; with the handler
    // gone it shows nothing.
    Answer(5000);
    EXPECT_TRUE(Awards().empty());
}

}  // namespace
}  // namespace poke
