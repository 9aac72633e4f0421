// The game server's side of a scripted Rummy 500 table: the match reply, the
// deal, the answers to the own draws, melds and discards, the rivals' moves,
// the robot request, the round end, the next round and the match result.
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

// The plain card of a value the client may mark with the card a joker stands for.
int32_t Plain(int32_t v) { return v & 511; }

// Rummy 500's points of a laid card: aces and jokers 15, tens to kings 10, the rest 5.
int Points(int32_t v) {
    // Plain drops the card a joker stands for, so a joker laid as a five still counts 15. A 9, a
    // 10 and a king come to 5 + 10 + 10 = 25.
    const GinPokeData card(Plain(v), -1);
    if (card.mSuit == 0 || card.mRank == 1) return 15;
    return card.mRank >= 10 ? 10 : 5;
}

// Compares plain values on both sides, so a joker marked by the client matches the unmarked one in
// the hand. Only the first match goes, so two equal cards need two calls; with no match the list
// is unchanged.
bool RemovePlain(std::vector<int32_t>& from, int32_t v) {
    auto it = std::find_if(from.begin(), from.end(), [&](int32_t c) { return Plain(c) == Plain(v); });
    if (it == from.end()) return false;
    from.erase(it);
    return true;
}

// The pile card named (by plain value) and every card above it, top first so
// the named card comes last; they leave the pile. None when it is not there.
std::vector<int32_t> TakeDownTo(std::vector<int32_t>& pile, int32_t named) {
    // The back of the vector is the top of the pile. With 5H 6H 7H 8H in it, naming 6H returns 8H
    // 7H 6H and leaves 5H.
    auto at = std::find_if(pile.begin(), pile.end(), [&](int32_t c) { return Plain(c) == Plain(named); });
    if (at == pile.end()) return {};
    std::vector<int32_t> taken(at, pile.end());
    pile.erase(at, pile.end());
    std::reverse(taken.begin(), taken.end());
    return taken;
}

// The slot a meld lands on: slot 18, or one past the melds, opens the next free one.
int MeldSlot(int asked, std::size_t melds) {
    // With two melds laid, 1 stays 1, while 2, 7 and 18 all give 2. Once 18 melds lie, the result
    // is 18 itself, and both callers then lay nothing.
    const int next = static_cast<int>(melds);
    return asked == LoopbackService::kR500NewMeld || asked >= next ? next : asked;
}

template <class List>
void Into(const std::vector<int32_t>& cards, List* out) {
    for (int32_t c : cards) out->Add(c);
}

}  // namespace

// True from the deal until the round ends or the player quits; false during the countdown between
// two rounds.
bool LoopbackService::Rummy500Running() const {
    std::lock_guard lock(mMutex);
    return mR500.running;
}

// The stake here is the script's; the lobby handler in InstallRummy500 writes the asked one over
// it.
role::MatchRsp LoopbackService::Rummy500MatchReply() const {
    const auto& t = mScript.rummy500;
    role::MatchRsp rsp;
    rsp.set_ip("127.0.0.1");
    rsp.set_port(GamePort());
    rsp.set_gameid(t.gameId);
    rsp.set_gameinfo("");
    common::GameDetail* detail = rsp.mutable_game_detail();
    detail->set_game_type(t.twoPlayer ? kRummy500TowPlayMethod : kRummy500PlayMethod);
    detail->set_point2glod(t.point2Gold);
    return rsp;
}

