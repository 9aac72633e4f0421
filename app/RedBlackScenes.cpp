/*
 * Enters a red/black table as a made-up player and plays one scripted round on it, or runs the
 * same entry against the in-process demo server. Both public entries go through Enter, which sets
 * up the login, the match reply and the connection maker before the table is entered. For a
 * sample, Play then starts 0.1 s later, feeds the opening frames and schedules the remaining ones
 * by delays counted from its own start. The chosen kind and the busy flag are function-local
 * statics, because the delayed calls outlive the functions that schedule them.
 */
#include "app/RedBlackScenes.h"
#include "app/SampleLinks.h"

#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/redblack/RedBlackBetRules.h"
#include "client/redblack/RedBlackFightBtnListenerSystem.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/localserver/RedBlackServerWeb.h"
#include "client/redblack/rbWeb.h"
#include "client/table/PoolInit.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr int32_t kRedBlackType = 7;
constexpr const char* kOwnId = "sample-me";
constexpr int32_t kOwnGold = 12500;
// The fifth chip is worth more than the own gold: its label reads red.
const std::vector<int32_t> kChips = {100, 500, 1000, 5000, 20000};

// The id ties a head together across frames: SampleShow lists it, Second bets for it, and the chat
// and emoji frames name it as sender.
struct SampleHead {
    const char* id;
    const char* name;
    int32_t icon;
    int32_t gold;
};
// Slots 0-2 the richest, 3-5 the top winners.
const SampleHead kRich[3] = {{"sample-r0", "Vikram", 2, 2450000}, {"sample-r1", "Meera", 3, 1180000},
                             {"sample-r2", "Arjun", 0, 865000}};
const SampleHead kWinners[3] = {{"sample-w0", "Priya", 0, 431000}, {"sample-w1", "Rahul", 1, 298500},
                                {"sample-w2", "Kavya", 3, 152300}};

// True from the entry of a sample until its Stop call fires or an entry step fails. The demo
// leaves it false.
bool& Pending() {
    static bool pending = false;
    return pending;
}

// Show stores the kind before Enter, since Play runs from a delayed call without arguments and
// reads it here.
RedBlackSample& Kind() {
    static RedBlackSample kind = RedBlackSample::Betting;
    return kind;
}

game::playerInfo Listed(const SampleHead& head) {
    game::playerInfo p;
    p.set_roleid(head.id);
    p.set_gem(12);
    p.mutable_headinfo()->set_name(head.name);
    p.mutable_headinfo()->set_icon(head.icon);
    p.mutable_headinfo()->set_avator("");
    p.mutable_headinfo()->set_gold(head.gold);
    return p;
}

game::BeginGameShow SampleShow() {
    game::BeginGameShow show;
    for (const SampleHead& h : kRich) *show.add_richmanlist() = Listed(h);
    for (const SampleHead& h : kWinners) *show.add_winmanlist() = Listed(h);
    for (int32_t c : kChips) show.add_jettonpos(c);
    show.set_bluewinrate(45);
    show.set_waitbettime(20);
    return show;
}

// A betEnd of 0 leaves the end time unset. Play passes an absolute UTC time in milliseconds, not a
// duration.
void Status(game::Statenotify::GameStatus status, int64_t betEnd = 0) {
    game::Statenotify s;
    s.set_status(status);
    if (betEnd) s.set_betendtime(betEnd);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, s);
}

// One head's counts: five on its side (0 blue, 1 red) and five on luck.
game::PerPlayerRaiseInfo Counts(const std::string& id, int32_t side, std::vector<int32_t> onSide,
                                std::vector<int32_t> onLuck) {
    game::PerPlayerRaiseInfo e;
    e.set_roleid(id);
    e.set_betflag(side);
    // Both lists are brought to exactly five, so goldlist has ten entries: side counts at 0-4,
    // luck counts at 5-9. Second reads them by these positions, and an unpadded side list would
    // shift the luck counts down.
    onSide.resize(5);
    onLuck.resize(5);
    for (int32_t c : onSide) e.add_goldlist(c);
    for (int32_t c : onLuck) e.add_goldlist(c);
    return e;
}

