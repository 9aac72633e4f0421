// The friends, chat, mail, profile, settings, help and rating screens against
// the loopback lobby over a real WebSocket: each request is made by pressing
// the screen's own controls, and the bytes the service received are read back
// field by field.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/friendItem.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/login/views/LoginViewActions.h"
#include "client/net/NetMgr.h"
#include "client/settings/SettingsViews.h"
#include "client/settings/feedback_view.h"
#include "client/settings/help_view.h"
#include "client/settings/onlineNotificationItem.h"
#include "client/settings/roleinfo_view_v2.h"
#include "client/settings/setting_view.h"
#include "client/social/views/SocialViews.h"
#include "client/social/views/blackListItem.h"
#include "client/social/views/collectGoldsItem.h"
#include "client/social/views/friendAddTips.h"
#include "client/social/views/friends_view.h"
#include "client/social/views/globalChatItem.h"
#include "client/social/views/globalChat_view.h"
#include "client/social/views/mail_view.h"
#include "client/social/views/share_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/InputField.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke {
namespace {

using namespace test;
using S = LoopbackService;

// Must equal the roleId in kScript. SetUp waits for a player with this id, and the block list,
// season and invite requests are expected to carry it.
constexpr const char* kOwn = "10042";
constexpr const char* kNote = "4#*#*Hello##Welcome to the tables";

// The script: two friends (one online), one player blocked, one top row, two
// notes, a season with box 0 ready, and a role far past the chat's level.
constexpr const char* kScript = R"({"lobby": {"roleId": "10042", "gold": 50000},
  "social": {"exp": 940, "area": 76,
             "friends": [{"id": "20001", "name": "Ravi", "gold": 9000, "exp": 30},
                         {"id": "20002", "name": "Meera", "online": false}],
             "top": [{"id": "20003", "name": "Kabir", "gold": 123456}],
             "blacklist": [{"id": "20009", "name": "Dev"}],
             "profiles": [{"id": "20003", "name": "Kabir", "gold": 123456, "win": 4, "lost": 2, "seasonLev": 5}],
             "mails": [{"id": 5, "text": "4#*#*Hello##Welcome to the tables"},
                       {"id": 6, "text": "4#*#*Hello##Welcome to the tables"}],
             "season": {"level": 3, "score": 30, "seasonId": 2, "boxReward": 1, "myRank": 4, "gold": 700,
                        "ranks": [{"name": "Kabir", "level": 5}]}}})";

// Gives Localization its way out to the app. Tips go to the real TipsMessage, while the chosen
// language is dropped, so a test leaves no stored choice behind.
struct EnglishHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string& text, float seconds) override { TipsMessage::Open(text, seconds); }
};

// The app's neighbour as far as these screens reach it: requests shown in the pop-up.
struct RequestPopUps : ILobbyNeighbours {
    // Must answer true for the pop-up test: a pushed friend request is meant to reach
    // ShowFriendRequest below and open friendAddTips.
    bool FriendRequestsOn() override { return true; }
    void ShowFriendRequest(const role::PushAddFriendQuery& query) override { friendAddTips::ShowRequest(query); }
    void AddChatRedPoint() override {}
};

// Fixture that logs a real GameLobby in to a LoopbackService before the test body runs. A test
// then presses a control, waits with Got for the request frame, checks it with Read or Bytes, and
// uses StepUntil to wait for the answer's effect on the client. Requests and answers travel in
// real time, so an effect is waited for and not expected in the same frame.
struct SocialWire : PrivateTableViewsScene {
    // Made late in SetUp, so it is still null when an earlier assertion there fails. TearDown
    // checks for that.
    std::unique_ptr<LoopbackService> service;
    // Shared because the login's verify function holds its own reference to the key.
    std::shared_ptr<TestRsaKey> clientKey;

