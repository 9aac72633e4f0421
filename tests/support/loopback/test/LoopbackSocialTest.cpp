// The friends, chat, mail, profile and settings answers, from a client's side of the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "common.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;
using S = LoopbackService;

// Runs the loopback service in-process and asks it, over local sockets, for friends, blacklist,
// season, chat, mails, area and the maintenance notice. Social starts a new service from kScript
// for each test; Connect logs a role in and drains the pushes behind the login reply, then Ask
// pairs one request with the next frame, which Body parses. That pairing goes by order alone, so a
// frame left unread is taken for the next answer. State lives in the service, so a second login
// sees what the first connection changed. The SocialScript and SocialDescribe tests need no
// running service.
template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which only a void function
    // can do. After a failure the caller goes on with whatever the parse left in out, and the
    // message names the frame id.
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// Expected values in the tests come from here. boxReward packs three bits per season box: 9 is 1 |
// (1 << 3), so boxes 0 and 1 are at state 1 and box 2 at 0. No lobby gold is given, and the season
// test counts from 5000. Dev has neither exp nor gold, which the block list shows as level 1 and
// gold 0.
constexpr const char* kScript = R"({"lobby": {"roleId": "10001"},
  "social": {"exp": 120, "area": 76,
             "friends": [{"id": "20001", "name": "Ravi", "gold": 9000, "exp": 30}, {"id": "20002", "name": "Meera", "online": false}],
             "blacklist": [{"id": "20009", "name": "Dev"}],
             "requests": [{"id": "20007", "name": "Lata"}],
             "mails": [{"id": 5, "text": "1|100"}, {"id": 6, "text": "2|50"}],
             "season": {"level": 3, "score": 30, "seasonId": 2, "boxReward": 9, "myRank": 4, "gold": 700,
                        "ranks": [{"name": "Kabir", "level": 7}]},
             "collectGold": 150, "collectGem": 2000,
             "maintain": {"hash": "h1", "content": "Back at noon"}}})";

struct Social : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // Raised before each send, so the first request carries 701 and numbers go on rising across
    // all the connections of a test.
    uint32_t session = 700;

    // The script is moved into the service and is not to be used afterwards. A failed ASSERT
    // leaves only this helper, but as SetUp calls it, GoogleTest sees the fatal failure and skips
    // the test body, which would otherwise work on an unstarted or null service.
    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    void SetUp() override { StartWith(kScript); }
    // A lobby connection after its role login and the pushes that follow it.
    std::unique_ptr<LobbyClient> Connect(std::vector<WsPeerFrame>* frames = nullptr) {
        // Held by pointer because LobbyClient owns an io_context, which can be neither copied nor
        // moved.
        auto lobby = std::make_unique<LobbyClient>(service->LobbyPort());
        role::Login ask;
        ask.set_token("loopback-login-token");
        ask.set_logintype(1);
        ask.set_timekey(TimeToken(NowMs()));
        ask.set_version(1);
        ask.set_name("Asha");
        lobby->Send(S::kRoleLogin, ++session, ask);
        std::vector<WsPeerFrame> got;
        // Reads four frames whatever the service sends: with kScript the reply, the friend list,
        // the one friend request and the mails. A further push after the login has to be counted
        // here, or Ask would return it as its first answer.
        for (int i = 0; i < 4; ++i) got.push_back(lobby->Receive());
        if (frames) *frames = got;
        return lobby;
    }
    // Does not look at the id of the frame it returns. A request answered by two frames, such as
    // kSeasonTop, needs another Receive before the next Ask.
    WsPeerFrame Ask(LobbyClient& lobby, uint16_t id, const google::protobuf::MessageLite& body) {
        lobby.Send(id, ++session, body);
        return lobby.Receive();
    }
};

// The cases are unknown members at several depths, a friend without an id, and wrong JSON types: a
// mail id given as "7" instead of 7, a numeric content, and a social that is an array. Each must
// make FromJson fail, so that a typo cannot pass as a default value.
TEST(SocialScript, EveryMemberIsCheckedSoAMistypedScriptFails) {
    for (const char* bad : {R"({"social": {"freinds": []}})", R"({"social": {"friends": [{"id": "1", "nmae": "x"}]}})",
                            R"({"social": {"friends": [{"name": "no id"}]}})", R"({"social": {"season": {"lvl": 1}}})",
                            R"({"social": {"season": {"ranks": [{"place": 1}]}}})",
                            R"({"social": {"mails": [{"id": "7"}]}})", R"({"social": {"maintain": {"content": 3}}})",
                            R"({"social": {"profiles": [{"id": "1", "wins": 3}]}})", R"({"social": []})"})
        EXPECT_FALSE(LoopbackScript::FromJson(bad)) << bad;
    // Leaving the whole section out is no error; it just leaves given false.
    EXPECT_FALSE(LoopbackScript::FromJson("{}")->social.given);
}

