// The game server's side of a scripted Teen Patti table: the enter, the
// begin notice and boot, the turns, the answers to the own see, bets, pack,
// show, side show and side-show answer, the rivals' acts, the end with the
// pot to the winner, the next hand, the switch to another table, chat, quit.
#include <algorithm>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using namespace loopback;

namespace {

// A switched table's gameId: the first table's plus this for every switch.
constexpr int64_t kSwitchedTableStep = 1000;

// Works on any list type with an Add method, since the card fields of the different messages have
// different names but are filled in the same way. Cards are appended, so a list that is already
// filled keeps what it holds.
template <class List>
void Into(const std::vector<int32_t>& cards, List* out) {
    for (int32_t c : cards) out->Add(c);
}

}  // namespace

// On a gold table this is mGold, which changes only when a hand ends, so bets of a running hand do
// not show yet. On a gem table it is the seat's own money, which falls with the boot and each bet
// at once. It takes mMutex itself, so call it without the lock.
int32_t LoopbackService::TeenPattiMoney() const {
    std::lock_guard lock(mMutex);
    const auto& own = mTp.seats[static_cast<std::size_t>(mScript.teenPatti.ownSeat)];
    if (!mScript.teenPatti.gem) return mGold;
    return own ? own->money : mGem;
}

int LoopbackService::TeenPattiHandsEnded() const {
    std::lock_guard lock(mMutex);
    return mTp.handsEnded;
}

// Takes no lock, because TpDeal, TpSwitch and TpTable call it with mMutex held. After two switches
// the id is the first table's plus 2000.
int64_t LoopbackService::TpGameId() const {
    const int64_t first = 0x5000 + (mScript.teenPatti.gem ? kTeenPattiGemPlayMethod : kTeenPattiPlayMethod);
    return first + kSwitchedTableStep * mTp.switches;
}

bool LoopbackService::TpTable(int64_t gameId) const {
    std::lock_guard lock(mMutex);
    // The first table's id, or the one the last switch named.
    const int64_t first = 0x5000 + (mScript.teenPatti.gem ? kTeenPattiGemPlayMethod : kTeenPattiPlayMethod);
    return gameId == first || gameId == TpGameId();
}

// Seats the player and the rivals, starts the timer thread and registers the game handlers. The
// lock covers only the seating. Seats are filled before the thread starts and before a handler can
// look at them.
void LoopbackService::InstallTeenPatti() {
    const auto& t = mScript.teenPatti;
    {
        std::lock_guard lock(mMutex);
        TpPlayer own;
        own.id = mScript.lobby.roleId;
        own.name = "Guest_" + own.id;
        own.money = t.gem ? mScript.lobby.gem : mScript.lobby.gold;
        own.gender = t.ownGender;
        mTp.seats[static_cast<std::size_t>(t.ownSeat)] = own;
        TpSeatRivals(t.rivals);
        if (t.watcher) {
            // The hand began before the player sat down to watch it: its
            // begin and first turn wait in the replay, the rest is played
            // after the enter.
            mTp.watching = true;
            std::vector<WsPeerFrame> frames;
            TpDeal(false, frames);
            // TpDeal empties mTp.sent at its start, so its frames are stored only after it
            // returns. Nothing is sent here: TpEnter delivers them as part of the replay.
            for (WsPeerFrame& f : frames) mTp.sent.emplace_back(f.id, std::move(f.body));
        }
    }
    // This thread runs every callback queued with TpAfter: the first turn after the deal, the next
    // hand and the first hand at a switched table.
    mTpTimer = std::thread([this] { TpTimerLoop(); });
    OnGame(kTpSee, [this](const WsPeerFrame& f) { return TpSee(f); });
    OnGame(kTpRaise, [this](const WsPeerFrame& f) { return TpRaise(f); });
    OnGame(kTpPack, [this](const WsPeerFrame& f) { return TpPack(f); });
    OnGame(kTpShow, [this](const WsPeerFrame& f) { return TpShow(f); });
    OnGame(kTpShowAnswer, [this](const WsPeerFrame& f) { return TpAnswer(f); });
    OnGame(kTpSwitchTable, [this](const WsPeerFrame& f) { return TpSwitch(f); });
    // Chat goes to the whole table, the sender too.
    OnGame(kGameChat, [](const WsPeerFrame& f) {
        game::RoomChat chat;
        if (!Read(f, chat)) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kGameChatReply, 0, 0, Bytes(chat)}};
    });
    // The handler registered before is copied out first, because the next call registers another
    // for the same id. The new one does the table's part and then hands over to the old one. The
    // count check keeps operator[] from adding an empty entry.
    auto quit = mGameTable.count(kGameQuit) ? mGameTable[kGameQuit].handler : LobbyHandler{};
    OnGame(kGameQuit, [this, quit](const WsPeerFrame& f) {
        {
            // The player left the table: a hand it sat in is over for it,
            // the next enter sits down to the next one.
            std::lock_guard lock(mMutex);
            if (mTp.running || mTp.watching) {
                mTp.running = false;
                mTp.watching = false;
                mTp.askedBy = -1;
                mTp.sent.clear();
                // Moving to the next scripted hand keeps the abandoned one from being dealt again
                // at the next enter. The new generation turns callbacks still queued for the old
                // hand into no-ops.
                ++mTp.hand;
                ++mTpGeneration;
            }
        }
        return quit ? quit(f) : std::vector<WsPeerReply>{{kGameQuitReply, 0, f.session, {}}};
    });
}

