// The game server's side of a scripted red/black betting table: the enter
// and the round's show, the betting status, the table's totals once a second
// with the own bets counted in, the settle with what the own bets bring back,
// the next round on the same connection, the players list, chat, emoji and
// the quit.
#include <algorithm>
#include <chrono>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using namespace loopback;

namespace {

// The table's requests.
constexpr uint16_t kBet = 24615;
constexpr uint16_t kAskPlayers = 24616;
constexpr uint16_t kChat = 16432;
constexpr uint16_t kEmoji = 16438;
constexpr uint16_t kQuit = 16404;
// What it sends.
constexpr uint16_t kShow = 24609;
constexpr uint16_t kTotals = 24610;
constexpr uint16_t kSettle = 24611;
constexpr uint16_t kTurn = 24612;
constexpr uint16_t kPlayers = 24617;
constexpr uint16_t kChatOut = 16433;
constexpr uint16_t kEmojiOut = 16439;
constexpr int kAreas = 3;
// Bets are counted in one row of 15, at area * 5 + chip: area 0 is the black side, which the
// settle calls blue, 1 is red and 2 is luck. Chip 2 on red is entry 7, chip 4 on luck entry 14.
constexpr int kChips = 5;
// The head slots a totals message names before the own one.
constexpr int kListedSlots = 6;

// Wall clock time since the epoch, as the end of betting is sent as a point in time and not as a
// duration.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Info(game::PerPlayerInfo* out, const LoopbackScript::RbPlayer& p) {
    Head(out->mutable_headinfo(), p.name);
    out->mutable_headinfo()->set_gold(p.gold);
    out->set_playername(p.name);
    out->set_goldnum(p.gold);
    out->set_recentbetgoldnum(p.bet);
    out->set_recentwinroundnum(p.wins);
}

game::Statenotify Status(game::Statenotify::GameStatus status) {
    game::Statenotify s;
    s.set_status(status);
    return s;
}

}  // namespace

int LoopbackService::RedBlackRoundsSettled() const {
    std::lock_guard lock(mMutex);
    return mRb.settled;
}

bool LoopbackService::RedBlackSeated() const {
    std::lock_guard lock(mMutex);
    return mRb.seated;
}

role::MatchRsp LoopbackService::RedBlackMatchReply() const {
    role::MatchRsp rsp;
    rsp.set_ip("127.0.0.1");
    rsp.set_port(GamePort());
    rsp.set_gameid(0x5000 + kRedBlackPlayMethod);
    rsp.set_gameinfo("");
    common::GameDetail* detail = rsp.mutable_game_detail();
    detail->set_game_type(kRedBlackPlayMethod);
    detail->set_point2glod(0);
    return rsp;
}

// Has to run after the other tables have registered their handlers, since own looks up the earlier
// one for an id at the moment it is called.
void LoopbackService::InstallRedBlack() {
    mRb.seated = mScript.redBlack.resume;
    // The timer thread is started only if none is running yet.
    if (!mTpTimer.joinable()) mTpTimer = std::thread([this] { TpTimerLoop(); });
    // The ids the other tables answer too go to them unless the connection's
    // last enter was for this table.
    const auto own = [this](uint16_t id, LobbyHandler mine) {
        const auto it = mGameTable.find(id);
        LobbyHandler other = it != mGameTable.end() ? it->second.handler : LobbyHandler{};
        OnGame(id, [this, mine = std::move(mine), other = std::move(other)](const WsPeerFrame& f) {
            bool here = false;
            {
                // The flag is copied and the lock dropped before a handler runs, because RbQuit
                // takes mMutex itself.
                std::lock_guard lock(mMutex);
                here = mRb.here;
            }
            if (here) return mine(f);
            return other ? other(f) : std::vector<WsPeerReply>{};
        });
    };
    OnGame(kBet, [this](const WsPeerFrame& f) { return RbBet(f); });
    OnGame(kAskPlayers, [this](const WsPeerFrame& f) { return RbPlayerList(f); });
    own(kQuit, [this](const WsPeerFrame& f) { return RbQuit(f); });
    own(kChat, [](const WsPeerFrame& f) {
        game::RoomChat chat;
        // The partial parse also accepts a message that lacks required fields, so such a chat is
        // still echoed.
        if (!chat.ParsePartialFromArray(f.body.data(), static_cast<int>(f.body.size()))) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kChatOut, 0, 0, Bytes(chat)}};
    });
    own(kEmoji, [](const WsPeerFrame& f) {
        game::DynamicChat emoji;
        if (!emoji.ParsePartialFromArray(f.body.data(), static_cast<int>(f.body.size())))
            return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kEmojiOut, 0, 0, Bytes(emoji)}};
    });
}

