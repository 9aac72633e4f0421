// The game server's side of a scripted Malay rummy table: the enter and the
// deal, the answers to the own sticks and folds, the rivals' moves, the
// settlement and the next round on the same connection, trusteeship, chat
// and emoji, the replay a reconnect is answered with, and the quit.
#include <algorithm>
#include <sstream>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using namespace loopback;

namespace {

// The client's play methods of the two tables, and the ids the plain match
// reply gives them.
constexpr int32_t kThreeSeatMethod = 9;
constexpr int32_t kFourSeatMethod = 10;
// A game id is this base plus the play method: 20480 + 9 = 20489 for three seats, 20480 + 10 =
// 20490 for four. The match reply, the deal, the enter and IsMalayGame each form the same sum, so
// they have to change together.
constexpr int64_t kMatchBase = 0x5000;
// Groups lie in slots 0 to 23; 24 itself is already past the table and is what FreeSlot returns
// when it is full.
constexpr int kSlots = 24;

// The Malay table's own ids, and the shared ones it answers.
constexpr uint16_t kStick = 24629;
constexpr uint16_t kStickReply = 24630;
constexpr uint16_t kRivalStick = 24631;
constexpr uint16_t kFold = 24632;
constexpr uint16_t kFoldReply = 24633;
constexpr uint16_t kSettle = 24634;
constexpr uint16_t kChatOut = 16433;
constexpr uint16_t kEmoji = 16438;
constexpr uint16_t kEmojiOut = 16439;
constexpr uint16_t kTrusteeOut = 16469;
constexpr uint16_t kNextRound = 16424;

// Keeps the low nine bits, the card itself. Above 511 the higher bits hold the card a joker is
// laid for: 5 * 512 + 300 = 2860 gives 300 here and 5 from the shift in MalayText.
int32_t Plain(int32_t v) { return v & 511; }

// The script's cards, a printed joker laid for a card as "X1=4D".
std::vector<int32_t> MalayCards(const std::string& text) {
    std::vector<int32_t> out;
    std::istringstream in(text);
    std::string card;
    while (in >> card) out.push_back(Card(card));
    return out;
}

std::string MalayText(const std::vector<int32_t>& cards) {
    std::string out;
    for (int32_t v : cards) {
        if (!out.empty()) out += ' ';
        out += Text(GinPokeData(Plain(v), -1));
        if (v > 511) out += ">" + Text(GinPokeData(v >> 9, -1));
    }
    return out.empty() ? "-" : out;
}

// Cards are matched by Plain, so a joker laid for another card is still found in the hand. Each
// match is erased before the next search, so asking for a card twice needs two copies of it. On
// false the hand may already have lost some cards, which is why MalayStick passes a copy.
bool TakeFromHand(std::vector<int32_t>& hand, const std::vector<int32_t>& cards) {
    for (int32_t v : cards) {
        auto it = std::find_if(hand.begin(), hand.end(), [&](int32_t c) { return Plain(c) == Plain(v); });
        if (it == hand.end()) return false;
        hand.erase(it);
    }
    return true;
}

// New cards in front of a laid group or behind it.
std::vector<int32_t> Joined(const std::vector<int32_t>& group, const std::vector<int32_t>& cards, bool front) {
    std::vector<int32_t> out = front ? cards : group;
    const std::vector<int32_t>& rest = front ? group : cards;
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Returns the lowest slot without a group: with 0, 1 and 3 taken it is 2. The test uses count, so
// a slot holding an empty group would pass for taken.
int FreeSlot(const std::map<int, std::vector<int32_t>>& groups) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (!groups.count(slot)) return slot;
    return kSlots;
}

// The card and pile fields go out as zero, since nothing in this table's code keeps a pile.
game::Turn TurnOf(const std::string& id, int time) {
    game::Turn turn;
    turn.set_turn(time);
    turn.set_id(id);
    turn.set_upcard(0);
    turn.set_pilecard(0);
    turn.set_pilenum(0);
    return turn;
}

game::S2CChangeTrusteeShip Trustee(const std::string& id, bool on) {
    game::S2CChangeTrusteeShip change;
    change.set_roleid(id);
    change.set_state(on);
    return change;
}

template <class List>
void Into(const std::vector<int32_t>& cards, List* out) {
    for (int32_t c : cards) out->Add(c);
}

}  // namespace

