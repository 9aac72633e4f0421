/*
 * Runs the mail box against a list of mails shared with the lobby and checks rows, badge, button
 * states and requests as mails are shown, collected and added. A tap sends a request, and a
 * separate answer call then plays the server's reply, so the state between the two can be checked.
 * Two counts are kept apart throughout: the mails in the lobby's list, which drive the collect-all
 * button, and the rows shown, which drive the badge. A collected row leaves the lobby's list at
 * once but stays on screen until its removal time is over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/ui/widgets/ButtonWarp.h"
#include "engine/ui/widgets/Text.h"
#include "tests/social/mail/MailScene.h"

namespace poke {
namespace {

struct MailBox : test::MailScene {
    static std::vector<int64_t> Ids(const std::vector<role::CollcetMsg>& mails) {
        std::vector<int64_t> out;
        for (const auto& m : mails) out.push_back(m.id());
        return out;
    }
    std::vector<int64_t> CollectsAsked() const {
        std::vector<int64_t> out;
        for (const auto& ask : SentOf<role::GetColloeRewad>(eMsgId::CMD_C2S_ROLE_GET_DOLLOE_REWAD))
            out.push_back(ask.mailid());
        return out;
    }
    // Returns a word for a badge out of sight, so old text left in a hidden label cannot pass for
    // a count.
    static std::string Badge(mail_view* view) {
        return Shown(view->btnCollectAllRedPoint_tr) ? Text(view->btnCollectAllRedPoint_txt) : "hidden";
    }
    // A row looks collected only when three things agree: one node shown, the other hidden and the
    // title changed. A half-switched row counts as not collected.
    static bool Collected(collectGoldsItem* row) {
        return Shown(row->gainedNode) && !Shown(row->noGainedNode) && Text(row->gainedTitle_txt) == "Collected";
    }
    // The lobby's new-mail message, as the server sends it.
    static void NewMail(const std::vector<role::CollcetMsg>& mails) {
        role::SetCollectMail push;
        for (const auto& m : mails) *push.add_data() = m;
        Deliver(eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL, push);
    }
};

const std::string kGiftFromStranger = "1#*500##0#*99999";
const std::string kNote = "4#*#*Hello##Welcome to the tables";

TEST_F(MailBox, GiftsFromNonFriendsShowNoRowNorBadgeAndGoWithACollectAll) {
    // The two gifts stay in the lobby's list although neither gets a row, which is the mismatch
    // this test is about.
    Mails() = {Mail(1, kGiftFromStranger), Mail(2, kGiftFromStranger)};
    mail_view* view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    Frame();
    EXPECT_TRUE(Rows(view).empty());
    EXPECT_EQ(Badge(view), "hidden");
    EXPECT_EQ(view->_collectAllBtn->mState(), ButtonWarp::eNormal) << "the lobby's list is not empty";
    // The button is enabled by the lobby's two mails, yet a tap sends nothing while no row is
    // shown.
    Tap(view->btnCollectAll_tr);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_CLICK_COREWARD), 0u) << "no row is shown";

    NewMail({Mail(3, kNote)});
    EXPECT_EQ(RowIds(view), std::vector<int64_t>{3});
    // The badge counts the one row and not the three mails now in the list.
    EXPECT_EQ(Badge(view), "1");
    Tap(view->btnCollectAll_tr);
    ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_CLICK_COREWARD), 1u);
    CollectAllAnswer(true, 0, 0);
    EXPECT_TRUE(Mails().empty()) << "the never-shown gifts go too";
    EXPECT_EQ(view->_collectAllBtn->mState(), ButtonWarp::eDisable);
    EXPECT_TRUE(Boxes().empty()) << "nothing to sum up";
    EXPECT_TRUE(Collected(Rows(view).at(0)));
    // Runs just past the removal time, so the collected row is gone whatever the last frame's
    // length.
    Run(collectGoldsItem::kRemoveSeconds + 0.1);
    EXPECT_TRUE(Rows(view).empty());
}

TEST_F(MailBox, ANewMailWhileShownAddsOneRowOnTopAndLeavesTheOthers) {
    Mails() = {Mail(1, kNote), Mail(2, "2#*1000##0#*3")};
    mail_view* view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    // Rows run against the list's order: mail 2 comes last in the list and first on screen.
    EXPECT_EQ(RowIds(view), (std::vector<int64_t>{2, 1})) << "the newest on top";
    const std::vector<collectGoldsItem*> before = Rows(view);
    EXPECT_EQ(Badge(view), "2");
    NewMail({Mail(3, "7#*#*#*Elite")});
    const std::vector<collectGoldsItem*> after = Rows(view);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]->MailId(), 3);
    // Pointers are compared, not ids: the old rows must be the same objects, moved down by one and
    // not rebuilt.
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(Badge(view), "3");
    EXPECT_EQ(Ids(Mails()), (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(MailBox, CollectingOneTakesOnlyTheRowOfTheLatestRequestAndAFailureChangesNothing) {
    Mails() = {Mail(1, kNote), Mail(2, kNote), Mail(3, kNote)};
    mail_view* view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    Frame();
    // Looks the row up by mail id each time, because a row's index shifts once another one goes.
    auto row = [&](int64_t id) {
        for (collectGoldsItem* r : Rows(view))
            if (r->MailId() == id) return r;
        // The cast gives both returns the same type; a plain nullptr would stop the lambda's
        // return type from being deduced.
        return static_cast<collectGoldsItem*>(nullptr);
    };
    Tap(row(2)->btn_rewards);
    EXPECT_EQ(CollectsAsked(), std::vector<int64_t>{2});
    CollectOneAnswer(false);
    EXPECT_TRUE(Toasted("get reward failed !!!"));
    EXPECT_EQ(RowIds(view), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_FALSE(Collected(row(2)));
    EXPECT_EQ(Mails().size(), 3u);

    // Two requests are open before a single answer comes. The answer is taken for the later one,
    // so mail 3 is collected and mail 2 stays as it was.
    Tap(row(2)->btn_rewards);
    Tap(row(3)->btn_rewards);
    EXPECT_EQ(CollectsAsked(), (std::vector<int64_t>{2, 2, 3}));
    CollectOneAnswer(true);
    EXPECT_TRUE(Collected(row(3)));
    EXPECT_FALSE(Collected(row(2)));
    EXPECT_EQ(Ids(Mails()), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(view->existedCollectCoinsList, (std::vector<int64_t>{1, 2})) << "in the order the rows were made";
    EXPECT_EQ(Badge(view), "2");
    // The collected row stays in sight for its 1.5 s, then goes.
    Run(1.4);
    EXPECT_EQ(RowIds(view), (std::vector<int64_t>{3, 2, 1}));
    // Makes 1.6 s in total, just past the 1.5 s, where the check after 1.4 s still found the row.
    Run(0.2);
    EXPECT_EQ(RowIds(view), (std::vector<int64_t>{2, 1}));
}

TEST_F(MailBox, CollectingAllSumsUpGoldAndGemsInItsBox) {
    struct Case {
        int32_t gold, gems;
        std::optional<std::string> summary;
    };
    // Gems are counted in thousandths, so 1500 reads 1.50. Gold gets a thousands comma at 2500 and
    // turns to 1.5M at 1500000. An amount of 0 drops out of the sentence, and with both at 0 no
    // box opens.
    const std::vector<Case> cases = {
        {2500, 1500, "You got 2,500 gold and 1.50 gems."},
        {2500, 0, "You got 2,500 gold."},
        {0, 1500, "You got 1.50 gems."},
        {1500000, 0, "You got 1.5M gold."},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.gems));
        Mails() = {Mail(1, kNote), Mail(2, kNote)};
        opened.clear();
        mail_view* view = OpenMailBox();
        ASSERT_NE(view, nullptr);
        Frame();
        Tap(view->btnCollectAll_tr);
        CollectAllAnswer(true, c.gold, c.gems);
        const auto boxes = Boxes();
        if (c.summary) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(BoxText(boxes[0], 0), "Rewards collected");
            EXPECT_EQ(BoxText(boxes[0], 1), *c.summary);
            EXPECT_EQ(BoxText(boxes[0], 3), "Confirm");
            // Argument 4 is the cancel action; an empty one is what leaves the box with a single
            // button.
            EXPECT_FALSE(std::any_cast<UIManager::Action>(boxes[0].args.at(4))) << "one button";
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        const auto rows = Rows(view);
        ASSERT_EQ(rows.size(), 2u);
        for (collectGoldsItem* row : rows) EXPECT_TRUE(Collected(row));
        EXPECT_TRUE(Mails().empty());
        EXPECT_EQ(Badge(view), "hidden");
        EXPECT_EQ(view->_collectAllBtn->mState(), ButtonWarp::eDisable);
        Run(collectGoldsItem::kRemoveSeconds + 0.1);
        EXPECT_TRUE(Rows(view).empty());
        UI().CloseAll();
        Frame();
    }
    // A refusal leaves the box as it was.
    Mails() = {Mail(1, kNote)};
    mail_view* view = OpenMailBox();
    Frame();
    Tap(view->btnCollectAll_tr);
    // The amounts are not zero on purpose: a refusal has to win over them and keep the row and the
    // mail.
    CollectAllAnswer(false, 100, 100);
    EXPECT_TRUE(Toasted("get rewards failed !!!"));
    EXPECT_EQ(RowIds(view), std::vector<int64_t>{1});
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(MailBox, TheCloseControlLetsGoOfEverythingAndTellsTheLobbyToRecount) {
    Mails() = {Mail(1, kNote), Mail(2, kNote)};
    mail_view* view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    Frame();
    Tap(Rows(view).at(0)->btn_rewards);  // mail 2
    CollectOneAnswer(true);
    ASSERT_EQ(Rows(view).size(), 2u) << "mail 2 still showing its collected look";
    // Recording starts after the collect, so the one message counted below comes from the close.
    test::BusRecorder bus({eMsg::eRefreshLobbyMailFunctionRedPoint});
    sounds.clear();
    Tap(view->btnClose_tr);
    EXPECT_EQ(bus.Count(eMsg::eRefreshLobbyMailFunctionRedPoint), 1);
    EXPECT_EQ(sounds, std::vector<int>{mail_view::kCloseSound});
    // Checked before the next Frame: the handlers must go with the close itself.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD), 0u);
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD), 0u);
    Frame();
    // Reopened: the rows are built anew, the collected one gone with the close.
    view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowIds(view), std::vector<int64_t>{1});
    // Long enough for the old row's pending removal to fire, had it survived the close.
    Run(collectGoldsItem::kRemoveSeconds + 0.1);
    EXPECT_EQ(RowIds(view), std::vector<int64_t>{1}) << "no routine left behind";
    // A new mail while hidden waits for the next show.
    UI().HideView(mail_view::kName);
    NewMail({Mail(3, kNote)});
    EXPECT_TRUE(Rows(view).empty());
}

TEST_F(MailBox, TheDetailsButtonOpensTheMailInFull) {
    const std::string body(120, 'w');
    // The last two pieces of the text become the title and the body in the detail view.
    Mails() = {Mail(5, "4#*300##0##1500##1#*Long one##" + body)};
    mail_view* view = OpenMailBox();
    ASSERT_NE(view, nullptr);
    Frame();
    collectGoldsItem* row = Rows(view).at(0);
    // The row cuts the 120 characters to 90 and adds dots, while the detail view must show them in
    // full.
    EXPECT_EQ(Text(row->noGainedContent_txt), std::string(90, 'w') + "...");
    Tap(row->details_btn);
    mailDetail_view* details = nullptr;
    for (UIBase* pop : UI().PopViews())
        if (auto* d = dynamic_cast<mailDetail_view*>(pop)) details = d;
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(Text(details->title_txt), "Long one");
    EXPECT_EQ(Text(details->content_txt), body);
}

}  // namespace
}  // namespace poke
