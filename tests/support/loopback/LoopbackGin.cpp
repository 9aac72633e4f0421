// The game server's side of a scripted 10-card gin game: the match, the
// rounds, each declare's settlement, the next round after a pause, the game
// over and a new game on the ready request.
#include <algorithm>
#include <cstdlib>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using namespace loopback;

namespace {

// The extra points of a gin, shown as a step of its own on the board.
constexpr int kGinBonus = 25;

void CardsInto(const std::string& text, game::CardGroup* out) {
    for (int32_t card : test::Cards(text)) out->add_cards(card);
}

}  // namespace

role::GinMatchRsp LoopbackService::GinMatchReply(const role::GinMatch* ask) const {
    const auto& g = mScript.gin;
    role::GinMatchRsp rsp;
    rsp.set_ip("127.0.0.1");
    rsp.set_port(GamePort());
    rsp.set_gameid(g.gameId);
    rsp.set_gameinfo("");
    common::GameDetail* detail = rsp.mutable_game_detail();
    detail->set_game_type(ask ? ask->game_type() : kGinPlayMethod);
    detail->set_point2glod(ask && ask->has_game_bet() ? ask->game_bet() : g.point2Gold);
    detail->set_knock_gin(ask && ask->has_knock_gin() ? ask->knock_gin() : g.knockGin);
    detail->set_score(g.score);
    detail->set_jackpot(g.jackpot);
    return rsp;
}

bool LoopbackService::GinRunning() const {
    std::lock_guard lock(mMutex);
    return mGinRunning;
}

void LoopbackService::InstallGin() {
    // The gin match is answered with this server and the detail of the match
    // asked for (stake, gin-only table), with the script's target and jackpot.
    OnLobby(kGinMatch, [this](const WsPeerFrame& f) {
        role::GinMatch ask;
        ask.ParsePartialFromArray(f.body.data(), static_cast<int>(f.body.size()));
        return std::vector<WsPeerReply>{{kGinMatchReply, 0, {}, Bytes(GinMatchReply(&ask))}};
    });
    OnGame(kGamePick, [this](const WsPeerFrame& f) { return RoundPick(f); });
    OnGame(kGameDiscard, [this](const WsPeerFrame& f) { return RoundDiscard(f); });
    OnGame(kGameDeclare, [this](const WsPeerFrame& f) { return GinDeclare(f); });
    OnGame(kGinRoleReady, [this](const WsPeerFrame& f) { return GinReady(f); });
    OnGame(kGameQuit, [this](const WsPeerFrame& f) {
        {
            // A next round still pending is for the table just left.
            std::lock_guard lock(mMutex);
            mGinRound = 0;
            mGinOver = false;
            mGinRunning = false;
            ++mGinGeneration;
        }
        return RoundQuit(f);
    });
    OnGame(kGameUpload, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{}; });
    if (mScript.gin.running) {
        // The player sat at this game before the service started: its first
        // round is dealt, and the next enter is a reconnect with its replay.
        std::lock_guard lock(mMutex);
        mGinSelf = Seat(mScript.lobby.roleId, "Guest_" + mScript.lobby.roleId, mGold, 0);
        for (WsPeerFrame& f : GinDeal(0)) mRound.sent.emplace_back(f.id, std::move(f.body));
    }
}