bool LoopbackService::IsMalayGame(int64_t gameId) {
    return gameId == kMatchBase + kThreeSeatMethod || gameId == kMatchBase + kFourSeatMethod;
}

// Running spans the table from its first deal to the quit, the pause between rounds included. The
// narrower flag is playing, which MalayEnd clears and the next MalayDeal sets again.
bool LoopbackService::MalayRunning() const {
    std::lock_guard lock(mMutex);
    return mMalay.running;
}

role::MatchRsp LoopbackService::MalayMatchReply() const {
    role::MatchRsp rsp;
    bool four = true;
    {
        std::lock_guard lock(mMutex);
        four = mMalay.four;
    }
    const int32_t method = four ? kFourSeatMethod : kThreeSeatMethod;
    rsp.set_ip("127.0.0.1");
    rsp.set_port(GamePort());
    rsp.set_gameid(kMatchBase + method);
    rsp.set_gameinfo("");
    common::GameDetail* detail = rsp.mutable_game_detail();
    detail->set_game_type(method);
    detail->set_point2glod(mScript.malay.point2Gold);
    return rsp;
}

// Has to run after the handlers it chains to: the quit below calls whichever one is registered at
// this moment.
void LoopbackService::InstallMalay() {
    OnGame(kStick, [this](const WsPeerFrame& f) { return MalayStick(f); });
    OnGame(kFold, [this](const WsPeerFrame& f) { return MalayFold(f); });
    // A trusteeship change is answered as asked; chat and emoji go back to the table.
    OnGame(kGameTrusteeship, [this](const WsPeerFrame& f) {
        game::C2SChangeTrusteeShip ask;
        if (!Read(f, ask)) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kTrusteeOut, 0, f.session, Bytes(Trustee(mScript.lobby.roleId, ask.state()))}};
    });
    OnGame(kGameChat, [this](const WsPeerFrame& f) {
        game::RoomChat chat;
        if (!Read(f, chat)) return std::vector<WsPeerReply>{};
        // A chat without a sender is taken as the player's own, so the echo always names someone
        // at the table by role id.
        if (chat.id().empty()) chat.set_id(mScript.lobby.roleId);
        // Session 0, as in the frames the table sends unasked; the trusteeship answer above
        // carries the asking frame's session instead.
        return std::vector<WsPeerReply>{{kChatOut, 0, 0, Bytes(chat)}};
    });
    OnGame(kEmoji, [](const WsPeerFrame& f) {
        game::DynamicChat emoji;
        if (!Read(f, emoji)) return std::vector<WsPeerReply>{};
        return std::vector<WsPeerReply>{{kEmojiOut, 0, 0, Bytes(emoji)}};
    });
    // The earlier handler is copied out before OnGame registers the new one under the same id.
    // Asking count first keeps the lookup from adding an empty entry.
    auto quit = mGameTable.count(kGameQuit) ? mGameTable[kGameQuit].handler : LobbyHandler{};
    OnGame(kGameQuit, [this, quit](const WsPeerFrame& f) {
        {
            // The lock covers only the reset and is released before the earlier quit handler is
            // called.
            std::lock_guard lock(mMutex);
            if (mMalay.running) {
                // The own sticks count over the service's run: a cut comes once.
                const int sticks = mMalay.sticks;
                // Clearing running makes the next enter deal a new table instead of finding one in
                // progress.
                mMalay = MalayState{};
                mMalay.sticks = sticks;
                mRound = RoundState{};
                // A next round already waiting in MalayNextLater holds the old number and gives up
                // when its timer fires.
                ++mMalayGeneration;
            }
        }
        return quit ? quit(f) : std::vector<WsPeerReply>{{kGameQuitReply, 0, f.session, {}}};
    });
    if (mScript.malay.running) {
        // The player sat at the four-seat table before the service started:
        // the next enter is a reconnect answered with the replay.
        std::lock_guard lock(mMutex);
        mMalay.four = true;
        // Has to come before the deal, because MalaySeats copies self as its first entry.
        mMalay.self = Seat(mScript.lobby.roleId, "Guest_" + mScript.lobby.roleId, mGold, mScript.malay.ownSeat);
        // Nothing is sent here. The deal resets mRound for index 0, so the replay then holds
        // exactly these frames, in the order they would have been sent.
        for (WsPeerFrame& f : MalayDeal(0, true)) mRound.sent.emplace_back(f.id, std::move(f.body));
    }
}

