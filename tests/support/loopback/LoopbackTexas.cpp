// The game server's side of a scripted hold'em table: the enter and the
// auto buy-in state, the announcement and deal, the streets step by step
// (the rivals' bets and folds, the own turns, trusteeship), the desk cards,
// the pots, the next hand, the switch to another table, chat, emoji, the
// replay a reconnect is answered with, and the quit.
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

// The hold'em table's requests.
constexpr uint16_t kRaise = 20486;
constexpr uint16_t kFold = 16416;
constexpr uint16_t kSwitch = 16448;
constexpr uint16_t kAutoBuy = 24627;
constexpr uint16_t kTrustee = 16468;
constexpr uint16_t kChat = 16432;
constexpr uint16_t kEmoji = 16438;
constexpr uint16_t kQuit = 16404;
// What it sends.
constexpr uint16_t kQuitReply = 16405;
constexpr uint16_t kNotifyBegin = 16390;
constexpr uint16_t kBegin = 16391;
constexpr uint16_t kTurn = 16392;
constexpr uint16_t kOver = 16403;
constexpr uint16_t kFoldReply = 16417;
constexpr uint16_t kRivalFold = 16423;
constexpr uint16_t kPrepareNextRound = 16424;
constexpr uint16_t kChatOut = 16433;
constexpr uint16_t kEmojiOut = 16439;
constexpr uint16_t kSwitchReply = 16449;
constexpr uint16_t kDrawCard = 16467;
constexpr uint16_t kTrusteeOut = 16469;
constexpr uint16_t kRetRaise = 20487;
constexpr uint16_t kGoldChange = 20490;
constexpr uint16_t kAutoBuyOut = 24628;
// The desk cards each street's end lays: the flop, the turn, the river.
constexpr std::size_t kDeskSlices[] = {0, 3, 4, 5};

// A body with required fields unset still parses; only malformed bytes give false, and the
// handlers here then drop the request without an answer.
template <class T>
bool ReadPartial(const WsPeerFrame& frame, T& out) {
    return out.ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size()));
}

game::Turn TurnOf(const std::string& id, int time) {
    game::Turn turn;
    turn.set_turn(time);
    turn.set_id(id);
    turn.set_upcard(0);
    turn.set_pilecard(0);
    turn.set_pilenum(0);
    return turn;
}

// One call adds one group, even for an empty card list. TxEnd calls it twice per row, the dealt
// cards and then the best hand, so a reader can tell the two by position.
void AddGroup(game::PlayerSettle& row, const std::vector<int32_t>& cards) {
    game::CardGroup* group = row.add_groups();
    for (int32_t c : cards) group->add_cards(c);
}

}  // namespace

// Counts only hands that TxEnd settled. A hand left by a switch or a quit moves the script on to
// its next hand but does not raise this count.
int LoopbackService::TexasHandsEnded() const {
    std::lock_guard lock(mMutex);
    return mTx.handsEnded;
}

bool LoopbackService::TexasSeated() const {
    std::lock_guard lock(mMutex);
    return mTx.seated;
}

// Takes no lock itself although it reads the switch count, so callers hold mMutex. After two
// switches the id is the first table's plus 2000.
int64_t LoopbackService::TxGameId() const {
    return 0x5000 + kTexasPlayMethod + kSwitchedTableStep * mTx.switches;
}

// After two switches the first id and the one 2000 above it match, but the one 1000 above no
// longer does.
bool LoopbackService::TxTable(int64_t gameId) const {
    std::lock_guard lock(mMutex);
    // The first table's id, or the one the last switch named.
    return gameId == 0x5000 + kTexasPlayMethod || gameId == TxGameId();
}

role::MatchRsp LoopbackService::TexasMatchReply() const {
    role::MatchRsp rsp;
    rsp.set_ip("127.0.0.1");
    rsp.set_port(GamePort());
    {
        std::lock_guard lock(mMutex);
        rsp.set_gameid(TxGameId());
    }
    rsp.set_gameinfo("");
    common::GameDetail* detail = rsp.mutable_game_detail();
    detail->set_game_type(kTexasPlayMethod);
    detail->set_point2glod(mScript.texas.point2Gold);
    return rsp;
}