// Copies the match and quit handlers already in the tables before replacing them, and calls them
// for what it does not answer itself, so both have to be installed first.
void LoopbackService::InstallRummy500() {
    // A match of a Rummy 500 play method names the scripted table; the others
    // keep the service's plain answer.
    auto plain = mLobbyTable[kMatch];
    OnLobby(kMatch, [this, plain](const WsPeerFrame& f) {
        role::Match ask;
        ask.ParsePartialFromArray(f.body.data(), static_cast<int>(f.body.size()));
        if (ask.gametype() != kRummy500PlayMethod && ask.gametype() != kRummy500TowPlayMethod)
            return plain.handler(f);
        role::MatchRsp rsp = Rummy500MatchReply();
        rsp.mutable_game_detail()->set_point2glod(ask.point2glod());
        return std::vector<WsPeerReply>{{kMatchReply, 0, {}, Bytes(rsp)}};
    });
    OnGame(kR500Pick, [this](const WsPeerFrame& f) { return R500Pick(f); });
    OnGame(kR500Stick, [this](const WsPeerFrame& f) { return R500Stick(f); });
    OnGame(kR500Discard, [this](const WsPeerFrame& f) { return R500Discard(f); });
    // The hand's order and the robot's answer need no reply.
    for (uint16_t id : {kR500MoveCard, kR500AiAnswer})
        OnGame(id, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{}; });
    // The list comes from the script as a whole; the rounds played do not change it.
    OnGame(kR500ScoreList, [this](const WsPeerFrame& f) {
        game::Rummy500ScoreList list;
        for (const auto& row : mScript.rummy500.scores) {
            game::PerPlayerScore* p = list.add_perplayerscoreitems();
            p->set_playername(row.name);
            for (int s : row.list) p->add_scorelist(s);
        }
        return std::vector<WsPeerReply>{{kR500ScoreListReply, 0, f.session, Bytes(list)}};
    });
    // An empty handler stands for no earlier one; the lambda then sends the quit reply itself.
    auto quit = mGameTable.count(kGameQuit) ? mGameTable[kGameQuit].handler : LobbyHandler{};
    OnGame(kGameQuit, [this, quit](const WsPeerFrame& f) {
        {
            // The lock ends with this block, because the handler called next may be RoundQuit,
            // which takes mMutex itself.
            std::lock_guard lock(mMutex);
            if (mR500.running) {
                mR500 = R500State{};
                mRound = RoundState{};
                ++mR500Generation;
            }
        }
        return quit ? quit(f) : std::vector<WsPeerReply>{{kGameQuitReply, 0, f.session, {}}};
    });
    if (mScript.rummy500.running) {
        // The player sat at the table before the service started: its first
        // round is dealt and the next enter is a reconnect with its replay.
        std::lock_guard lock(mMutex);
        // Set before the deal, which lists it among the seats. The name is made from the id until
        // R500Enter puts in the one the client sends.
        mR500.self = Seat(mScript.lobby.roleId, "Guest_" + mScript.lobby.roleId, mGold, 0);
        // Recorded without being sent. R500Deal has marked mRound as running, so SeatOrReplay
        // answers the first enter with these frames.
        for (WsPeerFrame& f : R500Deal(0, true)) mRound.sent.emplace_back(f.id, std::move(f.body));
    }
}

// The player comes first at seat 0, the rivals follow from 1 in script order. The caller holds
// mMutex.
std::vector<game::GamePlayer> LoopbackService::R500Seats() const {
    std::vector<game::GamePlayer> seats{mR500.self};
    const auto& rivals = mScript.rummy500.rivals;
    for (std::size_t i = 0; i < rivals.size(); ++i)
        seats.push_back(Seat(rivals[i].id, rivals[i].name, rivals[i].gold, static_cast<int>(i) + 1));
    return seats;
}

// Sets up the round at index, counted from 0 here and from 1 in the frames, and carries over only
// the player's seat and total score. The caller holds mMutex; the frames are returned and not
// sent, since SendRound takes that lock itself.
std::vector<WsPeerFrame> LoopbackService::R500Deal(std::size_t index, bool announce) {
    const auto& t = mScript.rummy500;
    const auto& r = t.rounds[index];
    const std::string& own = mScript.lobby.roleId;
    // A copy and not a reference, as the reset below would wipe what a reference points to.
    const game::GamePlayer self = mR500.self;
    const int score = mR500.score;
    mR500 = R500State{};
    mR500.self = self;
    mR500.score = score;
    mR500.running = true;
    mR500.round = index;
    mR500.hand = Cards(r.deal);
    mR500.pile = {Card(r.upCard)};
    mR500.pileNum = r.pileNum;
    // The rivals' cards are only counted, starting at 13; which ones they hold is not kept.
    mR500.rivalCards.assign(t.rivals.size(), 13);
    // Drops the frames recorded for the round before, so a reconnect replays this one from its
    // start.
    mRound = RoundState{};
    mRound.running = true;

    std::vector<WsPeerFrame> out;
    // Later rounds pass false: the timer in R500End sends a prepare frame with the seats instead.
    if (announce) {
        game::NotifyBegin notify;
        notify.set_gameid(t.gameId);
        notify.set_countdown(0);
        notify.set_point2gold(t.point2Gold);
        notify.set_round(static_cast<int32_t>(index) + 1);
        for (const game::GamePlayer& p : R500Seats()) *notify.add_players() = p;
        out.push_back({kGameNotifyBegin, 0, 0, Bytes(notify)});
    }
    game::Begin begin;
    begin.set_gameid(t.gameId);
    Into(mR500.hand, begin.mutable_cards());
    begin.set_joker(-1);
    begin.set_turn(t.turnTime);
    begin.set_bankerid(own);
    begin.set_firstcardid(Card(r.upCard));
    begin.set_jackpot(r.pileNum);
    begin.set_playertotalscore(score);
    begin.set_round(static_cast<int32_t>(index) + 1);
    out.push_back({kGameBegin, 0, 0, Bytes(begin)});
    game::TurnPersianRummy turn;
    turn.set_turn(++mR500.turn);
    turn.set_id(own);
    out.push_back({kR500Turn, 0, 0, Bytes(turn)});
    return out;
}