// The own seat comes first, then the rivals in script order going round the table: at four seats
// with own seat 2 they sit at 3, 0 and 1. Rival i is therefore entry i + 1, which MalayRivalLap
// relies on. Fewer scripted rivals leave places empty. Takes no lock itself; the callers hold
// mMutex.
std::vector<game::GamePlayer> LoopbackService::MalaySeats() const {
    const auto& t = mScript.malay;
    const int seats = mMalay.four ? 4 : 3;
    std::vector<game::GamePlayer> out{mMalay.self};
    for (int i = 0; i + 1 < seats && i < static_cast<int>(t.rivals.size()); ++i) {
        const auto& r = t.rivals[static_cast<std::size_t>(i)];
        out.push_back(Seat(r.id, r.name, r.gold, (t.ownSeat + 1 + i) % seats));
    }
    return out;
}

// Sets the state for one round and returns its frames unsent, so that the caller can release
// mMutex before sending. The caller holds the lock and passes an index below the number of
// scripted rounds. With announce the seats go out first in a notify.
std::vector<WsPeerFrame> LoopbackService::MalayDeal(std::size_t index, bool announce) {
    const auto& t = mScript.malay;
    const auto& r = t.rounds[index];
    const std::string& own = mScript.lobby.roleId;
    const int64_t gameId = kMatchBase + (mMalay.four ? kFourSeatMethod : kThreeSeatMethod);
    const std::size_t rivals = MalaySeats().size() - 1;
    if (index == 0) {
        // The replay runs from the first deal on: a later round's is led by the rounds before it.
        mRound = RoundState{};
        mRound.running = true;
    }
    mMalay.running = true;
    mMalay.playing = true;
    mMalay.round = index;
    mMalay.hand = MalayCards(r.deal);
    mMalay.groups.clear();
    // Rivals are kept as a count only: each starts at 20, and their sticks lower it without any
    // check of which cards they hold.
    mMalay.rivalCards.assign(rivals, 20);
    mMalay.rivalDone.assign(rivals, false);
    // Moves and answers are listed per round, so both cursors start over. The sticks count is left
    // alone, as the scripted cut is measured across rounds.
    mMalay.nextMove = mMalay.nextAnswer = 0;
    mMalay.accepted = 0;
    mMalay.ownFolded = false;

    std::vector<WsPeerFrame> out;
    if (announce) {
        game::NotifyBegin notify;
        notify.set_gameid(gameId);
        notify.set_countdown(0);
        notify.set_point2gold(t.point2Gold);
        // The script counts rounds from 0 and the messages from 1: index 0 goes out as round 1.
        notify.set_round(static_cast<int32_t>(index) + 1);
        for (const game::GamePlayer& p : MalaySeats()) *notify.add_players() = p;
        out.push_back({kGameNotifyBegin, 0, 0, Bytes(notify)});
    }
    game::Begin begin;
    begin.set_gameid(gameId);
    Into(mMalay.hand, begin.mutable_cards());
    begin.set_joker(0);
    begin.set_turn(t.turnTime);
    // The own player is banker and has the first turn in each round; rivals move only in the laps
    // after an accepted stick or a fold.
    begin.set_bankerid(own);
    begin.set_round(static_cast<int32_t>(index) + 1);
    out.push_back({kGameBegin, 0, 0, Bytes(begin)});
    out.push_back({kGameTurn, 0, 0, Bytes(TurnOf(own, t.turnTime))});
    return out;
}

// Sends the enter reply itself and then the deal, so the client knows its seats before any cards
// arrive. The returned list is empty in that case, as the answer has already gone out; only a
// replay is handed back as replies.
std::vector<WsPeerReply> LoopbackService::MalayEnter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    game::EnterGameRsp rsp;
    {
        std::lock_guard lock(mMutex);
        // A table already running keeps its seat count; a new one takes the enter's.
        if (!mMalay.running) mMalay.four = enter.gameid() == kMatchBase + kFourSeatMethod;
        // Built anew at each enter, since name, icon and gold can differ from the last one. Later
        // rounds take the player from here too.
        mMalay.self = Seat(mScript.lobby.roleId, enter.name(), mGold, mScript.malay.ownSeat);
        Head(mMalay.self.mutable_info()->mutable_headinfo(), enter.name(), enter.icon(), enter.avator());
        for (const game::GamePlayer& p : MalaySeats()) *rsp.add_players() = p;
    }
    // More than one frame means a replay, which is returned as it stands. Otherwise the enter
    // reply goes out below.
    if (auto replay = SeatOrReplay(frame, rsp, enter.gameid()); replay.size() > 1) return replay;
    mGame.SendFrames({WsPeerFrame{kGameEnterReply, 0, frame.session, Bytes(rsp)}});
    std::vector<WsPeerFrame> deal;
    {
        std::lock_guard lock(mMutex);
        // A table already running is not dealt again, as that would throw away the hand and the
        // laid groups.
        if (mMalay.running) return {};
        deal = MalayDeal(0, true);
    }
    SendRound(std::move(deal));
    return {};
}

