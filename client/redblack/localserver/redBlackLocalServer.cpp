/*
 * Plays a whole table from inside the client: an enter request builds the round's records and
 * starts a chain of delayed steps, and the steps hand frames to the client as if a server had sent
 * them. players and mSides_ are parallel lists that AddRecord fills together, so a position means
 * the same record in both. Own and simulated bets both go through Count; a tick then simulates,
 * sums into total and reports, in that order. Every delayed step carries the round's connection
 * and ends there when StillInstalled refuses it.
 */
#include "client/redblack/localserver/redBlackLocalServer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgIdTable.h"
#include "common.pb.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

using Message = google::protobuf::Message;

// Falls back to the number for an id without a name, so the log line still tells which message
// came.
std::string NameOf(eMsgId id) {
    const std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// A♣, 2♣, 3♣ (suit × 16 + rank).
constexpr int32_t kShownCards[] = {17, 18, 19};
// One change per head slot, sent by Settlement in this order.
constexpr int32_t kGoldChange[kRBHeadCount] = {0, 0, 500, 1000, 50, 10, 20, 500};
// Indexed by chip, which is counter % 5: counter 7 is chip 2 on red, worth 3000 each.
constexpr int32_t kChipValues[kRBChipCount] = {500, 1000, 3000, 5000, 10000};

void Send(const Message& body, eMsgId ms) { FakeServerUtil::BuildAndSendServerData(&body, ms); }

game::Statenotify State(game::Statenotify::GameStatus status) {
    game::Statenotify s;
    s.set_status(status);
    return s;
}

// Luck (2) is not a side, so a luck bet leaves a record's side open.
bool IsSide(int32_t area) { return area == 0 || area == 1; }

}  // namespace

redBlackLocalServer::redBlackLocalServer() {
    ENGINE_SLOT_CTOR(redBlackLocalServer);
    total.roleId = kTotalId;
}

// The id does not pick a record: a bet counts at kSelfPos whoever is named. The body is read for
// bets only, which lets NextRound enter with a null one.
void redBlackLocalServer::Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(redBlackLocalServer, Client2Server, id, ms, ob);
    (void)id;
    CustomDebug::Log("local server receive:" + NameOf(ms) + "............................");
    switch (ms) {
        case eMsgId::CMD_C2S_GAME_ENTER:
            // Held weakly: a connection freed and another made at its address
            // is not the one the round came on.
            StartRound(NetMgr::Instance().GetGameWeb());
            break;
        case eMsgId::CMD_C2S_GAME_BLACKRED_BET: AddOwnBet(ob); break;
        default: break;
    }
}

std::vector<int32_t> redBlackLocalServer::ChipValues() {
    ENGINE_SLOT_STATIC(redBlackLocalServer, ChipValues);
    return {std::begin(kChipValues), std::end(kChipValues)};
}

// Built from the constants above alone, so the result does not depend on what was bet.
game::BlackRedSettle redBlackLocalServer::Settlement() {
    ENGINE_SLOT_STATIC(redBlackLocalServer, Settlement);
    game::BlackRedSettle settle;
    for (int32_t c : kShownCards) {
        settle.mutable_bluecard()->add_cards(c);
        settle.mutable_redcard()->add_cards(c);
    }
    settle.mutable_bluecard()->set_cardtype(1);
    settle.mutable_redcard()->set_cardtype(2);
    settle.set_winstate(true);
    for (int32_t change : kGoldChange) settle.add_goldchange(change);
    return settle;
}

bool redBlackLocalServer::BetSimulationRunning() const {
    ENGINE_SLOT(redBlackLocalServer, BetSimulationRunning);
    return mGoldDownTween.IsActive();
}

// Both lists must be empty before BuildShow, which appends to them; otherwise the own record would
// not land at kSelfPos. total is left alone, as SumTotal overwrites it before a tick sends it.
// With no game connection installed askedOn is empty: the enter and show frames still go out, and
// the cycle ends at BeginBetting.
void redBlackLocalServer::StartRound(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, StartRound, askedOn);
    game::EnterGame enter;
    Send(enter, eMsgId::CMD_S2C_GAME_ENTER);
    players.clear();
    mSides_.clear();
    const game::BeginGameShow show = BuildShow();
    Send(show, eMsgId::CMD_S2C_GAME_BLACKRED_SHOW);
    At(kStateDelay, [this, askedOn] { BeginBetting(askedOn); });
}