// Seats the player with the name and head the client sent, then replays a running round, deals the
// first one or, during a countdown, sends the seats alone.
std::vector<WsPeerReply> LoopbackService::R500Enter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    game::EnterGameRsp rsp;
    std::vector<WsPeerFrame> deal;
    {
        std::lock_guard lock(mMutex);
        mR500.self = Seat(mScript.lobby.roleId, enter.name(), mGold, 0);
        Head(mR500.self.mutable_info()->mutable_headinfo(), enter.name(), enter.icon(), enter.avator());
        for (const game::GamePlayer& p : R500Seats()) *rsp.add_players() = p;
    }
    // Back at a running table: the seats and the replay of the round so far.
    if (auto replay = SeatOrReplay(frame, rsp, mScript.rummy500.gameId); replay.size() > 1) return replay;
    // Sent directly, so it reaches the client ahead of the deal and stays out of the recorded
    // round.
    mGame.SendFrames({WsPeerFrame{kGameEnterReply, 0, frame.session, Bytes(rsp)}});
    {
        std::lock_guard lock(mMutex);
        // Looked at under a new lock, as the earlier one was released. During the countdown the
        // timer deals the next round; a deal here would put the match back to round 0.
        if (mR500.running || mR500.nextPending) return {};
        deal = R500Deal(0, true);
    }
    SendRound(std::move(deal));
    return {};
}

std::vector<WsPeerReply> LoopbackService::R500Pick(const WsPeerFrame& frame) {
    game::PickCardPersianRummyC2S ask;
    if (!Read(frame, ask)) return {};
    const std::string& own = mScript.lobby.roleId;
    game::PickCardPersianRummyS2C rsp;
    {
        std::lock_guard lock(mMutex);
        if (!mR500.running) return {};
        const auto& r = mScript.rummy500.rounds[mR500.round];
        rsp.set_picktype(ask.picktype());
        rsp.set_role(own);
        rsp.set_status(true);
        // Type 0 draws from the stock; other values take from the pile, down to the card in poker.
        if (ask.picktype() == 0) {
            const auto stock = Cards(r.stock);
            // Past the scripted draws the stock gives aces of clubs.
            const int32_t card = mR500.nextStock < stock.size() ? stock[mR500.nextStock] : Card("AC");
            ++mR500.nextStock;
            --mR500.pileNum;
            mR500.hand.push_back(card);
            rsp.add_pickcards(card);
        } else {
            const std::vector<int32_t> taken = TakeDownTo(mR500.pile, ask.poker());
            if (taken.empty()) {
                // Refused: the whole lists put the client right.
                rsp.set_status(false);
                // TakeDownTo changes nothing when the card is not there, so both lists are as they
                // were before the draw.
                Into(mR500.pile, rsp.mutable_discards());
                Into(mR500.hand, rsp.mutable_handscards());
            } else {
                // Three cards taken with 13 in hand give 16, the count sent below.
                for (int32_t c : taken) mR500.hand.push_back(c);
                Into(taken, rsp.mutable_pickcards());
            }
        }
        rsp.set_pilenum(mR500.pileNum);
        rsp.set_playercardnum(static_cast<int32_t>(mR500.hand.size()));
        rsp.set_playertotalscore(mR500.score);
    }
    SendRound({{kR500PickReply, 0, frame.session, Bytes(rsp)}});
    return {};
}

