/*
 * Drives the real settings view through its buttons, its stored settings and the server's answers.
 * Tests open the view, tap its nodes or hand messages to NetMgr, and read back what the view
 * shows, what the store holds and what was sent, opened, toasted or logged. Hiding a view keeps
 * its object for the next OpenSettings, while closing it releases the object, and several tests
 * turn on that difference. Settings, GameLobby and the toasts are shared across steps, so recorded
 * lists are cleared shortly before the action they measure.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "client/content/update/LoadingTextShow.h"
#include "client/core/CompositeFormat.h"
#include "client/core/role/singleValue.h"
#include "client/net/NetMgr.h"
#include "client/settings/onlineNotificationItem.h"
#include "client/ui/NumberShow.h"
#include "common.pb.h"
#include "engine/device/DeviceBridge.h"
#include "engine/device/DeviceQuality.h"
#include "engine/ui/widgets/Text.h"
#include "tests/settings/SettingsViewScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Scene = test::SettingsViewScene;
using S = SystemSetting;

struct SettingsView : Scene {};

TEST_F(SettingsView, TheAccountButtonsAndTheirTextFollowTheLoginType) {
    struct Case {
        eLoginType login;
        const char* text;
        std::set<std::string> shown;
    };
    // A guest gets the two connect buttons. Google and Apple logins get the Facebook connect
    // button alone, and a Facebook login its logout button alone. Comparing whole sets makes an
    // extra button fail as well as a missing one.
    const std::vector<Case> cases = {
        {eLoginType::eGuist, "SETTINGS_2", {"btnFacebookConnect_tr", "btnGoogleConnect_tr"}},
        {eLoginType::eFaceBook, "SETTINGS_3", {"btnFacebookLogout_tr"}},
        {eLoginType::eGoogle, "SETTINGS_3", {"btnFacebookConnect_tr"}},
        {eLoginType::eApple, "SETTINGS_3", {"btnFacebookConnect_tr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LoginTypeName(c.login));
        UseLogin(c.login);
        setting_view* view = OpenSettings();  // the kept object reads the login again
        ASSERT_NE(view, nullptr);
        std::set<std::string> shown;
        for (engine::GameObject* b : {view->btnFacebookConnect_tr, view->btnGoogleConnect_tr, view->btnAppleConnect_tr,
                                      view->btnFacebookLogout_tr, view->btnGoogleLogout_tr, view->btnAppleLogout_tr}) {
            ASSERT_NE(b, nullptr);
            if (Shown(b)) shown.insert(b->name());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Text(view->connectRewardTips_txt), Localization::GetStr(c.text));
        UI().HideView(setting_view::kName);
    }
    // If the two texts were equal, the text check above could not tell a guest from the other
    // logins.
    EXPECT_NE(Localization::GetStr("SETTINGS_2"), Localization::GetStr("SETTINGS_3"));
}

// A connect button logs out, which releases every view, this one with it,
// and then starts the chosen login; the logout buttons only log out.
TEST_F(SettingsView, AccountButtonsLogOutFirstAndTouchNothingOfTheReleasedView) {
    struct Case {
        eLoginType login;
        const char* button;
        std::vector<std::string> calls;
    };
    // The entries are the strings that the scene's hooks record: a login reads type, then effect,
    // so Facebook gives 2 2 and Google 1 2. Their place in the list proves that the logout comes
    // first.
    const std::vector<Case> cases = {
        {eLoginType::eGuist, "btnFacebookConnect_tr", {"logout", "login 2 2"}},
        {eLoginType::eGuist, "btnGoogleConnect_tr", {"logout", "login 1 2"}},
        {eLoginType::eGoogle, "btnFacebookConnect_tr", {"logout", "login 2 2"}},
        {eLoginType::eFaceBook, "btnFacebookLogout_tr", {"logout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UseLogin(c.login);
        loginCalls.clear();
        sounds.clear();
        // The tap releases the view, so it is held by a Handle, which turns false once the object
        // is destroyed; a plain pointer would dangle.
        engine::Handle<setting_view> view(OpenSettings());
        ASSERT_TRUE(view);
        Frame();
        Tap(view->gameObject()->Find(std::string("settingNode_tr/connectNode/") + c.button));
        EXPECT_EQ(loginCalls, c.calls);
        EXPECT_EQ(sounds, std::vector<int>{setting_view::kButtonSound});
        Frame();
        EXPECT_FALSE(view) << "released by the logout";
        EXPECT_EQ(UI().CachedView(setting_view::kName), nullptr);
    }
}

TEST_F(SettingsView, SwitchRowsShowTheStoreAndATapFlipsAndStoresTheirSwitch) {
    // SetUp deleted the keys, so sound and the two request switches have nothing stored and are
    // expected on by default. Music holds 5 and also counts as on. StaticRelease comes after these
    // writes and before the view opens, so the view reads the new values.
    engine::Settings::SetInt("vibration", 0);
    engine::Settings::SetInt("music", 5);
    S::StaticRelease();
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->toggleItemList.size(), 6u);
    const std::vector<std::string> keys = {"sound", "vibration", "music", "notifications", "friendsRequest",
                                           "challengeRequest"};
    for (size_t i = 0; i < keys.size(); ++i) {
        setItemSelector* row = Row(view, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_name, keys[i]);
        const bool on = i != 1 && i != 3;  // vibration stored off; the push switch is the lobby's, off at login
        EXPECT_EQ(row->isOn, on) << keys[i];
        EXPECT_EQ(Shown(row->mOpenSub), on) << keys[i];
        EXPECT_EQ(Shown(row->mCloseSub), !on) << keys[i];
    }
    Frame();
    sounds.clear();
    // Rows 3 to 5 are left out because they wait for the server or a confirmation. Flipping writes
    // 0 or 1: sound goes to 0, vibration to 1, and music from 5 to 0. The default of -1 keeps a
    // missing key from passing as off.
    for (size_t i : {size_t{0}, size_t{1}, size_t{2}}) {
        const bool before = Row(view, i)->isOn;
        Tap(view->switchRows_tr[i]);
        EXPECT_EQ(Row(view, i)->isOn, !before) << keys[i];
        EXPECT_EQ(Shown(Row(view, i)->mOpenSub), !before) << keys[i];
        EXPECT_EQ(engine::Settings::GetInt(keys[i], -1), before ? 0 : 1) << keys[i];
    }
    EXPECT_FALSE(S::Instance().Sound());
    EXPECT_TRUE(S::Instance().Vibration());
    EXPECT_FALSE(S::Instance().Music());
    EXPECT_EQ(sounds, std::vector<int>(3, setting_view::kButtonSound));
    EXPECT_TRUE(Boxes().empty()) << "these change at once";
}

TEST_F(SettingsView, TheFriendAndChallengeSwitchesAskFirstAndAClosedBoxChangesNothing) {
    struct Case {
        size_t row;
        const char* key;
        bool stored;
        const char* text;
    };
    // The question depends on the current state: friendsRequest on asks TIPS_SETTING_6, off asks
    // TIPS_SETTING_5. Each confirm flips the switch, so the second case of a pair starts in the
    // state the first one left.
    const std::vector<Case> cases = {
        {4, "friendsRequest", true, "TIPS_SETTING_6"},
        {4, "friendsRequest", false, "TIPS_SETTING_5"},
        {5, "challengeRequest", true, "TIPS_SETTING_4"},
        {5, "challengeRequest", false, "TIPS_SETTING_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Settings::SetInt(c.key, c.stored ? 1 : 0);
        setting_view* view = OpenSettings();
        ASSERT_NE(view, nullptr);
        Frame();
        opened.clear();
        Tap(view->switchRows_tr[c.row]);
        auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(BoxText(boxes[0], 0), Localization::GetStr("SHARED_22"));
        EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr(c.text));
        EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr("SHARED_18"));
        // any_cast by value throws on another type, so the box must carry an Action here even when
        // that action is empty.
        EXPECT_FALSE(std::any_cast<UIManager::Action>(boxes[0].args.at(4))) << "no cancel action";
        EXPECT_EQ(BoxText(boxes[0], 5), "");
        // Closed unconfirmed: nothing changed.
        UI().CloseView(kBox);
        EXPECT_EQ(Row(view, c.row)->isOn, c.stored);
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), c.stored ? 1 : 0);
        // The box is already closed, but its recorded copy still holds the confirm action. The
        // view is still open, so running it flips the switch.
        PressSure(boxes[0]);
        EXPECT_EQ(Row(view, c.row)->isOn, !c.stored);
        EXPECT_EQ(engine::Settings::GetInt(c.key, -1), c.stored ? 0 : 1);
        UI().HideView(setting_view::kName);
    }
    // A box confirmed after the view went changes nothing.
    setting_view* view = OpenSettings();
    Frame();
    opened.clear();
    Tap(view->switchRows_tr[4]);
    ASSERT_EQ(Boxes().size(), 1u);
    const auto box = Boxes()[0];
    UI().CloseView(setting_view::kName);
    Frame();
    PressSure(box);
    // The last friendsRequest case confirmed from off to on, so the key holds 1 here; a late
    // confirm that still acted would store 0.
    EXPECT_EQ(engine::Settings::GetInt("friendsRequest", -1), 1);
}

TEST_F(SettingsView, TheAntiAliasingRowAsksOnlyForAChangeAndAppliesItOnConfirm) {
    engine::Settings::SetInt("anti", 1);
    // 2 differs from the 0 expected after the confirm, so the later check proves that the setting
    // was applied and not merely stored.
    engine::DeviceQuality::SetAntiAliasing(2);
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    auto* anti = view->anti_tr->GetComponent<setItemSelector_1>();
    ASSERT_NE(anti, nullptr);
    EXPECT_EQ(anti->_name, "anti");
    EXPECT_TRUE(Chosen(anti->mOpenSub));
    EXPECT_FALSE(Chosen(anti->mCloseSub));
    Frame();
    opened.clear();
    Tap(anti->mOpenSub);
    EXPECT_TRUE(Boxes().empty()) << "already on";
    Tap(anti->mCloseSub);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr("TIPS_SETTING_2"));
    PressSure(boxes[0]);
    EXPECT_EQ(engine::Settings::GetInt("anti", -1), 0);
    EXPECT_EQ(engine::DeviceQuality::AntiAliasing(), 0);
    EXPECT_FALSE(Chosen(anti->mOpenSub));
    EXPECT_TRUE(Chosen(anti->mCloseSub));
    // Tap goes through the event system and hits whatever lies on top, so the box is closed before
    // the row is tapped again.
    UI().CloseView(kBox);
    opened.clear();
    Tap(anti->mOpenSub);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(Boxes()[0], 1), Localization::GetStr("TIPS_SETTING_1"));
}

TEST_F(SettingsView, ThePushSwitchAsksTheServerAndFlipsOnlyOnItsSuccess) {
    // Row 3 reflects GameLobby's flag and not the store, so the flag is set before the view opens.
    GameLobby::Instance().IsNotification = false;
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    setItemSelector* push = Row(view, 3);
    ASSERT_FALSE(push->isOn);
    Frame();
    web->sent.clear();
    Tap(view->switchRows_tr[3]);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_RECEIVE_FORWARD_NEWS), 1u);
    EXPECT_EQ(web->sent.back().body, "") << "an empty body";
    EXPECT_FALSE(push->isOn) << "nothing changes before the answer";
    // Hands the reply straight to NetMgr as if it had arrived, so the test decides when and how
    // the server answers.
    auto answer = [](bool success) {
        common::RetBoolMsg ret;
        ret.set_success(success);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET, ret));
    };
    answer(false);
    EXPECT_TRUE(Toasted("save failed"));
    EXPECT_FALSE(push->isOn);
    EXPECT_FALSE(GameLobby::Instance().IsNotification);
    answer(true);
    EXPECT_TRUE(push->isOn);
    EXPECT_TRUE(Shown(push->mOpenSub));
    EXPECT_TRUE(GameLobby::Instance().IsNotification);
    EXPECT_FALSE(engine::Settings::HasKey("notifications")) << "the server's state, not the store's";
    UI().HideView(setting_view::kName);
    // Hiding drops the view's handler. The flag is on by now, so a handler left behind would show
    // by flipping it off with the next answer.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET), 0u);
    answer(true);
    EXPECT_TRUE(GameLobby::Instance().IsNotification) << "an answer after the view hid changes nothing";
}

TEST_F(SettingsView, TheLanguageRowMarksTheStoredLanguageAndAMissingTableStillMarksTheChoice) {
    struct Case {
        const char* stored;
        int marked;
    };
    // The position of the code among the three buttons decides the mark: eng 0, chs 1, cht 2. For
    // xyz no i equals -1, so the loop expects no mark at all.
    for (const Case& c : {Case{"eng", 0}, Case{"chs", 1}, Case{"cht", 2}, Case{"xyz", -1}}) {
        SCOPED_TRACE(c.stored);
        S::Instance().mLanguage(c.stored);
        setting_view* view = OpenSettings();
        ASSERT_NE(view, nullptr);
        auto* language = view->language_tr->GetComponent<setItemSelector_2>();
        ASSERT_NE(language, nullptr);
        ASSERT_EQ(language->_switchLst.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Chosen(language->_switchLst[static_cast<size_t>(i)]), i == c.marked) << i;
        UI().HideView(setting_view::kName);
    }
    S::Instance().mLanguage("eng");
    setting_view* view = OpenSettings();
    auto* language = view->language_tr->GetComponent<setItemSelector_2>();
    Frame();
    // A planted value: if the tap did not store the loading texts again, this string would still
    // be there.
    LoadingTextShow::SetStaticStr("TIPS_LOADING_1", "stale");
    // Button 1 is chs, whose table does not load in this scene. The mark moves to it and a toast
    // appears, yet the stored language stays eng.
    Tap(language->_switchLst[1]);
    EXPECT_TRUE(Toasted(Localization::GetStr("LGAGE_WARM0")));
    EXPECT_EQ(engine::Settings::GetString("LANGUAGE"), "eng") << "a language that failed to load is not stored";
    EXPECT_TRUE(Chosen(language->_switchLst[1]));
    EXPECT_FALSE(Chosen(language->_switchLst[0]));
    EXPECT_EQ(LoadingTextShow::GetString("TIPS_LOADING_1"), Localization::GetStr("TIPS_LOADING_1"))
        << "the loading texts are stored again in the language in use";
    Tap(language->_switchLst[0]);
    EXPECT_EQ(engine::Settings::GetString("LANGUAGE"), "eng");
    EXPECT_TRUE(Chosen(language->_switchLst[0]));
    EXPECT_FALSE(Chosen(language->_switchLst[1]));
    EXPECT_EQ(setItemSelector_2::Translate(""), setItemSelector_2::eNull);
    EXPECT_EQ(setItemSelector_2::CodeOf("other"), "eng");
}

TEST_F(SettingsView, ANewViewStartsOnTheSettingsTabAndAKeptOneShowsTheLastTab) {
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // Captures view by reference, so after view is assigned again the same checks read the newly
    // opened object.
    auto expectTab = [&](int tab) {
        EXPECT_EQ(view->_curViewEnum, tab);
        EXPECT_EQ(Shown(view->settingNode_tr), tab == 0);
        EXPECT_EQ(Shown(view->userAgreementNode_tr), tab == 1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Shown(view->_selectTabs[static_cast<size_t>(i)]), i == tab) << i;
            EXPECT_EQ(Shown(view->_normalTabs[static_cast<size_t>(i)]), i != tab) << i;
        }
    };
    expectTab(0);
    Frame();
    Tap(view->tabUser_tr);
    expectTab(1);
    // The agreement page: the placeholder until a text is chosen, then one text at a time.
    EXPECT_TRUE(Shown(view->noContent_tr));
    EXPECT_FALSE(Shown(view->content_tr));
    Tap(view->btnPolicy_tr);
    EXPECT_FALSE(Shown(view->noContent_tr));
    EXPECT_TRUE(Shown(view->content_0));
    EXPECT_FALSE(Shown(view->content_1));
    Tap(view->btnTermsOfService_tr);
    EXPECT_FALSE(Shown(view->content_0));
    EXPECT_TRUE(Shown(view->content_1));
    EXPECT_EQ(view->mCurAgreementIndex, setting_view::TermsOfService);
    view->SetAgreementShow(setting_view::Nothing);
    EXPECT_TRUE(Shown(view->noContent_tr));
    EXPECT_FALSE(Shown(view->content_tr));
    // Hidden and not closed: the kept object still has tab 1 current. The close button below
    // releases it, and the next view starts at tab 0.
    UI().HideView(setting_view::kName);
    view = OpenSettings();
    expectTab(1);
    Frame();
    sounds.clear();
    Tap(view->btnClose_tr);
    EXPECT_EQ(sounds, std::vector<int>{setting_view::kCloseSound}) << "a plain click: no button sound";
    Frame();
    EXPECT_EQ(UI().CachedView(setting_view::kName), nullptr);
    view = OpenSettings();
    expectTab(0);
}

TEST_F(SettingsView, TheTitleShowsTheLocalVersionAndTheLoginServerKey) {
    NetMgr::Instance().mCurrentUrlKey = 3;
    // Written before the view opens, because opening starts the read. The temporary stream closes
    // at the end of the statement, so the file is complete by then.
    std::ofstream(std::filesystem::path(dataDir) / "version_1.txt")
        << R"({"mBigVerionNum": 1, "mVersionNum": "v.2.15.3", "mBundlesHashItemList": []})";
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->accelerator_txt), "3");
    // The file is read on a worker, so right after opening the label still shows its template
    // text. FramesUntil waits for a change but gives up after five seconds, and the check that
    // follows then fails.
    const std::string templateText = Text(view->versionTip_txt);
    FramesUntil([&] { return Text(view->versionTip_txt) != templateText; });
    // 7 and 4 are the built-in parts from the scene, and 2153 is v.2.15.3 with its letter and dots
    // removed.
    EXPECT_EQ(Text(view->versionTip_txt), "v1.7.2153.4");
    UI().CloseView(setting_view::kName);
    Frame();
    std::filesystem::remove(std::filesystem::path(dataDir) / "version_1.txt");
    test::LogCapture log;
    view = OpenSettings();
    FramesUntil([&] { return log.Has(engine::LogType::Error, "本地版本文件错误或者不存在"); });
    EXPECT_EQ(log.Count(engine::LogType::Error, "本地版本文件错误或者不存在"), 1);
    EXPECT_EQ(Text(view->versionTip_txt), templateText);
}

// While shown the view answers the invitation-code result; once it hides the
// session's own handler answers again (it empties the clipboard).
TEST_F(SettingsView, TheInvitationCodeResultIsTheViewsWhileShownAndTheSessionsAfter) {
    auto result = [](int32_t success) {
        role::InvitationCodeRewardRet ret;
        ret.set_success(success);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, ret));
    };
    ASSERT_NE(OpenSettings(), nullptr);
    const std::string reward =
        NumberShow::GetShowNumber(static_cast<int64_t>(singleValue::GetInt("GOLDS_INVITE_FRIEND")), true, false);
    struct Case {
        int32_t success;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {1, CompositeFormat(Localization::GetStr("SETTINGS_INVITE_CODE_6"), {reward})},
        {2, Localization::GetStr("SETTINGS_INVITE_CODE_4")},
        {3, Localization::GetStr("SETTINGS_INVITE_CODE_5")},
        {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.success);
        TipsMessage::Instance().ClearTips();
        // The session's handler empties the clipboard, so this text surviving shows that the view
        // answered instead. Old toasts are cleared first, or one from the previous case could
        // satisfy the check.
        engine::DeviceBridge::CopyText("<DUVEK:1,CODE:x");
        result(c.success);
        if (c.toast.empty()) EXPECT_TRUE(TipsMessage::Instance().Queue().empty());
        else EXPECT_TRUE(Toasted(c.toast)) << c.toast;
        EXPECT_EQ(engine::DeviceBridge::PasteText(), "<DUVEK:1,CODE:x") << "the session's handler was displaced";
    }
    UI().HideView(setting_view::kName);
    TipsMessage::Instance().ClearTips();
    // The clipboard still holds the text from the last case, so finding it empty afterwards is the
    // session handler's doing.
    result(2);
    EXPECT_EQ(engine::DeviceBridge::PasteText(), "") << "the session's handler answers again";
}

TEST_F(SettingsView, PushFriendsRowsCutLongNamesAndOneSelectionIsSentUntilItsAnswer) {
    setting_view* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    struct Friend {
        const char* role;
        const char* name;
        const char* shown;
        bool checked;
    };
    // From 13 units on, a name is limited to 13 and gets the dots, even at exactly 13, where
    // nothing is lost. An emoji takes two UTF-16 units, so seven make 14; the limit would split
    // the seventh, and six remain, which is 12 units.
    const std::vector<Friend> friends = {
        {"201", "Abcdefghijkl", "Abcdefghijkl", true},            // 12 units: whole
        {"202", "Abcdefghijklm", "Abcdefghijklm...", false},      // 13 units: 13 and "..."
        {"203", "Abcdefghijklmnop", "Abcdefghijklm...", true},
        {"204", "😀😀😀😀😀😀😀", "😀😀😀😀😀😀...", false},         // never inside a character
    };
    std::vector<engine::Handle<onlineNotificationItem>> rows;
    for (const Friend& f : friends) {
        onlineNotificationItem* row = view->CeateonlineNotificationItem();
        ASSERT_NE(row, nullptr);
        role::FriendList info;
        info.set_role(f.role);
        info.set_exp(25);
        info.set_gold(int64_t{5'000'000'000});
        info.mutable_headinfo()->set_name(f.name);
        info.mutable_headinfo()->set_icon(1);
        row->InitData(view->gameObject(), view, info, false, f.checked);
        EXPECT_EQ(Text(row->nameLabel), f.shown) << f.name;
        EXPECT_EQ(row->GetSeted(), f.checked);
        EXPECT_EQ(row->GetRoleId(), f.role);
        view->searchFriendsItemList.emplace_back(row);
        // The test keeps its own handles because the view empties its list and destroys the rows
        // when it hides.
        rows.emplace_back(row);
    }
    EXPECT_EQ(Text(rows[0]->lv_txt), "3");
    // 5,000,000,000 less 2^32, or 4,294,967,296, is 705,032,704, and the label formats that
    // number.
    EXPECT_EQ(Text(rows[0]->coins_txt),
              NumberShow::GetShowNumber(static_cast<int64_t>(static_cast<int32_t>(int64_t{5'000'000'000})), true, false))
        << "the gold narrowed to 32 bits";
    // 201 starts checked and 202 unchecked, so the clicks swap them. 203 was checked from the
    // start, which leaves 202 and 203 to be sent, in row order.
    Click(rows[1]->btnadd);
    Click(rows[0]->btnadd);
    EXPECT_TRUE(rows[1]->GetSeted());
    EXPECT_FALSE(rows[0]->GetSeted());
    web->sent.clear();
    view->OnClickCreate();
    // The second press falls before any answer and sends nothing.
    view->OnClickCreate();
    const auto sent = SentOf<role::GetNeedPushFriens>(eMsgId::CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS);
    ASSERT_EQ(sent.size(), 1u) << "one selection until its answer";
    EXPECT_EQ(std::vector<std::string>(sent[0].frole().begin(), sent[0].frole().end()),
              (std::vector<std::string>{"202", "203"}));
    // A failure and a success both toast. After them the next press sends again, which brings the
    // total to two.
    for (bool success : {false, true}) {
        common::RetBoolMsg ret;
        ret.set_success(success);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS, ret));
        EXPECT_TRUE(Toasted(success ? "save success" : "save failed"));
    }
    view->OnClickCreate();
    EXPECT_EQ(SentOf<role::GetNeedPushFriens>(eMsgId::CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS).size(), 2u);
    role::RetFirebaseFriend list;
    list.add_frole("201");
    list.add_frole("204");
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST, list));
    EXPECT_EQ(view->_notificationList, (std::vector<std::string>{"201", "204"}));
    view->saveItemList.emplace_back(rows[2].Get());
    EXPECT_EQ(view->GetItemInSaveList(rows[2].Get()), rows[2].Get());
    EXPECT_EQ(view->GetItemInSaveList(rows[3].Get()), nullptr);
    UI().HideView(setting_view::kName);
    Frame();
    EXPECT_TRUE(view->searchFriendsItemList.empty());
    for (const auto& row : rows) EXPECT_FALSE(row) << "destroyed when the view hides";
}

}  // namespace
}  // namespace poke