void redBlackLocalServer::BeginBetting(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, BeginBetting, askedOn);
    if (!StillInstalled(askedOn, "betting state")) return;
    Send(State(game::Statenotify::GameWaitBegin), eMsgId::CMD_S2C_GAME_BLACKRED_TURN);
    // The table opens betting on status 9 only; it ends with the settlement.
    game::Statenotify bet = State(game::Statenotify::GamePlayerBet);
    // An absolute UTC time in milliseconds: 20 s becomes 20000 added to now, matching the delay
    // after which Settle is scheduled below.
    bet.set_betendtime(engine::Time::UtcNowMs() + static_cast<int64_t>(kSettleDelay * 1000));
    Send(bet, eMsgId::CMD_S2C_GAME_BLACKRED_TURN);
    StartBetSimulation(askedOn);
    // Both delays count from here, not from each other: settlement at 20 s and next round at 35 s
    // leave 15 s between them. With the 2 s before betting, one cycle lasts 37 s.
    At(kSettleDelay, [this, askedOn] { Settle(askedOn); });
    At(kNextRoundDelay, [this, askedOn] { NextRound(askedOn); });
}

void redBlackLocalServer::Settle(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, Settle, askedOn);
    if (!StillInstalled(askedOn, "settlement")) return;
    // Stopped before the settlement goes out, so that no per-second totals follow it until the
    // next betting state.
    StopBetSimulation();
    Send(Settlement(), eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE);
}

void redBlackLocalServer::NextRound(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, NextRound, askedOn);
    if (!StillInstalled(askedOn, "next round")) return;
    common::EmptyMessage next;
    Send(next, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND);
    // The table builds its next round on status 5 only.
    Send(State(game::Statenotify::GameNextRound), eMsgId::CMD_S2C_GAME_BLACKRED_TURN);
    // Checked again because the connection may have changed since the frames above were sent; the
    // enter would then start a round on whichever connection is installed now.
    if (!StillInstalled(askedOn, "next round's enter")) return;
    Client2Server("", eMsgId::CMD_C2S_GAME_ENTER, nullptr);
}

void redBlackLocalServer::At(double seconds, std::function<void()> step) {
    ENGINE_SLOT(redBlackLocalServer, At, seconds, step);
    // Owned by the server's object: a step of a released server never runs.
    engine::Tweens::DelayedCall(seconds, std::move(step), false, engine::Handle<engine::GameObject>(gameObject()));
}

bool redBlackLocalServer::StillInstalled(const Web& askedOn, const char* what) {
    ENGINE_SLOT_STATIC(redBlackLocalServer, StillInstalled, askedOn, what);
    const std::shared_ptr<IWebFuction> asked = askedOn.lock();
    // The very same connection object is needed: a freed one fails lock(), a replaced one fails
    // the comparison. isRelaseIns is tested before Instance() so that a released NetMgr is not
    // asked for.
    if (asked && !NetMgr::isRelaseIns() && asked == NetMgr::Instance().GetGameWeb()) return true;
    CustomDebug::LogWarning(std::string("failed to deliver the red/black demo server's ") + what +
                            ": the game connection its round came on is no longer installed; the round ends");
    return false;
}

// The order of calls is the table layout, since Listed and AddRecord both append: rick0 to rick2
// at 0 to 2, winman0 to winman2 at 3 to 5, the own record at 6, other0 to other9 at 7 to 16.
// Moving a loop would make own bets count on another record.
game::BeginGameShow redBlackLocalServer::BuildShow() {
    ENGINE_SLOT(redBlackLocalServer, BuildShow);
    game::BeginGameShow show;
    for (int32_t i = 0; i < kListedPerKind; ++i) *show.add_richmanlist() = Listed(kRichPrefix + std::to_string(i));
    for (int32_t i = 0; i < kListedPerKind; ++i) *show.add_winmanlist() = Listed(kWinPrefix + std::to_string(i));
    // The own id as it is when the round starts.
    AddRecord(RoleInfo::Instance().mSelfId());
    for (int32_t i = 0; i < kOtherCount; ++i) AddRecord(kOtherPrefix + std::to_string(i));
    for (int32_t chip : kChipValues) show.add_jettonpos(chip);
    show.set_bluewinrate(kBlueWinRate);
    show.set_waitbettime(kWaitBetTime);
    return show;
}

