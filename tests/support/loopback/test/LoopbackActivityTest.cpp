// The activities' pushes and paying answers, the low balance after a round's quit and the round's season
// report, from a client's side of the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/loopback/test/LoopbackTestClient.h"

namespace poke {
namespace {

using test::LoopbackScript;
using test::LoopbackService;
using test::WsPeerFrame;
using S = LoopbackService;

// Parses a frame's body as the message type the caller names. The frame's id is not compared with
// that type, so tests check the id first where it matters. A failed parse is reported with the id
// by EXPECT, since ASSERT cannot be used in a function that returns a value.
template <class T>
T Body(const WsPeerFrame& frame) {
    T out;
    EXPECT_TRUE(out.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) << frame.id;
    return out;
}

// A bare member without the outer braces or a trailing comma, so that SetUp can join it with other
// members into one script.
constexpr const char* kRound = R"("round": {
    "deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C", "picks": "JH",
    "rivals": [{"id": "20001", "name": "Ravi", "gold": 9000}],
    "settles": [{"id": "20001", "misc": 80, "groups": "2C 3C 4C"}],
    "season": {"last": {"index": 9, "score": 1450}, "now": {"index": 10, "score": 1650}, "gold": 300}})";

// The first five pushes of a role login come from open, luckySpin, prix, ads and offer, which is
// why tests call Login with 5. The other members wait for a request or an event: levelUp names
// 12442, the group reward's id, as the message it follows, and broke.gold is the balance left
// after a round's quit.
constexpr const char* kActivity = R"("activity": {"exp": 25,
    "annex": {"sevenDay": 3, "sendType": true, "backroptNum": 1, "reward": 16,
              "seanson": {"seasonLev": 9, "score": 1450, "seasonId": 2},
              "speed": {"task": [1, 0, 2], "roulette": "3,13"}},
    "open": [{"type": 1, "time": 600}, {"type": 4, "time": 60}],
    "luckySpin": {"outerDiskId": 50, "outerDiskHitPos": 3, "innerDiskId": 60, "innerDiskHitPos": 2, "rewardNum": 6000},
    "prix": {"gameType": 100, "state": 1, "endSec": 3600, "isSigned": false},
    "ads": {"items": [{"rewardType": 1, "rewardNum": 5, "surplusTime": 75}], "resetSurplusTime": 900},
    "offer": {"index": 2, "endTime": 1800},
    "broke": {"gold": 40, "reward": 2000}, "roulette": {"gold": 3000}, "groupGold": 5000,
    "levelUp": {"level": 4, "after": 12442}})";

// Each test gets a running service from SetUp. A test that needs another script calls StartWith
// again, which replaces the service, so clients have to be connected after that call and with the
// new service's port.
struct Activity : ::testing::Test {
    std::unique_ptr<LoopbackService> service;
    // Raised before each lobby request, so every request of a test has its own number and a reply
    // can be matched to it.
    uint32_t session = 900;

    void StartWith(const std::string& json) {
        auto script = LoopbackScript::FromJson(json);
        ASSERT_TRUE(script) << script.error().message;
        service = std::make_unique<LoopbackService>(ServiceKey(), std::move(*script));
        ASSERT_TRUE(service->Start());
    }
    void SetUp() override {
        StartWith(std::string(R"({"lobby": {"roleId": "10001", "gold": 50000}, )") + kRound + ", " + kActivity + "}");
    }
    // The role login and the `pushes` frames after its reply.
    std::vector<WsPeerFrame> Login(LobbyClient& lobby, int pushes) {
        role::Login ask;
        ask.set_token("loopback-login-token");
        ask.set_logintype(1);
        ask.set_timekey(TimeToken(NowMs()));
        ask.set_version(1);
        lobby.Send(S::kRoleLogin, ++session, ask);
        std::vector<WsPeerFrame> got;
        // One frame more than `pushes` is read, because the reply itself comes first: with 5 the
        // result holds six frames, the reply at index 0. The count has to fit the script, or the
        // frames left over would be taken for the answer to the next request.
        for (int i = 0; i <= pushes; ++i) got.push_back(lobby.Receive());
        return got;
    }
    static std::vector<uint16_t> Ids(const std::vector<WsPeerFrame>& frames) {
        std::vector<uint16_t> ids;
        for (const WsPeerFrame& f : frames) ids.push_back(f.id);
        return ids;
    }
};