// Adds up the script's bets from the first second each time, so no running sum has to be kept
// between calls. The caller holds mMutex.
game::TotalInfoPerSecond LoopbackService::RbTotals(int seconds) const {
    const auto& t = mScript.redBlack;
    // The rounds repeat once the script runs out: with two of them, round 5 plays entry 1 again.
    const auto& round = t.rounds[mRb.round % t.rounds.size()];
    // Slots 0 to 5 and 7 by area x 5 + chip, and each listed head's side.
    std::vector<std::vector<int32_t>> counts(8, std::vector<int32_t>(kAreas * kChips, 0));
    // 2 stands for no side taken. The first bet on area 0 or 1 fixes the side, and a luck bet
    // leaves it open.
    std::vector<int> flags(8, 2);
    // Betting may last longer than the script has entries; the totals then stay as they are.
    const int upTo = std::min<int>(seconds, static_cast<int>(round.seconds.size()));
    for (int s = 0; s < upTo; ++s)
        for (const auto& bet : round.seconds[static_cast<std::size_t>(s)]) {
            counts[static_cast<std::size_t>(bet.slot)][static_cast<std::size_t>(bet.area * kChips + bet.chip)] +=
                bet.count;
            int& flag = flags[static_cast<std::size_t>(bet.slot)];
            if (flag == 2 && bet.area < 2) flag = bet.area;
        }
    // The own bets replace whatever the script counted under slot 6.
    counts[6] = mRb.own;
    flags[6] = mRb.ownFlag;
    game::TotalInfoPerSecond out;
    // Rows 0 to 2 are the rich list, 3 to 5 the winners and 6 the player. Slot 7 gets no row, but
    // its bets are in the table's sums below. A missing head keeps its row with an empty id, so
    // the positions hold.
    for (int slot = 0; slot <= kListedSlots; ++slot) {
        game::PerPlayerRaiseInfo* row = out.add_richmanlist();
        std::string id;
        if (slot < 3 && static_cast<std::size_t>(slot) < t.rich.size()) id = t.rich[static_cast<std::size_t>(slot)].id;
        if (slot >= 3 && slot < 6 && static_cast<std::size_t>(slot - 3) < t.winners.size())
            id = t.winners[static_cast<std::size_t>(slot - 3)].id;
        if (slot == kListedSlots) id = mScript.lobby.roleId;
        row->set_roleid(id);
        const auto& c = counts[static_cast<std::size_t>(slot)];
        const int flag = flags[static_cast<std::size_t>(slot)];
        // Ten counts: the head's side, then luck; the other side's chips are the table's alone.
        for (int i = 0; i < kChips; ++i) row->add_goldlist(flag < 2 ? c[static_cast<std::size_t>(flag * kChips + i)] : 0);
        for (int i = 0; i < kChips; ++i) row->add_goldlist(c[static_cast<std::size_t>(2 * kChips + i)]);
        row->set_betflag(flag);
    }
    // One entry per chip and area, summed over all eight slots, so chips left out of a head's own
    // row are counted here.
    for (int i = 0; i < kChips; ++i) {
        int32_t area[kAreas] = {0, 0, 0};
        for (const auto& c : counts)
            for (int a = 0; a < kAreas; ++a) area[a] += c[static_cast<std::size_t>(a * kChips + i)];
        out.add_blackareadgoldlist(area[0]);
        out.add_redareadgoldlist(area[1]);
        out.add_luckyareadgoldlist(area[2]);
    }
    return out;
}