// The n-th second of betting: every head adds chips, the others more on top.
void Second(int n) {
    game::TotalInfoPerSecond s;
    std::vector<int32_t> blue(5), red(5), luck(5);
    // Appends a head's entry to the frame and adds its counts to the area totals, so the totals
    // cover the listed heads.
    auto add = [&](const game::PerPlayerRaiseInfo& e) {
        *s.add_richmanlist() = e;
        std::vector<int32_t>& side = e.betflag() == 0 ? blue : red;
        for (int i = 0; i < 5; ++i) {
            side[i] += e.goldlist(i);
            luck[i] += e.goldlist(5 + i);
        }
    };
    // Counts grow with k, which runs from 1 to 8 as n runs from 0 to 7: the first head's second
    // chip goes 2, 4, up to 16.
    const int k = n + 1;
    add(Counts(kRich[0].id, 0, {0, 2 * k, k, k, 0}, {0, k, 0, 0, 0}));
    add(Counts(kRich[1].id, 1, {k, 2 * k, k, 0, 0}, {0, 0, 0, 0, 0}));
    add(Counts(kRich[2].id, 0, {2 * k, k, 0, 0, 0}, {k, 0, 0, 0, 0}));
    add(Counts(kWinners[0].id, 1, {k, k, k, 0, 0}, {0, k, 0, 0, 0}));
    add(Counts(kWinners[1].id, 0, {3 * k, 0, 0, 0, 0}, {0, 0, 0, 0, 0}));
    add(Counts(kWinners[2].id, 1, {2 * k, k, 0, 0, 0}, {k, 0, 0, 0, 0}));
    // The own bets: two small chips on blue and one on luck a second.
    add(Counts(kOwnId, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}));
    // Index 6 is the own entry, added after the three rich heads and three winners, so the order
    // of the add calls matters. It went in with zeros, hence the totals are raised by hand below.
    // With n = 0 the own bets are still zero; n = 3 gives 6 on blue and 3 on luck.
    s.mutable_richmanlist(6)->set_goldlist(0, 2 * n);
    s.mutable_richmanlist(6)->set_goldlist(5, n);
    blue[0] += 2 * n;
    luck[0] += n;
    // Everyone else, under "other".
    for (int i = 0; i < 5; ++i) {
        // Small chips get the larger share. For n = 0 the lowest blue chip totals 20: 2 and 3 from
        // two listed heads, none from the own player and 15 from here.
        blue[i] += (5 - i) * 3 * k;
        red[i] += (5 - i) * 2 * k;
        luck[i] += (4 - i) * k;
    }
    for (int i = 0; i < 5; ++i) {
        s.add_blackareadgoldlist(blue[i]);
        s.add_redareadgoldlist(red[i]);
        s.add_luckyareadgoldlist(luck[i]);
    }
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, s);
}

common::PlayerHeadInfo ListHead(int32_t icon) {
    common::PlayerHeadInfo head;
    head.set_icon(icon);
    head.set_avator("");
    return head;
}

game::PerPlayerInfo ListEntry(const char* name, int32_t icon, int32_t gold, int32_t bet, int32_t wins) {
    game::PerPlayerInfo p;
    *p.mutable_headinfo() = ListHead(icon);
    p.set_playername(name);
    p.set_goldnum(gold);
    p.set_recentbetgoldnum(bet);
    p.set_recentwinroundnum(wins);
    return p;
}

game::BlackRedOtherPlayerList SampleList() {
    game::BlackRedOtherPlayerList list;
    *list.mutable_topwinplayer() = ListEntry("Priya", 0, 431000, 96000, 14);
    *list.mutable_toprichplayer() = ListEntry("Vikram", 2, 2450000, 58000, 9);
    // The rows run by falling recent bet, 41500 down to 9000, not by gold or wins.
    const struct {
        const char* name;
        int32_t icon, gold, bet, wins;
    } rows[] = {{"Rohan", 1, 182400, 41500, 8}, {"Sneha", 3, 96300, 32000, 11}, {"Imran", 0, 1250000, 28800, 6},
                {"Divya", 2, 64100, 21000, 7}, {"Karthik", 1, 39800, 15500, 5}, {"Ananya", 3, 22750, 9000, 4}};
    for (const auto& r : rows) *list.add_playerbetlist() = ListEntry(r.name, r.icon, r.gold, r.bet, r.wins);
    return list;
}