    // The order matters: the base scene comes first because the registrations, hooks and lobby
    // state below replace parts of it; the service must be listening before the lobby connects;
    // and the login must have finished before a test opens a window. A failed ASSERT here ends
    // SetUp, and the test body is then skipped.
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        RoleProfile::ResetForTests();
        for (const char* name : {friends_view::kName, globalChat_view::kName, mail_view::kName, share_view::kName,
                                 roleinfo_view_v2::kName, setting_view::kName, help_view::kName})
            bareViews.erase(name);
        RegisterSocialViews();
        RegisterSettingsViews();
        LuaLanguageSource::Install();
        Localization::Instance().SetHost(std::make_shared<EnglishHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        // Empty hooks keep a login or logout that a screen triggers from leading out of the scene.
        LoginViewActions::SetLogoutHook([] {});
        LoginViewActions::SetLoginHook([](int, int) {});
        LobbyHosts::SetNeighbours(std::make_shared<RequestPopUps>());
        // This flag and sSceneMode below are static and outlive a test, so they are set here to a
        // known start whatever ran before.
        globalChatItem::canBeSend = true;
        globalChat_view::sSceneMode.reset();

        // The service checks the time keys against its real clock.
        engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
        // The client encrypts with this public key and the service is given the private key
        // further down. The two files must be a pair, or the service cannot read what the login
        // sends.
        auto key = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
        ASSERT_TRUE(key) << key.error().message;
        clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        // The lambda copies the shared pointer, so the key lives as long as the login keeps this
        // function.
        login->verify = [k = clientKey](const std::string& text) { return k->Encrypt(text).value(); };
        login->type = 2;  // signed in: gifts go to the server
        auto script = LoopbackScript::FromJson(kScript);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    std::move(*script));
        // Has to succeed before LobbyPort is read below and before LobbyEnter connects to that
        // port.
        ASSERT_TRUE(service->Start());

