/*
 * Tests the help screen: its four pages, the eight rules texts on the first page, the bug report
 * form, and the way a game asks for its own rules. Such a request travels through two static
 * fields of HelpPageEntry, where -1 means nothing is asked; the tests check that showing, hiding
 * and a failed opening all return them to -1, so that a later plain opening shows every page tab.
 * The fixture's helpers read the state from what is visible on screen, and ExpectPage compares
 * tabs and contents together. The last test follows a report from the input field to the sent
 * message and back through the server's answer.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/lobby/views/lobby_view_v2.h"
#include "client/net/NetMgr.h"
#include "client/settings/help_view.h"
#include "common.pb.h"
#include "engine/ui/widgets/InputField.h"
#include "role.pb.h"
#include "tests/settings/help/HelpScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct HelpView : test::HelpScene {
    help_view* OpenHelp(const ViewArgs& args = {}) { return Open<help_view>(help_view::kName, args); }
    // This name hides the inherited Shown(node), which is why ShownRules has to call that one with
    // its class name.
    help_view* Shown() { return dynamic_cast<help_view*>(UI().CachedView(help_view::kName)); }
    // The rules text shown, by its index; -1 when none is, -2 when several are.
    static int ShownRules(help_view* view) {
        int shown = -1;
        // Once two are found the result stays -2: with texts 2 and 5 visible it goes from -1 to 2
        // to -2, and a third leaves it there.
        for (int i = 0; i < 8; ++i)
            if (test::SettingsViewScene::Shown(view->rulesContent_tr->Find("content_" + std::to_string(i))))
                shown = shown == -1 ? i : -2;
        return shown;
    }
    // The rules tab with the chosen picture; -1 when none has it, -2 when several have.
    static int ChosenTab(help_view* view) {
        int chosen = -1;
        for (size_t i = 0; i < view->rulesTabs.size(); ++i)
            if (SpriteOf(view->rulesTabs[i]) == view->choose->name) chosen = chosen == -1 ? static_cast<int>(i) : -2;
        return chosen;
    }
    // The current page shows its select tab in place of its normal one. For page 0 with otherTabs
    // set, normal tabs 1, 2 and 3 are visible, plus select tab 0 and content 0; without otherTabs
    // no normal tab is visible at all.
    void ExpectPage(help_view* view, int page, bool otherTabs) {
        std::vector<std::string> tabs;
        for (size_t i = 0; i < view->normalTabs.size(); ++i)
            if (otherTabs && static_cast<int>(i) != page) tabs.push_back(view->normalTabs[i]->name());
        EXPECT_EQ(ShownNames(view->normalTabs), tabs);
        EXPECT_EQ(ShownNames(view->selectTabs), std::vector<std::string>{view->selectTabs[static_cast<size_t>(page)]->name()});
        EXPECT_EQ(ShownNames(view->contents), std::vector<std::string>{view->contents[static_cast<size_t>(page)]->name()});
    }
};

TEST_F(HelpView, TheTemplateHoldsFourPagesAndEightRulesWithTheirTexts) {
    help_view* view = OpenHelp();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->normalTabs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NE(view->selectTabs[i], nullptr) << i;
        EXPECT_NE(view->contents[i], nullptr) << i;
    }
    ASSERT_EQ(view->rulesTabs.size(), 8u);
    // An assertion, not an expectation, because the next line dereferences both sprites.
    ASSERT_TRUE(view->normal && view->choose) << "both tab pictures are painted";
    EXPECT_NE(view->normal->name, view->choose->name);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(view->rulesTabs[static_cast<size_t>(i)]->name(), "rules" + std::to_string(i));
        engine::GameObject* text = view->rulesContent_tr->Find("content_" + std::to_string(i));
        ASSERT_NE(text, nullptr) << i;
        // Each direct child of a rules text must carry a LocalizeText; a part without one ends the
        // test before its key is read.
        for (engine::GameObject* part : text->children()) {
            auto* label = part->GetComponent<LocalizeText>();
            ASSERT_NE(label, nullptr);
            const std::string shown = Localization::GetStr(label->localKey);
            EXPECT_FALSE(shown.empty()) << text->name() << "/" << part->name() << " has its text";
            // A lookup that gives back the key itself counts as a missing translation.
            EXPECT_NE(shown, label->localKey) << "the English table holds it";
        }
    }
    EXPECT_NE(view->feedBackInputField, nullptr);
    EXPECT_NE(view->noConnect_txt, nullptr);
    EXPECT_NE(view->facebookBtn_tr, nullptr);
}

// A game's help asks for its own rules with no other page to choose; only
// page 0 is honoured, and what was asked is used once.
TEST_F(HelpView, AnAssignedPageShowsTheRulesAskedForAloneAndIsUsedOnce) {
    // The first two fields are the request; masked says that the other page tabs must be hidden,
    // and shownRules is the text expected after defaults are applied.
    struct Case {
        int32_t page, rules;
        bool masked;
        int shownRules;
    };
    const std::vector<Case> cases = {
        {0, 7, true, 7},    // the Malay rummy table
        {0, 0, true, 0},    // the 13-card table
        {0, 6, true, 6},    // hold'em
        {0, -1, true, 0},   // no rules asked: the first
        {2, 0, false, 0},   // not a page that is honoured: the plain rules page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "," + std::to_string(c.rules));
        help_view::OpenAssignedPage(c.page, c.rules);
        help_view* view = Shown();
        ASSERT_NE(view, nullptr);
        // Even the request for page 2 must land on the rules page, only with the other tabs left
        // visible.
        ExpectPage(view, help_view::Rules, !c.masked);
        EXPECT_EQ(ShownRules(view), c.shownRules);
        EXPECT_EQ(ChosenTab(view), c.shownRules);
        EXPECT_EQ(view->mCurRulesType, c.shownRules);
        // Checked while the view is still open: showing it has already used up the request,
        // without waiting for it to be hidden.
        EXPECT_EQ(HelpPageEntry::noMaskPageIndex, -1);
        EXPECT_EQ(HelpPageEntry::rulesIndex, -1);
        // Hidden and opened again plainly, the kept view shows every page tab.
        UI().HideView(help_view::kName);
        // The same pointer proves that hiding kept the view, so the checks below test that the
        // hidden tabs come back on an existing view and that the rules return to the first text.
        ASSERT_EQ(OpenHelp(), view);
        ExpectPage(view, help_view::Rules, true);
        EXPECT_EQ(ShownRules(view), 0);
        UI().HideView(help_view::kName);
    }
    // Asked, but hidden before it showed: hiding forgets the request.
    HelpPageEntry::noMaskPageIndex = 0;
    HelpPageEntry::rulesIndex = 7;
    OpenHelp();
    UI().HideView(help_view::kName);
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, -1);
    EXPECT_EQ(HelpPageEntry::rulesIndex, -1);
}

TEST_F(HelpView, TheLobbysHelpButtonAfterAGamesHelpShowsEveryPageTab) {
    help_view::OpenAssignedPage(0, 7);
    ASSERT_NE(Shown(), nullptr);
    // Closed rather than hidden, so the lobby's button gets a newly created view; tabs still
    // missing there would point to a request left in the static fields.
    UI().CloseView(help_view::kName);
    Frame();
    auto* lobby = Open<lobby_view_v2>(lobby_view_v2::kName);
    ASSERT_NE(lobby, nullptr);
    Frame();
    Click(lobby->btnHelp_tr);
    help_view* view = Shown();
    ASSERT_NE(view, nullptr);
    ExpectPage(view, help_view::Rules, true);
    EXPECT_EQ(ShownRules(view), 0);
}

TEST_F(HelpView, AnAssignedPageThatCannotOpenIsLoggedAndNotKept) {
    // A source that yields no template makes the opening fail, which is the case where no view
    // exists to use up the request.
    UIManager::SetTemplateSource([](const std::string&) -> engine::GameObject* { return nullptr; });
    test::LogCapture log;
    HelpPageEntry::OpenAssignedPage(0, 3);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "failed to open help_view"));
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, -1) << "a later plain opening would hide the other pages";
    EXPECT_EQ(HelpPageEntry::rulesIndex, -1);
}

TEST_F(HelpView, PageAndRulesTabsChooseWhatTheyNameAndTheShownRulesTabDoesNothing) {
    // The opening argument is the page index, wrapped as exactly int32_t because std::any only
    // gives a value back under the type it was stored with.
    help_view* view = OpenHelp({std::any(int32_t{2})});
    ASSERT_NE(view, nullptr);
    ExpectPage(view, help_view::SendFeedback, true);
    // Opening on another page leaves the rules page without its setup until its tab is chosen.
    EXPECT_FALSE(view->_isInitRules);
    Frame();
    sounds.clear();
    // Only the tabs of pages not being shown are visible in their normal form, so this one can be
    // tapped from the feedback page.
    Tap(view->normalTabs[1]);
    ExpectPage(view, help_view::Video, true);
    EXPECT_EQ(view->mCurPageType, help_view::Video);
    Tap(view->normalTabs[0]);
    ExpectPage(view, help_view::Rules, true);
    EXPECT_TRUE(view->_isInitRules) << "the rules page is set up when first chosen";
    EXPECT_EQ(ShownRules(view), 0);
    Frame();
    Tap(view->rulesTabs[5]);
    EXPECT_EQ(ShownRules(view), 5);
    EXPECT_EQ(ChosenTab(view), 5);
    // Three taps since the clearing, two on page tabs and one on a rules tab, each with one button
    // sound.
    EXPECT_EQ(sounds, std::vector<int>(3, help_view::kButtonSound));
    // Tapping the rules already shown runs nothing again.
    view->rulesContent_tr->Find("content_5")->SetActive(false);
    Tap(view->rulesTabs[5]);
    EXPECT_EQ(ShownRules(view), -1);
    Tap(view->rulesTabs[3]);
    EXPECT_EQ(ShownRules(view), 3);
    sounds.clear();
    Tap(view->btnClose_tr);
    EXPECT_EQ(sounds, std::vector<int>{help_view::kCloseSound}) << "a plain click: no button sound";
    Frame();
    EXPECT_EQ(UI().CachedView(help_view::kName), nullptr);
}

TEST_F(HelpView, ABugReportIsCutTo512UnitsAndAnEmptyOneSendsNothing) {
    help_view* view = OpenHelp({std::any(int32_t{help_view::SendFeedback})});
    ASSERT_NE(view, nullptr);
    // With a limit of 0 the field passes on all 600 characters, so the cut to 512 seen below is
    // the view's work.
    ASSERT_EQ(view->feedBackInputField->characterLimit(), 0) << "the view cuts, not the field";
    Frame();
    struct Case {
        std::string typed;
        std::vector<std::string> sent;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // two units
    // The third case is the edge: 511 letters plus an emoji of two units make 513, and cutting at
    // 512 would split the emoji, so it is dropped whole and 511 letters remain. An empty field is
    // expected to send no message, not an empty one.
    const std::vector<Case> cases = {
        {std::string(600, 'a'), {std::string(512, 'a')}},
        {std::string(512, 'b'), {std::string(512, 'b')}},
        {std::string(511, 'c') + emoji, {std::string(511, 'c')}},  // never inside a character
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        // The recorder keeps everything sent, so it is emptied to let each case see its own report
        // only.
        web->sent.clear();
        view->feedBackInputField->SetText(c.typed);
        Tap(view->sendFeedbackBtn_tr);
        const auto sent = SentOf<role::ReportBug>(eMsgId::CMD_C2S_ROLE_REPORT_BUG);
        std::vector<std::string> texts;
        for (const auto& report : sent) {
            texts.push_back(report.text());
            // The ext field must be present although it is empty, so presence and value are
            // checked separately.
            EXPECT_TRUE(report.has_ext());
            EXPECT_EQ(report.ext(), "");
        }
        EXPECT_EQ(texts, c.sent);
    }
    // Each tap sends again; the answer thanks and empties the field.
    view->feedBackInputField->SetText("The cards froze");
    web->sent.clear();
    Tap(view->sendFeedbackBtn_tr);
    Tap(view->sendFeedbackBtn_tr);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_REPORT_BUG), 2u);
    // Hands the server's answer straight to the dispatcher, which passes it to the handler the
    // view has registered.
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_REPORT_BUG, common::EmptyMessage()));
    EXPECT_TRUE(Toasted(Localization::GetStr("TIPS_FEEDBACK_1")));
    EXPECT_NE(Localization::GetStr("TIPS_FEEDBACK_1"), "TIPS_FEEDBACK_1");
    EXPECT_EQ(view->feedBackInputField->text(), "");
    // The answer is the view's from creation to release, hidden or not.
    UI().HideView(help_view::kName);
    // A hidden view must still be registered, so an answer arriving after the player leaves the
    // screen is handled. The count falls to 0 only after closing and one more frame.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_REPORT_BUG), 1u);
    UI().CloseView(help_view::kName);
    Frame();
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_REPORT_BUG), 0u);
}

}  // namespace
}  // namespace poke