// Clears the four other seats and fills them from the list; the own seat keeps its player and
// money. A rival's seat must be 0 to 4 and not the own one, as it is used as an index unchecked.
// The caller holds mMutex.
void LoopbackService::TpSeatRivals(const std::vector<LoopbackScript::TpSeat>& rivals) {
    const int own = mScript.teenPatti.ownSeat;
    for (int s = 0; s < 5; ++s)
        if (s != own) mTp.seats[static_cast<std::size_t>(s)].reset();
    for (const auto& r : rivals) {
        TpPlayer p;
        p.id = r.id;
        p.name = r.name;
        p.money = r.gold;
        p.gender = r.gender;
        mTp.seats[static_cast<std::size_t>(r.seat)] = p;
    }
}

// Builds the seat list for the enter, the begin and the switch replies from the current state, so
// money already paid is gone from it. Empty seats are left out. The caller holds mMutex.
std::vector<game::GamePlayer> LoopbackService::TpSeats() const {
    const bool gem = mScript.teenPatti.gem;
    std::vector<game::GamePlayer> out;
    for (int s = 0; s < 5; ++s) {
        const auto& p = mTp.seats[static_cast<std::size_t>(s)];
        if (!p) continue;
        game::GamePlayer seat = Seat(p->id, p->name, gem ? 0 : p->money, s);
        common::PlayerInfo* info = seat.mutable_info();
        // On a gem table the gold passed to Seat is 0 and the money travels in the gem field
        // instead.
        if (gem) info->set_gem(p->money);
        // The client reads the gender from the packed area (gender above the area's six bits).
        info->set_area(p->gender << 6);
        Head(info->mutable_headinfo(), p->name, p->icon, p->avator);
        if (p->id == mScript.lobby.roleId) info->set_iswatcher(mTp.watching);
        out.push_back(seat);
    }
    return out;
}

// Goes up the seats from the one after the given seat and wraps from 4 to 0. Step 5 comes back to
// the seat itself, so the last player left is found from any start. TpNextIn(4) starts at seat 0
// and gives the lowest seat still in. -1 means nobody is in.
int LoopbackService::TpNextIn(int seat) const {
    for (int step = 1; step <= 5; ++step) {
        const int s = (seat + step + 5) % 5;
        const auto& p = mTp.seats[static_cast<std::size_t>(s)];
        if (p && p->dealt && !p->packed) return s;
    }
    return -1;
}

// The same walk downwards, but it never returns the seat itself, since nobody can ask themselves
// for a side show. From seat 1 it tries 0, 4, 3 and 2. The +10 keeps the left side of % from going
// negative.
int LoopbackService::TpPreviousIn(int seat) const {
    for (int step = 1; step <= 5; ++step) {
        const int s = (seat - step + 10) % 5;
        const auto& p = mTp.seats[static_cast<std::size_t>(s)];
        if (p && p->dealt && !p->packed && s != seat) return s;
    }
    return -1;
}

// Counts the seats that were dealt and have not packed. A watcher is seated but not dealt, so it
// does not count.
int LoopbackService::TpInCount() const {
    int n = 0;
    for (const auto& p : mTp.seats) n += p && p->dealt && !p->packed;
    return n;
}