// Seats the players, then puts this table's handlers in front of those already registered. The own
// seat is filled here, and the handlers rely on that when they dereference it without a check.
void LoopbackService::InstallTexas() {
    const auto& t = mScript.texas;
    {
        std::lock_guard lock(mMutex);
        TxPlayer own;
        own.id = mScript.lobby.roleId;
        own.name = "Guest_" + own.id;
        own.chips = mGold;
        mTx.seats[static_cast<std::size_t>(t.ownSeat)] = own;
        mTx.autoBuy = t.autoBuy;
        TxSeatRivals(t.rivals);
        if (t.running) {
            // The player left the table mid-hand: the hand's frames wait in the replay.
            mTx.seated = true;
            std::vector<WsPeerFrame> frames;
            // The deal plays the script up to the own turn. Its frames are recorded instead of
            // sent, so the first enter finds a running hand and answers with the replay. No
            // next-hand notice is asked for, so nothing has to be filtered out as in TxSend.
            TxDeal(false, frames);
            for (WsPeerFrame& f : frames) {
                mTx.sent.emplace_back(f.id, std::move(f.body));
                mTx.ownOnly.push_back(f.id == kFoldReply);
            }
        }
    }
    // The timer thread may already run for another table; a second assignment to a joinable
    // std::thread would terminate the program.
    if (!mTpTimer.joinable()) mTpTimer = std::thread([this] { TpTimerLoop(); });
    // The ids the other tables answer too go to them unless the connection's
    // last enter was for this table.
    const auto own = [this](uint16_t id, LobbyHandler mine) {
        // Copied before OnGame registers the new handler under the same id. Only handlers already
        // in the map are found, so a table that shares an id has to be installed before this one.
        const auto it = mGameTable.find(id);
        LobbyHandler other = it != mGameTable.end() ? it->second.handler : LobbyHandler{};
        OnGame(id, [this, mine = std::move(mine), other = std::move(other)](const WsPeerFrame& f) {
            bool here = false;
            {
                // The lock covers only the flag. The table's handlers lock mMutex themselves, so
                // holding it across the call would deadlock.
                std::lock_guard lock(mMutex);
                here = mTx.here;
            }
            if (here) return mine(f);
            return other ? other(f) : std::vector<WsPeerReply>{};
        });
    };
    own(kRaise, [this](const WsPeerFrame& f) { return TxRaise(f); });
    own(kFold, [this](const WsPeerFrame& f) { return TxFold(f); });
    own(kTrustee, [this](const WsPeerFrame& f) { return TxTrustee(f); });
    own(kAutoBuy, [this](const WsPeerFrame& f) { return TxAutoBuy(f); });
    own(kSwitch, [this](const WsPeerFrame& f) { return TxSwitch(f); });
    own(kQuit, [this](const WsPeerFrame& f) { return TxQuit(f); });
    // Chat and emoji go to the whole table, the sender too.
    own(kChat, [](const WsPeerFrame& f) {
        // The echo is written anew from the parsed message, so a body that does not parse reaches
        // nobody.
        game::RoomChat chat;
        if (!ReadPartial(f, chat)) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kChatOut, 0, 0, Bytes(chat)}};
    });
    own(kEmoji, [](const WsPeerFrame& f) {
        game::DynamicChat emoji;
        if (!ReadPartial(f, emoji)) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kEmojiOut, 0, 0, Bytes(emoji)}};
    });
}

// Empties every seat but the own one and fills it from the list with fresh players, so no bet or
// fold of an earlier hand carries over. The rivals' seats are not checked: each must be 0 to 4 and
// not the own seat. The caller holds mMutex.
void LoopbackService::TxSeatRivals(const std::vector<LoopbackScript::TxSeat>& rivals) {
    const int own = mScript.texas.ownSeat;
    for (int s = 0; s < 5; ++s)
        if (s != own) mTx.seats[static_cast<std::size_t>(s)].reset();
    for (const auto& r : rivals) {
        TxPlayer p;
        p.id = r.id;
        p.name = r.name;
        p.chips = r.gold;
        mTx.seats[static_cast<std::size_t>(r.seat)] = p;
    }
}

// A snapshot in seat order, with empty seats left out, so an entry's index is not its seat number.
// Later bets do not change it, which is why callers take it before the blinds.
std::vector<game::GamePlayer> LoopbackService::TxSeats() const {
    std::vector<game::GamePlayer> out;
    for (int s = 0; s < 5; ++s) {
        const auto& p = mTx.seats[static_cast<std::size_t>(s)];
        if (!p) continue;
        game::GamePlayer seat = Seat(p->id, p->name, p->chips, s);
        common::PlayerInfo* info = seat.mutable_info();
        Head(info->mutable_headinfo(), p->name, p->icon, p->avator);
        // The whole gold: the own player's is the lobby's, a rival's its chips.
        info->mutable_headinfo()->set_gold(p->id == mScript.lobby.roleId ? mGold : p->chips);
        out.push_back(seat);
    }
    return out;
}