// Besides building the show entry it appends the matching bet record, so it must run exactly once
// per listed player. Icon and gold are drawn anew for each show.
game::playerInfo redBlackLocalServer::Listed(const std::string& id) {
    ENGINE_SLOT(redBlackLocalServer, Listed, id);
    game::playerInfo p;
    p.set_roleid(id);
    common::PlayerHeadInfo* head = p.mutable_headinfo();
    head->set_avator("");
    head->set_icon(engine::Random::Range(10, 20));
    head->set_gold(engine::Random::Range(10000, 100000));
    AddRecord(id);
    return p;
}

// Grows both lists together; the new record starts with 15 zero counts and no side.
void redBlackLocalServer::AddRecord(const std::string& id) {
    ENGINE_SLOT(redBlackLocalServer, AddRecord, id);
    CustomPerPlayerRaiseInfo& record = players.emplace_back();
    record.roleId = id;
    mSides_.push_back(eRBRaiseType::eNone);
}

void redBlackLocalServer::AddOwnBet(const google::protobuf::Message* ob) {
    ENGINE_SLOT(redBlackLocalServer, AddOwnBet, ob);
    // Covers a bet that comes before the first enter, when players is still empty; Count indexes
    // the record directly.
    if (players.size() <= kSelfPos) {
        CustomDebug::LogWarning("failed to count a red/black bet: no round has started; not counted");
        return;
    }
    // A null body makes both casts yield null, so a missing body ends at the last warning.
    if (const auto* once = dynamic_cast<const game::onceRaise*>(ob)) {
        const int32_t area = static_cast<int32_t>(once->type());
        const int32_t chip = static_cast<int32_t>(once->index());
        // Checked before the two are combined: area 0 with chip 7 would give counter 7, an index
        // inside the array that means red's third chip.
        if (area < 0 || area >= kRBAreaCount || chip < 0 || chip >= kRBChipCount) {
            CustomDebug::LogWarning("failed to count a red/black bet: area " + std::to_string(area) + ", chip " +
                                    std::to_string(chip) + " is not on the table; not counted");
            return;
        }
        Count(kSelfPos, area * kRBChipCount + chip, 1);
        return;
    }
    if (const auto* list = dynamic_cast<const game::PerPlayerRaiseInfo*>(ob)) {
        if (list->goldlist_size() < kRBCounterCount) {
            CustomDebug::LogWarning("failed to count a red/black bet: " + std::to_string(list->goldlist_size()) +
                                    " counts, 15 expected; not counted");
            return;
        }
        // Counts past the fifteenth are ignored. The values are added to what the record holds,
        // not put in its place. If both sides have positive counts, a record without a side
        // becomes blue, because counters 0 to 4 come first.
        for (int32_t k = 0; k < kRBCounterCount; ++k) Count(kSelfPos, k, list->goldlist(k));
        return;
    }
    CustomDebug::LogWarning(std::string("failed to count a red/black bet: the body is ") +
                            (ob ? ob->GetTypeName() : std::string("missing")) + ", no onceRaise; not counted");
}

// Callers must pass a pos inside players and a counter from 0 to 14. The sum is made in 64 bits:
// 2147483647 plus 1 stays at 2147483647 instead of wrapping.
void redBlackLocalServer::Count(size_t pos, int32_t counter, int32_t amount) {
    ENGINE_SLOT(redBlackLocalServer, Count, pos, counter, amount);
    int32_t& count = players[pos].goldList[static_cast<size_t>(counter)];
    // A list's counts are taken as written; a sum past the range stops at its end.
    count = RBSums::Clamp32(int64_t{count} + amount);
    const int32_t area = counter / kRBChipCount;
    // The first positive blue or red amount fixes the side for the round: counter 7 / 5 is area 1,
    // red. Later chips on the other side still count and reach the totals, but not the record's
    // own report entry, which has room for one side.
    if (amount > 0 && IsSide(area) && mSides_[pos] == eRBRaiseType::eNone)
        mSides_[pos] = static_cast<eRBRaiseType>(area);
}

void redBlackLocalServer::StartBetSimulation(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, StartBetSimulation, askedOn);
    // Ends a ticker left from an earlier round, so that one runs at a time.
    StopBetSimulation();
    mGoldDownTween = engine::Tweens::Empty(kBetTick)
                         .SetLoops(-1)
                         .SetLink(gameObject())
                         .OnStepComplete([this, askedOn] { BetTick(askedOn); });
}

void redBlackLocalServer::StopBetSimulation() {
    ENGINE_SLOT(redBlackLocalServer, StopBetSimulation);
    // Also reached with an empty handle, before the first simulation, and from within the tween's
    // own callback through BetTick.
    mGoldDownTween.Kill();
    mGoldDownTween = {};
}

