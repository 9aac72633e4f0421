#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "engine/platform/Result.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/WsPeer.h"
#include "tests/support/loopback/LoopbackScript.h"
#include "tests/support/loopback/TestRsa.h"

namespace poke::test {

// The one stand-in for the service's servers, on 127.0.0.1 and ports the
// system picks: the login server's HTTP step at the client's login path and
// the lobby server over WebSocket (role login, heartbeats, stake tables, match
// requests, the shop's money rows; pushes on demand) and a game server over WebSocket (13-card or gin)
// (enter, heartbeats, picks, discards and declares answered; deals, turns and
// the rest pushed by the test). Every device-verify
// token it receives (the login's `token`, the role login's `timeKey`) must
// decrypt with the test key to decimal UTC milliseconds near its own clock;
// anything else is refused and logged. Lobby requests are answered from a
// table by message id, so later servers' messages are one more row.
class LoopbackService {
public:
    using LobbyHandler = std::function<std::vector<WsPeerReply>(const WsPeerFrame&)>;

    // Message ids on the wire.
    static constexpr uint16_t kAccountLogin = 1;
    static constexpr uint16_t kRoleLogin = 12289;
    static constexpr uint16_t kRoleLoginReply = 12290;
    static constexpr uint16_t kRoleKeepAlive = 12293;
    static constexpr uint16_t kRoleKeepAliveReply = 12294;
    static constexpr uint16_t kMatch = 12291;
    static constexpr uint16_t kMatchReply = 12292;
    static constexpr uint16_t kGinMatch = 12414;
    static constexpr uint16_t kGinMatchReply = 12415;
    static constexpr uint16_t kChipsControl = 12608;
    static constexpr uint16_t kChipsControlReply = 12607;
    static constexpr uint16_t kUpdateLanguage = 12585;
    static constexpr uint16_t kLuckySpinData = 12595;
    static constexpr uint16_t kRankQuery = 12571;
    static constexpr uint16_t kRankQueryReply = 12572;
    // The purchase road: a buy's token asked for, the platform's purchase reported, the credit.
    static constexpr uint16_t kQuestBuy = 12384;
    static constexpr uint16_t kBuyToken = 12385;
    static constexpr uint16_t kRechargeToken = 12376;
    static constexpr uint16_t kRechargeResult = 12377;
    static constexpr uint16_t kShopBuyGold = 12347;
    static constexpr uint16_t kShopBuyGem = 12349;
    // The shop's other rows: gems for gold, add cash, the KYC details, a
    // withdrawal, the history, emojis, private-room time.
    static constexpr uint16_t kGemToGold = 12447;
    static constexpr uint16_t kGemToGoldReply = 12544;
    static constexpr uint16_t kRechargeUrl = 12610;
    static constexpr uint16_t kRechargeUrlReply = 12611;
    static constexpr uint16_t kChangePhoneMail = 12614;
    static constexpr uint16_t kChangePhoneMailReply = 12615;
    static constexpr uint16_t kPayOut = 12612;
    static constexpr uint16_t kPayOutReply = 12613;
    static constexpr uint16_t kRecentReq = 12616;
    static constexpr uint16_t kRecentReply = 12617;
    static constexpr uint16_t kBuyOneEmoji = 12387;
    static constexpr uint16_t kBuyAllEmoji = 12388;
    static constexpr uint16_t kEmojiBought = 12389;
    static constexpr uint16_t kOwnedEmojis = 12391;
    static constexpr uint16_t kBuyRoomTime = 12392;
    static constexpr uint16_t kBuyRoomTimeReply = 12393;
    // The history's page size, and the frame error of a page that holds no record.
    static constexpr int kRecordsPerPage = 20;
    static constexpr uint16_t kNoRecords = 6;
    // The frame error of a shop request that does not read or names another role.
    static constexpr uint16_t kShopRefused = 1;
    // The friends, chat, mail, profile, settings, help and rating screens' requests and answers.
    static constexpr uint16_t kTopTwentyFive = 12305;
    static constexpr uint16_t kTopTwentyFiveReply = 12306;
    static constexpr uint16_t kAskFriendship = 12307;
    static constexpr uint16_t kFriendRequestPush = 12308;
    static constexpr uint16_t kFriendStatusReply = 12310;
    static constexpr uint16_t kAcceptFriend = 12311;
    static constexpr uint16_t kAcceptFriendReply = 12312;
    static constexpr uint16_t kFriendListPush = 12314;
    static constexpr uint16_t kEndFriendship = 12315;
    static constexpr uint16_t kEndFriendshipReply = 12316;
    static constexpr uint16_t kRoleInfo = 12317;
    static constexpr uint16_t kRoleInfoReply = 12318;
    static constexpr uint16_t kFriendRanking = 12322;
    static constexpr uint16_t kFriendRankingReply = 12323;
    static constexpr uint16_t kFriendGift = 12324;
    static constexpr uint16_t kFriendGiftReply = 12325;
    static constexpr uint16_t kTopToday = 12339;
    static constexpr uint16_t kTopTodayReply = 12340;
    static constexpr uint16_t kRefuseFriend = 12341;
    static constexpr uint16_t kRefuseFriendReply = 12342;
    static constexpr uint16_t kMailsPush = 12354;
    static constexpr uint16_t kCollectMail = 12355;
    static constexpr uint16_t kCollectMailReply = 12356;
    static constexpr uint16_t kCollectAll = 12363;
    static constexpr uint16_t kCollectAllReply = 12364;
    static constexpr uint16_t kGmGrant = 12394;
    static constexpr uint16_t kGmGrantReply = 12395;
    static constexpr uint16_t kPrivateInviteAsk = 12397;
    static constexpr uint16_t kInvitationCode = 12402;
    static constexpr uint16_t kInvitationCodeReply = 12403;
    static constexpr uint16_t kEnterCode = 12404;
    static constexpr uint16_t kEnterCodeReply = 12405;
    static constexpr uint16_t kPushSwitch = 12408;
    static constexpr uint16_t kPushSwitchReply = 12409;
    static constexpr uint16_t kPushFriends = 12410;
    static constexpr uint16_t kPushFriendsReply = 12411;
    static constexpr uint16_t kChat = 12422;
    static constexpr uint16_t kChatLine = 12423;
    static constexpr uint16_t kStar = 12434;
    static constexpr uint16_t kStarReply = 12435;
    static constexpr uint16_t kReportBug = 12548;
    static constexpr uint16_t kReportBugReply = 12549;
    static constexpr uint16_t kSeasonTop = 12560;
    static constexpr uint16_t kSeasonTopReply = 12561;
    static constexpr uint16_t kSeasonBox = 12564;
    static constexpr uint16_t kSeasonBoxReply = 12565;
    static constexpr uint16_t kAreaChange = 12574;
    static constexpr uint16_t kAreaChangeReply = 12575;
    static constexpr uint16_t kSeasonData = 12577;
    static constexpr uint16_t kBlockAdd = 12579;
    static constexpr uint16_t kBlockRemove = 12580;
    static constexpr uint16_t kBlockResult = 12581;
    static constexpr uint16_t kBlackListReply = 12582;
    static constexpr uint16_t kBlackList = 12583;
    static constexpr uint16_t kSetHead = 12592;
    static constexpr uint16_t kSetHeadReply = 12593;
    // The activities and rewards: the pushes after the role login, the claims and their answers.
    static constexpr uint16_t kSignIn = 12326;
    static constexpr uint16_t kLevelUp = 12359;
    static constexpr uint16_t kActiveIsOpen = 12365;
    static constexpr uint16_t kRouletteCollect = 12369;
    static constexpr uint16_t kRouletteCollectReply = 12370;
    static constexpr uint16_t kRouletteSpin = 12371;
    static constexpr uint16_t kAdsRewards = 12379;
    static constexpr uint16_t kAdsItemClaim = 12380;
    static constexpr uint16_t kWatchAdClick = 12416;
    static constexpr uint16_t kBankrupt = 12439;
    static constexpr uint16_t kBankruptReply = 12440;
    static constexpr uint16_t kGroupReward = 12442;
    static constexpr uint16_t kGroupRewardReply = 12443;
    static constexpr uint16_t kSpecialOffer = 12545;
    static constexpr uint16_t kBuySpecialOffer = 12546;
    static constexpr uint16_t kPrixState = 12553;
    static constexpr uint16_t kPrixSignUpInfo = 12556;
    static constexpr uint16_t kPrixRank = 12558;
    static constexpr uint16_t kPrixSignUp = 12566;
    static constexpr uint16_t kLuckySpinPush = 12596;
    static constexpr uint16_t kLuckySpinClaim = 12597;
    static constexpr uint16_t kLuckySpinClaimReply = 12598;
    // The game server's season report after a settlement.
    static constexpr uint16_t kGameSeasonInfo = 24608;
    // Where the content server publishes the maintenance notice (served by the login server's port).
    static constexpr const char* kMaintainPath = "/resources/cdn_publish/release/servermaintain.txt";
    // What the lobby pushes on a test's demand.
    static constexpr uint16_t kUpdateMoney = 12594;
    static constexpr uint16_t kRefreshPlayerInfo = 12345;
    static constexpr uint16_t kPrivateInvite = 12398;
    static constexpr uint16_t kBroadTop = 12444;
    static constexpr uint16_t kBroadReward = 12570;
    static constexpr uint16_t kAuditShop = 12624;
    // The game server's requests and answers.
    static constexpr uint16_t kGameEnter = 16385;
    static constexpr uint16_t kGameEnterReply = 16386;
    static constexpr uint16_t kGameKeepAlive = 16388;
    static constexpr uint16_t kGameKeepAliveReply = 16389;
    static constexpr uint16_t kGamePick = 16393;
    static constexpr uint16_t kGamePickReply = 16394;
    static constexpr uint16_t kGameDiscard = 16395;
    static constexpr uint16_t kGameDiscardReply = 16396;
    static constexpr uint16_t kGameDeclare = 16397;
    static constexpr uint16_t kGameDeclareReply = 16398;
    static constexpr uint16_t kGameUpload = 16401;
    static constexpr uint16_t kGameQuit = 16404;
    static constexpr uint16_t kGameQuitReply = 16405;
    static constexpr uint16_t kGameTrusteeship = 16468;
    static constexpr uint16_t kGameChat = 16432;
    // The hold'em table's own requests: the auto buy-in toggle (its raise,
    // fold and switch share the Teen Patti table's ids).
    static constexpr uint16_t kTexasAutoBuy = 24627;
    // The red/black table's bet, one chip.
    static constexpr uint16_t kRedBlackBet = 24615;
    // What the game server pushes (on a test's demand, or in the round).
    static constexpr uint16_t kGameRivalEnter = 16387;
    static constexpr uint16_t kGameNotifyBegin = 16390;
    static constexpr uint16_t kGameBegin = 16391;
    static constexpr uint16_t kGameTurn = 16392;
    static constexpr uint16_t kGameRivalDeclare = 16399;
    static constexpr uint16_t kGameDeclareTurn = 16400;
    static constexpr uint16_t kGameOver = 16403;
    static constexpr uint16_t kGameShowTime = 16425;
    static constexpr uint16_t kGameRivalPick = 16407;
    static constexpr uint16_t kGameRivalDiscard = 16408;
    static constexpr uint16_t kGamePlay = 16452;
    // The gin game's own messages.
    static constexpr uint16_t kGinPrepareNextRound = 16424;
    static constexpr uint16_t kGinRoundSettle = 16445;
    static constexpr uint16_t kGinGameOver = 16446;
    static constexpr uint16_t kGinRoleReady = 16447;
    // The Rummy 500 table's own messages.
    static constexpr uint16_t kR500Pick = 24576;
    static constexpr uint16_t kR500PickReply = 24577;
    static constexpr uint16_t kR500Stick = 24578;
    static constexpr uint16_t kR500StickReply = 24579;
    static constexpr uint16_t kR500End = 24580;
    static constexpr uint16_t kR500Turn = 24581;
    static constexpr uint16_t kR500Discard = 24582;
    static constexpr uint16_t kR500DiscardReply = 24583;
    static constexpr uint16_t kR500MoveCard = 24584;
    static constexpr uint16_t kR500TimeoutDiscard = 24585;
    static constexpr uint16_t kR500AiAnswer = 24592;
    static constexpr uint16_t kR500AiAsk = 24593;
    static constexpr uint16_t kR500BigSettle = 24597;
    static constexpr uint16_t kR500ScoreList = 24624;
    static constexpr uint16_t kR500ScoreListReply = 24625;
    static constexpr uint16_t kR500PrepareNextRound = 16424;
    // The Teen Patti table's requests: see, bet, pack, show or side show, the side-show answer, switch table.
    static constexpr uint16_t kTpSee = 20481;
    static constexpr uint16_t kTpRaise = 20486;
    static constexpr uint16_t kTpPack = 16416;
    static constexpr uint16_t kTpShow = 20483;
    static constexpr uint16_t kTpShowAnswer = 20494;
    static constexpr uint16_t kTpSwitchTable = 16448;
    // What the Teen Patti table's game server sends.
    static constexpr uint16_t kTpBegin = 20480;
    static constexpr uint16_t kTpWatched = 20482;
    static constexpr uint16_t kTpRatio = 20484;
    static constexpr uint16_t kTpPoker = 20485;
    static constexpr uint16_t kTpRaiseReply = 20487;
    static constexpr uint16_t kTpEnd = 20488;
    static constexpr uint16_t kTpRound = 20489;
    static constexpr uint16_t kTpGoldChange = 20490;
    static constexpr uint16_t kTpMingCard = 20491;
    static constexpr uint16_t kTpDrop = 20492;
    static constexpr uint16_t kTpAsk = 20493;
    static constexpr uint16_t kTpRatioInfo = 20496;
    static constexpr uint16_t kTpAttitude = 20497;
    static constexpr uint16_t kTpPrepareNextRound = 16424;
    static constexpr uint16_t kTpSwitchReply = 16449;
    static constexpr uint16_t kGameChatReply = 16433;
    // The Teen Patti play methods: gold and gem tables (the enter's gameId is 0x5000 plus one).
    static constexpr int32_t kTeenPattiPlayMethod = 0;
    static constexpr int32_t kTeenPattiGemPlayMethod = 13;
    // The Rummy 500 play methods (the client's PlayMethodType): the table of four
    // seats and the two-player match.
    static constexpr int32_t kRummy500PlayMethod = 4;
    static constexpr int32_t kRummy500TowPlayMethod = 6;
    // The slot a meld names to open a new one.
    static constexpr int32_t kR500NewMeld = 18;
    // The gin play method, as a match without a request names it.
    static constexpr int32_t kGinPlayMethod = 3;
    // A seat's action state once it has declared, as the settlement rows carry it.
    static constexpr int32_t kDeclaredState = 5;
    // The settlement board's countdown before the next deal.
    static constexpr int32_t kNextRoundSeconds = 10;

