/*
 * Drives the lobby session's handlers directly and checks the state they keep and the bus messages
 * they post in answer. A typical test builds a protobuf message, hands it to NetMgr as if it had
 * just arrived, then reads the session's public lists, the recorded bus messages, the toast queue
 * or the requests that the fake web collected. The session, toast queue, role data and clipboard
 * are process-wide, so the fixture installs its fakes before each test and releases the session
 * afterwards. Countdowns advance by stepping the engine, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/core/singleValue_interface.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/ui/TipsMessage.h"
#include "engine/device/DeviceBridge.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/time/Engine.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

// The texts keep their {0} placeholder, so a toast proves both the key and the argument:
// FRIEND_tips_2 filled with Rex has to come out as "Rex said no".
class Words : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        static const std::map<std::string, std::string> words = {
            {"FRIEND_tips_2", "{0} said no"},     {"FRIEND_tips_3", "{0} is a friend now"},
            {"WATCH_tips_1", "{0} gold won"},     {"WATCH_tips_2", "{0} gems won"},
            {"TIPS_LOBBY_8", "no spin"},          {"LOBBY_REWARD_4", "tutorial paid {0}"},
            {"SETTINGS_INVITE_CODE_4", "used"},   {"SETTINGS_INVITE_CODE_5", "unknown code"},
            {"SETTINGS_INVITE_CODE_6", "paid {0}"}};
        auto it = words.find(key);
        // An unlisted key gives an empty text instead of an error, so a handler may look up words
        // that no test compares.
        return it == words.end() ? "" : it->second;
    }
};

// Claims that whatever asset is asked for exists and answers with a new Words, which lets
// ChangeLanguage succeed without a table on disk.
class WordsSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<Words>();
    }
};

class Constants : public singleValue_interface {
public:
    bool ContainKey_str(const std::string&) override { return true; }
    // Only the invitation reward has a value; the 750 shows up again in the expected toast "paid
    // 750".
    int GetInt(const std::string& key, const std::string&) override { return key == "GOLDS_INVITE_FRIEND" ? 750 : 0; }
};

// Records what the session passes to its neighbours: request ids in order of arrival, and the
// number of red points. Tests flip requestsOn to play the player's setting.
class FakeNeighbours : public ILobbyNeighbours {
public:
    bool FriendRequestsOn() override { return requestsOn; }
    void ShowFriendRequest(const role::PushAddFriendQuery& query) override { requests.push_back(query.role()); }
    void AddChatRedPoint() override { ++chatRedPoints; }

    bool requestsOn = true;
    std::vector<std::string> requests;
    int chatRedPoints = 0;
};

role::FriendList Friend(const std::string& id, const std::string& name = "") {
    role::FriendList f;
    f.set_role(id);
    // Without a name the headinfo stays unset altogether, which is how a test makes a record that
    // the add handler refuses. Deletion gets by with such a record, since it needs just the role
    // id.
    if (!name.empty()) {
        f.mutable_headinfo()->set_name(name);
        f.mutable_headinfo()->set_icon(1);
        f.mutable_headinfo()->set_avator("");
    }
    return f;
}

// The sender's name is derived from the id, and type 0 is the default because it leaves the text
// uncoloured.
role::S2CChat Chat(const std::string& id, const std::string& text, int32_t type = 0) {
    role::S2CChat c;
    c.set_role_id(id);
    c.set_name("n" + id);
    c.set_messagecontext(text);
    c.set_messagetype(type);
    return c;
}

// The session with its handlers, the language above and every view missing:
// the handlers' state and bus messages are what the tests read.
struct LobbyHandlers : ::testing::Test {
    // The fixture keeps its own share of each fake, so a test can still change or read it after
    // the session has been given it.
    std::shared_ptr<FakeNeighbours> neighbours = std::make_shared<FakeNeighbours>();
    std::shared_ptr<FakeGameEntry> entry = std::make_shared<FakeGameEntry>();
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    // Held by pointer so that it can be built after the session is set up, dropped before the
    // session is released, and swapped by a test that wants a fresh count.
    std::unique_ptr<BusRecorder> bus;
    LogCapture log;

    void SetUp() override {
        // Every view template comes back null, so a handler that opens a box gets no view; what
        // remains to check is its data and its log line.
        UIManager::SetTemplateSource([](const std::string&) -> engine::GameObject* { return nullptr; });
        Localization::Instance().SetTableSource(std::make_shared<WordsSource>());
        // Stops the test at once on failure, because toasts are compared by their translated text
        // and the later mismatches would only mislead.
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        LobbyHosts::SetNeighbours(neighbours);
        LobbyHosts::SetGameEntry(entry);
        Lobby().SetLobbyWeb(web);
        // Only the messages listed here are recorded. Several tests compare the whole recorded
        // sequence, so adding an entry can change what they have to expect.
        bus = std::make_unique<BusRecorder>(std::vector<eMsg>{
            eMsg::eRefreshLobbyFriendFunctionRedPoint, eMsg::eRefreshFriendListWhenAdd,
            eMsg::eRefreshFriendListWhenDelete, eMsg::eRefreshOnlineAndOutLine,
            eMsg::eRefreshLobbyMailFunctionRedPoint, eMsg::eRefreshMailCollectCoins, eMsg::eRefreshLobbyChat,
            eMsg::eRefreshTableChat, eMsg::eRefreshLobbyChatTips, eMsg::eRefreshLobbyActivity,
            eMsg::eUpdateLobbyRewardsFromAds, eMsg::eUpdateRewardsFromAds, eMsg::eRefDailyPrixInfo});
    }
    // The recorder goes first, while the session it watches still exists. Template source and
    // clipboard are global, so both are emptied to keep them from leaking into the next test.
    void TearDown() override {
        bus.reset();
        GameLobby::StaticRelease();
        LobbyHosts::ResetForTests();
        UIManager::SetTemplateSource(nullptr);
        engine::DeviceBridge::CopyText("");
    }
    static GameLobby& Lobby() { return GameLobby::Instance(); }
    // Enters through NetMgr rather than calling a handler, so a handler that is not registered for
    // the id fails the test too. The session must already exist; SetUp creates it with its first
    // Lobby() call.
    static void Deliver(eMsgId id, const google::protobuf::Message& msg) {
        NetMgr::Instance().HandleMsg(Received(id, msg));
    }
    static void Seconds(int n) {
        // Four quarter steps make a second, so Seconds(3) takes 12 steps. A countdown that dropped
        // one per step instead of one per second would be caught, and 0.25 is exact in binary, so
        // no rounding error builds up.
        for (int i = 0; i < n * 4; ++i) engine::Engine::Instance().Step(0.25);
    }
    static std::vector<std::string> Roles(const std::vector<role::FriendList>& list) {
        std::vector<std::string> out;
        for (const auto& f : list) out.push_back(f.role());
        return out;
    }
    static bool Toasted(const std::string& text) {
        // Searches the whole queue, so a toast from an earlier step of the same test still matches
        // unless ClearTips was called in between.
        for (const auto& item : TipsMessage::Instance().Queue())
            if (item._content == text) return true;
        return false;
    }
    template <class List>
    static std::vector<std::string> Contents(const List& lines) {
        std::vector<std::string> out;
        for (const globalChatDataItem& l : lines) out.push_back(l.content);
        return out;
    }
    // Returns what was recorded since the previous call and empties the list; a bare call just
    // discards leftovers. The payloads in bus->extras stay, so they can be read after this call.
    std::vector<eMsg> Posted() { return std::exchange(bus->seen, {}); }
};

// ---- friends ----

TEST_F(LobbyHandlers, TheFriendListIsReplacedThenGrowsAndShrinksWithThePushes) {
    role::RetFriendList list;
    *list.add_data() = Friend("a", "Ann");
    *list.add_data() = Friend("b", "Bob");
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_LIST, list);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_LIST, list);
    EXPECT_EQ(Roles(Lobby().friendsList), (std::vector<std::string>{"a", "b"})) << "replaced, not appended";
    // Drops the messages caused by the two list replies, so that the next comparison sees the
    // added friend's alone.
    Posted();

    role::RetAgreAddFriend added;
    *added.mutable_info() = Friend("c", "Cy");
    Deliver(eMsgId::CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND, added);
    // The sequence is compared as a whole, so the order counts as well: red point first, then the
    // list refresh.
    EXPECT_EQ(Posted(), (std::vector<eMsg>{eMsg::eRefreshLobbyFriendFunctionRedPoint, eMsg::eRefreshFriendListWhenAdd}));
    *added.mutable_info() = Friend("x");  // no head: not a friend record
    Deliver(eMsgId::CMD_S2C_ROLE_RET_AGREE_ADD_FRIEND, added);
    // A refused record has to be silent too. The role comparison further down confirms that "x"
    // never got into the list.
    EXPECT_TRUE(Posted().empty());

    *added.mutable_info() = Friend("d", "Dee");
    // A second way to gain a friend: same payload under another message id, with a toast naming
    // the friend on top.
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_FOR_AM_INFO, added);
    EXPECT_TRUE(Toasted("Dee is a friend now"));
    EXPECT_EQ(Roles(Lobby().friendsList), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(Lobby().IsContainFriend("d"));

    role::RetDelFriend removed;
    // "nobody" is not in the list. Its removal changes nothing there, yet both refresh messages
    // still go out with the id.
    for (const char* id : {"b", "nobody"}) {
        SCOPED_TRACE(id);
        Posted();
        *removed.mutable_info() = Friend(id);
        Deliver(eMsgId::CMD_S2C_ROLE_DEL_FRIEND, removed);
        EXPECT_EQ(Posted(),
                  (std::vector<eMsg>{eMsg::eRefreshLobbyFriendFunctionRedPoint, eMsg::eRefreshFriendListWhenDelete}));
        // The payload of the last message is the removed role id. It must be a std::string, since
        // any_cast throws on another type.
        EXPECT_EQ(std::any_cast<std::string>(bus->extras.back()), id);
    }
    EXPECT_EQ(Roles(Lobby().friendsList), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(LobbyHandlers, OnlinePushesMarkTheFriendAndAlwaysRefresh) {
    role::RetFriendList list;
    *list.add_data() = Friend("a", "Ann");
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_LIST, list);
    struct Case {
        const char* role;
        bool online;
        int32_t isOnline;  // of friend "a" afterwards
    };
    // The stored field runs opposite to the pushed flag: success false leaves 1, true leaves 0.
    // The rows build on each other, as the unknown "z" must leave "a" at the 0 set by the row
    // before and must not add a friend.
    for (const Case& c : {Case{"a", false, 1}, Case{"a", true, 0}, Case{"z", false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.role << c.online);
        Posted();
        role::RetFriendOnLine msg;
        msg.set_role(c.role);
        msg.set_success(c.online);
        Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_ONLINE, msg);
        EXPECT_EQ(Lobby().GetFriendItemData("a")->isonline(), c.isOnline);
        EXPECT_EQ(Posted(), (std::vector<eMsg>{eMsg::eRefreshOnlineAndOutLine, eMsg::eRefreshLobbyFriendFunctionRedPoint}));
        EXPECT_EQ(Lobby().friendsList.size(), 1u);
    }
}

TEST_F(LobbyHandlers, FriendRequestsShowOnlyWithTheSwitchOnAndRefusalsToastOnlyOnSuccess) {
    role::PushAddFriendQuery query;
    query.set_role("q");
    neighbours->requestsOn = false;
    Deliver(eMsgId::CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS, query);
    EXPECT_TRUE(neighbours->requests.empty());
    neighbours->requestsOn = true;
    Deliver(eMsgId::CMD_S2C_ROLE_RET_RSP_FRIEND_REQUEST_STATUS, query);
    // Exactly one entry: the request that came while the switch was off was dropped, not kept for
    // later.
    EXPECT_EQ(neighbours->requests, std::vector<std::string>{"q"});

    role::RetDelQueryFriend refused;
    *refused.mutable_name() = Friend("r", "Rex");
    refused.set_success(false);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND, refused);
    // An unsuccessful refusal leaves a log line and no toast. Both deliveries carry the same name,
    // so only the success flag can make the difference.
    EXPECT_FALSE(Toasted("Rex said no"));
    EXPECT_TRUE(log.Has("dispear error by system"));
    refused.set_success(true);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_DEL_QUERY_FRIEND, refused);
    EXPECT_TRUE(Toasted("Rex said no"));
    // The refusal carries its name in a friend record, which must not end up in the friend list.
    EXPECT_TRUE(Lobby().friendsList.empty());
}

TEST_F(LobbyHandlers, FacebookFriendsAreAskedForUnlessThereAreNone) {
    // The payload is a vector of strings inside std::any. An empty one sends no request at all,
    // rather than a request with no ids.
    MsgMgr::Instance().SendMsg(0, eMsg::eFaceBookFriends, std::any(std::vector<std::string>{}));
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST), 0u);
    MsgMgr::Instance().SendMsg(0, eMsg::eFaceBookFriends, std::any(std::vector<std::string>{"f1", "f2"}));
    ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST), 1u);
    role::GetFaceBookFriendList sent;
    // Parses the bytes that went to the fake web, so the ids are checked in their wire form and in
    // their order.
    ASSERT_TRUE(sent.ParseFromString(web->sent.back().body));
    EXPECT_EQ(std::vector<std::string>(sent.frole().begin(), sent.frole().end()),
              (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(Lobby().facebookFriendsList, (std::vector<std::string>{"f1", "f2"}));
}

// ---- chat ----

TEST_F(LobbyHandlers, LiveChatLinesTakeTheirTypesColourAsPlainTextAndSkipBlockedSenders) {
    // Blocks the sender before any line arrives, so the last row below must leave neither a line
    // nor a message.
    Lobby().AnalysisBlackList("blocked");
    struct Case {
        const char* id;
        int32_t type;
        const char* content;  // "" when dropped
    };
    // Types 1 to 3 each have a colour; 0 and the unlisted 7 pass the text through unchanged. Five
    // of the six rows are accepted, so unread and the red points both end at 5.
    const Case cases[] = {
        {"p", 1, "<color=#44a5ff>hi</color>"}, {"p", 2, "<color=#42e14a>hi</color>"},
        {"p", 3, "<color=#ff34f8>hi</color>"}, {"p", 0, "hi"},
        {"p", 7, "hi"},                         {"blocked", 1, ""},
    };
    int lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.type);
        Posted();
        Deliver(eMsgId::CMD_S2C_ROLE_CHAT, Chat(c.id, "hi", c.type));
        // An empty expected text marks a dropped line, which must not be counted.
        if (*c.content == '\0') {
            EXPECT_TRUE(Posted().empty());
            continue;
        }
        ++lines;
        EXPECT_EQ(Lobby().lobbyChatDatas.back().content, c.content);
        // A live line goes into both lists, the live one and the backup.
        EXPECT_EQ(Lobby().lobbyChatBackupsDatas.back().id, c.id);
        EXPECT_EQ(Posted(), (std::vector<eMsg>{eMsg::eRefreshLobbyChat, eMsg::eRefreshLobbyChatTips}));
    }
    EXPECT_EQ(Lobby().unread, lines);
    EXPECT_EQ(neighbours->chatRedPoints, lines);

    // A sender's own mark-up stays text inside the client's colour.
    Deliver(eMsgId::CMD_S2C_ROLE_CHAT, Chat("p", "<color=red>x</color>", 1));
    // Stripping the tags removes just the client's colour. The sender's tag survives as visible
    // text, which shows that it was made literal before the colour was put around it.
    EXPECT_EQ(engine::RichText::StripTags(Lobby().lobbyChatDatas.back().content), "<color=red>x</color>");
}

TEST_F(LobbyHandlers, TheFiftyFirstLineDropsTheOldestOfBothLists) {
    // Each text is its own number, so a list capped at 50 must run from "2" to "51" after 51
    // lines.
    for (int i = 1; i <= 51; ++i) Deliver(eMsgId::CMD_S2C_ROLE_CHAT, Chat("p", std::to_string(i)));
    for (const auto* list : {&Lobby().lobbyChatDatas, &Lobby().lobbyChatBackupsDatas}) {
        ASSERT_EQ(list->size(), 50u);
        EXPECT_EQ(list->front().content, "2");
        EXPECT_EQ(list->back().content, "51");
    }
    // Table lines the same way, through the games' bus message.
    for (int i = 1; i <= 51; ++i)
        MsgMgr::Instance().SendMsg(0, eMsg::eRadioTableMsg, std::any(globalChatDataItem{"p", "n", std::to_string(i)}));
    // The size is asserted before front() is read, because front() on an empty list is undefined.
    ASSERT_EQ(Lobby().tableChatDatas.size(), 50u);
    EXPECT_EQ(Lobby().tableChatDatas.front().content, "2");
    // One refresh per line, including the line that pushed the oldest one out.
    EXPECT_EQ(bus->Count(eMsg::eRefreshTableChat), 51);
}

TEST_F(LobbyHandlers, HistoryFillsOnlyTheRoomLeftWithItsNewestUnblockedChats) {
    struct Case {
        const char* name;
        int history;
        int already;
        bool blocked;
        size_t size;
        std::string first, last;  // contents of the backup list afterwards
        bool posted;
    };
    // The backup list holds 50, and history gets what is left. Into an empty list that is h11 to
    // h60; onto 40 old lines there is room for 10, so h21 to h30 follow l40. A full list takes
    // none but still posts the tips message, while a history of blocked senders posts nothing.
    const Case cases[] = {
        {"60 into an empty list", 60, 0, false, 50, "h11", "h60", true},
        {"30 onto 40", 30, 40, false, 50, "l1", "h30", true},
        {"onto a full list", 5, 50, false, 50, "l1", "l50", true},
        {"all blocked", 10, 0, true, 0, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new session. The web has to be set again on it, and a new
        // recorder makes the counts start at zero.
        GameLobby::StaticRelease();
        Lobby().SetLobbyWeb(web);
        bus = std::make_unique<BusRecorder>(std::vector<eMsg>{eMsg::eRefreshLobbyChatTips, eMsg::eRefreshLobbyChat});
        // Old lines are put straight into the backup list, past the handler, so unread and the
        // live list are still untouched when history arrives.
        for (int i = 1; i <= c.already; ++i) Lobby().lobbyChatBackupsDatas.push_back({"o", "n", "l" + std::to_string(i)});
        if (c.blocked) Lobby().AddBlackList("h");
        role::S2CChatList history;
        for (int i = 1; i <= c.history; ++i) *history.add_chats() = Chat("h", "h" + std::to_string(i));
        Deliver(eMsgId::CMD_S2C_ROLE_CHAT_LIST, history);
        const auto& backups = Lobby().lobbyChatBackupsDatas;
        ASSERT_EQ(backups.size(), c.size);
        // An empty list has no first or last entry to read, so the row with everything blocked
        // stops at the size check.
        if (c.size) {
            EXPECT_EQ(backups.front().content, c.first);
            EXPECT_EQ(backups.back().content, c.last);
        }
        EXPECT_TRUE(Lobby().lobbyChatDatas.empty()) << "history is never live";
        EXPECT_EQ(Lobby().unread, 0);
        EXPECT_EQ(bus->Count(eMsg::eRefreshLobbyChatTips), c.posted ? 1 : 0);
        // The chat refresh belongs to live lines; history announces itself through the tips
        // message alone.
        EXPECT_EQ(bus->Count(eMsg::eRefreshLobbyChat), 0);
    }
}

// ---- mail ----

TEST_F(LobbyHandlers, RewardMailsAccumulateAndExclusiveItemsAreReplaced) {
    role::SetCollectMail mails;
    mails.add_data()->set_id(1);
    mails.add_data()->set_id(2);
    // Delivered as an incoming message, although its id is named like a request.
    Deliver(eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL, mails);
    Deliver(eMsgId::CMD_C2S_ROLE_SET_COLLECT_MAIL, mails);
    // Two mails sent twice make four. The third has id 1 again, so a repeated mail is appended,
    // not merged with the first.
    ASSERT_EQ(Lobby().collectCoinsList.size(), 4u);
    EXPECT_EQ(Lobby().collectCoinsList[2].id(), 1);
    EXPECT_EQ(bus->Count(eMsg::eRefreshMailCollectCoins), 2);
    EXPECT_EQ(bus->Count(eMsg::eRefreshLobbyMailFunctionRedPoint), 2);

    // A reconnect empties the mails before the server sends them again.
    MsgMgr::Instance().SendMsg(0, eMsg::eLobbyReconnect);
    EXPECT_TRUE(Lobby().collectCoinsList.empty());
}

// ---- activities and advert rewards ----

role::ActiveIsOpen Activities(std::vector<std::pair<int32_t, int32_t>> typeTimes) {
    role::ActiveIsOpen msg;
    // Records keep the order given and may repeat a type, which lets a test send two records for
    // the same activity.
    for (auto [type, time] : typeTimes) {
        auto* a = msg.add_activeinfo();
        a->set_type(type);
        a->set_time(time);
    }
    return msg;
}

TEST_F(LobbyHandlers, ActivitiesCountDownOncePerSecondAndAReplacementRestartsThem) {
    // Type 1 comes twice and the map has one slot per type, so its 50 replaces the 100.
    Deliver(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, Activities({{1, 100}, {1, 50}, {3, 20}}));
    // A reference into the session. It stays valid over the replacements below because the session
    // itself is not released.
    auto& open = Lobby().openActivityItemDic;
    ASSERT_EQ(open.size(), 2u);
    // Two, although three records came. A countdown left over from the replaced record would take
    // a second step off type 1 every second, giving 44 instead of 47.
    EXPECT_EQ(Lobby().activityTweens.size(), 2u) << "one countdown per activity";
    EXPECT_TRUE(Lobby().IsOpenSpinActivity());
    Seconds(3);
    EXPECT_EQ(open.at(1).time(), 47) << "the later record of a type counts";
    EXPECT_EQ(open.at(3).time(), 17);

    Deliver(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, Activities({{3, 10}}));
    Seconds(2);
    ASSERT_EQ(open.size(), 1u);
    // 10 less 2 seconds. Had the old countdown of type 3 kept running beside the new one, this
    // would be 6.
    EXPECT_EQ(open.at(3).time(), 8) << "the old countdowns are stopped";
    // The spin activity is open exactly while type 1 is in the map, and the replacement brought
    // only type 3.
    EXPECT_FALSE(Lobby().IsOpenSpinActivity());

    Deliver(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, Activities({{1, 10}}));
    role::ActiveClose close;
    close.set_type(1);
    Deliver(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_CLOSE, close);
    EXPECT_FALSE(Lobby().IsOpenSpinActivity());
    // Three openings and one closing; the seconds counting down post no refresh of their own.
    EXPECT_EQ(bus->Count(eMsg::eRefreshLobbyActivity), 4);
}

role::RewardFromAds Adverts(std::vector<bool> gained, bool finished, int32_t reset) {
    role::RewardFromAds msg;
    for (bool g : gained) {
        auto* item = msg.add_itemlist();
        item->set_rewardtype(0);
        item->set_rewardnum(100);
        item->set_isgained(g);
        // Every item starts at 60, so a smaller number later shows that this item, and no other,
        // has been counting.
        item->set_surplustime(60);
    }
    msg.set_gainfinsh(finished);
    msg.set_resetsurplustime(reset);
    return msg;
}

TEST_F(LobbyHandlers, OnlyTheFirstAdvertNotTakenCountsDownAndTheTotalKeepsOneCountdown) {
    Deliver(eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, Adverts({true, false, false}, false, 1000));
    Seconds(2);
    const auto& items = Lobby().mCurRewardFromAdsItemList;
    ASSERT_EQ(items.size(), 3u);
    // Item 0 is taken and item 2 has to wait its turn, so both keep 60. Item 1 is the first one
    // open and loses 2, as does the total: 1000 becomes 998.
    EXPECT_EQ(items[0].surplustime(), 60);
    EXPECT_EQ(items[1].surplustime(), 58);
    EXPECT_EQ(items[2].surplustime(), 60);
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, 998);

    // The second schedule: its value, the same total countdown (one step a second).
    Deliver(eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, Adverts({false, false}, false, 500));
    Seconds(3);
    // 500 less 3. With a second total countdown started beside the first it would be 494. The item
    // countdown has moved to index 0, now the first one not taken.
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, 497);
    EXPECT_EQ(Lobby().mCurRewardFromAdsItemList[0].surplustime(), 57);
    EXPECT_EQ(Lobby().mCurRewardFromAdsItemList[1].surplustime(), 60);

    // All taken: the lists change, the countdowns run on as they were.
    Deliver(eMsgId::CMD_S2C_ROLE_RET_REWARD_FORM_ADS, Adverts({true}, true, 7));
    Seconds(1);
    EXPECT_TRUE(Lobby().mCurRewardFromAdsGainedFinish);
    // The 7 sent with the finished schedule is not taken over: the total goes from 497 to 496.
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, 496);
    EXPECT_EQ(Lobby().mCurRewardFromAdsItemList[0].surplustime(), 59) << "the item countdown goes on over the new list";
    // One of each per schedule received, none for the passing seconds.
    EXPECT_EQ(bus->Count(eMsg::eUpdateLobbyRewardsFromAds), 3);
    EXPECT_EQ(bus->Count(eMsg::eUpdateRewardsFromAds), 3);

    Lobby().ReleaseDataWhenRewardsFromAdsFinsihed();
    Seconds(2);
    // Releasing stops the total's countdown, so two more seconds change nothing.
    EXPECT_EQ(Lobby().mRewardFromAdsTotalSurplusTime, 496);
}

// ---- offers and the tournament ----

TEST_F(LobbyHandlers, TheSpecialOfferUnmasksItsPageAndAClosedOneMasksItAgain) {
    // Counts the entries rather than testing for one, so a page masked twice would show up as 2.
    auto masked = [](eSkipDetail d) {
        const auto& m = GameLobby::Instance().mMaskSkipDetails;
        return std::count(m.begin(), m.end(), d);
    };
    ASSERT_EQ(masked(eSkipDetail::SpecialSale), 1);
    ASSERT_EQ(masked(eSkipDetail::Prix), 1);
    role::NotifySpecialOffer offer;
    offer.set_index(4);
    offer.set_endtime(99);
    struct Step {
        int32_t opened;
        bool atTable;
        long maskedAfter;
        int32_t keptIndex;
    };
    // The offers carry index 4, 5, 6 and 7 in turn. The first opens and is kept; the two closed
    // ones mask the page just once between them; the last is open but arrives at a table, so it is
    // ignored and the page stays masked. Index 4 is therefore the one kept throughout.
    const Step steps[] = {{1, false, 0, 4}, {0, false, 1, 4}, {0, false, 1, 4}, {1, true, 1, 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.opened << s.atTable);
        entry->flags.gin10 = s.atTable;
        offer.set_opened(s.opened);
        Deliver(eMsgId::CMD_S2C_ROLE_SPECIAL_OFFER, offer);
        EXPECT_EQ(masked(eSkipDetail::SpecialSale), s.maskedAfter);
        ASSERT_TRUE(Lobby().SpecialOffer);
        EXPECT_EQ(Lobby().SpecialOffer->index(), s.keptIndex);
        EXPECT_EQ(Lobby().SpecialOffer->opened(), 1) << "a closed offer keeps the last opened one";
        offer.set_index(offer.index() + 1);
    }

    role::PrixState prix;
    prix.set_gametype(1);
    prix.set_state(2);
    prix.set_endsec(3);
    Deliver(eMsgId::CMD_S2C_ROLE_PRIX_STATE, prix);
    Deliver(eMsgId::CMD_S2C_ROLE_PRIX_STATE, prix);
    // The second state finds the page already unmasked. Removing it again must do no harm, and the
    // refresh still goes out both times.
    EXPECT_EQ(masked(eSkipDetail::Prix), 0);
    EXPECT_EQ(Lobby().PSinfo->state(), 2);
    EXPECT_EQ(bus->Count(eMsg::eRefDailyPrixInfo), 2);
}

// ---- reward boxes ----

TEST_F(LobbyHandlers, SpinRewardsFillTheBoxByKindAndARefusalOnlyToasts) {
    struct Case {
        int32_t ret, type;
        bool box;
        AwardBox::eRewardType kind;
        const char* describe;
    };
    // Ret 0 pays out, and the type then picks kind and text. The refusal has to stay last: the
    // toast queue is not cleared between rows, so its "no spin" would fail any paying row after
    // it.
    const Case cases[] = {{0, 0, true, AwardBox::eRewardType::Gold, "500 gold won"},
                          {0, 2, true, AwardBox::eRewardType::Gem, "500 gems won"},
                          {3, 0, false, AwardBox::eRewardType::Gold, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ret << "/" << c.type);
        // The award data is static and outlives a row. Without the reset, a row could pass on what
        // the one before had written.
        GameLobby::AwardData() = {};
        role::S2CRewardLuckySpin spin;
        spin.set_ret(c.ret);
        spin.set_rewardnum(500);
        spin.set_rewardtype(c.type);
        log.Clear();
        Deliver(eMsgId::CMD_S2C_ROLE_REWARD_LUCKT_SPIN, spin);
        // With no view available, the log line naming the template is the trace that shows the box
        // was requested.
        EXPECT_EQ(log.Has("award_view"), c.box) << "the box is asked for";
        EXPECT_EQ(Toasted("no spin"), !c.box);
        if (!c.box) continue;
        EXPECT_EQ(GameLobby::AwardData().mType, c.kind);
        EXPECT_EQ(GameLobby::AwardData().mDescribe, c.describe);
        EXPECT_EQ(GameLobby::AwardData().mCoinTex, "500");
    }
}

TEST_F(LobbyHandlers, ATutorialRewardAtATableWaitsForTheLobbyAndTheLastOneIsShown) {
    // The flag puts the player at a table, where a reward box has to wait.
    entry->flags.gin13 = true;
    role::BeginnerReward reward;
    reward.set_gametype(1);
    for (int32_t amount : {100, 200}) {
        reward.set_rewardnum(amount);
        Deliver(eMsgId::CMD_S2C_ROLE_BEGINNER_REWARD, reward);
    }
    // Two rewards, one waiting action: the second took the place of the first, so the lobby will
    // show 200 and not 100.
    EXPECT_EQ(Lobby().PendingEnterLobbyActions(), 1u);
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "");

    // The flag has to drop before the message, because the waiting action runs when the lobby is
    // entered.
    entry->flags.gin13 = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
    EXPECT_EQ(Lobby().PendingEnterLobbyActions(), 0u);
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "tutorial paid 200");
    EXPECT_EQ(GameLobby::AwardData().mCoinTex, "200");

    reward.set_rewardnum(300);
    Deliver(eMsgId::CMD_S2C_ROLE_BEGINNER_REWARD, reward);
    EXPECT_EQ(GameLobby::AwardData().mDescribe, "tutorial paid 300") << "in the lobby: at once";
}

// ---- invitation code ----

TEST_F(LobbyHandlers, AnInvitationOnTheClipboardAsksForItsCodeUnlessItIsOurOwn) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid("456");
    // Makes 456 our own role id, which the second row is turned down for.
    RoleInfo::Instance().SetLoginRsp(rsp);
    struct Case {
        const char* clipboard;
        const char* code;  // "" when nothing is sent
    };
    // An accepted text is the marker, a role id, a comma, the code and one more part after a
    // colon, so the first row yields "ABC". The others each break one rule: own id, missing comma,
    // different marker, one colon too many, nothing at all.
    const Case cases[] = {
        {"<DUVEK:123,ABC:x", "ABC"},
        {"<DUVEK:456,ABC:x", ""},  // our own invitation
        {"<DUVEK:123:ABC", ""},    // no comma
        {"<DUVEX:123,ABC:x", ""},
        {"<DUVEK:123,ABC:x:y", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        // The fake web keeps adding to its list, so the first row's request would otherwise be
        // counted in every later row.
        web->sent.clear();
        engine::DeviceBridge::CopyText(c.clipboard);
        Lobby().InvitationCode();
        if (*c.code == '\0') {
            EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_INVITATION_CODE_REWARD), 0u);
            continue;
        }
        ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_INVITATION_CODE_REWARD), 1u);
        role::InvitationCodeReward sent;
        ASSERT_TRUE(sent.ParseFromString(web->sent.back().body));
        EXPECT_EQ(sent.code(), c.code);
    }
}

TEST_F(LobbyHandlers, AClipboardTextThatIsNoInvitationIsLoggedByItsLengthOnly) {
    // Three ways to fail: no marker at all, the marker with nothing usable after it, and the
    // marker in the middle of the text.
    for (const std::string secret : {"correct horse battery staple", "<DUVEK:pa55w0rd", "pw:<DUVEK:x"}) {
        SCOPED_TRACE(secret);
        // A new capture for each text, so the count covers this pass alone.
        LogCapture lines;
        engine::DeviceBridge::CopyText(secret);
        Lobby().InvitationCode();
        // The number is the text's size in bytes: the first text has 28, so the line must read
        // "not an invitation (28 bytes)".
        EXPECT_EQ(lines.Count(engine::LogType::Warning, "not an invitation (" + std::to_string(secret.size()) + " bytes)"),
                  1);
        // The clipboard may hold something private, such as a password, so no captured line may
        // contain the text.
        for (const std::string& line : lines.Texts()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_INVITATION_CODE_REWARD), 0u);
    }
    engine::DeviceBridge::CopyText("");
}

TEST_F(LobbyHandlers, TheInvitationResultToastsByOutcomeAndEmptiesTheClipboard) {
    struct Case {
        int32_t success;
        const char* toast;  // "" for none
    };
    // The amount in the success toast is read from this table; the other outcomes have fixed
    // texts.
    singleValue::Instance().mLua_ = std::make_shared<Constants>();
    for (const Case& c : {Case{1, "paid 750"}, Case{2, "used"}, Case{3, "unknown code"}, Case{0, ""}, Case{9, ""}}) {
        SCOPED_TRACE(c.success);
        // Emptied for each row, since the size check below counts this row's toasts only.
        TipsMessage::Instance().ClearTips();
        engine::DeviceBridge::CopyText("<DUVEK:123,ABC:x");
        role::InvitationCodeRewardRet ret;
        ret.set_success(c.success);
        Deliver(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, ret);
        // Outcomes 0 and 9 have no text and must stay silent; the others give exactly one toast.
        EXPECT_EQ(TipsMessage::Instance().Queue().size(), *c.toast ? 1u : 0u);
        if (*c.toast) {
            EXPECT_TRUE(Toasted(c.toast));
        }
        EXPECT_EQ(engine::DeviceBridge::PasteText(), "") << "the same invitation is not sent twice";
    }
}

// ---- log upload ----

TEST_F(LobbyHandlers, ALogUploadAsksForThePlayersDayFileThenTheAnonymousOne) {
    role::S2CLoadFile ask;
    ask.set_times(20260101);
    Deliver(eMsgId::CMD_S2C_ROLE_UPLOAD_FILE, ask);
    // The file name is built from the role id and the requested day. With no id, "000" stands in,
    // so both look-ups name the same file.
    EXPECT_EQ(log.Count("log_000_20260101.txt"), 2) << "no role login yet: the anonymous name twice";

    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid("77");
    RoleInfo::Instance().SetLoginRsp(rsp);
    log.Clear();
    Deliver(eMsgId::CMD_S2C_ROLE_UPLOAD_FILE, ask);
    // With a role id known, the two look-ups differ: one for the player's own file and one for the
    // anonymous file.
    EXPECT_EQ(log.Count("log_77_20260101.txt"), 1);
    EXPECT_EQ(log.Count("log_000_20260101.txt"), 1);
}

}  // namespace
}  // namespace poke