std::vector<WsPeerFrame> LoopbackService::GinDeal(std::size_t index) {
    const auto& g = mScript.gin;
    const auto& r = g.rounds[index];
    const std::string& own = mScript.lobby.roleId;
    mRound = RoundState{};
    mRound.running = true;
    mRound.closed = test::Cards(r.picks);
    mRound.top = Card(r.upCard);
    mRound.pileNum = r.pileNum;
    mRound.turn = 1;
    mGinRound = index;
    mGinOver = false;
    mGinRunning = true;

    game::NotifyBegin notify;
    notify.set_gameid(g.gameId);
    notify.set_countdown(0);
    notify.set_point2gold(g.point2Gold);
    notify.set_round(static_cast<int32_t>(index) + 1);
    *notify.add_players() = mGinSelf;
    *notify.add_players() = Seat(g.rival.id, g.rival.name, g.rival.gold, 1);
    game::Begin begin;
    begin.set_gameid(g.gameId);
    for (int32_t c : test::Cards(r.deal)) begin.add_cards(c);
    begin.set_joker(-1);
    begin.set_turn(15);
    begin.set_round(static_cast<int32_t>(index) + 1);
    begin.set_bankerid(own);
    begin.set_firstcardid(Card(r.upCard));
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id(own);
    turn.set_upcard(Card(r.upCard));
    turn.set_pilecard(NextClosedCard());
    turn.set_pilenum(r.pileNum);
    return {{kGameNotifyBegin, 0, 0, Bytes(notify)}, {kGameBegin, 0, 0, Bytes(begin)}, {kGameTurn, 0, 0, Bytes(turn)}};
}

std::vector<WsPeerReply> LoopbackService::GinEnter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    const auto& g = mScript.gin;
    game::EnterGameRsp rsp;
    game::GamePlayer* self = rsp.add_players();
    *self = Seat(mScript.lobby.roleId, enter.name(), Gold(), 0);
    Head(self->mutable_info()->mutable_headinfo(), enter.name(), enter.icon(), enter.avator());
    *rsp.add_players() = Seat(g.rival.id, g.rival.name, g.rival.gold, 1);
    {
        std::lock_guard lock(mMutex);
        mGinSelf = *self;
    }
    // Back at a running round: the seats and its replay. After the game's
    // end the seats alone: the next game waits for the ready request.
    if (auto replay = SeatOrReplay(frame, rsp, g.gameId); replay.size() > 1) return replay;
    mGame.SendFrames({WsPeerFrame{kGameEnterReply, 0, frame.session, Bytes(rsp)}});
    std::vector<WsPeerFrame> deal;
    {
        std::lock_guard lock(mMutex);
        // After the game's end the next game waits for the ready request;
        // between two rounds the pending next round deals.
        if (mGinOver || mGinRunning) return {};
        deal = GinDeal(0);
    }
    SendRound(std::move(deal));
    return {};
}