// Walks round the five seats and looks at the given seat last, so a lone dealt player is its own
// successor; -1 means that nobody is dealt. Folded seats still count. Passing 4 starts the search
// at seat 0.
int LoopbackService::TxNextDealt(int seat) const {
    for (int step = 1; step <= 5; ++step) {
        const int s = (seat + step) % 5;
        const auto& p = mTx.seats[static_cast<std::size_t>(s)];
        if (p && p->dealt) return s;
    }
    return -1;
}

// Players who are all in still count here; only a fold or sitting out the deal takes a seat away.
int LoopbackService::TxInCount() const {
    int n = 0;
    for (const auto& p : mTx.seats) n += p && p->dealt && !p->folded;
    return n;
}

// Starts a hand and plays it to the first own turn or to its end, appending the frames to out. The
// caller holds mMutex and passes the frames on after releasing it, since TxSend locks again.
void LoopbackService::TxDeal(bool prepare, std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.texas;
    // The hand number keeps growing while the script repeats: with three scripted hands, number 4
    // plays the entry at index 1. The script needs at least one hand.
    const auto& h = t.hands[mTx.hand % t.hands.size()];
    mTx.running = true;
    mTx.seated = true;
    mTx.waiting = false;
    // The replay starts over with each hand. The two lists run in parallel, so they are cleared
    // together.
    mTx.sent.clear();
    mTx.ownOnly.clear();
    mTx.street = mTx.step = 0;
    mTx.pot = mTx.maxBet = 0;
    for (auto& p : mTx.seats) {
        if (!p) continue;
        // A seat without chips stays at the table but gets no cards, blind or turn in this hand.
        p->dealt = p->chips > 0;
        p->folded = false;
        p->streetBet = p->handBet = 0;
    }
    // The seats go out before the blinds: the client takes them itself.
    const std::vector<game::GamePlayer> seats = TxSeats();
    // The script's dealer holds only if that seat is dealt in; otherwise the button goes to the
    // first dealt seat counting from 0.
    int dealer = h.dealer;
    if (dealer < 0 || !mTx.seats[static_cast<std::size_t>(dealer)] || !mTx.seats[static_cast<std::size_t>(dealer)]->dealt)
        dealer = TxNextDealt(4);
    if (prepare) {
        game::PrepareNextRound next;
        for (const auto& p : seats) *next.add_players() = p;
        out.push_back({kPrepareNextRound, 0, 0, Bytes(next)});
    }
    game::NotifyBegin notify;
    notify.set_gameid(TxGameId());
    notify.set_countdown(0);
    notify.set_point2gold(t.point2Gold);
    // Counts from 1 and does not fall back when the script's hands come round again.
    notify.set_round(static_cast<int32_t>(mTx.hand) + 1);
    for (const auto& p : seats) *notify.add_players() = p;
    out.push_back({kNotifyBegin, 0, 0, Bytes(notify)});
    game::Begin begin;
    begin.set_gameid(TxGameId());
    begin.set_joker(0);
    begin.set_turn(t.turnTime);
    begin.set_bankerid(dealer >= 0 ? mTx.seats[static_cast<std::size_t>(dealer)]->id : "");
    const auto& own = mTx.seats[static_cast<std::size_t>(t.ownSeat)];
    // Only the own cards are sent at the deal; those of the rivals first appear in the rows TxEnd
    // settles.
    if (own && own->dealt)
        for (int32_t c : Cards(h.cards[static_cast<std::size_t>(t.ownSeat)])) begin.add_cards(c);
    out.push_back({kBegin, 0, 0, Bytes(begin)});
    if (dealer < 0) return;
    // The blinds from the two seats after the dealer (with two players the
    // dealer pays the big one), booked without a frame.
    const int small = TxNextDealt(dealer);
    const int big = TxNextDealt(small);
    const auto blind = [&](int seat, int32_t amount) {
        auto& p = *mTx.seats[static_cast<std::size_t>(seat)];
        // A short stack posts what it has and is all in, so chips never go below zero.
        amount = std::min(amount, p.chips);
        p.chips -= amount;
        p.streetBet += amount;
        p.handBet += amount;
        mTx.pot += amount;
        mTx.maxBet = std::max(mTx.maxBet, p.streetBet);
        if (p.id == mScript.lobby.roleId) mGold -= amount;
    };
    // Integer division: with a point value of 25 the small blind is 12.
    blind(small, t.point2Gold / 2);
    blind(big, t.point2Gold);
    TxAdvance(out);
}