// Each script has one kind of mistake: a misspelled member at some depth, a string or number of
// the wrong type, a level of 0, or a season with only one half. The round scripts use a deal that
// is valid elsewhere in this file, so the season is what gets them refused.
TEST(ActivityScript, EveryMemberIsCheckedSoAMistypedScriptFails) {
    for (const char* bad : {R"({"activity": {"opne": []}})", R"({"activity": {"annex": {"sevenday": 3}}})",
                            R"({"activity": {"annex": {"speed": {"tasks": [1]}}}})",
                            R"({"activity": {"annex": {"seanson": {"level": 1}}}})",
                            R"({"activity": {"open": [{"type": 1, "left": 5}]}})",
                            R"({"activity": {"luckySpin": {"outerDisk": 50}}})",
                            R"({"activity": {"ads": {"items": [{"gained": true}]}}})",
                            R"({"activity": {"broke": {"gold": "40"}}})", R"({"activity": {"levelUp": {"level": 0}}})",
                            R"({"activity": {"offer": 3}})",
                            R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C",
                                          "season": {"last": {"index": 1, "score": 2}}}})",
                            R"({"round": {"deal": "4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S", "upCard": "8C",
                                          "season": {"last": {"index": 1}, "now": {"rank": 2}}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(LoopbackScript::FromJson(bad));
    }
}

// The role login carries the experience and the annex fields given, and the pushes follow it in their order.
TEST_F(Activity, TheRoleLoginCarriesTheAnnexAndThePushesFollowIt) {
    LobbyClient lobby(service->LobbyPort());
    const std::vector<WsPeerFrame> got = Login(lobby, 5);
    ASSERT_EQ(Ids(got), (std::vector<uint16_t>{S::kRoleLoginReply, S::kActiveIsOpen, S::kLuckySpinPush, S::kPrixState,
                                               S::kAdsRewards, S::kSpecialOffer}));
    // Held by value: the accessor returns a reference into the message that Body returned, and
    // that temporary is gone at the end of the statement.
    const common::PlayerInfo player = Body<role::LoginRsp>(got[0]).playeinfo();
    EXPECT_EQ(player.exp(), 25);
    EXPECT_EQ(player.gold(), 50000);
    const common::Annex& annex = player.annexs();
    EXPECT_EQ(annex.sevenday(), 3);
    EXPECT_TRUE(annex.sendtype());
    EXPECT_EQ(annex.backroptnum(), 1);
    EXPECT_EQ(annex.reward(), 16);
    EXPECT_FALSE(annex.has_onlinereward());  // not given, left out
    EXPECT_EQ(annex.seanson().seasonlev(), 9);
    EXPECT_EQ(annex.seanson().score(), 1450);
    EXPECT_EQ(annex.seanson().seasonid(), 2);
    EXPECT_EQ(std::vector<int>(annex.speed().task().begin(), annex.speed().task().end()), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(annex.speed().roulette(), "3,13");

    const auto open = Body<role::ActiveIsOpen>(got[1]);
    // The size is asserted because the next lines index the second entry.
    ASSERT_EQ(open.activeinfo_size(), 2);
    EXPECT_EQ(open.activeinfo(1).type(), 4);
    EXPECT_EQ(open.activeinfo(1).time(), 60);
    const common::LuckySpinData spin = Body<role::S2CLuckySpinData>(got[2]).spindata();
    EXPECT_EQ(std::vector<int>({spin.outerdiskid(), spin.outerdiskhitpos(), spin.innerdiskid(), spin.innerdiskhitpos()}),
              (std::vector<int>{50, 3, 60, 2}));
    const auto prix = Body<role::PrixState>(got[3]);
    EXPECT_EQ(prix.gametype(), 100);
    EXPECT_EQ(prix.state(), 1);
    EXPECT_EQ(prix.endsec(), 3600);
    // A false given in the script has to be sent as a set field, unlike onlineReward above, which
    // the script leaves out and the reply omits.
    EXPECT_TRUE(prix.has_issigned());
    EXPECT_FALSE(prix.issigned());
    const auto ads = Body<role::RewardFromAds>(got[4]);
    ASSERT_EQ(ads.itemlist_size(), 1);
    EXPECT_EQ(ads.itemlist(0).rewardtype(), 1);
    EXPECT_EQ(ads.itemlist(0).surplustime(), 75);
    EXPECT_FALSE(ads.gainfinsh());
    EXPECT_EQ(ads.resetsurplustime(), 900);
    const auto offer = Body<role::NotifySpecialOffer>(got[5]);
    EXPECT_EQ(offer.index(), 2);
    // The script's offer has no such member; the push itself states the offer as opened.
    EXPECT_EQ(offer.opened(), 1);
    EXPECT_EQ(offer.endtime(), 1800);
}

// Each paying answer comes after the money update with the new balance; the level-up follows the group join's.
TEST_F(Activity, EachPayingAnswerFollowsTheNewBalance) {
    LobbyClient lobby(service->LobbyPort());
    // Reads the reply and all five pushes, so that the next frame received belongs to the first
    // claim.
    Login(lobby, 5);
    // The balances build on each other, so the order of the rows matters: 50000 + 6000 = 56000, +
    // 2000 = 58000, + 3000 = 61000, + 5000 = 66000. The group reward stands last because the
    // level-up comes after it and would otherwise be read as the next row's money update.
    const struct {
        uint16_t ask, reply;
        int32_t gold;
    } cases[] = {
        {S::kLuckySpinClaim, S::kLuckySpinClaimReply, 56000},
        {S::kBankrupt, S::kBankruptReply, 58000},
        {S::kRouletteCollect, S::kRouletteCollectReply, 61000},
        {S::kGroupReward, S::kGroupRewardReply, 66000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ask);
        lobby.Send(c.ask, ++session, common::EmptyMessage());
        const WsPeerFrame money = lobby.Receive();
        // Asserted, not expected: once a frame is missing or extra, every later Receive would be
        // out of step.
        ASSERT_EQ(money.id, S::kUpdateMoney);
        EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), c.gold);
        const WsPeerFrame reply = lobby.Receive();
        ASSERT_EQ(reply.id, c.reply);
        EXPECT_EQ(reply.session, session);
    }
    EXPECT_EQ(service->Gold(), 66000);
    // Read only after the loop, which shows that the level-up comes behind the group reward's own
    // reply.
    const WsPeerFrame level = lobby.Receive();
    ASSERT_EQ(level.id, S::kLevelUp);
    EXPECT_EQ(Body<role::LevelUp>(level).level(), 4);
    EXPECT_TRUE(service->Refusals().empty());
}