        // The real lobby connection in place of the scene's recording one.
        common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
        // area is a reference into NetMgr, so these two setters change the address the lobby will
        // use. Address and token must both be in place before LobbyEnter.
        area.set_ip("127.0.0.1");
        area.set_port(service->LobbyPort());
        account::LoginRsp account;
        account.set_token("loopback-login-token");
        RoleInfo::Instance().mAccountRsp = account;
        GameLobby& lobby = GameLobby::Instance();
        // Drops the scene's connection first, so that LobbyEnter works with a new one to the
        // service.
        lobby.SetLobbyWeb(nullptr);
        lobby.LobbyEnter();
        // The numbers come from kScript: two friends and two mails. Waiting for the lists as well
        // as the role matters because the pushes may arrive after the login answer, and a window
        // opened too early would show empty lists.
        ASSERT_TRUE(StepUntil([] {
            GameLobby& l = GameLobby::Instance();
            return l.Player() && l.Player()->roleid() == kOwn && l.friendsList.size() == 2 &&
                   l.collectCoinsList.size() == 2;
        })) << "the role login and its pushes did not arrive";
        // Clears whatever views the login left open, so a test starts with none, and the frame
        // lets the closing take effect.
        UI().CloseAll();
        Frame();
    }
    // Takes things down from the client side inwards: views first, with a frame for their
    // destruction, then the lobby, and only then the service it talks to. googletest runs this
    // even after a failed SetUp.
    void TearDown() override {
        UI().CloseAll();
        Frame();
        GameLobby::StaticRelease();
        if (service) service->Stop();
        LoginViewActions::ResetForTests();
        RoleProfile::ResetForTests();
        globalChat_view::sSceneMode.reset();
        PrivateTableViewsScene::TearDown();
    }

    // Copies the matching frames in order of arrival. The server's list also holds the login's
    // traffic, hence the filter by id.
    std::vector<WsPeerFrame> Frames(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->LobbyServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
    // The `n`-th frame of `id` the service received, once it has arrived.
    WsPeerFrame Got(uint16_t id, size_t n = 1) {
        // n starts at 1 and counts from the start of the connection, so a second request of the
        // same kind needs n = 2, as with the area changes. On a time-out the failure lists what
        // did arrive and an empty frame is returned; the test runs on, so later checks on that
        // frame fail or compare defaults.
        const bool arrived = StepUntil([&] { return Frames(id).size() >= n; });
        std::string seen;
        for (const WsPeerFrame& f : service->LobbyServer().Frames()) seen += " " + LoopbackService::Describe(f);
        EXPECT_TRUE(arrived) << "no request " << id << " (number " << n << "); received:" << seen;
        return arrived ? Frames(id)[n - 1] : WsPeerFrame{};
    }
    // Parses the body as T and reports the frame's id when that fails. An empty body is a valid
    // message if T has no required fields, so tests that care about an empty or exact body compare
    // Bytes instead.
    template <class T>
    T Read(const WsPeerFrame& frame) {
        T out;
        EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
        return out;
    }
    // The raw body, for checks that parsing would blur, such as a field left out against one sent
    // with its default value.
    static std::string Bytes(const WsPeerFrame& frame) { return std::string(frame.body.begin(), frame.body.end()); }
    // Real time for the answers, frames for the screens' animations.
    static void Settle(int frames = 30) {
        // Frames alone run faster than the service can answer. With the pause, the default 30
        // rounds take at least 60 ms of real time.
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A press where a person's finger lands: the centre of the node on screen.
    void Tap(engine::GameObject* node) {
        // A failed ASSERT in here leaves only Tap, not the calling test, which then usually fails
        // at the request it waits for.
        ASSERT_NE(node, nullptr);
        // Made on first use and shared by later taps, since the scene may not have one yet.
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        // Climbs from the node itself to the nearest canvas above it. That one may be nested, so
        // the root canvas is asked below for the render mode and camera.
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        engine::Canvas* root = canvas->rootCanvas();
        // Brings the root's transform up to date before the corners are read; a stale one would
        // put the press in the wrong place.
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        // An overlay canvas is drawn without a camera, and the conversion below takes null for
        // that case.
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre of the
        // rectangle.
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        // The press goes to a screen point, not to the node. If something covers the centre, or
        // the node is still sliding, another control or none gets it, which is why tests wait for
        // animations before tapping.
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
        Frame();
    }
    // Finds the profile that is showing, or null. A view that is still listed but inactive, or has
    // lost its object, counts as closed, so tests can wait on this for both opening and closing.
    static roleinfo_view_v2* Profile() {
        for (UIBase* v : UIManager::Instance().PopViews())
            if (auto* p = dynamic_cast<roleinfo_view_v2*>(v); p && p->gameObject() && p->gameObject()->activeSelf())
                return p;
        return nullptr;
    }
    roleinfo_view_v2* ShowProfile(const RoleDisplayInfo& record) {
        // The window takes its role from this static record, so it must be set before Open.
        RoleProfile::selectPlayerData = record;
        auto* view = Open<roleinfo_view_v2>(roleinfo_view_v2::kName);
        Settle();
        return view;
    }
    static friendItem* FriendRow(friends_view* view, const std::string& id) {
        // Searches by role id because the order of rows is not promised. Handles whose row is gone
        // give null and are skipped. Tests call this again after an answer, as the row they held
        // may have been replaced.
        for (const auto& h : view->friendsItemList)
            if (h.Get() && h.Get()->roleId == id) return h.Get();
        return nullptr;
    }
};

// Walks the friends window through one session, in which the steps build on each other: the gift
// needs the friend rows, the block goes through the profile opened from a row, and the unblock
// needs the blacklist rows from the opening's answer.
TEST_F(SocialWire, TheFriendsWindowAsksItsListsThenGivesOpensAProfileBlocksAndUnblocks) {
    auto* view = Open<friends_view>(friends_view::kName);
    ASSERT_NE(view, nullptr);
    // The opening's requests, in order: the blacklist (someone is blocked), then the three lists' empty bodies.
    const WsPeerFrame blackList = Got(S::kBlackList);
    EXPECT_EQ(Read<role::GetBlackList>(blackList).role(), kOwn);
    for (uint16_t id : {S::kTopTwentyFive, S::kTopToday, S::kFriendRanking}) EXPECT_EQ(Bytes(Got(id)), "") << id;
    // Got proves arrival but not sequence, so the four ids are picked out of the whole traffic.
    // Comparing the full list also shows that none of them was sent twice.
    std::vector<uint16_t> order;
    for (const WsPeerFrame& f : service->LobbyServer().Frames())
        if (f.id == S::kBlackList || f.id == S::kTopTwentyFive || f.id == S::kTopToday || f.id == S::kFriendRanking)
            order.push_back(f.id);
    EXPECT_EQ(order, (std::vector<uint16_t>{S::kBlackList, S::kTopTwentyFive, S::kTopToday, S::kFriendRanking}));
    // The rows appear only once the answers are in: Ravi's, and the one blocked player of the
    // script.
    ASSERT_TRUE(StepUntil([&] { return FriendRow(view, "20001") && view->_blackListItemList.size() == 1; }));
    Run(0.6);  // slid in
    view->OnClickTab(friends_view::eMyFriends);
    Frame();

    // A gift: the friend's role; the answer takes the row's gift button away.
    friendItem* ravi = FriendRow(view, "20001");
    Tap(ravi->btnSendGold);
    EXPECT_EQ(Read<role::GetFriendGift>(Got(S::kFriendGift)).frole(), "20001");
    EXPECT_TRUE(StepUntil([&] { return !FriendRow(view, "20001")->btnSendGold->activeSelf(); }));

    // The head asks for the profile, which the answer opens; its block button asks, then sends the role.
    Tap(FriendRow(view, "20001")->head_img);
    EXPECT_EQ(Read<role::GetRoleInfo>(Got(S::kRoleInfo)).role(), "20001");
    ASSERT_TRUE(StepUntil([] { return Profile() != nullptr; })) << "the profile did not open";
    Settle();
    // Forgets the views recorded so far, so that the single box counted below is the one the block
    // button opens.
    opened.clear();
    Tap(Profile()->btnAddBlackList_tr);
    ASSERT_EQ(Boxes().size(), 1u);
    PressSure(Boxes()[0]);
    EXPECT_EQ(Read<role::AddBlackList>(Got(S::kBlockAdd)).role(), "20001");
    // Two rows now: Dev from the script and Ravi, just blocked.
    EXPECT_TRUE(StepUntil([&] { return view->_blackListItemList.size() == 2; })) << "the block's row in the window";
    // The message box stand-in stays; the profile closes from its own button.
    Click(Profile()->btnClose_tr);
    ASSERT_TRUE(StepUntil([] {
        Frame();
        return Profile() == nullptr;
    })) << "the profile did not close";
    Settle();

    // Unblocking the first blocked player from the blacklist tab.
    view->OnClickTab(friends_view::eBlackList);
    Frame();
    blackListItem* dev = nullptr;
    // Picked by id, since Ravi's new row is in the same list.
    for (const auto& h : view->_blackListItemList)
        if (h.Get() && h.Get()->roleId == "20009") dev = h.Get();
    ASSERT_NE(dev, nullptr);
    Click(dev->btnRemove);
    EXPECT_EQ(Read<role::RemoveBlackList>(Got(S::kBlockRemove)).role(), "20009");
    EXPECT_TRUE(StepUntil([] { return !GameLobby::Instance().IsContainInBlackList("20009"); }));
    // The message is evaluated only when the check fails, and then there is a first refusal to
    // print, so front() is not called on an empty list.
    EXPECT_TRUE(service->Refusals().empty()) << service->Refusals().front();
}

// Kabir is not in the script's friend list, so his profile is used for the request; Ravi is, so
// his is used for the removal.
TEST_F(SocialWire, AProfileAsksForFriendshipAndAFriendsProfileEndsIt) {
    RoleDisplayInfo kabir;
    kabir.roleId = "20003";
    kabir.name = "Kabir";
    roleinfo_view_v2* view = ShowProfile(kabir);
    ASSERT_NE(view, nullptr);
    Tap(view->btnAddFriend_tr);
    EXPECT_EQ(Read<common::FriendRequest>(Got(S::kAskFriendship)).fid(), "20003");
    Settle();

    RoleDisplayInfo ravi;
    ravi.roleId = "20001";
    ravi.name = "Ravi";
    view = ShowProfile(ravi);
    ASSERT_NE(view, nullptr);
    Tap(view->btnRemoveFriend_tr);
    EXPECT_EQ(Read<common::FriendRequest>(Got(S::kEndFriendship)).fid(), "20001");
    // The list started with two friends. It shrinks once the service has answered, so the check
    // waits.
    EXPECT_TRUE(StepUntil([] { return GameLobby::Instance().friendsList.size() == 1; })) << "the answer's removal";
}

// The service pushes a request, and the pop-up's yes or no button decides which message goes back.
// Neither id is a friend in the script, so finding 20007 in the list afterwards can only come from
// the acceptance.
TEST_F(SocialWire, AFriendRequestIsAcceptedOrRefusedFromItsPopUp) {
    struct Case {
        const char* id;
        const char* button;
        uint16_t sent;
    };
    int n = 0;
    for (const Case& c : {Case{"20007", "transNode/bg_img/btnYes", S::kAcceptFriend},
                          Case{"20008", "transNode/bg_img/btnNo", S::kRefuseFriend}}) {
        SCOPED_TRACE(c.button);
        ++n;
        role::PushAddFriendQuery ask;
        ask.set_role(c.id);
        ask.mutable_headinfo()->set_name("Asker");
        ask.mutable_headinfo()->set_icon(2);
        ask.mutable_headinfo()->set_avator("");
        service->Push(S::kFriendRequestPush, ask);
        friendAddTips* tips = nullptr;
        // Follows the pop-up from the top view down to its component, with a null at any level
        // meaning not yet. A pop-up being destroyed is ignored, so the second case cannot pick up
        // the first one's.
        ASSERT_TRUE(StepUntil([&] {
            UIBase* top = UI().GetTopView();
            engine::GameObject* host = top && top->gameObject() ? top->gameObject()->Find(friendAddTips::kHostName) : nullptr;
            engine::GameObject* pop = host ? host->Find(friendAddTips::kPopName) : nullptr;
            tips = pop && !pop->IsDestroying() ? pop->GetComponent<friendAddTips>() : nullptr;
            return tips != nullptr;
        })) << "no pop-up";
        // Lets the opening animation end, because Tap aims at where the button is now.
        Run(0.45);
        Tap(tips->gameObject()->Find(c.button));
        EXPECT_EQ(Read<common::FriendRequest>(Got(c.sent)).fid(), c.id);
        // Gives the answered pop-up time to go before the next request is pushed.
        Run(0.3);
        Frame();
    }
    EXPECT_TRUE(StepUntil([] { return GameLobby::Instance().IsContainFriend("20007"); })) << "the accepted friend";
    EXPECT_EQ(n, 2);
}

// Area, gender and head are changed in turn on the own profile, then a season box is opened. The
// two editors share one packed number, so the second expected value depends on the first change
// being stored.
TEST_F(SocialWire, TheOwnProfilesEditorsAndSeasonTabSendTheirRequests) {
    roleinfo_view_v2* view = ShowProfile(RoleProfile::FromPlayerInfo(*GameLobby::Instance().Player()));
    ASSERT_NE(view, nullptr);
    // Area 3 with the gender the role login's packed 76 holds: a bare varint, 0x43.
    Tap(view->BtnChangeArea_tr);
    Frame();
    Tap(view->AreaContent_tr->Find("area_3"));
    Tap(view->btnConfirmArea_tr);
    // 76 is 64 + 12. Choosing area 3 keeps the 64 and gives 67, which is 0x43; 0x08 is the
    // protobuf tag of field 1 as a varint.
    EXPECT_EQ(Bytes(Got(S::kAreaChange)), std::string("\x08\x43", 2));
    // The next area request is expected to keep area 3, so the lobby must hold 67 before the head
    // chooser is used.
    ASSERT_TRUE(StepUntil([] { return GameLobby::Instance().Player()->area() == 67; })) << "the area's answer";
    Frame();

    // The head chooser: the boy and a built-in head, as the packed area and the head id as bare text.
    Tap(view->head_img);
    Frame();
    // Guards the index 3 used next.
    ASSERT_GT(view->headIconItems.size(), 3u);
    HeadIconItem* row = view->headIconItems[3].Get();
    // Read from the row before the taps, so the check below follows whatever head sits at that
    // place.
    const std::string headId = row->GetHeadId();
    Tap(row->gameObject());
    Tap(view->btnGenderBoy_tr);
    Tap(view->btnChooseGender_tr);
    // Boy with area 3 is plain 3: the 64 from before is gone. The first area request still counts,
    // hence the second frame.
    EXPECT_EQ(Bytes(Got(S::kAreaChange, 2)), std::string("\x08\x03", 2));
    // 0x0a is the tag of field 1 as length-delimited data, followed by the length and the text.
    // Writing the length as one char holds for ids of up to 127 bytes.
    EXPECT_EQ(Bytes(Got(S::kSetHead)), std::string("\x0a", 1) + static_cast<char>(headId.size()) + headId);
    ASSERT_TRUE(StepUntil([&] { return !view->chooseHeadIcon_tr->activeInHierarchy(); })) << "the chooser stays";
    Settle();

    // The season tab asks for the own top list; the box the answer shows ready asks for its index.
    Tap(view->tabSeason_tr);
    EXPECT_EQ(Read<role::SeasonRankDataC2S>(Got(S::kSeasonTop)).role(), kOwn);
    // The path leads to the icon of item 0; the sign that marks it as opened hangs beside it under
    // the same parent.
    engine::GameObject* box = view->gameObject()->Find(std::string(ProfileSeasonTab::kInfo) + "rewardsNode_tr/awardItem_0/icon");
    ASSERT_NE(box, nullptr);
    // The icon object exists before the answer but is not shown, so being found is not enough for
    // a tap.
    ASSERT_TRUE(StepUntil([&] { return box->activeInHierarchy(); })) << "the boxes did not fill";
    Settle();
    Tap(box);
    EXPECT_EQ(Read<common::SeasonNeedIndex>(Got(S::kSeasonBox)).rewardindex(), 0);
    EXPECT_TRUE(StepUntil([&] { return box->parent()->Find("gainedSign")->activeSelf(); })) << "opened by the answer";
    EXPECT_TRUE(service->Refusals().empty()) << service->Refusals().front();
}

// Types a line as a player would and follows it to the service and back. The colour travels as the
// message type and is joined to the text again on return.
TEST_F(SocialWire, AWorldChatLineGoesOutAndComesBackWithTheNameAndColour) {
    auto* view = Open<globalChat_view>(globalChat_view::kName, {std::any(true)});
    ASSERT_NE(view, nullptr);
    Run(0.3);
    view->SetChatColor(globalChat_view::ePurple, true);
    ASSERT_TRUE(view->mInput);
    // Empties the field, so that the line sent holds only the typed text.
    view->mInput->SetText("");
    // The tap gives the field the focus; the injected text and the Return key go to whatever has
    // it.
    Tap(view->mInput->gameObject());
    engine::EventSystem::current()->InjectTextInput("hello tables");
    Frame();
    // Pressing Return submits the line; no send button is used.
    engine::EventSystem::current()->InjectKey(engine::KeyCode::Return, true);
    engine::EventSystem::current()->InjectKey(engine::KeyCode::Return, false);
    Frame();
    const auto chat = Read<role::C2SChat>(Got(S::kChat));
    EXPECT_EQ(chat.messagecontext(), "hello tables");
    EXPECT_EQ(chat.messagetype(), globalChat_view::ePurple);
    // The lobby keeps every world line it hears in its backups (the open view takes the others).
    ASSERT_TRUE(StepUntil([] { return !GameLobby::Instance().lobbyChatBackupsDatas.empty(); }))
        << "the line did not come back";
    // The newest line is the last one. The reference stays good only while the list is unchanged,
    // so no frames run until the checks are done.
    const globalChatDataItem& line = GameLobby::Instance().lobbyChatBackupsDatas.back();
    EXPECT_EQ(line.id, kOwn);
    EXPECT_EQ(line.name, GameLobby::Instance().Player()->headinfo().name());
    EXPECT_EQ(line.content, GameLobby::ChatContent("hello tables", globalChat_view::ePurple));
}

// Collects mail 6 by its own row, which leaves mail 5, and then the rest with one button.
TEST_F(SocialWire, TheMailBoxCollectsOneMailThenAll) {
    auto* view = Open<mail_view>(mail_view::kName);
    ASSERT_NE(view, nullptr);
    Frame();
    collectGoldsItem* six = nullptr;
    // Found by mail id and not by position, so the order of the two rows does not matter.
    for (engine::GameObject* child : view->collectGoldsContent_tr->children())
        if (auto* row = child->GetComponent<collectGoldsItem>(); row && row->MailId() == 6) six = row;
    ASSERT_NE(six, nullptr);
    Tap(six->btn_rewards);
    EXPECT_EQ(Read<role::GetColloeRewad>(Got(S::kCollectMail)).mailid(), 6);
    // Waiting for one left ensures that the second request acts on the list after the first
    // answer.
    ASSERT_TRUE(StepUntil([] { return GameLobby::Instance().collectCoinsList.size() == 1; })) << "collected";
    Frame();
    Tap(view->btnCollectAll_tr);
    // No ids are sent: the empty body leaves it to the service to know what is open.
    EXPECT_EQ(Bytes(Got(S::kCollectAll)), "");
    EXPECT_TRUE(StepUntil([] { return GameLobby::Instance().collectCoinsList.empty(); }));
}

// Four windows one after the other, each closed and settled before the next, so that a tap cannot
// land on a window left over from the step before.
TEST_F(SocialWire, ShareSettingsHelpAndTheRatingSendTheirRequests) {
    // The share window asks for the invitation code with an empty body.
    ASSERT_NE(Open<share_view>(share_view::kName), nullptr);
    EXPECT_EQ(Bytes(Got(S::kInvitationCode)), "");
    // The code is the service's own; kScript names none.
    EXPECT_TRUE(StepUntil([] { return GameLobby::Instance().mInviteCode == "LOOP42"; }));
    UI().CloseAll();
    Settle();

    // The push switch (its row of the settings) asks with an empty body.
    GameLobby::Instance().IsNotification = false;
    setting_view* settings = Open<setting_view>(setting_view::kName);
    ASSERT_NE(settings, nullptr);
    Frame();
    Tap(settings->switchRows_tr[3]);
    EXPECT_EQ(Bytes(Got(S::kPushSwitch)), "");
    EXPECT_TRUE(StepUntil([] { return GameLobby::Instance().IsNotification; })) << "flipped by the answer";
    // The push-friends choice, rows made as the view makes them.
    for (const char* id : {"20001", "20002"}) {
        onlineNotificationItem* item = settings->CeateonlineNotificationItem();
        ASSERT_NE(item, nullptr);
        role::FriendList info;
        info.set_role(id);
        info.mutable_headinfo()->set_name(std::string("p") + id);
        item->InitData(settings->gameObject(), settings, info, false, false);
        // OnClickCreate gathers its ids from this list, so a row left out here would be missing
        // from the request.
        settings->searchFriendsItemList.emplace_back(item);
        Click(item->btnadd);
    }
    // Calls the handler directly; the ids are expected in the order the rows were added.
    settings->OnClickCreate();
    const auto push = Read<role::GetNeedPushFriens>(Got(S::kPushFriends));
    EXPECT_EQ(std::vector<std::string>(push.frole().begin(), push.frole().end()),
              (std::vector<std::string>{"20001", "20002"}));
    UI().CloseAll();
    Settle();

    // A bug report from help: the text and an empty `ext` present.
    help_view* help = Open<help_view>(help_view::kName, {std::any(int32_t{help_view::SendFeedback})});
    ASSERT_NE(help, nullptr);
    Frame();
    help->feedBackInputField->SetText("The cards froze");
    Tap(help->sendFeedbackBtn_tr);
    // `ext` is preset to the empty text, its default: the body holds the text alone and reads `ext` "".
    const WsPeerFrame bugFrame = Got(S::kReportBug);
    // 0x0a is the tag of field 1 as text and 0x0f its length: "The cards froze" has 15 characters.
    EXPECT_EQ(Bytes(bugFrame), std::string("\x0a\x0f", 2) + "The cards froze");
    const auto bug = Read<role::ReportBug>(bugFrame);
    EXPECT_EQ(bug.text(), "The cards froze");
    EXPECT_EQ(bug.ext(), "");
    UI().CloseAll();
    Settle();

    // The rating: three stars and an empty comment, present on the wire (a required text).
    auto* rating = Open<feedback_view>(feedback_view::kName);
    ASSERT_NE(rating, nullptr);
    Settle();
    // The index equals the number of stars, as the 3 in the request shows.
    Tap(rating->mStarIdx_[3]);
    Tap(rating->mOkBtn_->mOb());
    const WsPeerFrame starFrame = Got(S::kStar);
    // 08 03 is field 1 with the value 3, and 12 00 is field 2 as a text of length 0. The explicit
    // length 4 is needed because the last byte is zero, where the string constructor would
    // otherwise stop.
    EXPECT_EQ(Bytes(starFrame), std::string("\x08\x03\x12\x00", 4));
    const auto star = Read<role::C2SStar>(starFrame);
    EXPECT_EQ(star.star(), 3);
    // msg() alone would read as empty for a missing field too, so presence is checked separately.
    EXPECT_TRUE(star.has_msg());
    EXPECT_EQ(star.msg(), "");
}

// The invite is built from the match kept in GinEntryUtil and from the lobby's chosen game types,
// so all of that is set before the window opens.
TEST_F(SocialWire, APrivateRummy500InviteNamesTheStoredTable) {
    GameLobby& lobby = GameLobby::Instance();
    lobby.mCurChooseGameType = Play_Private;
    lobby.mPrivateGameType = Play_Rummy500;
    role::MatchRsp match;
    match.set_gameid(0x7001);
    match.mutable_game_detail()->set_game_type(Play_Rummy500);
    match.mutable_game_detail()->set_point2glod(2);
    match.mutable_game_detail()->set_host(kOwn);
    // mMatchInfo() hands out the stored object itself, so the assignment replaces the match the
    // window will read.
    GinEntryUtil::mMatchInfo() = match;
    auto* view = Open<privat_friends_view>(privat_friends_view::kName);
    ASSERT_NE(view, nullptr);
    Frame();
    friendItem* row = nullptr;
    for (const auto& h : view->friendsItemList)
        if (h.Get() && h.Get()->roleId == "20001") row = h.Get();
    ASSERT_NE(row, nullptr);
    // Ravi is the online friend of the script, while Meera is offline. The invite button must be
    // showing before it is clicked.
    ASSERT_TRUE(row->btnInvite && row->btnInvite->activeSelf()) << "an online friend is offered the invite";
    Click(row->btnInvite);
    const auto invite = Read<role::PrivateGameInvite>(Got(S::kPrivateInviteAsk));
    EXPECT_EQ(invite.role_id(), kOwn);
    EXPECT_EQ(std::vector<std::string>(invite.friend_role_id().begin(), invite.friend_role_id().end()),
              std::vector<std::string>{"20001"});
    EXPECT_EQ(invite.game_id(), 0x7001);
    // An unset detail would read as default values, so its presence is checked before its fields.
    ASSERT_TRUE(invite.has_game_detail());
    EXPECT_EQ(invite.game_detail().game_type(), Play_Rummy500);
    EXPECT_EQ(invite.game_detail().point2glod(), 2);
}

}  // namespace
}  // namespace poke