    LoopbackService(TestRsaKey key, LoopbackScript script, std::string loginPath = "/loginsvr");
    ~LoopbackService();
    LoopbackService(const LoopbackService&) = delete;
    LoopbackService& operator=(const LoopbackService&) = delete;

    // Adds or replaces the lobby's answer to one request id; before Start.
    void OnLobby(uint16_t requestId, LobbyHandler handler, std::chrono::milliseconds delay = {});

    // Adds or replaces the game server's answer to one request id; before Start.
    void OnGame(uint16_t requestId, LobbyHandler handler, std::chrono::milliseconds delay = {});
    // The card the next pick from either pile gives and the closed pile's count after it.
    void SetGamePick(int32_t card, int32_t pileLeft);

    // Changes every accepted role login reply before it goes (a running game,
    // the player's annex); before Start.
    void EditRoleLoginReply(std::function<void(role::LoginRsp&)> edit);

    engine::Result<void> Start();
    // Sends `body` as a frame with `id` on every open lobby connection.
    void Push(uint16_t id, const google::protobuf::MessageLite& body);
    void Push(uint16_t id);
    // The same on every open game connection.
    void PushGame(uint16_t id, const google::protobuf::MessageLite& body);
    void Stop();
    uint16_t LoginPort() const;
    uint16_t LobbyPort() const;
    uint16_t GamePort() const;
    // "login=PORT lobby=PORT game=PORT", the line the executable prints when ready.
    std::string PortsLine() const;