// Starts a hand: resets the hand's state, takes the boots, and appends the begin frames to out.
// The caller holds mMutex and passes out to TpSend after releasing it. With prepare set, the
// notice of the next round goes first.
void LoopbackService::TpDeal(bool prepare, std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.teenPatti;
    // The hand number only grows and the modulo wraps it: with three scripted hands, number 3
    // plays the first again. The script needs at least one hand.
    const auto& h = t.hands[mTp.hand % t.hands.size()];
    mTp.running = true;
    // The replay covers one hand only, so the frames of the last one must go before the new begin
    // is recorded.
    mTp.sent.clear();
    mTp.stake = t.boot;
    mTp.pot = 0;
    mTp.turns = mTp.bets = mTp.ownBets = 0;
    mTp.lap = 1;
    mTp.nextAct = mTp.nextOwnSideShow = 0;
    mTp.askedBy = -1;
    int players = 0;
    for (int s = 0; s < 5; ++s) {
        auto& p = mTp.seats[static_cast<std::size_t>(s)];
        if (!p) continue;
        // The watcher keeps its seat but gets no cards and pays no boot in the hand it watches.
        p->dealt = !(s == t.ownSeat && mTp.watching);
        p->packed = p->seen = false;
        if (!p->dealt) continue;
        // Every dealt seat pays the boot into the pot.
        p->money -= t.boot;
        // With a boot of 100 and three dealt seats the pot starts at 300.
        mTp.pot += t.boot;
        ++players;
    }
    // A scripted dealer who is negative, missing or not dealt is replaced by the lowest dealt
    // seat.
    int dealer = h.dealer;
    if (dealer < 0 || !mTp.seats[static_cast<std::size_t>(dealer)] || !mTp.seats[static_cast<std::size_t>(dealer)]->dealt)
        dealer = TpNextIn(4);
    // The turn is set on the dealer without a turn frame. TpAdvance moves on from here, so the
    // first to act is the next player after the dealer.
    mTp.turnSeat = dealer;
    // Taken after the boots, so the begin shows each player's money with the boot already paid.
    const std::vector<game::GamePlayer> seats = TpSeats();
    if (prepare) {
        game::PrepareNextRound next;
        for (const auto& p : seats) *next.add_players() = p;
        out.push_back({kTpPrepareNextRound, 0, 0, Bytes(next)});
    }
    game::NotifyBegin notify;
    notify.set_gameid(TpGameId());
    notify.set_countdown(0);
    notify.set_point2gold(t.boot);
    notify.set_round(static_cast<int32_t>(mTp.hand) + 1);
    for (const auto& p : seats) *notify.add_players() = p;
    out.push_back({kGameNotifyBegin, 0, 0, Bytes(notify)});
    game::GemeBegin begin;
    begin.set_gameid(TpGameId());
    begin.set_double_(false);
    begin.set_turn(t.turnTime);
    begin.set_basic(t.boot);
    begin.set_showtime(5);
    // Whole seconds: a pause of 4500 ms is announced as 4.
    begin.set_next_round(t.nextHandMs / 1000);
    begin.set_banker_id(dealer >= 0 ? mTp.seats[static_cast<std::size_t>(dealer)]->id : "");
    begin.set_player_num(players);
    begin.set_prizepool(mTp.pot);
    out.push_back({kTpBegin, 0, 0, Bytes(begin)});
    if (mTp.watching) {
        // The watched hand's first turn; its act follows the enter.
        mTp.turnSeat = TpNextIn(dealer);
        game::RoundTeenPatti turn;
        turn.set_role(mTp.seats[static_cast<std::size_t>(mTp.turnSeat)]->id);
        turn.set_round(mTp.lap);
        out.push_back({kTpRound, 0, 0, Bytes(turn)});
        return;
    }
    // Without a deal pause the first turns join the same batch as the begin.
    if (t.dealMs <= 0) {
        TpAdvance(out);
        return;
    }
    // The turns start once the client's deal has played.
    const int generation = mTpGeneration;
    TpAfter(t.dealMs, [this, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard held(mMutex);
            if (generation != mTpGeneration || !mTp.running) return;
            TpAdvance(frames);
        }
        // Sent after the lock is released, because TpSend takes mMutex itself.
        TpSend(std::move(frames));
    });
}