// Lays cards as a new meld or onto one already there, all or none. Whether they form a proper meld
// is not judged; they have to be held, be at least one and have a slot.
std::vector<WsPeerReply> LoopbackService::R500Stick(const WsPeerFrame& frame) {
    game::StickCardPersianRummyC2S ask;
    if (!Read(frame, ask)) return {};
    game::StickCardPersianRummyS2C rsp;
    {
        std::lock_guard lock(mMutex);
        if (!mR500.running) return {};
        rsp.set_role(mScript.lobby.roleId);
        std::vector<int32_t> cards(ask.pickcards().begin(), ask.pickcards().end());
        // The cards are taken from a copy, so a refused lay leaves the real hand whole.
        std::vector<int32_t> hand = mR500.hand;
        bool held = true;
        // RemovePlain stands before the && so that it runs for each card even after one was
        // missing. A card named twice has to be held twice.
        for (int32_t c : cards) held = RemovePlain(hand, c) && held;
        const int slot = MeldSlot(ask.index(), mR500.melds.size());
        // A negative index comes through MeldSlot unchanged and is refused here, as is slot 18,
        // which would be a nineteenth meld.
        if (!held || cards.empty() || slot < 0 || slot >= kR500NewMeld) {
            rsp.set_status(false);
            rsp.set_index(ask.index());
            if (ask.index() >= 0 && ask.index() < static_cast<int>(mR500.melds.size()))
                Into(mR500.melds[ask.index()], rsp.mutable_pickcards());
            Into(mR500.hand, rsp.mutable_handcards());
        } else {
            mR500.hand = std::move(hand);
            if (slot == static_cast<int>(mR500.melds.size())) mR500.melds.emplace_back();
            for (int32_t c : cards) {
                mR500.melds[slot].push_back(c);
                mR500.score += Points(c);
            }
            rsp.set_status(true);
            rsp.set_index(slot);
            Into(mR500.melds[slot], rsp.mutable_pickcards());
        }
        rsp.set_playerscore(mR500.score);
        rsp.set_playercardnum(static_cast<int32_t>(mR500.hand.size()));
        rsp.set_playertotalscore(mR500.score);
    }
    SendRound({{kR500StickReply, 0, frame.session, Bytes(rsp)}});
    return {};
}

std::vector<WsPeerReply> LoopbackService::R500Discard(const WsPeerFrame& frame) {
    game::DisCardPersianRummyC2S ask;
    if (!Read(frame, ask)) return {};
    std::vector<WsPeerFrame> out;
    bool ended = false;
    {
        std::lock_guard lock(mMutex);
        if (!mR500.running) return {};
        game::DisCardPersianRummyS2C rsp;
        rsp.set_card(ask.card());
        rsp.set_role(mScript.lobby.roleId);
        rsp.set_isforce(false);
        rsp.set_playertotalscore(mR500.score);
        // A card that is not in the hand is refused: pile and hand go back whole, nothing is
        // counted and no rival moves.
        if (!RemovePlain(mR500.hand, ask.card())) {
            rsp.set_status(false);
            Into(mR500.pile, rsp.mutable_discards());
            Into(mR500.hand, rsp.mutable_handcards());
            rsp.set_playercardnum(static_cast<int32_t>(mR500.hand.size()));
            out.push_back({kR500DiscardReply, 0, frame.session, Bytes(rsp)});
        } else {
            mR500.pile.push_back(ask.card());
            rsp.set_status(true);
            rsp.set_playercardnum(static_cast<int32_t>(mR500.hand.size()));
            out.push_back({kR500DiscardReply, 0, frame.session, Bytes(rsp)});
            const auto& r = mScript.rummy500.rounds[mR500.round];
            ++mR500.discards;
            // The discard is already counted: 2 ends the round at the player's second discard,
            // before the rivals answer it. With 0 the count never ends the round.
            if (r.endAfter > 0 && mR500.discards >= r.endAfter) {
                R500End(out);
                ended = true;
            } else {
                // Also counted from 1. The request goes out ahead of the rivals' turns, and a
                // discard that ends the round skips it.
                if (r.aiAfter == mR500.discards) {
                    game::AiS2CStickCards ai;
                    Into(Cards(r.aiHand), ai.mutable_handcards());
                    ai.set_isneedupcard(r.aiNeedUp);
                    ai.set_onlymessageid(r.aiId);
                    out.push_back({kR500AiAsk, 0, 0, Bytes(ai)});
                }
                R500RivalTurns(out);
            }
        }
    }
    SendRound(std::move(out));
    if (ended) {
        // The lobby hears the balance the round's gold left, as after any table's settlement.
        role::UpdatePlayerMoney money;
        // Gold() locks, so it waits until the block above is left; R500End has added the round's
        // gold by then.
        money.set_gold(Gold());
        money.set_gem(mScript.lobby.gem);
        Push(kUpdateMoney, money);
    }
    return {};
}