    // Decrypts a device-verify token and checks its time; the time on success.
    engine::Result<int64_t> CheckTimeToken(std::string_view token) const;
    // Every refusal so far, as logged ("refused role login: ...").
    std::vector<std::string> Refusals() const;
    // A received request as one line of its fields, for records a process
    // test reads: "16395 discard=KC groups=4H 5H 6H|7C 7D 7S", "12291
    // gameType=1 point2Glod=10"; ids it does not know give the id alone.
    static std::string Describe(const WsPeerFrame& frame);
    // Rounds the game server has finished with a settlement.
    int RoundsSettled() const;
    // The player's gold now: the script's, plus every settled round's winnings.
    int32_t Gold() const;
    // The money the service keeps for the player: the script's at the start,
    // changed by purchases, exchanges, deposits, withdrawals and rounds.
    struct Balances {
        int64_t gold = 0, gem = 0, extractableGem = 0, nonExtractableGem = 0;
        int64_t roomTime = 0;  // the private-room end time, seconds since the epoch
        bool operator==(const Balances&) const = default;
    };
    Balances Money() const;
    // The KYC details as stored (the script's, then every accepted change).
    LoopbackScript::Annex Annex() const;
    // Whether store mode was pushed.
    bool StoreMode() const;
    // Whether the script's gin game runs (dealt, not over, not quit): each
    // role login then carries its match, as the service re-enters a player.
    bool GinRunning() const;