int32_t Card(int suit, int rank) { return GinPokeUtil::SuitRank2Value(suit, rank); }

void Settle() {
    game::BlackRedSettle settle;
    // Blue a pair of nines, red a sequence: red wins and the luck frame lights.
    settle.mutable_bluecard()->add_cards(Card(1, 9));
    settle.mutable_bluecard()->add_cards(Card(3, 9));
    settle.mutable_bluecard()->add_cards(Card(4, 2));
    // The type is set by hand, not worked out from the cards, so a changed hand needs its type
    // changed too.
    settle.mutable_bluecard()->set_cardtype(1);
    settle.mutable_redcard()->add_cards(Card(2, 5));
    settle.mutable_redcard()->add_cards(Card(1, 6));
    settle.mutable_redcard()->add_cards(Card(4, 7));
    settle.mutable_redcard()->set_cardtype(3);
    settle.set_winstate(true);
    // The first seven follow the order of heads in Second. Red wins, so the heads on red gain
    // 18500, 22400 and 7300, while those on blue lose, the own player 1200.
    for (int32_t change : {-12000, 18500, -6000, 22400, -9000, 7300, -1200, 0}) settle.add_goldchange(change);
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle);
}

// Betting opens at about 3.1 s after status 9: the vs opening and the deal first.
constexpr float kBettingOpens = 3.2f;

void Stop(float at) {
    engine::Tweens::DelayedCall(at, [] { Pending() = false; });
}

void Play() {
    // Without a connection no frame is fed and no Stop is scheduled, so the flag must be cleared
    // here or Busy would stay true.
    std::shared_ptr<rbWeb> link = rbWeb::Current();
    if (!link) {
        CustomDebug::LogError("failed to enter the sample red/black table: no connection was made");
        Pending() = false;
        return;
    }
    // The silent link's Connect does nothing, so the success call is made by hand before the first
    // frame.
    link->OnConnectSuc();
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_ENTER, game::EnterGameRsp());
    FeedSampleFrame(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, SampleShow());
    // About 23200 ms ahead: the 3.2 s opening plus the 20 s of betting that SampleShow announces.
    const int64_t betEnd = engine::Time::UtcNowMs() + static_cast<int64_t>((kBettingOpens + 20.f) * 1000);
    Status(game::Statenotify::GamePlayerBet, betEnd);
    // The screenshot is taken a second after the scene stops being busy.
    switch (Kind()) {
        // Nothing more is scheduled, and a picture a second later still falls before betting opens
        // at 3.2 s.
        case RedBlackSample::Begin:
            Stop(0.f);
            return;
        case RedBlackSample::Betting:
        case RedBlackSample::List:
        case RedBlackSample::Settle:
        case RedBlackSample::Payout: break;
    }
    // Eight frames, from 3.2 s to 10.2 s after Play starts.
    for (int n = 0; n < 8; ++n) engine::Tweens::DelayedCall(kBettingOpens + n, [n] { Second(n); });
    // The own chip picked and two bets placed, as the player's touches place them.
    engine::Tweens::DelayedCall(kBettingOpens + 0.5f, [] {
        RedBlackBetRules::ChipNumberOnClick(1);
        RedBlackBetRules::AreaOnClick(RedBlackFightData::blueArea);
        RedBlackBetRules::AreaOnClick(RedBlackFightData::specalArea);
    });
    // This is 11.2 s, one second after the last betting frame.
    const float betting = kBettingOpens + 8.f;
    if (Kind() == RedBlackSample::Betting) {
        // Sent at 9.2 s, so the bubble and the emoji have 1.4 s before the flag clears at 10.6 s.
        engine::Tweens::DelayedCall(betting - 2.f, [] {
            game::RoomChat chat;
            chat.set_id(kWinners[0].id);
            chat.set_messagecontext("Red all the way!");
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_CHAT, chat);
            game::DynamicChat emoji;
            emoji.set_id(kRich[1].id);
            emoji.set_item(3);
            emoji.set_isanimation(false);
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, emoji);
        });
        // Mid-way: the last second's chips still in flight.
        Stop(betting - 1.f + 0.4f);
        return;
    }
    if (Kind() == RedBlackSample::List) {
        // No server answers here, so the list frame is fed by hand right after the click.
        engine::Tweens::DelayedCall(betting - 1.f, [] {
            RedBlackFightBtnListenerSystem::OtherPlayerOnClick();
            FeedSampleFrame(eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, SampleList());
        });
        // The panel grows in and the rows come one every 0.03 s.
        Stop(betting);
        return;
    }
    // Settling comes at 11.2 s. The 1 taken off below makes up for the second before the
    // screenshot: Settle stops at 11.2 + 7.5 - 1 = 17.7 s, Payout at 21.4 s.
    engine::Tweens::DelayedCall(betting, [] { Settle(); });
    // Both hands open and the frames lit by 7.5 s; the payout at 11.2 s.
    Stop(betting + (Kind() == RedBlackSample::Settle ? 7.5f : 11.2f) - 1.f);
}