// Books a bet and appends its frame. The amount is what the seat adds now, not its total for the
// street. It is held between 0 and the chips, so 500 asked of a seat with 300 goes all in for 300,
// and 0 is a check or a pass. The own player's chips and the lobby gold drop together.
void LoopbackService::TxBet(int seat, int32_t amount, std::vector<WsPeerFrame>& out) {
    auto& p = *mTx.seats[static_cast<std::size_t>(seat)];
    amount = std::clamp(amount, 0, p.chips);
    p.chips -= amount;
    p.streetBet += amount;
    p.handBet += amount;
    mTx.pot += amount;
    mTx.maxBet = std::max(mTx.maxBet, p.streetBet);
    if (p.id == mScript.lobby.roleId) mGold -= amount;
    game::RetRaise bet;
    bet.set_role(p.id);
    bet.set_types(0);
    bet.set_mingbrand(false);
    bet.set_gold(amount);
    bet.set_prizepool(mTx.pot);
    out.push_back({kRetRaise, 0, 0, Bytes(bet)});
}

// Plays the script from the saved street and step until the own turn comes up or the hand ends.
// Callers hold mMutex and clear the waiting flag first, as the loop does nothing while it is set.
void LoopbackService::TxAdvance(std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.texas;
    const auto& h = t.hands[mTx.hand % t.hands.size()];
    const int ownSeat = t.ownSeat;
    const auto seatOf = [&](const std::string& id) {
        for (int s = 0; s < 5; ++s)
            if (mTx.seats[static_cast<std::size_t>(s)] && mTx.seats[static_cast<std::size_t>(s)]->id == id) return s;
        return -1;
    };
    while (mTx.running && !mTx.waiting) {
        // Checked before each step, so once all but one have folded the hand ends without the
        // remaining steps or desk cards.
        if (TxInCount() <= 1) {
            TxEnd(out);
            return;
        }
        if (mTx.street >= h.streets.size()) {
            TxEnd(out);
            return;
        }
        const auto& steps = h.streets[mTx.street];
        if (mTx.step >= steps.size()) {
            // The street ends: its bets are the pot's, the next desk cards show.
            for (auto& p : mTx.seats)
                if (p) p->streetBet = 0;
            // Cleared together with the street bets; otherwise a trusteeship call on the next
            // street would pay the last street's bet again.
            mTx.maxBet = 0;
            ++mTx.street;
            mTx.step = 0;
            // The hand ends after the last scripted street or after the fourth, which also keeps
            // the index below inside kDeskSlices.
            if (mTx.street >= h.streets.size() || mTx.street > 3) {
                TxEnd(out);
                return;
            }
            game::DrawCard draw;
            const std::vector<int32_t> desk = Cards(h.desk);
            // The street was already counted up: 1 lays cards 0 to 2, 2 lays card 3, and 3 lays
            // card 4. The script's desk must hold that many cards, since the index is not checked.
            for (std::size_t i = kDeskSlices[mTx.street - 1]; i < kDeskSlices[mTx.street]; ++i) draw.add_cards(desk[i]);
            out.push_back({kDrawCard, 0, 0, Bytes(draw)});
            continue;
        }
        // The step is used up before it is played, so the call after the own move goes on with the
        // next one, and a skipped step does not come back.
        const auto& step = steps[mTx.step++];
        // A negative value means the step is no trusteeship change; 1 switches it on and any other
        // value switches it off.
        if (step.trustee >= 0) {
            mTx.ownTrustee = step.trustee == 1;
            game::S2CChangeTrusteeShip change;
            change.set_roleid(mScript.lobby.roleId);
            change.set_state(mTx.ownTrustee);
            out.push_back({kTrusteeOut, 0, 0, Bytes(change)});
            continue;
        }
        const int seat = step.own ? ownSeat : seatOf(step.id);
        if (seat < 0) continue;  // a rival of the other table
        auto& p = mTx.seats[static_cast<std::size_t>(seat)];
        // A seat that has folded, sits out or is all in gets no turn. This holds for the own seat
        // too, so after an own fold the rest of the hand plays through without waiting.
        if (!p || !p->dealt || p->folded || p->chips == 0) continue;
        const game::Turn turn = TurnOf(p->id, t.turnTime);
        out.push_back({kTurn, 0, 0, Bytes(turn)});
        if (step.own) {
            // The loop stops here until a raise, a fold or the trusteeship timer clears the flag.
            // The turn count lets that timer recognise the turn it was set for.
            mTx.waiting = true;
            ++mTx.ownTurns;
            if (mTx.ownTrustee) TxTrusteeLater();
            return;
        }
        if (step.fold) {
            p->folded = true;
            game::RivalDroped drop;
            drop.set_id(p->id);
            drop.set_lostmoney(p->handBet);
            out.push_back({kRivalFold, 0, 0, Bytes(drop)});
            continue;
        }
        TxBet(seat, step.bet, out);
    }
}