// One lap of turns: each rival still in the round takes the next entry of the shared move list, in
// seat order. With three rivals and five moves the first lap uses moves 0 to 2, the second 3 and
// 4, and the third returns false. A rival who is done uses up no entry, so the next one gets it.
// The caller holds mMutex, and the frames are appended to out.
bool LoopbackService::MalayRivalLap(std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.malay;
    const auto& moves = t.rounds[mMalay.round].rivalMoves;
    const std::vector<game::GamePlayer> seats = MalaySeats();
    bool moved = false;
    for (std::size_t i = 0; i + 1 < seats.size(); ++i) {
        if (mMalay.rivalDone[i] || mMalay.nextMove >= moves.size()) continue;
        const std::string& id = seats[i + 1].info().roleid();
        const LoopbackScript::MalayMove& move = moves[mMalay.nextMove++];
        moved = true;
        // The turn goes out ahead of what the rival does with it. A move with nothing else set is
        // just a turn that passes.
        out.push_back({kGameTurn, 0, 0, Bytes(TurnOf(id, t.turnTime))});
        if (move.sticks) {
            const std::vector<int32_t> cards = MalayCards(move.stick.cards);
            const int slot = move.stick.index < 0 ? FreeSlot(mMalay.groups) : move.stick.index;
            // Asked with count first, so that reading a free slot does not leave an empty group
            // behind that FreeSlot would see as taken.
            std::vector<int32_t> group = mMalay.groups.count(slot) ? mMalay.groups[slot] : std::vector<int32_t>{};
            group = Joined(group, cards, move.stick.front);
            // A slot past the table still goes out: the client is the one to refuse it.
            if (slot >= 0 && slot < kSlots) mMalay.groups[slot] = group;
            // Stops at zero: a rival with 2 cards left who lays 3 is reported with 0, not -1.
            mMalay.rivalCards[i] = std::max(0, mMalay.rivalCards[i] - static_cast<int>(cards.size()));
            game::BroadcastRivalDiscard stick;
            stick.set_index(slot);
            stick.set_role(id);
            // The whole group goes out, not just the new cards: one card added to a group of three
            // is sent as four.
            Into(group, stick.mutable_pickcards());
            stick.set_oddcards(mMalay.rivalCards[i]);
            stick.set_boom(move.stick.boom);
            out.push_back({kRivalStick, 0, 0, Bytes(stick)});
        }
        // Either flag takes the rival out of the later laps of this round; when both are set, the
        // status says Out.
        if (move.fold || move.out) {
            game::S2CFold fold;
            fold.set_status(move.out ? game::S2CFold::Out : game::S2CFold::Fold);
            fold.set_role(id);
            out.push_back({kFoldReply, 0, 0, Bytes(fold)});
            mMalay.rivalDone[i] = true;
        }
        if (!move.chat.empty()) {
            game::RoomChat chat;
            chat.set_id(id);
            chat.set_messagecontext(move.chat);
            out.push_back({kChatOut, 0, 0, Bytes(chat)});
        }
        if (move.emoji > 0) {
            game::DynamicChat emoji;
            emoji.set_id(id);
            emoji.set_item(move.emoji);
            emoji.set_isanimation(true);
            out.push_back({kEmojiOut, 0, 0, Bytes(emoji)});
        }
        // A negative value sends nothing, 0 switches trusteeship off and a positive value switches
        // it on.
        if (move.trustee >= 0) out.push_back({kTrusteeOut, 0, 0, Bytes(Trustee(id, move.trustee != 0))});
    }
    return moved;
}