// What a refused claim or a group reward taken before answers: no balance is told, nothing is paid.
TEST_F(Activity, AnAnswerThatPaysNothingComesAlone) {
    // Replaces the service SetUp started. This script has no pushes, hence the login with 0 below.
    StartWith(R"({"lobby": {"gold": 100}, "activity": {"broke": {"success": false}, "roulette": {"success": false},
                  "groupGold": -1}})");
    LobbyClient lobby(service->LobbyPort());
    Login(lobby, 0);
    lobby.Send(S::kBankrupt, ++session, common::EmptyMessage());
    EXPECT_FALSE(Body<role::Retbankrupt>(lobby.Receive()).success());
    lobby.Send(S::kRouletteCollect, ++session, common::EmptyMessage());
    EXPECT_FALSE(Body<role::ReturnRewardRoulette>(lobby.Receive()).success());
    lobby.Send(S::kGroupReward, ++session, common::EmptyMessage());
    // The -1 is passed on as the answer and not added to the balance, which is still 100 at the
    // end.
    EXPECT_EQ(Body<role::AddGroupReward>(lobby.Receive()).rewardnum(), -1);
    // A claim of a spin that was never pushed is refused.
    lobby.Send(S::kLuckySpinClaim, ++session, common::EmptyMessage());
    EXPECT_EQ(Body<role::S2CRewardLuckySpin>(lobby.Receive()).ret(), 1);
    EXPECT_EQ(service->Gold(), 100);
    // Only the spin claim counts as a refusal; the scripted answers with success false or -1 are
    // regular replies and leave no entry.
    EXPECT_EQ(service->Refusals().size(), 1u);
}