// Takes the round one step on and returns its frames unsent; the caller holds mMutex. Step 0 is
// the show, 1 opens the betting, then comes one step per betting second, then the settle. With
// betSeconds 3 the totals fall on steps 2 to 4, the settle on 5, and step 6 starts the next round.
// Each step leaves its pause in nextMs.
std::vector<WsPeerFrame> LoopbackService::RbNextStep() {
    const auto& t = mScript.redBlack;
    const auto& round = t.rounds[mRb.round % t.rounds.size()];
    std::vector<WsPeerFrame> out;
    const int settleStep = 2 + t.betSeconds;
    if (mRb.step == 0) {
        game::BeginGameShow show;
        const auto listed = [](game::playerInfo* p, const LoopbackScript::RbPlayer& who) {
            p->set_roleid(who.id);
            p->set_gem(0);
            Head(p->mutable_headinfo(), who.name);
            p->mutable_headinfo()->set_gold(who.gold);
        };
        for (const auto& p : t.rich) listed(show.add_richmanlist(), p);
        for (const auto& p : t.winners) listed(show.add_winmanlist(), p);
        show.set_bluewinrate(t.blueWinRate);
        for (int c : t.chips) show.add_jettonpos(c);
        show.set_waitbettime(t.betSeconds);
        out.push_back({kShow, 0, 0, Bytes(show)});
        // Cleared at the show and not at the settle, which still needs the bets to work out what
        // comes back.
        std::fill(mRb.own.begin(), mRb.own.end(), 0);
        mRb.ownFlag = 2;
        mRb.betting = false;
        mRb.step = 1;
        mRb.nextMs = t.showMs;
    } else if (mRb.step == 1) {
        game::Statenotify bet = Status(game::Statenotify::GamePlayerBet);
        // 15 seconds at a secondMs of 1000 put the end 15,000 ms from now; a shorter secondMs
        // shortens the whole betting time alike.
        bet.set_betendtime(NowMs() + static_cast<int64_t>(t.betSeconds) * t.secondMs);
        out.push_back({kTurn, 0, 0, Bytes(bet)});
        mRb.betting = true;
        mRb.step = 2;
        mRb.nextMs = t.secondMs;
    } else if (mRb.step < settleStep) {
        const int second = mRb.step - 1;
        // The last second's totals close the betting: what they hold is what the settle pays.
        if (second == t.betSeconds) mRb.betting = false;
        out.push_back({kTotals, 0, 0, Bytes(RbTotals(second))});
        ++mRb.step;
        mRb.nextMs = t.secondMs;
    } else if (mRb.step == settleStep) {
        mRb.betting = false;
        game::BlackRedSettle settle;
        for (int32_t c : Cards(round.blue)) settle.mutable_bluecard()->add_cards(c);
        settle.mutable_bluecard()->set_cardtype(round.blueType);
        for (int32_t c : Cards(round.red)) settle.mutable_redcard()->add_cards(c);
        settle.mutable_redcard()->set_cardtype(round.redType);
        settle.set_winstate(round.redWins);
        // The own bets bring back twice the winning side's chips, and twice the luck chips when luck wins.
        int64_t back = 0;
        const int winner = round.redWins ? 1 : 0;
        for (int i = 0; i < kChips; ++i) {
            // Three chips of 10 on the winning side and one of 100 on luck, with luck winning,
            // bring back 2 * 10 * 3 + 2 * 100 = 260. Lost stakes need no entry, as RbBet already
            // took them from the gold.
            const int64_t value = t.chips[static_cast<std::size_t>(i)];
            back += 2 * value * mRb.own[static_cast<std::size_t>(winner * kChips + i)];
            if (round.luckWins) back += 2 * value * mRb.own[static_cast<std::size_t>(2 * kChips + i)];
        }
        // Eight changes in slot order: the player's, at 6, is the sum just worked out, and the
        // others come from the script.
        for (int slot = 0; slot < 8; ++slot)
            settle.add_goldchange(slot == kListedSlots ? static_cast<int32_t>(back)
                                                       : round.goldChange[static_cast<std::size_t>(slot)]);
        out.push_back({kSettle, 0, 0, Bytes(settle)});
        mGold += static_cast<int32_t>(back);
        ++mRb.settled;
        ++mRb.step;
        mRb.nextMs = t.settleMs;
    } else {
        // The next round on the same connection: its table is built at status 5, then its show.
        out.push_back({kTurn, 0, 0, Bytes(Status(game::Statenotify::GameNextRound))});
        ++mRb.round;
        mRb.step = 0;
        // Calls itself once only: the step is 0 again, so the inner call builds the show and
        // returns.
        for (WsPeerFrame& f : RbNextStep()) out.push_back(std::move(f));
    }
    return out;
}

// Sends without holding mMutex and, when paced, books the next step. Unpaced, the table stands
// still until RedBlackStep is called.
void LoopbackService::RbSend(std::vector<WsPeerFrame> frames, int generation) {
    if (frames.empty()) return;
    const bool settled = std::any_of(frames.begin(), frames.end(), [](const WsPeerFrame& f) { return f.id == kSettle; });
    mGame.SendFrames(frames);
    if (settled) {
        // The lobby hears the balance the round left.
        role::UpdatePlayerMoney money;
        money.set_gold(Gold());
        money.set_gem(mScript.lobby.gem);
        Push(kUpdateMoney, money);
    }
    if (!mScript.redBlack.paced) return;
    std::lock_guard lock(mMutex);
    // An enter or a quit may have come while the frames went out. Its new number ends this chain
    // of steps here, else two chains would drive the same table.
    if (generation == mRbGeneration && mRb.seated) RbLater(mRb.nextMs, generation);
}