// Sets a timer that plays the current own turn. It keeps the table generation and the turn number
// by value, because the player may move, switch or quit before it fires.
void LoopbackService::TxTrusteeLater() {
    const int generation = mTxGeneration;
    const int turn = mTx.ownTurns;
    TpAfter(mScript.texas.trusteeMs, [this, generation, turn] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard held(mMutex);
            // Only the same own turn, still waiting, still in trusteeship.
            if (generation != mTxGeneration || !mTx.running || !mTx.waiting || turn != mTx.ownTurns ||
                !mTx.ownTrustee)
                return;
            const int own = mScript.texas.ownSeat;
            const auto& p = *mTx.seats[static_cast<std::size_t>(own)];
            mTx.waiting = false;
            // Matches the highest bet: with 100 to match and 40 already in, it adds 60, and with
            // nothing owed it adds 0. TxBet caps it at the chips. The move is not counted in
            // ownMoves, so it cannot trigger the scripted cut.
            TxBet(own, mTx.maxBet - p.streetBet, frames);
            TxAdvance(frames);
        }
        TxSend(std::move(frames));
    });
}

// Splits the pot, pays the winners, reports the result and sets the timer for the next hand. The
// caller holds mMutex. The script's winners are corrected against who is really still in, so a
// scripted result cannot pay a player who folded.
void LoopbackService::TxEnd(std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.texas;
    const auto& h = t.hands[mTx.hand % t.hands.size()];
    const auto seatOf = [&](const std::string& id) {
        for (int s = 0; s < 5; ++s)
            if (mTx.seats[static_cast<std::size_t>(s)] && mTx.seats[static_cast<std::size_t>(s)]->id == id) return s;
        return -1;
    };
    // A copy, since a default pot may be added and the script's hand is used again on the next
    // round.
    std::vector<LoopbackScript::TxPot> pots = h.pots;
    // No pots: one pot for every dealt seat, won below by the first player still in.
    if (pots.empty()) {
        LoopbackScript::TxPot all;
        for (const auto& p : mTx.seats) {
            if (!p || !p->dealt) continue;
            LoopbackScript::TxSettle row;
            row.id = p->id;
            all.settles.push_back(row);
        }
        pots.push_back(all);
    }
    game::TexasOver over;
    int32_t left = mTx.pot;
    const auto inHand = [&](int seat) {
        const auto& p = mTx.seats[static_cast<std::size_t>(seat)];
        return seat >= 0 && p && p->dealt && !p->folded;
    };
    for (std::size_t i = 0; i < pots.size(); ++i) {
        std::vector<LoopbackScript::TxSettle> rows;
        // Rows for players not at this table are dropped, such as first-table rivals after a
        // switch.
        for (const auto& row : pots[i].settles)
            if (seatOf(row.id) >= 0) rows.push_back(row);
        // A folded seat cannot win: its row loses, and a pot left without a
        // winner goes to the first player still in.
        for (auto& row : rows) row.win = row.win && inHand(seatOf(row.id));
        if (std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r.win; })) {
            int first = -1;
            for (int s = 0; s < 5 && first < 0; ++s)
                if (inHand(s)) first = s;
            if (first >= 0) {
                const std::string& id = mTx.seats[static_cast<std::size_t>(first)]->id;
                // A row the script already has keeps its score and best hand when it is made the
                // winner; a newly added row has only the id.
                auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.id == id; });
                if (it == rows.end()) {
                    rows.push_back({});
                    it = rows.end() - 1;
                    it->id = id;
                }
                it->win = true;
            }
        }
        // A pot takes its scripted gold, but no more than is left, and the last one takes the
        // rest. With 1000 bet and pots of 300 and 500, they pay 300 and 700, so no chips are lost.
        // An earlier pot without an amount takes everything left.
        const int32_t amount = pots[i].gold > 0 && i + 1 < pots.size() ? std::min(pots[i].gold, left) : left;
        left -= amount;
        std::vector<int> winners;
        for (const auto& row : rows)
            if (row.win) winners.push_back(seatOf(row.id));
        game::Over* settle = over.add_poolsettles();
        settle->set_gameid(TxGameId());
        settle->set_totalwin(amount);
        if (!winners.empty()) settle->set_winerid(mTx.seats[static_cast<std::size_t>(winners.front())]->id);
        // 100 among three winners gives 33 each with 1 over, so the first gets 34. The test for no
        // winners avoids a division by zero.
        const int32_t share = winners.empty() ? 0 : amount / static_cast<int32_t>(winners.size());
        // The first winner keeps what an even split leaves over.
        const int32_t odd = amount - share * static_cast<int32_t>(winners.size());
        for (const auto& row : rows) {
            const int seat = seatOf(row.id);
            auto& p = *mTx.seats[static_cast<std::size_t>(seat)];
            const int32_t gold = !row.win ? 0 : share + (seat == winners.front() ? odd : 0);
            game::PlayerSettle* r = settle->add_settles();
            r->set_id(p.id);
            r->set_gold(gold);
            // Zero marks the winner in this field, one the loser.
            r->set_winstate(row.win ? 0 : 1);
            r->set_texasscore(row.score);
            // Every row shows its dealt cards, those of folded seats included.
            AddGroup(*r, Cards(h.cards[static_cast<std::size_t>(seat)]));
            AddGroup(*r, Cards(row.best));
            p.chips += gold;
            if (p.id == mScript.lobby.roleId) mGold += gold;
        }
    }
    out.push_back({kOver, 0, 0, Bytes(over)});
    // Built after the payouts, so it carries the balance with the own winnings in it.
    game::GoldCoinChange money;
    money.set_role(mScript.lobby.roleId);
    money.set_gold(mGold);
    out.push_back({kGoldChange, 0, 0, Bytes(money)});
    mTx.running = false;
    mTx.waiting = false;
    mTx.pot = 0;
    ++mTx.handsEnded;
    // Moved on before the pause, so whichever deals next, the timer or an enter during the pause,
    // plays the following hand.
    ++mTx.hand;
    // The next hand after the board's pause; the table goes round the script's hands.
    const int generation = mTxGeneration;
    TpAfter(t.nextHandMs, [this, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard held(mMutex);
            // An enter during the pause deals at once, and this timer must not deal over that
            // hand. A quit or a switch changes the generation, which stops it as well.
            if (generation != mTxGeneration || mTx.running || !mTx.seated) return;
            TxDeal(true, frames);
        }
        TxSend(std::move(frames));
    });
}

