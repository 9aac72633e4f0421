// The bankruptcy help pop-up: opened on a granted answer, it shows the
// configured subsidy and closes with the pop-up fade, asking nothing.
#include <gtest/gtest.h>

#include "client/core/role/singleValue.h"
#include "client/ui/NumberShow.h"
#include "tests/activity/award/AwardScene.h"

namespace poke {
namespace {

// Hands bankruptcy answers to the network handler and checks the pop-up they open. Answer also
// runs a frame, so Broke() can be read straight after it and gives null while no pop-up is up.
struct BrokeHelp : test::AwardScene {
    static void Answer(bool success, int32_t reward) {
        role::Retbankrupt m;
        m.set_success(success);
        m.set_reward(reward);
        Reply(eMsgId::CMD_S2C_ROLE_BANKRUPT_PROTECTION, m);
        Frame();
    }
};

TEST_F(BrokeHelp, AGrantedAnswerShowsTheConfiguredSubsidyWhateverItsOwnAmountAndARefusalNothing) {
    Answer(false, 2000);
    EXPECT_EQ(Broke(), nullptr);
    // The amount differs from the configured 2,000 on purpose: a text built from the answer would
    // read 123,456 and fail.
    Answer(true, 123456);
    broke_help_view* view = Broke();
    ASSERT_NE(view, nullptr);
    const std::string amount = NumberShow::GetShowNumber(singleValue::GetInt("BROKE_REWARD"), true, false);
    EXPECT_EQ(amount, "2,000");
    EXPECT_EQ(view->content_txt->text(),
              "Out of gold? Here is a bankruptcy subsidy of 2,000 gold!");
    EXPECT_EQ(view->btn_send_txt->text(), "Confirm");
    EXPECT_EQ(GameLobby::Instance().Player()->gold(), LobbyViewsScene::Reply().playeinfo().gold())
        << "the answer pays nothing itself";
}

TEST_F(BrokeHelp, TheButtonAndTheMaskCloseAfterTheFadeAndSendNothing) {
    for (bool mask : {false, true}) {
        SCOPED_TRACE(mask ? "the mask" : "the button");
        // A granted answer opens the pop-up even with a reward of 0, since success alone decides.
        Answer(true, 0);
        broke_help_view* view = Broke();
        ASSERT_NE(view, nullptr);
        Run(0.5);
        sounds.clear();
        // The tap lands near the mask's edge, away from the panel in its middle.
        if (mask) Tap(view->mask_tr, 0.03f, 0.03f);
        else Tap(view->btn_send_tr);
        Frame();
        EXPECT_EQ(sounds, std::vector<int>{broke_help_view::kClickSound});
        // One frame after the tap the same view is still up; half a second later it is gone.
        EXPECT_EQ(Broke(), view) << "the fade runs before the release";
        EXPECT_LT(engine::RectTransform::Of(view->ViewNode_tr)->localScale.x + 0.f, 1.3f);
        Run(0.5);
        EXPECT_EQ(Broke(), nullptr);
    }
    EXPECT_TRUE(web->sent.empty());
}

}  // namespace
}  // namespace poke