void Enter(bool demo) {
    Pending() = !demo;
    PoolInit::Instance();
    role::LoginRsp me;
    common::PlayerInfo* own = me.mutable_playeinfo();
    own->set_roleid(kOwnId);
    own->set_gold(kOwnGold);
    own->set_gem(40);
    own->mutable_headinfo()->set_name("Aanya");
    own->mutable_headinfo()->set_icon(1);
    own->mutable_headinfo()->set_avator("");
    own->set_lastlogintime(1798000000);
    // The role login as the lobby session takes it: the table's own head reads it there.
    GameLobby::Instance().LobbyConnectServerCallBack(SampleFrame(eMsgId::CMD_S2C_ROLE_LOGIN, me));
    role::MatchRsp match;
    // A sample never dials this address, as the silent link's Connect is empty.
    match.set_ip("127.0.0.1");
    match.set_port(1);
    match.set_gameid(0x7000 + kRedBlackType);
    match.set_gameinfo("");
    match.mutable_game_detail()->set_game_type(kRedBlackType);
    GinEntryUtil::mMatchInfo() = match;
    // The maker is set on each entry, so a demo shown after a sample does not keep the silent
    // link, nor the reverse.
    if (demo)
        rbWeb::SetConnectionMaker(&RedBlackServerWeb::Make);
    else
        rbWeb::SetConnectionMaker(&MakeSilentSampleLink);
    UIManager::Instance().CloseAll();
    std::unique_ptr<enter::GameEntryBase> entry = enter::GameEntries::MakeEntry(enter::eGameEntry::RedBlack);
    std::unique_ptr<enter::IWebEntryConnect> web = enter::GameEntries::MakeWeb(enter::eGameEntry::RedBlack);
    // Both parts are needed to enter. On failure the flag is cleared, as Play, which leads to the
    // other places that clear it, is never scheduled.
    if (!entry || !web) {
        CustomDebug::LogError("failed to enter the sample red/black table: red/black is not installed");
        Pending() = false;
        return;
    }
    enter::WarpEntry::EnterGame(*entry, *web);
    // The demo gets its frames from its own server, so the script must not run there.
    if (!demo) engine::Tweens::DelayedCall(0.1f, [] { Play(); });
}

}  // namespace

// Returns before the round is played; the caller polls Busy to learn when the picture is due.
void RedBlackScenes::Show(RedBlackSample kind) {
    Kind() = kind;
    Enter(false);
}

void RedBlackScenes::ShowDemo() { Enter(true); }

bool RedBlackScenes::Busy() { return Pending(); }

}  // namespace poke