// Records the frames for the replay and then sends them. It locks mMutex itself, so it must be
// called without the lock, and it sends after releasing it.
void LoopbackService::TxSend(std::vector<WsPeerFrame> frames, bool cut) {
    bool ended = false;
    {
        std::lock_guard lock(mMutex);
        for (const WsPeerFrame& f : frames) {
            ended = ended || f.id == kOver;
            // The next hand's notice rebuilds the table: it is no part of the hand a replay restores.
            if (f.id == kPrepareNextRound) continue;
            // Recorded before anything is sent, so frames lost to a cut connection are still in
            // the replay the next enter gets.
            mTx.sent.emplace_back(f.id, f.body);
            mTx.ownOnly.push_back(f.id == kFoldReply);
        }
    }
    // A cut passes on just the first frame and closes within it; the rest are not sent, and the
    // client gets them through the replay.
    if (cut && !frames.empty()) {
        mGame.CloseMidFrame(frames.front());
    } else if (!frames.empty()) {
        const int split = mScript.faults.splitFrames;
        mGame.SendFrames(frames, split > 0 ? WsPeerSending::Split : WsPeerSending::OnePerMessage,
                         split > 0 ? static_cast<std::size_t>(split) : 1);
    }
    if (ended) {
        // The lobby hears the balance the hand left, as after any table's end.
        role::UpdatePlayerMoney money;
        money.set_gold(Gold());
        money.set_gem(mScript.lobby.gem);
        Push(kUpdateMoney, money);
    }
}