// Plays the turns from the seat after turnSeat until the script needs the own player or the hand
// is over. One call may therefore add the acts of several rivals to out. It stops at the own turn,
// at a side show waiting for the own answer, or when one player is left. The caller holds mMutex.
void LoopbackService::TpAdvance(std::vector<WsPeerFrame>& out) {
    const int own = mScript.teenPatti.ownSeat;
    while (mTp.running && mTp.askedBy < 0) {
        if (TpInCount() <= 1) {
            // Only one player is left, so TpNextIn finds that player as the winner from any start
            // seat.
            TpEnd(TpNextIn(own), false, out);
            return;
        }
        const int from = mTp.turnSeat;
        const int next = TpNextIn(from);
        if (next < 0) return;
        // A new lap when the turn passes the first seat again.
        if (mTp.turns > 0 && next <= from) ++mTp.lap;
        ++mTp.turns;
        mTp.turnSeat = next;
        game::RoundTeenPatti turn;
        turn.set_role(mTp.seats[static_cast<std::size_t>(next)]->id);
        turn.set_round(mTp.lap);
        out.push_back({kTpRound, 0, 0, Bytes(turn)});
        if (next == own) return;
        if (!TpRivalAct(next, out)) return;
    }
}

// Plays the next scripted act for this seat. True means the turn may pass on; false means the hand
// has ended or the own player must answer a side show first. Acts are taken in the order the
// rivals get their turns, whichever seat that is.
bool LoopbackService::TpRivalAct(int seat, std::vector<WsPeerFrame>& out) {
    const auto& h = mScript.teenPatti.hands[mTp.hand % mScript.teenPatti.hands.size()];
    // Past the script a rival packs, so every hand ends.
    LoopbackScript::TpAct act;
    act.act = "pack";
    if (mTp.nextAct < h.acts.size()) act = h.acts[mTp.nextAct];
    ++mTp.nextAct;
    auto& p = *mTp.seats[static_cast<std::size_t>(seat)];
    // These acts need seen cards, so the seat looks first if it has not yet. The price follows the
    // seen flag and not the act's word: a "blind" from a seat that has already looked still costs
    // double.
    if (act.see || act.act == "chaal" || act.act == "sideShow" || act.act == "show") TpSeeCards(seat, out);
    if (act.act == "pack") {
        p.packed = true;
        game::DropCardTeenPatti drop;
        drop.set_role(p.id);
        out.push_back({kTpDrop, 0, 0, Bytes(drop)});
        return true;
    }
    if (act.act == "blind" || act.act == "chaal") {
        TpBet(seat, act.multiple, out);
        return !TpForced(out);
    }
    // A show with the one player left, else a side show with the player before.
    if (TpInCount() == 2) {
        TpBet(seat, act.multiple, out);
        TpEnd(h.winner, false, out);
        return false;
    }
    const int asked = TpPreviousIn(seat);
    game::RatioCardInfo info;
    info.set_roleid(p.id);
    info.set_otherrole(mTp.seats[static_cast<std::size_t>(asked)]->id);
    out.push_back({kTpRatioInfo, 0, 0, Bytes(info)});
    if (asked == mScript.teenPatti.ownSeat) {
        // The own player is asked and answers.
        mTp.askedBy = seat;
        mTp.askerWins = act.askerWins;
        mTp.multiple = act.multiple;
        game::AskName ask;
        ask.set_role_id(p.id);
        out.push_back({kTpAsk, 0, 0, Bytes(ask)});
        return false;
    }
    TpFinishSideShow(seat, asked, act.accept, act.askerWins, act.multiple, out);
    return !TpForced(out);
}

// Settles a side show for a rival or the own player as asker. The winner comes from the script
// through askerWins; the cards are not compared. When it is refused, askerWins has no effect and
// nobody packs. The caller checks TpForced afterwards.
void LoopbackService::TpFinishSideShow(int asker, int asked, bool accept, bool askerWins, int multiple,
                                       std::vector<WsPeerFrame>& out) {
    const auto& h = mScript.teenPatti.hands[mTp.hand % mScript.teenPatti.hands.size()];
    const int own = mScript.teenPatti.ownSeat;
    auto& a = *mTp.seats[static_cast<std::size_t>(asker)];
    auto& b = *mTp.seats[static_cast<std::size_t>(asked)];
    game::OthervalAttitude answer;
    answer.set_othervalid(b.id);
    answer.set_agreestat(accept);
    out.push_back({kTpAttitude, 0, 0, Bytes(answer)});
    if (!accept) {
        // Refused: the asker's stake is a bet and the turn goes on.
        TpBet(asker, multiple, out);
        return;
    }
    // Each of the two sees the other's cards; only the own player's view travels here.
    if (asker == own || asked == own) {
        const int other = asker == own ? asked : asker;
        game::RetPoker cards;
        cards.set_role(mTp.seats[static_cast<std::size_t>(other)]->id);
        Into(Cards(h.cards[static_cast<std::size_t>(other)]), cards.mutable_poker());
        cards.set_cardtype(h.types[static_cast<std::size_t>(other)]);
        out.push_back({kTpPoker, 0, 0, Bytes(cards)});
    }
    // The same price as in TpBet, but reported in the result frame instead of a raise. The cost
    // must be taken before the stake grows: at stake 100, rate 2 and a seen asker, it is 400 and
    // the stake becomes 200.
    const int32_t cost = mTp.stake * multiple * (a.seen ? 2 : 1);
    mTp.stake *= multiple;
    a.money -= cost;
    mTp.pot += cost;
    // A side show counts as a bet, so it also brings the forced end nearer.
    ++mTp.bets;
    auto& loser = askerWins ? b : a;
    loser.packed = true;
    game::RetRatioCard result;
    result.set_ratiorole(a.id);
    result.set_otherrole(b.id);
    result.set_winer(askerWins ? a.id : b.id);
    result.set_money(cost);
    result.set_prizepool(mTp.pot);
    result.set_mingbrand(a.seen);
    out.push_back({kTpRatio, 0, 0, Bytes(result)});
}