std::vector<WsPeerReply> LoopbackService::GinDeclare(const WsPeerFrame& frame) {
    game::Declare declare;
    if (!Read(frame, declare)) return {{kGameDeclareReply, 1, {}, {}}};
    const auto& g = mScript.gin;
    const std::string& own = mScript.lobby.roleId;
    std::vector<WsPeerFrame> out;
    bool last = false;
    std::size_t index = 0;
    {
        std::lock_guard lock(mMutex);
        if (!mRound.running) return {{kGameDeclareReply, 1, {}, {}}};
        index = mGinRound;
        last = index + 1 >= g.rounds.size();
    }
    const auto& settle = g.rounds[index].settle;
    // The totals so far: each round's winner gains the loser's points minus
    // its own, and the gin bonus besides.
    int ownTotal = 0;
    int opTotal = 0;
    for (std::size_t i = 0; i <= index; ++i) {
        const auto& s = g.rounds[i].settle;
        const int gain = std::abs(s.opPoints - s.ownPoints) + (s.gin ? kGinBonus : 0);
        (s.ownWin ? ownTotal : opTotal) += gain;
    }

    game::DeclareRsp rsp;
    rsp.set_succeed(true);
    rsp.set_winner(settle.ownWin ? own : g.rival.id);
    for (const auto& [id, points] : {std::pair{own, settle.ownPoints}, std::pair{g.rival.id, settle.opPoints}}) {
        game::PlayerDeclare* d = rsp.add_declares();
        d->set_id(id);
        d->set_misc(points);
    }
    out.push_back({kGameDeclareReply, 0, frame.session, Bytes(rsp)});

    game::GinRummyRoundSettle round;
    AddGroups(settle.ownMelds, round.mutable_own_card_group());
    CardsInto(settle.ownDead, round.mutable_own_dead());
    AddGroups(settle.opMelds, round.mutable_op_card_group());
    CardsInto(settle.opDead, round.mutable_op_dead());
    for (const auto& off : settle.layOffs) {
        game::GinJiesuanFixedItemData* item = round.add_fixed_group();
        item->set_data(Card(off.card));
        item->set_group_index(off.group);
        item->set_dir(off.dir);
    }
    // The own player declared: the lay-offs go onto the own melds.
    round.set_is_own_jiesuan(true);
    round.set_is_own_win(settle.ownWin);
    round.set_is_game_over(last);
    round.set_is_gin(settle.gin);
    round.set_own_round_point(settle.ownPoints);
    round.set_op_round_point(settle.opPoints);
    round.set_own_total_point(ownTotal);
    round.set_op_total_point(opTotal);
    out.push_back({kGinRoundSettle, 0, 0, Bytes(round)});

    game::RivalDeclareShowTime shown;
    shown.set_id(own);
    shown.set_declarecard(declare.declare());
    out.push_back({kGameShowTime, 0, 0, Bytes(shown)});

    int32_t gold = 0;
    if (last) {
        const bool won = ownTotal >= opTotal;
        gold = Gold() + (won ? g.gameGold + g.jackpotGold : -g.gameGold);
        game::GinRummyGameOver over;
        over.set_game(g.gameGold);
        over.set_jackpot(won ? g.jackpotGold : 0);
        over.set_total_win(g.gameGold + (won ? g.jackpotGold : 0));
        *over.mutable_op() = Seat(g.rival.id, g.rival.name, g.rival.gold + (won ? -g.gameGold : g.gameGold), 1).info();
        over.set_is_own_win(won);
        over.set_quit(false);
        over.set_own_total_point(ownTotal);
        over.set_op_total_point(opTotal);
        out.push_back({kGinGameOver, 0, 0, Bytes(over)});
    }
    SendRound(std::move(out));
    {
        std::lock_guard lock(mMutex);
        mRound = RoundState{};
        ++mRoundsSettled;
        if (last) {
            mGinOver = true;
            mGinRunning = false;
            mGold = gold;
        }
    }
    if (last) {
        role::UpdatePlayerMoney money;
        money.set_gold(gold);
        money.set_gem(mScript.lobby.gem);
        Push(kUpdateMoney, money);
        return {};
    }
    // The board plays and counts down before the server deals again.
    int generation = 0;
    {
        std::lock_guard lock(mMutex);
        generation = mGinGeneration;
    }
    After(g.nextRoundMs, [this, index, generation] {
        std::vector<WsPeerFrame> next;
        {
            std::lock_guard lock(mMutex);
            if (generation != mGinGeneration) return;
            game::PrepareNextRound prepare;
            *prepare.add_players() = mGinSelf;
            *prepare.add_players() = Seat(mScript.gin.rival.id, mScript.gin.rival.name, mScript.gin.rival.gold, 1);
            next.push_back({kGinPrepareNextRound, 0, 0, Bytes(prepare)});
            for (WsPeerFrame& f : GinDeal(index + 1)) next.push_back(std::move(f));
        }
        SendRound(std::move(next));
    });
    return {};
}

std::vector<WsPeerReply> LoopbackService::GinReady(const WsPeerFrame&) {
    std::vector<WsPeerFrame> deal;
    {
        std::lock_guard lock(mMutex);
        // Only a finished game starts again; a ready mid-game changes nothing.
        if (!mGinOver) return {};
        ++mGinGeneration;
        deal = GinDeal(0);
    }
    SendRound(std::move(deal));
    return {};
}

void LoopbackService::After(int ms, std::function<void()> send) {
    if (mTimer.joinable()) mTimer.join();
    mTimer = std::thread([this, ms, send = std::move(send)] {
        std::unique_lock lock(mMutex);
        if (mTimerWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return mStopping; })) return;
        lock.unlock();
        send();
    });
}

}  // namespace poke::test