TEST_F(Social, TheRoleLoginCarriesTheScriptsStateAndIsFollowedByFriendsRequestsAndMails) {
    std::vector<WsPeerFrame> frames;
    auto lobby = Connect(&frames);
    ASSERT_EQ(frames.size(), 4u);
    std::vector<uint16_t> ids;
    for (const WsPeerFrame& f : frames) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<uint16_t>{S::kRoleLoginReply, S::kFriendListPush, S::kFriendRequestPush, S::kMailsPush}));
    // A copy, since playeinfo() refers into the message Body returns, and that temporary is gone
    // at the end of the statement.
    const common::PlayerInfo player = Body<role::LoginRsp>(frames[0]).playeinfo();
    EXPECT_EQ(player.exp(), 120);
    EXPECT_EQ(player.area(), 76);
    EXPECT_EQ(player.annexs().blacklist(), "20009");
    EXPECT_EQ(player.annexs().seanson().seasonlev(), 3);
    const auto friends = Body<role::RetFriendList>(frames[1]);
    ASSERT_EQ(friends.data_size(), 2);
    EXPECT_EQ(friends.data(0).headinfo().name(), "Ravi");
    EXPECT_EQ(friends.data(0).isonline(), 0) << "0 is online";
    EXPECT_EQ(friends.data(1).isonline(), 1);
    EXPECT_EQ(Body<role::PushAddFriendQuery>(frames[2]).role(), "20007");
    const auto mails = Body<role::SetCollectMail>(frames[3]);
    ASSERT_EQ(mails.data_size(), 2);
    EXPECT_EQ(mails.data(1).annexs().fomattext(), "2|50");
}

TEST_F(Social, BlockingAndUnblockingChangeTheBlacklistAndARepeatFails) {
    auto lobby = Connect();
    // Both directions send the same message and get the same reply type; the frame id alone picks
    // blocking or unblocking, and type() in the reply tells which was done.
    const auto change = [&](uint16_t id, const std::string& role) {
        role::AddBlackList ask;
        ask.set_role(role);
        return Body<role::ResultBlackList>(Ask(*lobby, id, ask));
    };
    // Renders each row as role:name:level:gold, so one comparison checks the content and the order
    // of the list.
    const auto listed = [&] {
        role::GetBlackList ask;
        ask.set_role("10001");
        std::vector<std::string> out;
        // Named before the loop: before C++23, ranging directly over players() of the returned
        // temporary would leave the loop reading a destroyed message.
        const auto rows = Body<role::BlackLists>(Ask(*lobby, S::kBlackList, ask));
        for (const auto& p : rows.players())
            out.push_back(p.role() + ":" + p.headinfo().name() + ":" + std::to_string(p.headinfo().level()) + ":" +
                          std::to_string(p.headinfo().gold()));
        return out;
    };
    EXPECT_EQ(change(S::kBlockAdd, "20001").type(), role::ResultBlackList::OptAdd);
    // A friend's row takes the friend's level (experience 30: level 3) and gold.
    EXPECT_EQ(listed(), (std::vector<std::string>{"20009:Dev:1:0", "20001:Ravi:3:9000"}));
    EXPECT_EQ(change(S::kBlockAdd, "20001").result(), -1) << "already blocked";
    const auto removed = change(S::kBlockRemove, "20009");
    EXPECT_EQ(removed.result(), 0);
    EXPECT_EQ(removed.type(), role::ResultBlackList::OptDel);
    EXPECT_EQ(change(S::kBlockRemove, "20009").result(), -1) << "no longer blocked";
    // Ravi appears once, so the refused second block added no duplicate row.
    EXPECT_EQ(listed(), (std::vector<std::string>{"20001:Ravi:3:9000"}));
}