// Seats the player and either replays the running hand or deals a new one. A replay leaves the
// table's state alone, so an own turn that was open still accepts a raise or a fold afterwards.
std::vector<WsPeerReply> LoopbackService::TxEnter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    const auto& t = mScript.texas;
    game::EnterGameRsp rsp;
    std::vector<WsPeerFrame> after;
    game::GamePlay replay;
    bool replaying = false;
    game::S2CTexasAutoBuyGold autoBuy;
    {
        std::lock_guard lock(mMutex);
        auto& own = mTx.seats[static_cast<std::size_t>(t.ownSeat)];
        own->name = enter.name();
        own->icon = enter.icon();
        own->avator = enter.avator();
        // Sitting down brings the lobby's balance; back at a running hand the chips are the hand's.
        if (!mTx.running) own->chips = mGold;
        // Taken before the deal below, so the reply shows the chips without the blinds.
        for (const auto& p : TxSeats()) *rsp.add_players() = p;
        autoBuy.set_changedstate(mTx.autoBuy);
        autoBuy.set_minbetchip(t.minBetChip > 0 ? t.minBetChip : t.point2Gold);
        if (mTx.running) {
            // Back at a running hand: the seats, then every frame of the hand so far.
            rsp.set_reconnect(true);
            replaying = true;
            replay.set_game_id(TxGameId());
            replay.set_role_id(mScript.lobby.roleId);
            for (std::size_t i = 0; i < mTx.sent.size(); ++i) {
                const auto& [id, body] = mTx.sent[i];
                game::GamePlayItem* item = replay.add_list();
                item->mutable_pack()->set_cmd(id);
                item->mutable_pack()->set_code(0);
                item->mutable_pack()->set_msg(std::string(body.begin(), body.end()));
                item->set_inout("out");
                // The fold reply carries no player id, so the replay marks it with the own role;
                // all other frames are marked as the table's with \"-1\".
                item->set_role_id(mTx.ownOnly[i] ? mScript.lobby.roleId : "-1");
            }
        } else {
            TxDeal(false, after);
        }
    }
    // Only the direct answer carries the request's session; frames the table sends by itself have
    // 0. These go out without TxSend, since they are not part of the hand to replay.
    std::vector<WsPeerFrame> first{{kGameEnterReply, 0, frame.session, Bytes(rsp)}, {kAutoBuyOut, 0, 0, Bytes(autoBuy)}};
    if (replaying) first.push_back({kGamePlay, 0, 0, Bytes(replay)});
    // The enter's answer goes out on its own first: the client seats the players before the hand's frames.
    mGame.SendFrames(first);
    if (!after.empty()) TxSend(std::move(after));
    // Nothing is left for the dispatcher to send, as the frames are already out.
    return {};
}