void redBlackLocalServer::BetTick(const Web& askedOn) {
    ENGINE_SLOT(redBlackLocalServer, BetTick, askedOn);
    if (!StillInstalled(askedOn, "per-second totals")) {
        StopBetSimulation();
        return;
    }
    // The order matters: SendTotals reports total as it finds it, so the sums must be made after
    // the new bets. Own bets placed since the last tick are picked up here too.
    SimulateBets();
    SumTotal();
    SendTotals();
}

void redBlackLocalServer::SimulateBets() {
    ENGINE_SLOT(redBlackLocalServer, SimulateBets);
    const int32_t records = static_cast<int32_t>(players.size());
    // The upper bound of Range is exclusive, as the index draw below relies on, so one record
    // would leave Range(1, records) empty. With 17 records n is 1 to 16, and an amount is 1 to 4
    // chips.
    if (records < 2) return;
    const int32_t n = engine::Random::Range(1, records);
    for (int32_t i = 0; i < n; ++i) {
        const size_t pos = static_cast<size_t>(engine::Random::Range(0, records));
        // A draw that hits the own record is spent, not repeated, so a tick can place fewer than n
        // bets.
        if (pos == kSelfPos) continue;
        const int32_t area = engine::Random::Range(0, kRBAreaCount);
        const int32_t chip = engine::Random::Range(0, kRBChipCount);
        const int32_t amount = engine::Random::Range(1, 5);
        Count(pos, area * kRBChipCount + chip, amount);
    }
}

void redBlackLocalServer::SumTotal() {
    ENGINE_SLOT(redBlackLocalServer, SumTotal);
    // Recomputed in full on each tick over all records, with or without a head slot. The 64-bit
    // sum keeps large counts from wrapping before the clamp.
    for (size_t k = 0; k < total.goldList.size(); ++k) {
        int64_t sum = 0;
        for (const CustomPerPlayerRaiseInfo& record : players) sum += record.goldList[k];
        total.goldList[k] = RBSums::Clamp32(sum);
    }
}

void redBlackLocalServer::SendTotals() {
    ENGINE_SLOT(redBlackLocalServer, SendTotals);
    game::TotalInfoPerSecond second;
    // Positions 0 to 6 go out as records; the ten after them show only through the area totals
    // below.
    const size_t heads = std::min(players.size(), kReportedHeads);
    for (size_t pos = 0; pos < heads; ++pos) {
        const CustomPerPlayerRaiseInfo& record = players[pos];
        game::PerPlayerRaiseInfo* entry = second.add_richmanlist();
        entry->set_roleid(record.roleId);
        const eRBRaiseType side = mSides_[pos];
        const bool hasSide = side != eRBRaiseType::eNone;
        entry->set_betflag(hasSide ? static_cast<int32_t>(side) : kNoSide);
        // Five counts of the record's side (none while it has no side), then its five luck counts.
        const size_t sideFrom = static_cast<size_t>(static_cast<int32_t>(side) * kRBChipCount);
        // Red's counts start at 1 * 5 = 5 and cover counters 5 to 9. Without a side sideFrom is 3
        // * 5 = 15, past the array's end, so hasSide must be tested before goldList is read. The
        // five zeros sent instead keep the luck counts at wire positions 5 to 9.
        for (size_t chip = 0; chip < static_cast<size_t>(kRBChipCount); ++chip)
            entry->add_goldlist(hasSide ? record.goldList[sideFrom + chip] : 0);
        for (size_t chip = 0; chip < static_cast<size_t>(kRBChipCount); ++chip)
            entry->add_goldlist(record.goldList[2 * kRBChipCount + chip]);
    }
    // Counters 0 to 4 go out as the black list, which is this code's blue area, 5 to 9 as red and
    // 10 to 14 as lucky.
    for (int32_t chip = 0; chip < kRBChipCount; ++chip) {
        second.add_blackareadgoldlist(total.goldList[static_cast<size_t>(chip)]);
        second.add_redareadgoldlist(total.goldList[static_cast<size_t>(kRBChipCount + chip)]);
        second.add_luckyareadgoldlist(total.goldList[static_cast<size_t>(2 * kRBChipCount + chip)]);
    }
    Send(second, eMsgId::CMD_S2C_GAME_BLACKRED_RAISE);
}

}  // namespace poke
