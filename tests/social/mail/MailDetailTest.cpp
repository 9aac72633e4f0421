/*
 * Opens the mail details window on raw mail texts and checks what the player would see, then opens
 * it with no mail and closes it by each of its two controls. The texts become messages through the
 * scene's Mail helper and travel to the view as its open argument. Every case ends with the window
 * closed, so the next one starts from a fresh view.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "tests/social/mail/MailScene.h"

namespace poke {
namespace {

struct MailDetails : test::MailScene {
    // The message travels by value inside a std::any; its id, 8, plays no part in the checks.
    mailDetail_view* OpenDetails(const std::string& text) {
        return Open<mailDetail_view>(mailDetail_view::kName, {std::any(Mail(8, text))});
    }
    static float TextAreaHeight(mailDetail_view* view) { return view->sv_tr->sizeDelta.y; }
};

TEST_F(MailDetails, AttachmentsShowTheirAmountsAndIconsAndMakeRoom) {
    const std::string coin = "Assets/client_res/ui_atlas/common/icon_coin.asset";
    const std::string gem = "Assets/client_res/ui_atlas/common/icon_diamond.asset";
    struct Case {
        std::string text;
        std::vector<std::string> nums, icons;
    };
    // Fields are split by "#*" and parts by "##"; field 1 holds pairs of amount and kind. In the
    // second case 1500 of kind 1 gives a gem row reading 1.50, and 1500000 of kind 0 a coin row
    // reading 1.5M. Pairs with amount 0 give no row.
    const std::vector<Case> cases = {
        {"7#*0##0##0##1#*#*Elite", {}, {}},
        {"7#*1500##1##1500000##0#*#*Elite", {"1.50", "1.5M"}, {gem, coin}},
        // A withdrawal notice hides the area unless it carries attachments.
        {"9#*700##0#*0##500", {"700"}, {coin}},
        {"10#*#*500", {}, {}},
        // Another kind is a gem picture with a whole amount; an unreadable amount and a lone part are skipped.
        {"0#*12##7##x##0##5", {"12"}, {gem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text area's height in the template, before any opening grows it.
        auto* plain = OpenDetails("0");
        ASSERT_NE(plain, nullptr);
        const float base = TextAreaHeight(plain);
        UI().CloseAll();
        Frame();
        auto* view = OpenDetails(c.text);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> nums, icons;
        // Rows are collected in list order, so the comparisons below check the order as well as
        // the contents.
        for (engine::GameObject* row : view->awardRows) {
            EXPECT_TRUE(Shown(row));
            EXPECT_EQ(row->parent(), view->rewardContent_tr);
            nums.push_back(Text(row->Find("num")->GetComponent<engine::Text>()));
            icons.push_back(SpriteOf(row->Find("icon")->GetComponent<engine::Image>()));
        }
        EXPECT_EQ(nums, c.nums);
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(Shown(view->award_tr), !c.nums.empty());
        // The extra height is added once, however many rows there are: the case with two rows
        // expects the same growth as those with one.
        EXPECT_FLOAT_EQ(TextAreaHeight(view), base + (c.nums.empty() ? 0.f : mailDetail_view::kAwardsExtraHeight));
        EXPECT_FALSE(Shown(view->re_item_tr)) << "the row template stays hidden";
        UI().CloseAll();
        Frame();
    }
}

TEST_F(MailDetails, WithoutAMailOnlyTheTemplateShowsAndBothCloseControlsClose) {
    for (bool mask : {true, false}) {
        SCOPED_TRACE(mask ? "backdrop" : "close button");
        // A handle reads as false once its object is released, which the last check relies on; a
        // raw pointer could not tell.
        engine::Handle<mailDetail_view> view(Open<mailDetail_view>(mailDetail_view::kName));
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->title_txt), kPlainTitle);
        EXPECT_EQ(Text(view->content_txt), kPlainText);
        EXPECT_FALSE(Shown(view->award_tr));
        Run(0.3);  // the open animation
        // Drops whatever opening played, so that the close sound must be the only one left.
        sounds.clear();
        // The backdrop where the panel leaves it bare.
        if (mask)
            Tap(view->bgmask_tr, 0.05f, 0.05f);
        else
            Tap(view->icon_close_tr);
        EXPECT_EQ(sounds, std::vector<int>{mailDetail_view::kCloseSound});
        Run(0.5);
        EXPECT_FALSE(view) << "released once its close animation ended";
    }
}

}  // namespace
}  // namespace poke