// The result comes from the script's rows and is not worked out from the hands or groups. It
// changes the player's gold, so it may run once per round: both callers check playing first, and
// it is cleared here. The caller holds mMutex.
void LoopbackService::MalayEnd(std::vector<WsPeerFrame>& out) {
    const auto& r = mScript.malay.rounds[mMalay.round];
    game::S2CGameSettle settle;
    settle.set_boom(r.boom);
    for (const auto& row : r.settles) {
        game::S2CPlayerSettleInfo* p = settle.add_players();
        p->set_role(row.id);
        Into(MalayCards(row.cards), p->mutable_cards());
        p->set_jokernum(row.jokerNum);
        p->set_lostgold(row.gold);
        p->set_score(row.score);
        p->set_winflag(static_cast<game::S2CPlayerSettleInfo::winStates>(row.winFlag));
        p->set_percentage(row.percentage);
        p->set_rank(row.rank);
        p->set_point(row.point);
        // Added with its sign, so a loss is a negative row: 1000 gold and a row of -200 leave 800.
        // Rivals' rows are only reported.
        if (row.id == mScript.lobby.roleId) mGold += row.gold;
    }
    out.push_back({kSettle, 0, 0, Bytes(settle)});
    ++mRoundsSettled;
    mMalay.playing = false;
}

void LoopbackService::MalayNextLater(std::size_t next, int generation) {
    // The board counts down before the next round; a quit drops it.
    After(mScript.malay.nextRoundMs, [this, next, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard lock(mMutex);
            // The number was taken when the round ended. If that was 4 and a quit has since made
            // it 5, this round belongs to a table that is gone, even if a new one is running by
            // now.
            if (generation != mMalayGeneration || !mMalay.running) return;
            game::PrepareNextRound prepare;
            for (const game::GamePlayer& p : MalaySeats()) *prepare.add_players() = p;
            frames.push_back({kNextRound, 0, 0, Bytes(prepare)});
            // Dealt without the notify, since the prepare message just built already names the
            // seats.
            for (WsPeerFrame& f : MalayDeal(next, false)) frames.push_back(std::move(f));
        }
        SendRound(std::move(frames));
    });
}

// Checks one stick against the hand, the slot and the scripted answer under mMutex, and collects
// the frames to send once the lock is released. A stick that does not read, or that comes between
// rounds or after the own fold, gets no answer and moves no counter.
std::vector<WsPeerReply> LoopbackService::MalayStick(const WsPeerFrame& frame) {
    game::C2SStickCard ask;
    if (!Read(frame, ask)) return {};
    const auto& t = mScript.malay;
    const std::string& own = mScript.lobby.roleId;
    std::vector<WsPeerFrame> out;
    bool cut = false, ended = false;
    std::size_t next = 0;
    int generation = 0;
    {
        std::lock_guard lock(mMutex);
        if (!mMalay.playing || mMalay.ownFolded) return {};
        const auto& r = t.rounds[mMalay.round];
        // Counted before the answer is chosen, so refused sticks count too. With closeAtStick 3
        // only the third stick is cut, as the count then moves past it.
        cut = ++mMalay.sticks == t.closeAtStick;
        // Each stick uses up one scripted answer, whatever it asks for. Once they run out, a
        // default MalayAnswer decides.
        const LoopbackScript::MalayAnswer answer =
            mMalay.nextAnswer < r.answers.size() ? r.answers[mMalay.nextAnswer] : LoopbackScript::MalayAnswer{};
        ++mMalay.nextAnswer;
        const std::vector<int32_t> cards(ask.pickcards().begin(), ask.pickcards().end());
        std::vector<int32_t> hand = mMalay.hand;
        const int slot = ask.index();
        // An empty stick counts as not held and is refused. The cards leave the copy, so a refusal
        // keeps the real hand whole.
        const bool held = !cards.empty() && TakeFromHand(hand, cards);
        game::S2CStickCard rsp;
        rsp.set_index(slot);
        // The script can refuse a good stick but cannot force a bad one through: the cards have to
        // be in the hand and the slot within 0 to 23.
        if (answer.accept && held && slot >= 0 && slot < kSlots) {
            std::vector<int32_t> group = mMalay.groups.count(slot) ? mMalay.groups[slot] : std::vector<int32_t>{};
            // Scripted cards replace the whole group, including what lay there before; without
            // them the asked cards join in front when leftorright is true, else behind.
            group = answer.cards.empty() ? Joined(group, cards, ask.leftorright()) : MalayCards(answer.cards);
            mMalay.groups[slot] = group;
            mMalay.hand = std::move(hand);
            rsp.set_status(true);
            // Read after the hand was replaced, so it is what remains: 20 cards less a stick of 3
            // gives 17.
            rsp.set_oddcards(static_cast<int32_t>(mMalay.hand.size()));
            rsp.set_boom(answer.boom);
            Into(group, rsp.mutable_pickcards());
            out.push_back({kStickReply, 0, frame.session, Bytes(rsp)});
            ++mMalay.accepted;
            if (r.ownTrusteeAfter == mMalay.accepted) out.push_back({kTrusteeOut, 0, 0, Bytes(Trustee(own, true))});
            // The rivals answer before the end is checked, so the stick that ends the round still
            // gets its lap ahead of the settlement.
            MalayRivalLap(out);
            // Only accepted sticks count towards the end. With endAfter at 0 no number of sticks
            // ends the round, which leaves the fold.
            if (r.endAfter > 0 && mMalay.accepted >= r.endAfter) {
                MalayEnd(out);
                ended = true;
            } else {
                out.push_back({kGameTurn, 0, 0, Bytes(TurnOf(own, t.turnTime))});
            }
        } else {
            // Refused: the turn goes on.
            rsp.set_status(false);
            rsp.set_oddcards(static_cast<int32_t>(mMalay.hand.size()));
            rsp.set_boom(0);
            out.push_back({kStickReply, 0, frame.session, Bytes(rsp)});
        }
        // Read under the lock for use after it, when a quit could already have reset the table.
        next = mMalay.round + 1;
        generation = mMalayGeneration;
    }
    SendRound(std::move(out), cut);
    // The lobby gets the new balance once the settlement has gone out. After the last scripted
    // round nothing is scheduled, and the table stays running without being in play.
    if (ended) {
        role::UpdatePlayerMoney money;
        money.set_gold(Gold());
        money.set_gem(mScript.lobby.gem);
        Push(kUpdateMoney, money);
        if (next < t.rounds.size())
            MalayNextLater(next, generation);
    }
    return {};
}

