/*
 * Registers one NetUiViews object with the network layer as both wait mask and tips, then checks
 * that calls made through NetUi show up in the real mask, tip and message box.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/net/NetUi.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/NetUiViews.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/comPopWindow_view.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

struct NetViews : test::UiScene {
    void TearDown() override {
        // NetUi keeps the views statically, so they are dropped before the scene goes and do not
        // carry over into another test.
        poke::NetUi::ResetForTests();
        UiScene::TearDown();
    }
};

TEST_F(NetViews, NetworkCallsReachTheRealViews) {
    // The mask view must exist first, since its instance is dereferenced below.
    poke::MsgHideView::Create();
    auto views = std::make_shared<poke::NetUiViews>();
    poke::NetUi::SetWaitMask(views);
    poke::NetUi::SetTips(views);

    poke::NetUi::ShowMask("lobby", "webSoket", true);
    EXPECT_TRUE(poke::MsgHideView::Instance()->gameObject()->activeSelf());
    poke::NetUi::ShowMask("lobby", "webSoket", false);
    EXPECT_FALSE(poke::MsgHideView::Instance()->gameObject()->activeSelf());

    ASSERT_NE(poke::NetUi::Tips(), nullptr);
    poke::NetUi::Tips()->OpenTips("SERVER_ERROR_7", 5.f);
    EXPECT_TRUE(poke::TipsMessage::Instance().IsHas("SERVER_ERROR_7"));

    // Only a title, a body and a confirm label can be passed, so the box has no cancel button.
    poke::NetUi::Tips()->OpenMessageBox("Title", "Lost", "Retry");
    auto notices = UI().NoticeViews();
    ASSERT_EQ(notices.size(), 1u);
    auto* box = dynamic_cast<poke::comPopWindow_view*>(notices[0]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content_txt->text(), "Lost");
    EXPECT_EQ(box->sureLabel_txt->text(), "Retry");
    EXPECT_FALSE(box->btnCancel_tr->activeSelf());
}

}  // namespace
}  // namespace poke