// Plays one turn for each rival, then gives the turn back to the player; the caller holds mMutex.
// The card count follows the steps: from 13, a stock draw makes 14, three cards laid 11, the
// discard 10.
void LoopbackService::R500RivalTurns(std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.rummy500;
    const auto& moves = t.rounds[mR500.round].rivalMoves;
    for (std::size_t i = 0; i < t.rivals.size(); ++i) {
        const std::string& id = t.rivals[i].id;
        game::TurnPersianRummy turn;
        turn.set_turn(++mR500.turn);
        turn.set_id(id);
        out.push_back({kR500Turn, 0, 0, Bytes(turn)});
        // One list serves all rivals in turn order through the round. Past its end a rival draws
        // from the stock, lays nothing and throws the KD named below.
        const LoopbackScript::R500Move move =
            mR500.nextMove < moves.size() ? moves[mR500.nextMove] : LoopbackScript::R500Move{"stock", "", false, {}, "", false};
        ++mR500.nextMove;
        // A reference, so the count lasts until this rival's next turn.
        int& cards = mR500.rivalCards[i];
        game::PickCardPersianRummyS2C pick;
        pick.set_role(id);
        pick.set_status(true);
        // A pile move on an empty pile becomes a stock draw.
        if (move.pick == "pile" && !mR500.pile.empty()) {
            pick.set_picktype(1);
            // The named card, else the top one.
            std::vector<int32_t> taken = move.take.empty() ? std::vector<int32_t>{} : TakeDownTo(mR500.pile, Card(move.take));
            // Empty when no card is named or the named one is not in the pile; the pile is then
            // still whole and has a top card to take.
            if (taken.empty()) {
                taken = {mR500.pile.back()};
                mR500.pile.pop_back();
            }
            Into(taken, pick.mutable_pickcards());
            cards += static_cast<int>(taken.size());
        } else {
            // Another seat's stock card stays hidden.
            pick.set_picktype(0);
            pick.add_pickcards(0);
            --mR500.pileNum;
            ++cards;
        }
        pick.set_pilenum(mR500.pileNum);
        pick.set_playercardnum(cards);
        pick.set_playertotalscore(0);
        out.push_back({kR500PickReply, 0, 0, Bytes(pick)});
        if (move.melds) {
            const auto laid = Cards(move.meld.cards);
            const int slot = MeldSlot(move.meld.index, mR500.melds.size());
            // Own and rival melds share one list, so a slot names the same meld for every seat.
            // With no slot left the rival keeps the cards and no frame is sent.
            if (slot < kR500NewMeld) {
                if (slot == static_cast<int>(mR500.melds.size())) mR500.melds.emplace_back();
                for (int32_t c : laid) mR500.melds[slot].push_back(c);
                cards -= static_cast<int>(laid.size());
                game::StickCardPersianRummyS2C stick;
                stick.set_index(slot);
                Into(mR500.melds[slot], stick.mutable_pickcards());
                stick.set_status(true);
                stick.set_role(id);
                stick.set_playerscore(0);
                stick.set_playercardnum(cards);
                stick.set_playertotalscore(0);
                out.push_back({kR500StickReply, 0, 0, Bytes(stick)});
            }
        }
        const int32_t thrown = Card(move.discard.empty() ? "KD" : move.discard);
        mR500.pile.push_back(thrown);
        --cards;
        // A forced discard has its own frame, which is given no card count; the pile and the kept
        // count change the same way in both cases.
        if (move.timeout) {
            game::TimeOutCard forced;
            forced.set_role(id);
            forced.add_forcedisacards(thrown);
            forced.set_playertotalscore(0);
            out.push_back({kR500TimeoutDiscard, 0, 0, Bytes(forced)});
        } else {
            game::DisCardPersianRummyS2C discard;
            discard.set_card(thrown);
            discard.set_status(true);
            discard.set_role(id);
            discard.set_playercardnum(cards);
            discard.set_isforce(false);
            discard.set_playertotalscore(0);
            out.push_back({kR500DiscardReply, 0, 0, Bytes(discard)});
        }
    }
    game::TurnPersianRummy turn;
    turn.set_turn(++mR500.turn);
    turn.set_id(mScript.lobby.roleId);
    out.push_back({kR500Turn, 0, 0, Bytes(turn)});
}