TEST_F(Social, TheSeasonListBringsTheAskedRolesDataAndOnlyAReadyBoxOpensOnce) {
    auto lobby = Connect();
    role::SeasonRankDataC2S own;
    own.set_role("10001");
    // One request, two frames: Ask returns the top list, and the role's season data must be
    // received separately. The script gives its rank row no place; the service numbers the rows
    // from 1.
    const auto top = Body<role::SeasonRankDataS2C>(Ask(*lobby, S::kSeasonTop, own));
    EXPECT_EQ(top.myrank(), 4);
    ASSERT_EQ(top.allranklist_size(), 1);
    EXPECT_EQ(top.allranklist(0).rankindex(), 1);
    const WsPeerFrame dataFrame = lobby->Receive();
    ASSERT_EQ(dataFrame.id, S::kSeasonData);
    const auto data = Body<role::GetSeasonData>(dataFrame);
    EXPECT_EQ(data.role(), "10001");
    EXPECT_EQ(data.seasonreward().boxreward(), 9) << "box 0 ready (1), box 1 ready (1 << 3)";
    common::SeasonNeedIndex box;
    box.set_rewardindex(1);
    // Opening moves box 1 from state 1 to 2 and pays the season's 700 gold. The same request again
    // finds it opened and gets a false status.
    const auto opened = Body<common::SeasonGotStatus>(Ask(*lobby, S::kSeasonBox, box));
    EXPECT_TRUE(opened.getstatus());
    EXPECT_EQ(opened.goldnum(), 700);
    EXPECT_FALSE(Body<common::SeasonGotStatus>(Ask(*lobby, S::kSeasonBox, box)).getstatus()) << "opened already";
    // Box 2 has the next three bits, and (9 >> 6) & 7 is 0, so there is nothing to open.
    box.set_rewardindex(2);
    EXPECT_FALSE(Body<common::SeasonGotStatus>(Ask(*lobby, S::kSeasonBox, box)).getstatus()) << "not reached";
    // Asked again for the data frame behind it; the list itself is dropped. Box 0 is still 1 and
    // box 1 now 2, which makes 1 | (2 << 3) = 17.
    Ask(*lobby, S::kSeasonTop, own);
    EXPECT_EQ(Body<role::GetSeasonData>(lobby->Receive()).seasonreward().boxreward(), 1 | (2 << 3));
    // Three box requests, one payment: the two refused ones added nothing.
    EXPECT_EQ(service->Money().gold, 5000 + 700);
}

TEST_F(Social, ChatComesBackNamedAndColouredAndMailsAreCollectedOnce) {
    auto lobby = Connect();
    role::C2SChat chat;
    chat.set_messagecontext("hello <b>all</b>");
    chat.set_messagetype(2);
    // The request names no sender. The reply adds the script's role id and the name given at
    // login, and the markup in the text comes back unescaped.
    const auto line = Body<role::S2CChat>(Ask(*lobby, S::kChat, chat));
    EXPECT_EQ(line.role_id(), "10001");
    EXPECT_EQ(line.name(), "Asha");
    EXPECT_EQ(line.messagecontext(), "hello <b>all</b>");
    EXPECT_EQ(line.messagetype(), 2);

    role::GetColloeRewad one;
    one.set_mailid(5);
    EXPECT_TRUE(Body<role::RetColloeRewad>(Ask(*lobby, S::kCollectMail, one)).success());
    EXPECT_FALSE(Body<role::RetColloeRewad>(Ask(*lobby, S::kCollectMail, one)).success());
    // Succeeds with mail 5 already taken and mail 6 left; the same call again fails. The amounts
    // are the script's collectGold and collectGem, not a sum over the mails left, as mail 6 alone
    // reads 2|50.
    const auto all = Body<role::RetClickCoreward>(Ask(*lobby, S::kCollectAll, role::GetClickCoreward()));
    EXPECT_TRUE(all.success());
    EXPECT_EQ(all.chipreward(), 150);
    EXPECT_EQ(all.gemreward(), 2000);
    EXPECT_FALSE(Body<role::RetClickCoreward>(Ask(*lobby, S::kCollectAll, role::GetClickCoreward())).success());
}