// Takes the bet from the seat, raises the stake for those who follow and adds the frame. At stake
// 10 a blind bet at rate 2 costs 20 and leaves the stake at 20; a seen player then pays 40 at rate
// 1. Money is not checked against the cost. The caller holds mMutex.
void LoopbackService::TpBet(int seat, int multiple, std::vector<WsPeerFrame>& out) {
    auto& p = *mTp.seats[static_cast<std::size_t>(seat)];
    // The stake is kept as a blind bet: a seen player pays twice it.
    const int32_t cost = mTp.stake * multiple * (p.seen ? 2 : 1);
    mTp.stake *= multiple;
    p.money -= cost;
    mTp.pot += cost;
    ++mTp.bets;
    game::RetRaise bet;
    bet.set_role(p.id);
    bet.set_types(1);
    bet.set_mingbrand(p.seen);
    bet.set_gold(cost);
    bet.set_prizepool(mTp.pot);
    out.push_back({kTpRaiseReply, 0, 0, Bytes(bet)});
}

// Marks the seat as seen, once: a second call adds no frames. The own player first gets its cards
// and their type; for a rival only the notice that it looked goes out.
void LoopbackService::TpSeeCards(int seat, std::vector<WsPeerFrame>& out) {
    auto& p = *mTp.seats[static_cast<std::size_t>(seat)];
    if (p.seen) return;
    p.seen = true;
    if (seat == mScript.teenPatti.ownSeat) {
        const auto& h = mScript.teenPatti.hands[mTp.hand % mScript.teenPatti.hands.size()];
        game::RetMingCard mine;
        Into(Cards(h.cards[static_cast<std::size_t>(seat)]), mine.mutable_pocker());
        mine.set_cardtype(h.types[static_cast<std::size_t>(seat)]);
        out.push_back({kTpMingCard, 0, 0, Bytes(mine)});
    }
    game::RetWatchPocker seen;
    seen.set_role(p.id);
    out.push_back({kTpWatched, 0, 0, Bytes(seen)});
}

// Ends the hand once enough bets have been made and returns true if it did so. The caller must
// then not call TpAdvance for this hand. With forceAfter 6 the sixth bet ends it; 0 or less turns
// this off. Boots are not counted.
bool LoopbackService::TpForced(std::vector<WsPeerFrame>& out) {
    const auto& h = mScript.teenPatti.hands[mTp.hand % mScript.teenPatti.hands.size()];
    if (h.forceAfter <= 0 || mTp.bets < h.forceAfter || !mTp.running) return false;
    TpEnd(h.winner, true, out);
    return true;
}