// The settlement is followed by the season report; the quit brings the low balance only once the game
// connection has closed, as the client judges the subsidy in the lobby alone.
TEST_F(Activity, TheRoundReportsTheSeasonAndItsQuitDropsTheBalanceOnceTheTableIsLeft) {
    LobbyClient lobby(service->LobbyPort());
    Login(lobby, 5);
    {
        // The inner block sets the moment the game connection closes: the client is destroyed at
        // its end, and the low balance is expected only after that.
        LobbyClient game(service->GamePort(), "/game");
        game::Declare declare;
        declare.set_declare(test::Card("3S"));
        game.Send(S::kGameDeclare, 1, declare);
        std::vector<WsPeerFrame> frames;
        // Reads up to the season report, but at most ten frames, so a report that never comes
        // fails the assertion below instead of keeping the loop going.
        do frames.push_back(game.Receive());
        while (frames.back().id != S::kGameSeasonInfo && frames.size() < 10);
        ASSERT_EQ(frames.back().id, S::kGameSeasonInfo);
        EXPECT_EQ(frames[frames.size() - 2].id, S::kGameOver);
        const auto season = Body<game::SeasonInfoUpdateData>(frames.back());
        EXPECT_EQ(std::vector<int>({season.lastitem().index(), season.lastitem().inttergralscore(),
                                    season.nowitem().index(), season.nowitem().inttergralscore()}),
                  (std::vector<int>{9, 1450, 10, 1650}));
        EXPECT_EQ(season.totalrewardsgold(), 300);
        // Taken off the lobby connection here, or it would be mistaken for the drop that is
        // checked later.
        ASSERT_EQ(lobby.Receive().id, S::kUpdateMoney);  // the settled balance

        game.Send(S::kGameQuit, 2, game::Quit());
        ASSERT_EQ(game.Receive().id, S::kGameQuitReply);
        // While the table is open the lobby answers without the drop.
        lobby.Send(S::kRoleKeepAlive, ++session, common::KeepAlive());
        // Frames arrive in order, so a keep-alive reply as the next frame shows that no money
        // update was sent between the quit's reply and this point.
        ASSERT_EQ(lobby.Receive().id, S::kRoleKeepAliveReply);
    }
    const WsPeerFrame money = lobby.Receive();
    ASSERT_EQ(money.id, S::kUpdateMoney);
    // The value is the script's broke.gold, whatever the balance was before the quit.
    EXPECT_EQ(Body<role::UpdatePlayerMoney>(money).gold(), 40);
}

// The record's lines of the new requests: the fields as sent, an empty body as the id alone.
TEST(ActivityRecord, DescribesEachRequestByItsFields) {
    // Builds a request as it would arrive, from an id and any message, so an id can also be paired
    // with a body that does not belong to it.
    const auto frame = [](uint16_t id, const google::protobuf::MessageLite& body) {
        WsPeerFrame f;
        f.id = id;
        const std::string bytes = body.SerializeAsString();
        f.body.assign(bytes.begin(), bytes.end());
        return f;
    };
    role::GetSignIn signIn;
    signIn.set_video(true);
    role::BuySpecialOffer buy;
    buy.set_index(2);
    role::PrixSignUpC2S signUp;
    signUp.set_gametype(100);
    role::PrixRankC2S rank;
    rank.set_gametype(100);
    // A group reward request is otherwise sent empty. With an unexpected body, its line gives the
    // length alone: index=2 takes one byte for the field's tag and one for the value, so bytes=2.
    WsPeerFrame stray = frame(S::kGroupReward, buy);
    const struct {
        WsPeerFrame frame;
        const char* line;
    } cases[] = {
        {frame(S::kSignIn, signIn), "12326 video=1"},
        {frame(S::kBuySpecialOffer, buy), "12546 index=2"},
        {frame(S::kPrixSignUp, signUp), "12566 gameType=100"},
        {frame(S::kPrixRank, rank), "12558 gameType=100"},
        {frame(S::kLuckySpinClaim, common::EmptyMessage()), "12597"},
        {frame(S::kRouletteCollect, common::EmptyMessage()), "12369"},
        {stray, "12442 bytes=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoopbackService::Describe(c.frame), c.line);
}

}  // namespace
}  // namespace poke