// The asked amount is added to what the seat has already bet, and 0 is accepted as a check. A
// refused raise is noted in mRefusals and leaves the turn open.
std::vector<WsPeerReply> LoopbackService::TxRaise(const WsPeerFrame& frame) {
    game::Raise ask;
    if (!ReadPartial(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    bool cut = false;
    {
        std::lock_guard lock(mMutex);
        const int own = mScript.texas.ownSeat;
        const auto& p = mTx.seats[static_cast<std::size_t>(own)];
        // Only on the own turn, for the own seat, within its chips.
        if (!mTx.running || !mTx.waiting || !p || ask.role() != p->id || ask.multiple() < 0 ||
            ask.multiple() > p->chips) {
            mRefusals.push_back("refused hold'em raise of " + std::to_string(ask.multiple()) + " by \"" + ask.role() +
                                "\"");
            return {};
        }
        mTx.waiting = false;
        TxBet(own, ask.multiple(), out);
        // Raises and folds share this count, so a cut at 2 hits the second own move of either
        // kind. The equality makes it happen once.
        cut = ++mTx.ownMoves == mScript.texas.cutAtMove;
        TxAdvance(out);
    }
    TxSend(std::move(out), cut);
    return {};
}

// A fold out of turn is ignored without an entry in mRefusals, unlike a raise. On the own turn it
// marks the seat as out, and TxAdvance then plays the hand to its end.
std::vector<WsPeerReply> LoopbackService::TxFold(const WsPeerFrame& frame) {
    game::DropCurRound ask;
    if (!ReadPartial(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    bool cut = false;
    {
        std::lock_guard lock(mMutex);
        auto& p = mTx.seats[static_cast<std::size_t>(mScript.texas.ownSeat)];
        if (!mTx.running || !mTx.waiting || !p) return {};
        mTx.waiting = false;
        p->folded = true;
        game::DropCurRoundRsp drop;
        drop.set_dropstate(1);
        // Everything the seat put in during this hand, blinds included.
        drop.set_lostmoney(p->handBet);
        out.push_back({kFoldReply, 0, 0, Bytes(drop)});
        cut = ++mTx.ownMoves == mScript.texas.cutAtMove;
        TxAdvance(out);
    }
    TxSend(std::move(out), cut);
    return {};
}

// The new state is confirmed even between hands. Switching it off on an own turn needs no timer to
// be cancelled, since the timer checks the flag when it fires.
std::vector<WsPeerReply> LoopbackService::TxTrustee(const WsPeerFrame& frame) {
    game::C2SChangeTrusteeShip ask;
    if (!ReadPartial(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    {
        std::lock_guard lock(mMutex);
        mTx.ownTrustee = ask.state();
        game::S2CChangeTrusteeShip change;
        change.set_roleid(mScript.lobby.roleId);
        change.set_state(mTx.ownTrustee);
        out.push_back({kTrusteeOut, 0, 0, Bytes(change)});
        // Into trusteeship on the own turn: the service plays it later.
        if (mTx.ownTrustee && mTx.running && mTx.waiting) TxTrusteeLater();
    }
    TxSend(std::move(out));
    return {};
}

// Only stores the choice and confirms it; no chips move. The next enter reports the stored state
// again.
std::vector<WsPeerReply> LoopbackService::TxAutoBuy(const WsPeerFrame& frame) {
    game::C2STexasAutoBuyGold ask;
    if (!ReadPartial(frame, ask)) return {};
    game::S2CTexasAutoBuyGold rsp;
    {
        std::lock_guard lock(mMutex);
        mTx.autoBuy = ask.changedstate();
        rsp.set_changedstate(mTx.autoBuy);
        const auto& t = mScript.texas;
        rsp.set_minbetchip(t.minBetChip > 0 ? t.minBetChip : t.point2Gold);
    }
    return {{kAutoBuyOut, 0, 0, Bytes(rsp)}};
}

std::vector<WsPeerReply> LoopbackService::TxSwitch(const WsPeerFrame& frame) {
    game::SwitchTableRsp rsp;
    std::vector<WsPeerFrame> after;
    {
        std::lock_guard lock(mMutex);
        if (!mTx.seated) return {};
        // The hand at the old table goes on without the player (its bets stay
        // in that pot); the new table deals its next hand at once.
        if (mTx.running) ++mTx.hand;
        mTx.running = false;
        mTx.waiting = false;
        mTx.sent.clear();
        mTx.ownOnly.clear();
        // Makes the pending trusteeship and next-hand timers of the old table do nothing when they
        // fire.
        ++mTxGeneration;
        // Counted before the reply and the deal are built, because both take the new table's id
        // from it.
        ++mTx.switches;
        const auto& t = mScript.texas;
        TxSeatRivals(t.switchRivals.empty() ? t.rivals : t.switchRivals);
        auto& own = mTx.seats[static_cast<std::size_t>(t.ownSeat)];
        // The new table starts from the lobby balance, from which the bets left behind are already
        // taken.
        own->chips = mGold;
        for (const auto& p : TxSeats()) *rsp.mutable_game_data()->add_players() = p;
        rsp.set_gameid(TxGameId());
        TxDeal(false, after);
    }
    // The reply first: the client seats the new table before its hand's frames.
    mGame.SendFrames({{kSwitchReply, 0, frame.session, Bytes(rsp)}});
    TxSend(std::move(after));
    return {};
}

// Ends the stay without settling: the gold already bet stays lost. Clearing the seated flag and
// raising the generation keep a pending timer from dealing to an empty chair.
std::vector<WsPeerReply> LoopbackService::TxQuit(const WsPeerFrame& frame) {
    {
        // The player left the table: a hand it sat in is over for it, the
        // next enter sits down to the next one.
        std::lock_guard lock(mMutex);
        if (mTx.running) ++mTx.hand;
        mTx.running = false;
        mTx.waiting = false;
        mTx.seated = false;
        mTx.ownTrustee = false;
        mTx.sent.clear();
        mTx.ownOnly.clear();
        ++mTxGeneration;
    }
    return {{kQuitReply, 0, frame.session, {}}};
}

}  // namespace poke::test