// Shows the cards of those still in, pays the pot, reports the balances and queues the next hand.
// At least one player must still be in, as the winner's seat is used without a check. The caller
// holds mMutex.
void LoopbackService::TpEnd(int winner, bool force, std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.teenPatti;
    const auto& h = t.hands[mTp.hand % t.hands.size()];
    const auto in = [&](int s) {
        if (s < 0 || s > 4) return false;
        const auto& p = mTp.seats[static_cast<std::size_t>(s)];
        return p && p->dealt && !p->packed;
    };
    // A named winner still in the hand, else the first one left.
    if (!in(winner)) winner = TpNextIn(4);
    game::AllRolePockers end;
    for (int s = 0; s < 5; ++s) {
        if (!in(s)) continue;
        const auto& p = *mTp.seats[static_cast<std::size_t>(s)];
        game::RolePocker* hand = end.add_packers();
        hand->set_role(p.id);
        hand->set_mingbrand(p.seen);
        Into(Cards(h.cards[static_cast<std::size_t>(s)]), hand->mutable_cards());
        hand->set_cardtype(h.types[static_cast<std::size_t>(s)]);
    }
    auto& won = *mTp.seats[static_cast<std::size_t>(winner)];
    end.set_winer(won.id);
    end.set_force(force);
    out.push_back({kTpEnd, 0, 0, Bytes(end)});
    // The pot is paid before the balances are written below, so the winner's frame already
    // includes it.
    won.money += mTp.pot;
    mTp.pot = 0;
    for (int s = 0; s < 5; ++s) {
        const auto& p = mTp.seats[static_cast<std::size_t>(s)];
        // Packed players are listed too, because they also paid into the pot. A watcher was not
        // dealt and gets no frame.
        if (!p || !p->dealt) continue;
        game::GoldCoinChange money;
        money.set_role(p->id);
        money.set_gold(p->money);
        out.push_back({kTpGoldChange, 0, 0, Bytes(money)});
    }
    const auto& own = mTp.seats[static_cast<std::size_t>(t.ownSeat)];
    // Only now does the hand's result reach the lobby's gold. On a gem table the seat's money
    // itself is the balance.
    if (!t.gem && own) mGold = own->money;
    mTp.running = false;
    // The watcher is dealt in from the next hand on.
    mTp.watching = false;
    mTp.askedBy = -1;
    ++mTp.handsEnded;
    // Stepped only after the cards were read, since the hand number selects the script's hand.
    ++mTp.hand;
    // The next hand after the board's pause; the table goes round the script's hands.
    const int generation = mTpGeneration;
    TpAfter(t.nextHandMs, [this, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard held(mMutex);
            // A hand may already be running when the pause ends, because TpEnter deals at once
            // between hands. A second deal would then wipe it.
            if (generation != mTpGeneration || mTp.running) return;
            TpDeal(true, frames);
        }
        TpSend(std::move(frames));
    });
}

// Records the frames for a later replay, sends them, and reports the new balance after a hand's
// end. It takes mMutex itself, so callers must have released it.
void LoopbackService::TpSend(std::vector<WsPeerFrame> frames, bool cut) {
    bool ended = false;
    {
        std::lock_guard lock(mMutex);
        for (const WsPeerFrame& f : frames) {
            mTp.sent.emplace_back(f.id, f.body);
            ended = ended || f.id == kTpEnd;
        }
    }
    if (cut && !frames.empty()) {
        // Only the first frame goes to the connection here. The whole batch is already recorded,
        // so a player who comes back to the still running hand gets the rest in the replay.
        mGame.CloseMidFrame(frames.front());
    } else {
        const int split = mScript.faults.splitFrames;
        mGame.SendFrames(frames, split > 0 ? WsPeerSending::Split : WsPeerSending::OnePerMessage,
                         split > 0 ? static_cast<std::size_t>(split) : 1);
    }
    if (ended) {
        // The lobby hears the balance the hand left, as after any table's end.
        role::UpdatePlayerMoney money;
        // Read after the block above has ended, because TeenPattiMoney locks the same mutex.
        const int32_t now = TeenPattiMoney();
        money.set_gold(mScript.teenPatti.gem ? Gold() : now);
        money.set_gem(mScript.teenPatti.gem ? now : mScript.lobby.gem);
        Push(kUpdateMoney, money);
    }
}