// Builds the settlement, books the player's gold and sets a timer for what follows. R500Discard
// calls it with mMutex held, so it adds to out and sends nothing itself.
void LoopbackService::R500End(std::vector<WsPeerFrame>& out) {
    const auto& t = mScript.rummy500;
    const auto& r = t.rounds[mR500.round];
    game::PersianRummyEnd end;
    const std::vector<game::GamePlayer> seats = R500Seats();
    for (const auto& row : r.settles) {
        game::PersianRummySettleItem* item = end.add_items();
        item->set_role(row.id);
        item->set_winlostgold(row.gold);
        item->set_resulttype(row.resultType);
        Into(Cards(row.win), item->mutable_wincards());
        item->set_winscore(row.winScore);
        Into(Cards(row.lost), item->mutable_lostcards());
        item->set_lostscore(row.lostScore);
        item->set_finalscore(row.final);
        item->set_isescape(false);
        item->set_name(row.id);
        item->set_avator("");
        item->set_icon(0);
        // The id set above stays as the name when no seat matches the row.
        for (const game::GamePlayer& p : seats)
            if (p.info().roleid() == row.id) item->set_name(p.info().headinfo().name());
        // Only the player's own row moves mGold; the rivals' balances stay as scripted.
        if (row.id == mScript.lobby.roleId) mGold += row.gold;
    }
    out.push_back({kR500End, 0, 0, Bytes(end)});
    ++mRoundsSettled;
    const std::size_t next = mR500.round + 1;
    // With three rounds, ending index 2 makes next 3, so that round was the last.
    const bool last = next >= t.rounds.size();
    mR500.running = false;
    // The ended round is no longer replayed: the next enter sits down to a new one.
    mRound.running = false;
    // The timer compares this with the current number and does nothing when a quit has raised it
    // in between.
    const int generation = mR500Generation;
    // A table that is not two-player stops here without a match result. Nothing is pending, so the
    // next enter deals round 0.
    if (last && !t.twoPlayer) return;
    // Keeps R500Enter from dealing the first round during the countdown.
    mR500.nextPending = true;
    // The board counts down before the next round, or the match's result.
    After(t.nextRoundMs, [this, next, last, generation] {
        std::vector<WsPeerFrame> frames;
        {
            std::lock_guard lock(mMutex);
            if (generation != mR500Generation) return;
            if (last) {
                game::Rummy500BigSettle big;
                for (const auto& row : mScript.rummy500.bigSettle) {
                    game::Rummy500BigSettleItem* item = big.add_items();
                    item->set_winroleid(row.id);
                    item->set_winlostgold(row.gold);
                    item->set_name(row.name);
                    item->set_avator("");
                    item->set_icon(0);
                }
                frames.push_back({kR500BigSettle, 0, 0, Bytes(big)});
            } else {
                game::PrepareNextRound prepare;
                for (const game::GamePlayer& p : R500Seats()) *prepare.add_players() = p;
                // Goes ahead of the deal but is recorded with it: R500Deal clears mRound before
                // SendRound adds this batch, so a replay of the new round begins with this frame.
                frames.push_back({kR500PrepareNextRound, 0, 0, Bytes(prepare)});
                for (WsPeerFrame& f : R500Deal(next, false)) frames.push_back(std::move(f));
            }
        }
        // Outside the block, since SendRound takes mMutex itself.
        SendRound(std::move(frames));
    });
}

}  // namespace poke::test