// The fold ends the round in one go: the answer, the rivals' remaining laps and the settlement
// leave as a single batch. The body is not read, since the frame's id says it all.
std::vector<WsPeerReply> LoopbackService::MalayFold(const WsPeerFrame& frame) {
    const auto& t = mScript.malay;
    std::vector<WsPeerFrame> out;
    std::size_t next = 0;
    int generation = 0;
    {
        std::lock_guard lock(mMutex);
        if (!mMalay.playing || mMalay.ownFolded) return {};
        mMalay.ownFolded = true;
        game::S2CFold fold;
        fold.set_status(game::S2CFold::Fold);
        fold.set_role(mScript.lobby.roleId);
        out.push_back({kFoldReply, 0, frame.session, Bytes(fold)});
        // The others play on while they have moves; a lap without one ends the round.
        while (MalayRivalLap(out)) {
        }
        // The loop above comes to an end because each lap that reports a move has used up at least
        // one entry of the list. The endAfter limit plays no part here.
        MalayEnd(out);
        next = mMalay.round + 1;
        generation = mMalayGeneration;
    }
    SendRound(std::move(out));
    role::UpdatePlayerMoney money;
    money.set_gold(Gold());
    money.set_gem(mScript.lobby.gem);
    Push(kUpdateMoney, money);
    if (next < t.rounds.size())
        MalayNextLater(next, generation);
    return {};
}

// Turns a request into one line of text. A body that does not read leaves just the id, and an id
// not listed here gives an empty string.
std::string LoopbackService::DescribeMalay(const WsPeerFrame& frame) {
    std::ostringstream line;
    switch (frame.id) {
        case kStick: {
            // A joker carries the card it stands for: "X1>4D".
            game::C2SStickCard stick;
            if (!Read(frame, stick)) return std::to_string(frame.id);
            line << frame.id << " index=" << stick.index() << " leftOrRight=" << (stick.leftorright() ? 1 : 0)
                 << " role=" << stick.role()
                 << " pickCards=" << MalayText({stick.pickcards().begin(), stick.pickcards().end()});
            return line.str();
        }
        case kFold: return std::to_string(frame.id) + " fold";
        case kEmoji: {
            game::DynamicChat emoji;
            if (!Read(frame, emoji)) return std::to_string(frame.id);
            line << frame.id << " id=" << emoji.id() << " item=" << emoji.item()
                 << " isAnimation=" << (emoji.isanimation() ? 1 : 0);
            return line.str();
        }
        default: return {};
    }
}

}  // namespace poke::test