// Seats the player. Between hands it deals a new one at once; in a running hand it answers with
// the seats and a replay. It sends its frames itself and returns none, so that the answer, the
// replay and the new frames keep their order.
std::vector<WsPeerReply> LoopbackService::TpEnter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    const auto& t = mScript.teenPatti;
    game::EnterGameRsp rsp;
    std::vector<WsPeerFrame> after;
    game::GamePlay replay;
    bool replaying = false;
    {
        std::lock_guard lock(mMutex);
        auto& own = mTp.seats[static_cast<std::size_t>(t.ownSeat)];
        own->name = enter.name();
        own->icon = enter.icon();
        own->avator = enter.avator();
        // Sitting down brings the lobby's balance; back at a running hand the money is the hand's.
        if (!t.gem && !mTp.running) own->money = mGold;
        // Listed before TpDeal runs, so for a new hand the answer shows the money before the boot.
        for (const auto& p : TpSeats()) *rsp.add_players() = p;
        if (mTp.running) {
            // Back at a running hand: the seats, then every frame of the hand so far.
            rsp.set_reconnect(true);
            replaying = true;
            replay.set_game_id(TpGameId());
            replay.set_role_id(mScript.lobby.roleId);
            // The replay takes what was recorded so far. Frames made below are recorded only by
            // TpSend, so they do not appear twice.
            for (const auto& [id, body] : mTp.sent) {
                game::GamePlayItem* item = replay.add_list();
                item->mutable_pack()->set_cmd(id);
                item->mutable_pack()->set_code(0);
                item->mutable_pack()->set_msg(std::string(body.begin(), body.end()));
                item->set_inout("out");
                item->set_role_id("-1");
            }
            // A watched hand plays on after the enter.
            if (mTp.watching && mTp.nextAct == 0 && mTp.askedBy < 0 && TpRivalAct(mTp.turnSeat, after))
                TpAdvance(after);
        } else {
            TpDeal(false, after);
        }
    }
    std::vector<WsPeerFrame> first{{kGameEnterReply, 0, frame.session, Bytes(rsp)}};
    if (replaying) first.push_back({kGamePlay, 0, 0, Bytes(replay)});
    // The enter's answer goes out on its own first: the client seats the players before the hand's frames.
    mGame.SendFrames(first);
    if (!after.empty()) TpSend(std::move(after));
    return {};
}

// The own player may look at any time in the hand, also out of turn. A request for another role,
// or after packing, is ignored without an answer.
std::vector<WsPeerReply> LoopbackService::TpSee(const WsPeerFrame& frame) {
    game::WatchPoker ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    {
        std::lock_guard lock(mMutex);
        const auto& own = mTp.seats[static_cast<std::size_t>(mScript.teenPatti.ownSeat)];
        if (!mTp.running || !own || !own->dealt || own->packed || ask.role() != own->id) return {};
        TpSeeCards(mScript.teenPatti.ownSeat, out);
    }
    TpSend(std::move(out));
    return {};
}

std::vector<WsPeerReply> LoopbackService::TpRaise(const WsPeerFrame& frame) {
    game::Raise ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    bool cut = false;
    {
        std::lock_guard lock(mMutex);
        const int own = mScript.teenPatti.ownSeat;
        // Only on the own turn, at rate 1 or 2.
        if (!mTp.running || mTp.turnSeat != own || mTp.askedBy >= 0 || (ask.multiple() != 1 && ask.multiple() != 2))
            return {};
        TpBet(own, ask.multiple(), out);
        // Counts the own raises of this hand from 1, so cutAtBet 2 cuts at the second one and 0
        // never matches. Shows and side shows are not counted.
        cut = ++mTp.ownBets == mScript.teenPatti.cutAtBet;
        if (!TpForced(out)) TpAdvance(out);
    }
    TpSend(std::move(out), cut);
    return {};
}

// Packing is also taken out of turn, but not while a side show waits for the own answer.
std::vector<WsPeerReply> LoopbackService::TpPack(const WsPeerFrame& frame) {
    game::DropCurRound ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    {
        std::lock_guard lock(mMutex);
        const int own = mScript.teenPatti.ownSeat;
        auto& p = mTp.seats[static_cast<std::size_t>(own)];
        if (!mTp.running || !p || !p->dealt || p->packed || mTp.askedBy >= 0) return {};
        p->packed = true;
        game::DropCardTeenPatti drop;
        drop.set_role(p->id);
        out.push_back({kTpDrop, 0, 0, Bytes(drop)});
        // Out of turn the play goes on without a push from here, unless the pack leaves one
        // player; then TpAdvance ends the hand.
        if (mTp.turnSeat == own || TpInCount() <= 1) TpAdvance(out);
    }
    TpSend(std::move(out));
    return {};
}