    // The hold'em play method (the client's PlayMethodType): the match reply's gameId is 0x5000 plus it.
    static constexpr int32_t kTexasPlayMethod = 8;
    // Hold'em hands ended so far, and whether the player sits at the table (a deal to a quit).
    int TexasHandsEnded() const;
    bool TexasSeated() const;

    // The red/black play method (the client's PlayMethodType): the table's gameId is 0x5000 plus it.
    static constexpr int32_t kRedBlackPlayMethod = 7;
    // Red/black rounds settled so far, and whether the player sits at the table (an enter to a quit).
    int RedBlackRoundsSettled() const;
    bool RedBlackSeated() const;
    // Sends the table's next step now (a script with "paced": false waits for these); false when the
    // player sits at no red/black table.
    bool RedBlackStep();

    // The Teen Patti table's player money as the service keeps it (gold or gems by the table).
    int32_t TeenPattiMoney() const;
    // Teen Patti hands ended so far.
    int TeenPattiHandsEnded() const;

    HttpPeer& LoginServer() { return mHttp; }
    WsPeer& LobbyServer() { return mWs; }
    WsPeer& GameServer() { return mGame; }

private:
    HttpPeerReply AnswerLogin(const HttpPeerRequest& request);
    std::vector<WsPeerReply> AnswerRoleLogin(const WsPeerFrame& frame);
    std::vector<WsPeerReply> AnswerKeepAlive(const WsPeerFrame& frame);
    std::vector<WsPeerReply> AnswerChips(const WsPeerFrame& frame);
    std::vector<WsPeerReply> AnswerGameEnter(const WsPeerFrame& frame);
    std::vector<WsPeerReply> AnswerGamePick(const WsPeerFrame& frame);
    void Refuse(std::string what);
    // The stake panel's "Top players": sample ranks of the asked game (LoopbackRanks.cpp).
    void InstallRankRows();
    // Buy tokens handed out and purchases credited against them (LoopbackPurchase.cpp).
    void InstallPurchaseRows();
    // The shop's other rows and the store mode push (LoopbackShop.cpp).
    void InstallShopRows();
    // The store mode push after the scripted request; wraps that row (before Start).
    void InstallStoreMode();
    // The player's record in the role login and 12345 (under mMutex).
    void FillWallet(common::PlayerInfo& player) const;
    std::vector<uint8_t> RefreshBody() const;
    std::vector<uint8_t> MoneyBody() const;
    // Takes `cost` thousandths of gems, the deposits first; false (nothing taken) when short (under mMutex).
    bool SpendGems(int64_t cost);
    // The shop requests' fields, for Describe ("" for another id).
    static std::string DescribeShop(const WsPeerFrame& frame);
    // The friends, chat, mail, profile and settings rows and the pushes after the role login
    // (LoopbackSocial.cpp); the maintenance notice's file.
    void InstallSocial();
    void InstallMaintainNotice();
    // A social player's record as the lists, the profile and the blacklist carry it (under mMutex).
    role::FriendList SocialFriend(const LoopbackScript::SocialPlayer& p) const;
    common::ReturnBaseInfo SocialProfile(const std::string& id) const;
    std::string SocialName(const std::string& id) const;
    std::vector<uint8_t> SocialFriendsBody() const;
    // The social requests' fields, for Describe ("" for another id).
    static std::string DescribeSocial(const WsPeerFrame& frame);
    // The activities' rows, the role login's annex and pushes, the money update after a round's quit
    // and the level-up push (LoopbackActivity.cpp).
    void InstallActivity();
    // Pushes the low balance once the game connection has closed (under mMutex).
    void ActivityBrokeLater(int tries);
    // The activity requests' fields, for Describe ("" for another id).
    static std::string DescribeActivity(const WsPeerFrame& frame);
    // The round: its handlers, and what one own move sets off.
    void InstallRound();
    std::vector<WsPeerReply> RoundEnter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> RoundPick(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RoundDiscard(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RoundDeclare(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RoundQuit(const WsPeerFrame& frame);
    // The gin game (LoopbackGin.cpp): the match, its rounds, declares, the
    // next round after a pause and the game over.
    void InstallGin();
    // The gin match's reply: this server and the detail of the match asked
    // for, else of the script's table.
    role::GinMatchRsp GinMatchReply(const role::GinMatch* ask) const;
    std::vector<WsPeerReply> GinEnter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> GinDeclare(const WsPeerFrame& frame);
    std::vector<WsPeerReply> GinReady(const WsPeerFrame& frame);
    // The announcement, deal and own turn of gin round `index` (under mMutex).
    std::vector<WsPeerFrame> GinDeal(std::size_t index);
    // The scripted Rummy 500 table (LoopbackRummy500.cpp): the match reply,
    // the rounds, each own move's answer and the rivals' moves, the round
    // end, the next round after a pause, the match result.
    void InstallRummy500();
    bool Rummy500Running() const;
    role::MatchRsp Rummy500MatchReply() const;
    std::vector<WsPeerReply> R500Enter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> R500Pick(const WsPeerFrame& frame);
    std::vector<WsPeerReply> R500Stick(const WsPeerFrame& frame);
    std::vector<WsPeerReply> R500Discard(const WsPeerFrame& frame);
    // The seats, deal and own turn of Rummy 500 round `index` (under mMutex).
    std::vector<WsPeerFrame> R500Deal(std::size_t index, bool announce);
    // Every rival's move after an own discard, then the own turn (under mMutex).
    void R500RivalTurns(std::vector<WsPeerFrame>& out);
    // The round's end, then the next round or the match result later (under mMutex).
    void R500End(std::vector<WsPeerFrame>& out);
    std::vector<game::GamePlayer> R500Seats() const;
    // The scripted Malay table (LoopbackMalay.cpp): the enter, the answers to
    // the own sticks and folds, the rivals' moves, the settlement and the next
    // round, trusteeship, chat and emoji, the quit.
    void InstallMalay();
    static bool IsMalayGame(int64_t gameId);
    bool MalayRunning() const;
    role::MatchRsp MalayMatchReply() const;
    std::vector<WsPeerReply> MalayEnter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> MalayStick(const WsPeerFrame& frame);
    std::vector<WsPeerReply> MalayFold(const WsPeerFrame& frame);
    // The seats, the announcement when `announce`, the deal and the own turn of round `index` (under mMutex).
    std::vector<WsPeerFrame> MalayDeal(std::size_t index, bool announce);
    // One turn of every rival still in the round (under mMutex); false when no scripted move was left.
    bool MalayRivalLap(std::vector<WsPeerFrame>& out);
    // The settlement, then the next round later (under mMutex).
    void MalayEnd(std::vector<WsPeerFrame>& out);
    // The next round `next` after the board's pause, unless the table was left (not under mMutex).
    void MalayNextLater(std::size_t next, int generation);
    std::vector<game::GamePlayer> MalaySeats() const;
    // The Malay requests in card notation, for Describe ("" for another id).
    static std::string DescribeMalay(const WsPeerFrame& frame);
    // Runs `send` after `ms` of real time unless the service stops first.
    void After(int ms, std::function<void()> send);
    // The enter reply that seats the players of the running game; with the
    // replay of the round so far when one runs.
    std::vector<WsPeerReply> SeatOrReplay(const WsPeerFrame& frame, game::EnterGameRsp& rsp, int64_t gameId);
    // The rivals' turns after an own discard, then the own turn (under mMutex).
    void RivalTurns(const std::vector<LoopbackScript::Rival>& rivals, const std::vector<LoopbackScript::Move>& moves,
                    std::vector<WsPeerFrame>& out);
    // Sends the round's frames, keeping them for a reconnect's replay.
    void SendRound(std::vector<WsPeerFrame> frames, bool cutMidFrame = false);
    int32_t NextClosedCard();

    // The scripted Teen Patti table (LoopbackTeenPatti.cpp): the enter, the
    // hand's begin and turns, the own requests' answers, the rivals' acts and
    // side shows, the end, the next hand, the switch, chat and quit.
    struct TpPlayer {
        std::string id, name;
        int32_t money = 0;
        int gender = 0;
        int icon = 0;
        std::string avator;
        bool dealt = false, packed = false, seen = false;
    };
    struct TpState {
        bool running = false;             // a hand runs
        std::size_t hand = 0;             // the script's hand being played (or next)
        std::vector<std::optional<TpPlayer>> seats = std::vector<std::optional<TpPlayer>>(5);
        int32_t stake = 0, pot = 0;
        int turnSeat = -1, turns = 0, bets = 0, ownBets = 0, lap = 1;
        std::size_t nextAct = 0, nextOwnSideShow = 0;
        int askedBy = -1;                 // a rival's side show waiting for the own answer
        bool askerWins = true;
        int multiple = 1;
        bool watching = false;            // the own player watches this hand
        int switches = 0;
        int handsEnded = 0;
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent;  // this hand's frames, for the replay
    } mTp;
    int mTpGeneration = 0;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> mTpDue;
    std::thread mTpTimer;
    void InstallTeenPatti();
    bool TpTable(int64_t gameId) const;
    int64_t TpGameId() const;  // under mMutex
    std::vector<WsPeerReply> TpEnter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> TpSee(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TpRaise(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TpPack(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TpShow(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TpAnswer(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TpSwitch(const WsPeerFrame& frame);
    // Under mMutex: the seats as the table sends them, the hand's deal, the
    // turns up to the own one or the end, one rival's act, a side show's end,
    // a bet, a see, the hand's end.
    std::vector<game::GamePlayer> TpSeats() const;
    void TpSeatRivals(const std::vector<LoopbackScript::TpSeat>& rivals);
    void TpDeal(bool prepare, std::vector<WsPeerFrame>& out);
    void TpAdvance(std::vector<WsPeerFrame>& out);
    bool TpRivalAct(int seat, std::vector<WsPeerFrame>& out);
    void TpFinishSideShow(int asker, int asked, bool accept, bool askerWins, int multiple, std::vector<WsPeerFrame>& out);
    void TpBet(int seat, int multiple, std::vector<WsPeerFrame>& out);
    void TpSeeCards(int seat, std::vector<WsPeerFrame>& out);
    void TpEnd(int winner, bool force, std::vector<WsPeerFrame>& out);
    bool TpForced(std::vector<WsPeerFrame>& out);
    int TpNextIn(int seat) const;
    int TpPreviousIn(int seat) const;
    int TpInCount() const;
    // Sends and keeps a hand's frames (the first cut mid-frame when asked); the lobby hears the balance after an end.
    void TpSend(std::vector<WsPeerFrame> frames, bool cut = false);
    // Runs `send` on the timer thread of the Teen Patti and hold'em tables after `ms` unless the service
    // stops first (under mMutex).
    void TpAfter(int ms, std::function<void()> send);
    void TpTimerLoop();

    // The scripted hold'em table (LoopbackTexas.cpp): the enter, the hand's
    // deal and streets, the own raise and fold, trusteeship and the auto
    // buy-in, the pots, the next hand, the switch, chat, emoji and quit.
    struct TxPlayer {
        std::string id, name;
        int32_t chips = 0;
        int icon = 0;
        std::string avator;
        bool dealt = false, folded = false;
        int32_t streetBet = 0, handBet = 0;
    };
    struct TxState {
        bool here = false;     // the game connection's last enter was for the hold'em table
        bool seated = false;   // from the first deal to a quit
        bool running = false;  // a hand runs
        bool waiting = false;  // for the own move
        bool ownTrustee = false;
        bool autoBuy = false;
        std::size_t hand = 0;  // the script's hand being played (or next)
        std::vector<std::optional<TxPlayer>> seats = std::vector<std::optional<TxPlayer>>(5);
        std::size_t street = 0, step = 0;
        int32_t pot = 0, maxBet = 0;
        int ownMoves = 0, switches = 0, handsEnded = 0, ownTurns = 0;
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent;  // this hand's frames, for the replay
        std::vector<bool> ownOnly;                                     // which of them only the own player heard
    } mTx;
    int mTxGeneration = 0;
    void InstallTexas();
    bool TxTable(int64_t gameId) const;
    int64_t TxGameId() const;  // under mMutex
    role::MatchRsp TexasMatchReply() const;
    std::vector<WsPeerReply> TxEnter(const WsPeerFrame& frame, const game::EnterGame& enter);
    std::vector<WsPeerReply> TxRaise(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TxFold(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TxTrustee(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TxAutoBuy(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TxSwitch(const WsPeerFrame& frame);
    std::vector<WsPeerReply> TxQuit(const WsPeerFrame& frame);
    // Under mMutex: the seats as the table sends them, the deal, the steps up
    // to the own turn or the end, one bet, the pots, the own turn played by
    // trusteeship later.
    std::vector<game::GamePlayer> TxSeats() const;
    void TxSeatRivals(const std::vector<LoopbackScript::TxSeat>& rivals);
    void TxDeal(bool prepare, std::vector<WsPeerFrame>& out);
    void TxAdvance(std::vector<WsPeerFrame>& out);
    void TxBet(int seat, int32_t amount, std::vector<WsPeerFrame>& out);
    void TxEnd(std::vector<WsPeerFrame>& out);
    void TxTrusteeLater();
    int TxNextDealt(int seat) const;
    int TxInCount() const;
    // Sends and keeps a hand's frames (the first cut mid-frame when asked); the lobby hears the balance after an end.
    void TxSend(std::vector<WsPeerFrame> frames, bool cut = false);

    // The scripted red/black table (LoopbackRedBlack.cpp): the enter and the show, the betting status, the
    // totals each second, the settle and the next round, the own bets, the players list, chat, emoji, quit.
    struct RbState {
        bool here = false;     // the game connection's last enter was for the red/black table
        bool seated = false;   // from an accepted enter (or "resume") to a quit
        bool betting = false;  // from status 9 to the settle
        std::size_t round = 0;
        int step = 0;          // the next step of the round: 0 the show, 1 status 9, 2.. the seconds, then the settle
        std::vector<int32_t> own = std::vector<int32_t>(15, 0);  // the own chips this round, area x 5 + chip
        int ownFlag = 2;       // the side of the first own blue or red chip, 2 before one
        int nextMs = 0;        // the pause before the next step, paced
        int settled = 0;
    } mRb;
    int mRbGeneration = 0;
    void InstallRedBlack();
    role::MatchRsp RedBlackMatchReply() const;
    std::vector<WsPeerReply> RbEnter(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RbBet(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RbPlayerList(const WsPeerFrame& frame);
    std::vector<WsPeerReply> RbQuit(const WsPeerFrame& frame);
    // Under mMutex: the frames of the round's next step (moving it on); the totals after `seconds` seconds.
    std::vector<WsPeerFrame> RbNextStep();
    game::TotalInfoPerSecond RbTotals(int seconds) const;
    // Sends a step's frames (the lobby hears the balance after a settle), then, paced, the next one later.
    void RbSend(std::vector<WsPeerFrame> frames, int generation);
    void RbLater(int ms, int generation);

    struct Row {
        LobbyHandler handler;
        std::chrono::milliseconds delay{0};
    };

    TestRsaKey mKey;
    LoopbackScript mScript;
    std::string mLoginPath;
    std::map<uint16_t, Row> mLobbyTable;
    std::map<uint16_t, Row> mGameTable;
    HttpPeer mHttp;
    WsPeer mWs;
    WsPeer mGame;
    int32_t mPickCard = 1;
    int32_t mPileLeft = 0;
    int mBeatsAnswered = 0;
    struct RoundState {
        bool running = false;
        int turn = 0;
        int discards = 0;
        std::size_t nextPick = 0;
        std::size_t nextMove = 0;
        int32_t top = 0;
        int pileNum = 0;
        std::vector<int32_t> closed;             // the own picks still to come
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> sent;  // for the replay
    } mRound;
    int mRoundsSettled = 0;
    // The gin game: the round being played, and whether the game is over.
    std::size_t mGinRound = 0;
    bool mGinOver = false;
    bool mGinRunning = false;      // from a deal to the game over or a quit
    int mGinGeneration = 0;        // a new game or a quit drops a pending next round
    game::GamePlayer mGinSelf;     // the own seat as the enter reply gave it
    // The Rummy 500 table as the server keeps it.
    struct R500State {
        bool running = false;
        std::size_t round = 0;
        std::vector<int32_t> hand, pile;
        std::vector<std::vector<int32_t>> melds;
        std::vector<int> rivalCards;
        std::size_t nextStock = 0, nextMove = 0;
        int pileNum = 0, discards = 0, turn = 0, score = 0;
        bool nextPending = false;  // between a round end and the next round or the match result
        game::GamePlayer self;
    } mR500;
    int mR500Generation = 0;
    // The Malay table as the server keeps it.
    struct MalayState {
        bool running = false;   // from the first deal to the quit
        bool playing = false;   // a round is dealt and not settled
        bool four = true;
        std::size_t round = 0;
        std::vector<int32_t> hand;
        std::map<int, std::vector<int32_t>> groups;
        std::vector<int> rivalCards;
        std::vector<bool> rivalDone;  // folded or out this round
        std::size_t nextMove = 0, nextAnswer = 0;
        int sticks = 0, accepted = 0;
        bool ownFolded = false;
        game::GamePlayer self;
    } mMalay;
    int mMalayGeneration = 0;
    // The one pending timed send (the next gin round), stopped with the service.
    std::thread mTimer;
    std::condition_variable mTimerWake;
    bool mStopping = false;
    // The player's gold as the service keeps it: the script's at the start,
    // each settled round's winnings added.
    int32_t mGold = 0;
    // The rest of the player's money and details (under mMutex).
    int64_t mGem = 0, mExtractableGem = 0, mNonExtractableGem = 0, mRoomTime = 0;
    LoopbackScript::Annex mAnnex;
    std::vector<int> mOwnedEmojis;
    bool mStoreMode = false;
    int mStoreModeSeen = 0;
    int mOrders = 0;        // deposits and withdrawals numbered
    int mRecordAsks = 0;    // history requests so far
    // The social state as the service keeps it (under mMutex): the friends, the blocked ids, the mails
    // left, the season boxes, and the player's name, area and head as the role login and the editors left them.
    std::vector<LoopbackScript::SocialPlayer> mFriends;
    std::vector<std::string> mBlocked;
    std::vector<LoopbackScript::SocialMail> mMails;
    int mBoxes = 0;
    std::string mOwnName;
    int mOwnArea = 0;
    std::string mOwnHead;
    mutable std::mutex mMutex;
    std::vector<std::string> mRefusals;
    std::function<void(role::LoginRsp&)> mEditRoleLogin;
};

}  // namespace poke::test