void LoopbackService::RbLater(int ms, int generation) {
    TpAfter(ms, [this, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard held(mMutex);
            // Asked again when the timer fires, as the player can also leave during the wait.
            if (generation != mRbGeneration || !mRb.seated) return;
            frames = RbNextStep();
        }
        RbSend(std::move(frames), generation);
    });
}

// Takes one step by hand, and returns false without a scripted table or with nobody seated.
bool LoopbackService::RedBlackStep() {
    std::vector<WsPeerFrame> frames;
    int generation = 0;
    {
        std::lock_guard lock(mMutex);
        if (!mScript.redBlack.given || !mRb.seated) return false;
        generation = mRbGeneration;
        frames = RbNextStep();
    }
    RbSend(std::move(frames), generation);
    return true;
}

std::vector<WsPeerReply> LoopbackService::RbEnter(const WsPeerFrame& frame) {
    const auto& t = mScript.redBlack;
    // A scripted refusal leaves the seat and the round untouched; the code travels in the frame
    // and the body stays empty.
    if (t.enterError != 0) {
        Refuse("refused red/black enter with code " + std::to_string(t.enterError) + ", as the script asks");
        return {{kGameEnterReply, static_cast<uint16_t>(t.enterError), frame.session, {}}};
    }
    // The reply is first in the batch, so it reaches the client ahead of the show.
    std::vector<WsPeerFrame> frames{{kGameEnterReply, 0, frame.session, Bytes(game::EnterGameRsp{})}};
    int generation = 0;
    {
        // Every enter (the first, a reconnect, a return from the lobby) sits down to the round's show.
        std::lock_guard lock(mMutex);
        mRb.seated = true;
        mRb.step = 0;
        // Drops the step still booked from an earlier sitting. The round number stays, so the same
        // round begins again from its show.
        generation = ++mRbGeneration;
        // Unpaced, the show waits for the test's first step like every other.
        if (t.paced)
            for (WsPeerFrame& f : RbNextStep()) frames.push_back(std::move(f));
    }
    RbSend(std::move(frames), generation);
    return {};
}

// A bet gets no answer of its own: a good one turns up in the next totals, and a refused one is
// only noted in the refusals.
std::vector<WsPeerReply> LoopbackService::RbBet(const WsPeerFrame& frame) {
    game::onceRaise bet;
    if (!Read(frame, bet)) {
        Refuse("refused red/black bet: the body does not read");
        return {};
    }
    const auto& t = mScript.redBlack;
    std::lock_guard lock(mMutex);
    const int area = bet.type(), chip = bet.index();
    const int32_t value = t.chips[static_cast<std::size_t>(chip)];
    std::string why;
    if (!mRb.seated || !mRb.betting)
        why = "outside the betting time";
    else if (value > mGold)
        why = "beyond the player's gold " + std::to_string(mGold);
    if (!why.empty()) {
        // Written to the list directly, as mMutex is already held here; the unreadable body above
        // is reported before the lock is taken.
        mRefusals.push_back("refused red/black bet type=" + std::to_string(area) + " index=" + std::to_string(chip) +
                            ": " + why);
        return {};
    }
    ++mRb.own[static_cast<std::size_t>(area * kChips + chip)];
    // Only the first bet on a side sets the flag. After chips on red, chips on black still count
    // in the table's sums and in the settle, but the player's own row goes on showing red.
    if (mRb.ownFlag == 2 && area < 2) mRb.ownFlag = area;
    // The stake leaves the player's gold as it is placed; the settle brings back what it wins.
    mGold -= value;
    return {};
}

std::vector<WsPeerReply> LoopbackService::RbPlayerList(const WsPeerFrame&) {
    const auto& t = mScript.redBlack;
    game::BlackRedOtherPlayerList list;
    // With an empty list a blank player is sent, so both top places are filled in either way.
    if (!t.winners.empty()) Info(list.mutable_topwinplayer(), t.winners.front());
    else Info(list.mutable_topwinplayer(), {});
    if (!t.rich.empty()) Info(list.mutable_toprichplayer(), t.rich.front());
    else Info(list.mutable_toprichplayer(), {});
    for (const auto& p : t.others) Info(list.add_playerbetlist(), p);
    return {{kPlayers, 0, 0, Bytes(list)}};
}

std::vector<WsPeerReply> LoopbackService::RbQuit(const WsPeerFrame&) {
    // The player left the table: nothing more is sent to it, the next enter sits down to a show.
    std::lock_guard lock(mMutex);
    mRb.seated = false;
    mRb.betting = false;
    mRb.step = 0;
    // A step already booked finds a different number when it fires and sends nothing.
    ++mRbGeneration;
    return {};
}

}  // namespace poke::test