// One request serves for both: with two players left it pays and ends the hand as a show,
// otherwise it asks the player before for a side show. It needs the own turn and rate 1 or 2, like
// a raise.
std::vector<WsPeerReply> LoopbackService::TpShow(const WsPeerFrame& frame) {
    game::RatioCard ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    {
        std::lock_guard lock(mMutex);
        const int own = mScript.teenPatti.ownSeat;
        if (!mTp.running || mTp.turnSeat != own || mTp.askedBy >= 0 || (ask.multiple() != 1 && ask.multiple() != 2))
            return {};
        const auto& h = mScript.teenPatti.hands[mTp.hand % mScript.teenPatti.hands.size()];
        if (TpInCount() == 2) {
            TpBet(own, ask.multiple(), out);
            TpEnd(h.winner, false, out);
        } else {
            LoopbackScript::TpSideShow side;
            // Past the scripted answers the default TpSideShow is used.
            if (mTp.nextOwnSideShow < h.ownSideShows.size()) side = h.ownSideShows[mTp.nextOwnSideShow];
            ++mTp.nextOwnSideShow;
            const int asked = TpPreviousIn(own);
            game::RatioCardInfo info;
            info.set_roleid(mTp.seats[static_cast<std::size_t>(own)]->id);
            info.set_otherrole(mTp.seats[static_cast<std::size_t>(asked)]->id);
            out.push_back({kTpRatioInfo, 0, 0, Bytes(info)});
            TpFinishSideShow(own, asked, side.accept, side.askerWins, ask.multiple(), out);
            if (!TpForced(out)) TpAdvance(out);
        }
    }
    TpSend(std::move(out));
    return {};
}

// Answers the side show that TpRivalAct left open; without one the frame is ignored.
std::vector<WsPeerReply> LoopbackService::TpAnswer(const WsPeerFrame& frame) {
    game::AgreeStatua ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    {
        std::lock_guard lock(mMutex);
        if (!mTp.running || mTp.askedBy < 0) return {};
        const int asker = mTp.askedBy;
        // Cleared before the play goes on, as TpAdvance does nothing while askedBy is set.
        // turnSeat is still the asker, so the turn passes to the player after it.
        mTp.askedBy = -1;
        TpFinishSideShow(asker, mScript.teenPatti.ownSeat, ask.status(), mTp.askerWins, mTp.multiple, out);
        if (!TpForced(out)) TpAdvance(out);
    }
    TpSend(std::move(out));
    return {};
}

// Moves the player to a new table with new rivals and queues its first hand. Bets paid in the
// abandoned hand stay paid.
std::vector<WsPeerReply> LoopbackService::TpSwitch(const WsPeerFrame& frame) {
    game::SwitchTableRsp rsp;
    {
        std::lock_guard lock(mMutex);
        // The hand at the old table goes on without the player; the new table deals its next hand.
        if (mTp.running) ++mTp.hand;
        mTp.running = false;
        mTp.watching = false;
        mTp.askedBy = -1;
        mTp.sent.clear();
        // Drops the old table's queued callbacks. The copy for the new callback is taken below,
        // after this step, so that one stays valid.
        ++mTpGeneration;
        ++mTp.switches;
        const auto& t = mScript.teenPatti;
        TpSeatRivals(t.switchRivals.empty() ? t.rivals : t.switchRivals);
        for (const auto& p : TpSeats()) *rsp.mutable_game_data()->add_players() = p;
        // Named after switches was raised, so this is the new table's id, the one its begin frames
        // will carry.
        rsp.set_gameid(TpGameId());
        const int generation = mTpGeneration;
        TpAfter(t.nextHandMs, [this, generation] {
            std::vector<WsPeerFrame> frames;
            {
                std::lock_guard held(mMutex);
                if (generation != mTpGeneration || mTp.running) return;
                TpDeal(false, frames);
            }
            TpSend(std::move(frames));
        });
    }
    return {{kTpSwitchReply, 0, frame.session, Bytes(rsp)}};
}

// Queues a callback for the timer thread; a negative delay counts as 0. The caller holds mMutex,
// which guards mTpDue. The wake makes the loop look again, as the new entry may be due before the
// one it waits for.
void LoopbackService::TpAfter(int ms, std::function<void()> send) {
    mTpDue.emplace(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0)), std::move(send));
    mTimerWake.notify_all();
}

// Runs the queued callbacks in order of time until mStopping is set; those still queued then are
// not run. Each wait is followed by a fresh look at the queue, so an early or needless wake does
// no harm.
void LoopbackService::TpTimerLoop() {
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        if (mTpDue.empty()) {
            mTimerWake.wait(lock);
            continue;
        }
        // A copy, because the lock is free during the wait and the queue may change under it.
        const auto at = mTpDue.begin()->first;
        if (std::chrono::steady_clock::now() < at) {
            mTimerWake.wait_until(lock, at);
            continue;
        }
        std::function<void()> send = std::move(mTpDue.begin()->second);
        mTpDue.erase(mTpDue.begin());
        // The callbacks lock mMutex themselves, so it must be free here. The entry was moved out
        // and erased first, so other threads may change the queue meanwhile.
        lock.unlock();
        send();
        lock.lock();
    }
}

}  // namespace poke::test