TEST_F(Social, TheEditedAreaAndAnEndedFriendshipHoldForTheNextLogin) {
    auto lobby = Connect();
    role::AreaChangeC2S area;
    area.set_area(67);
    EXPECT_EQ(Body<role::AreaChangeS2C>(Ask(*lobby, S::kAreaChange, area)).area(), 67);
    common::FriendRequest end;
    end.set_fid("20001");
    // success() is a status here, not a truth value: 0 means done and 1 means failed.
    EXPECT_EQ(Body<common::FriendRequestStatus>(Ask(*lobby, S::kEndFriendship, end)).success(), 0);
    EXPECT_EQ(Body<common::FriendRequestStatus>(Ask(*lobby, S::kEndFriendship, end)).success(), 1) << "no friend now";
    common::FriendRequest accept;
    // 20007 is the pending request in kScript, and the reply takes its name from there.
    accept.set_fid("20007");
    EXPECT_EQ(Body<role::RetAgreAddFriend>(Ask(*lobby, S::kAcceptFriend, accept)).info().headinfo().name(), "Lata");

    std::vector<WsPeerFrame> again;
    auto second = Connect(&again);
    EXPECT_EQ(Body<role::LoginRsp>(again[0]).playeinfo().area(), 67);
    std::vector<std::string> friends;
    const auto list = Body<role::RetFriendList>(again[1]);
    for (const auto& f : list.data()) friends.push_back(f.role());
    // Order counts: 20001 is gone, and the accepted role is appended behind 20002.
    EXPECT_EQ(friends, (std::vector<std::string>{"20002", "20007"}));
    role::GetRoleInfo own;
    own.set_role("10001");
    const auto info = Body<role::RetRoleInfo>(Ask(*second, S::kRoleInfo, own)).baseinfo();
    EXPECT_EQ(info.area(), 67);
    EXPECT_EQ(info.headinfo().name(), "Asha");
}

TEST_F(Social, TheMaintenanceNoticeIsServedUnderTheReleasePath) {
    namespace asio = boost::asio;
    namespace http = boost::beast::http;
    asio::io_context ioc;
    boost::beast::tcp_stream stream(ioc);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), service->LoginPort()));
    // Beast writes HTTP/1.1 as 11. The notice comes over plain HTTP on the login port, with no
    // login before it.
    http::request<http::string_body> req{http::verb::get, S::kMaintainPath, 11};
    req.set(http::field::host, "127.0.0.1");
    http::write(stream, req);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(stream, buffer, res);
    // Fatal, because parse throws on a body that is not JSON, as an error answer may have.
    ASSERT_EQ(res.result_int(), 200u);
    const auto notice = nlohmann::json::parse(res.body());
    EXPECT_EQ(notice.at("hash"), "h1");
    EXPECT_EQ(notice.at("content"), "Back at noon");
}

TEST(SocialDescribe, TheRequestsReadAsOneLineOfTheirFields) {
    // Builds a frame without a socket. Describe is static, so no service is needed either.
    const auto frame = [](uint16_t id, const google::protobuf::MessageLite& body) {
        WsPeerFrame f;
        f.id = id;
        std::string bytes;
        body.SerializeToString(&bytes);
        f.body.assign(bytes.begin(), bytes.end());
        return f;
    };
    role::AreaChangeC2S area;
    // In bytes=084c, 08 is the tag of field 1 as a varint and 4c is 76. In 0a0133 for the head, 0a
    // is field 1 as length-delimited, 01 the length and 33 the character 3.
    area.set_area(76);
    role::SetPlayerInfo head;
    head.set_avator("3");
    role::ReportBug bug;
    bug.set_text("it froze");
    // Empty but set, so the line shows ext="". A field that was not set reads as unset, like
    // game_detail in the invite. The order is Describe's own: ext is printed before text although
    // it is set after it.
    bug.set_ext("");
    role::C2SStar star;
    star.set_star(3);
    star.set_msg("");
    role::PrivateGameInvite invite;
    invite.set_role_id("10001");
    invite.add_friend_role_id("20001");
    invite.set_game_id(0);
    struct Case {
        WsPeerFrame frame;
        std::string line;
    } cases[] = {
        {frame(S::kAreaChange, area), "12574 area=76 bytes=084c"},
        {frame(S::kSetHead, head), "12592 avator=\"3\" bytes=0a0133"},
        {frame(S::kReportBug, bug), "12548 ext=\"\" text=\"it froze\""},
        {frame(S::kStar, star), "12434 star=3 msg=\"\""},
        {frame(S::kPrivateInviteAsk, invite), "12397 role_id=\"10001\" game_id=0 friend_role_id=\"20001\" game_detail=unset"},
        {frame(S::kTopToday, common::EmptyMessage()), "12339"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoopbackService::Describe(c.frame), c.line);
}

}  // namespace
}  // namespace poke
