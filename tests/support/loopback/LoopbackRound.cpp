// The game server's side of a scripted 13-card round: what each own move of
// the client sets off, and the replay a reconnect is answered with (the gin
// game's picks, discards and reconnects take the same paths).
#include <sstream>

#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/loopback/LoopbackBodies.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke::test {

using namespace loopback;

// A readable pick, discard or declare is answered through SendRound, which records the frames for
// a replay, so those methods hand back an empty list. InstallRummy500 wraps the quit handler it
// finds, so this has to run before it for RoundQuit to stay in use.
void LoopbackService::InstallRound() {
    OnGame(kGamePick, [this](const WsPeerFrame& f) { return RoundPick(f); });
    OnGame(kGameDiscard, [this](const WsPeerFrame& f) { return RoundDiscard(f); });
    OnGame(kGameDeclare, [this](const WsPeerFrame& f) { return RoundDeclare(f); });
    OnGame(kGameQuit, [this](const WsPeerFrame& f) { return RoundQuit(f); });
    // The groups a player uploads while the others declare need no answer.
    OnGame(kGameUpload, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{}; });
}

// RoundDeclare raises the count after its settlement frames have gone out, so a client that has
// just seen that settlement may still read the old count.
int LoopbackService::RoundsSettled() const {
    std::lock_guard lock(mMutex);
    return mRoundsSettled;
}

// Takes the lock itself; code that already holds mMutex reads mGold directly.
int32_t LoopbackService::Gold() const {
    std::lock_guard lock(mMutex);
    return mGold;
}

// Records the frames and only then sends them, so a frame the client never got is still in the
// replay of its reconnect. It takes mMutex itself: callers build their frames under the lock,
// release it and then call this.
void LoopbackService::SendRound(std::vector<WsPeerFrame> frames, bool cutMidFrame) {
    {
        std::lock_guard lock(mMutex);
        for (const WsPeerFrame& f : frames) mRound.sent.emplace_back(f.id, f.body);
    }
    if (cutMidFrame && !frames.empty()) {
        // Only the first frame goes out, broken off. The others are not sent at all, but they are
        // recorded above, so the reconnect delivers the whole batch.
        mGame.CloseMidFrame(frames.front());
        return;
    }
    // A script value of 3 sends in Split mode with 3; zero or less sends one frame per message.
    const int split = mScript.faults.splitFrames;
    mGame.SendFrames(frames, split > 0 ? WsPeerSending::Split : WsPeerSending::OnePerMessage,
                     split > 0 ? static_cast<std::size_t>(split) : 1);
}

// Looks at the next closed card without taking it; RoundPick is what moves nextPick. With two
// scripted picks, 0 and 1 give those and 2 gives the ace. The caller holds mMutex.
int32_t LoopbackService::NextClosedCard() {
    // Past the scripted picks the pile gives aces of clubs: a short script
    // still ends in a settlement.
    return mRound.nextPick < mRound.closed.size() ? mRound.closed[mRound.nextPick] : Card("AC");
}

// Gives one reply when no round is running and two when there is a replay; R500Enter tells the
// cases apart by that count. The replay does not pass through SendRound, so it is not recorded
// itself and a second reconnect does not get it doubled.
std::vector<WsPeerReply> LoopbackService::SeatOrReplay(const WsPeerFrame& frame, game::EnterGameRsp& rsp,
                                                       int64_t gameId) {
    std::unique_lock lock(mMutex);
    if (!mRound.running) return {{kGameEnterReply, 0, frame.session, Bytes(rsp)}};
    // A reconnect: the seats, then every frame of the round so far.
    rsp.set_reconnect(true);
    game::GamePlay play;
    play.set_game_id(gameId);
    play.set_role_id(mScript.lobby.roleId);
    for (const auto& [id, body] : mRound.sent) {
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(id);
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(std::string(body.begin(), body.end()));
        item->set_inout("out");
        item->set_role_id("-1");
    }
    lock.unlock();
    return {{kGameEnterReply, 0, frame.session, Bytes(rsp)}, {kGamePlay, 0, 0, Bytes(play)}};
}

// Seats the player, then replays the running round or deals a new one. The reply is built before
// that choice because both ways need the same seats: the player at 0, the rivals from 1 in script
// order.
std::vector<WsPeerReply> LoopbackService::RoundEnter(const WsPeerFrame& frame, const game::EnterGame& enter) {
    const auto& r = mScript.round;
    const std::string& own = mScript.lobby.roleId;
    game::EnterGameRsp rsp;
    game::GamePlayer* self = rsp.add_players();
    *self = Seat(own, enter.name(), Gold(), 0);
    Head(self->mutable_info()->mutable_headinfo(), enter.name(), enter.icon(), enter.avator());
    for (std::size_t i = 0; i < r.rivals.size(); ++i)
        *rsp.add_players() = Seat(r.rivals[i].id, r.rivals[i].name, r.rivals[i].gold, static_cast<int>(i) + 1);

    // Gold() above and SeatOrReplay below both lock mMutex, so the lock is taken after the one and
    // given up before the other.
    std::unique_lock lock(mMutex);
    if (mRound.running) {
        lock.unlock();
        return SeatOrReplay(frame, rsp, r.gameId);
    }
    // Clears the frames, discard count and move index of the round before; without this a later
    // reconnect would replay two rounds in a row.
    mRound = RoundState{};
    mRound.running = true;
    mRound.closed = Cards(r.picks);
    mRound.top = Card(r.upCard);
    mRound.pileNum = r.pileNum;
    // The same number as in the turn frame below. RivalTurns counts on from it: with one rival,
    // the first discard brings turn 2 for the rival and turn 3 for the player.
    mRound.turn = 1;
    lock.unlock();

    game::NotifyBegin notify;
    notify.set_gameid(r.gameId);
    notify.set_countdown(0);
    notify.set_point2gold(r.point2Gold);
    notify.set_round(1);
    for (const game::GamePlayer& p : rsp.players()) *notify.add_players() = p;
    game::Begin begin;
    begin.set_gameid(r.gameId);
    for (int32_t c : Cards(r.deal)) begin.add_cards(c);
    begin.set_joker(r.jokerRank);
    begin.set_round(1);
    begin.set_bankerid(own);
    // The board counts down this long before the next deal.
    begin.set_nextround(kNextRoundSeconds);
    game::Turn turn;
    turn.set_turn(1);
    turn.set_id(own);
    turn.set_upcard(Card(r.upCard));
    turn.set_pilecard(mRound.closed.empty() ? Card("AC") : mRound.closed.front());
    turn.set_pilenum(r.pileNum);
    // The enter reply goes first on its own: the client seats the players before the round's frames.
    mGame.SendFrames({WsPeerFrame{kGameEnterReply, 0, frame.session, Bytes(rsp)}},
                     mScript.faults.splitFrames > 0 ? WsPeerSending::Split : WsPeerSending::OnePerMessage,
                     mScript.faults.splitFrames > 0 ? static_cast<std::size_t>(mScript.faults.splitFrames) : 1);
    // A replay starts with these three. The enter reply above bypasses SendRound, since a
    // reconnect gets a newly built one from SeatOrReplay.
    SendRound({{kGameNotifyBegin, 0, 0, Bytes(notify)}, {kGameBegin, 0, 0, Bytes(begin)}, {kGameTurn, 0, 0, Bytes(turn)}});
    return {};
}

std::vector<WsPeerReply> LoopbackService::RoundPick(const WsPeerFrame& frame) {
    game::PickCard pick;
    if (!Read(frame, pick)) return {{kGamePickReply, 1, {}, {}}};
    game::PickCardRsp rsp;
    {
        std::lock_guard lock(mMutex);
        // Type 1 takes the open card and leaves the pile count alone; other values draw from the
        // closed pile. The open card is not cleared here, as the discard that follows sets it
        // anew.
        if (pick.picktype() == 1) {
            rsp.set_card(mRound.top);
        } else {
            // The card is read before nextPick moves on, or the first scripted pick would be
            // skipped. From a pile of 30 the first draw answers 29.
            rsp.set_card(NextClosedCard());
            ++mRound.nextPick;
            --mRound.pileNum;
        }
        rsp.set_oddcard(mRound.pileNum);
    }
    SendRound({{kGamePickReply, 0, frame.session, Bytes(rsp)}});
    return {};
}

// Answers the own discard and plays the rivals' turns in the same batch, up to the player's next
// turn.
std::vector<WsPeerReply> LoopbackService::RoundDiscard(const WsPeerFrame& frame) {
    game::DiscardCard discard;
    if (!Read(frame, discard)) return {{kGameDiscardReply, 1, {}, {}}};
    // At a gin table the one rival moves as the running round's script says.
    const bool gin = mScript.gin.given;
    const std::vector<LoopbackScript::Rival> rivals = gin ? std::vector{mScript.gin.rival} : mScript.round.rivals;
    std::vector<WsPeerFrame> out;
    bool cut = false;
    {
        std::lock_guard lock(mMutex);
        ++mRound.discards;
        // Counted from 1 after the increment above: 2 breaks the connection at the second discard,
        // and 0 never matches. The count lives in mRound, so it starts over with a new deal.
        cut = mRound.discards == mScript.faults.gameCloseAtDiscard;
        // Set before the rivals move, because the first rival's turn shows this card and an "open"
        // pick takes it.
        mRound.top = discard.discard();
        game::DiscardCardRsp rsp;
        rsp.set_card(discard.discard());
        out.push_back({kGameDiscardReply, 0, frame.session, Bytes(rsp)});
        RivalTurns(rivals, gin ? mScript.gin.rounds[mGinRound].rivalMoves : mScript.round.rivalMoves, out);
    }
    SendRound(std::move(out), cut);
    return {};
}

// Plays one turn for each rival and then gives the turn back to the player, adding the frames to
// out. It changes mRound without locking, so the caller holds mMutex.
void LoopbackService::RivalTurns(const std::vector<LoopbackScript::Rival>& rivals,
                                 const std::vector<LoopbackScript::Move>& moves, std::vector<WsPeerFrame>& out) {
    const std::string& own = mScript.lobby.roleId;
    // Each call raises the turn number. The closed card is only looked at, so the rivals' turns
    // use up none of the player's scripted picks.
    const auto turnOf = [&](const std::string& id) {
        game::Turn turn;
        turn.set_turn(++mRound.turn);
        turn.set_id(id);
        turn.set_upcard(mRound.top);
        turn.set_pilecard(NextClosedCard());
        turn.set_pilenum(mRound.pileNum);
        out.push_back({kGameTurn, 0, 0, Bytes(turn)});
    };
    // The moves are one flat list over rivals and discards: with two rivals, moves 0 and 1 follow
    // the first discard, 2 and 3 the second. Past its end a default move is played.
    for (const LoopbackScript::Rival& rival : rivals) {
        turnOf(rival.id);
        const LoopbackScript::Move move =
            mRound.nextMove < moves.size() ? moves[mRound.nextMove] : LoopbackScript::Move{};
        ++mRound.nextMove;
        game::RivalPick pick;
        pick.set_id(rival.id);
        int32_t picked = mRound.top;
        if (move.pick != "open") {
            picked = Card(move.pick);
            --mRound.pileNum;
        }
        // A real server never shows a rival's closed-pile card: it sends -1.
        pick.set_card(move.pick == "open" ? picked : -1);
        pick.set_oddcard(mRound.pileNum);
        out.push_back({kGameRivalPick, 0, 0, Bytes(pick)});
        game::RivalDiscard thrown;
        thrown.set_id(rival.id);
        // With no discard in the script the rival throws back what it picked: after an "open" pick
        // of 5H the open card is 5H again.
        thrown.set_card(move.discard.empty() ? picked : Card(move.discard));
        mRound.top = thrown.card();
        out.push_back({kGameRivalDiscard, 0, 0, Bytes(thrown)});
    }
    turnOf(own);
}

// Settles the round as the player's win; the declared groups are passed on without being judged,
// and the script decides the gold and the rivals' rows.
std::vector<WsPeerReply> LoopbackService::RoundDeclare(const WsPeerFrame& frame) {
    game::Declare declare;
    if (!Read(frame, declare)) return {{kGameDeclareReply, 1, {}, {}}};
    const auto& r = mScript.round;
    const std::string& own = mScript.lobby.roleId;
    // Worked out once so that the settlement, mGold and the lobby's message agree: 1000 with a win
    // of 250 gives 1250 in all three.
    const int32_t gold = Gold() + r.winGold;
    // As the service settles a show: the show itself (the thrown card leaves
    // the hand), the declare phase, each rival's declare, the reply to the
    // own declare with every seat's points, then the settlement.
    game::RivalDeclareShowTime shown;
    shown.set_id(own);
    shown.set_declarecard(declare.declare());
    std::vector<WsPeerFrame> out{{kGameShowTime, 0, 0, Bytes(shown)}, {kGameDeclareTurn, 0, 0, {}}};
    game::DeclareRsp rsp;
    rsp.set_succeed(true);
    rsp.set_winner(own);
    game::Over over;
    over.set_gameid(r.gameId);
    over.set_winerid(own);
    over.set_wildjocker(r.jokerRank);
    // Win state 0 is the win.
    game::PlayerSettle* mine = over.add_settles();
    mine->set_id(own);
    mine->set_gold(r.winGold);
    mine->set_totalmoney(gold);
    mine->set_winstate(0);
    mine->set_misc(0);
    mine->set_actionstate(kDeclaredState);
    *mine->mutable_groups() = declare.groups();
    // Each row feeds three messages: the rival's own declare, the points in the reply and the
    // settlement. The reply can therefore be packed only after the loop.
    for (const LoopbackScript::Settle& row : r.settles) {
        game::RivalDeclare theirs;
        theirs.set_id(row.id);
        theirs.set_misc(row.misc);
        out.push_back({kGameRivalDeclare, 0, 0, Bytes(theirs)});
        game::PlayerDeclare* points = rsp.add_declares();
        points->set_id(row.id);
        points->set_misc(row.misc);
        game::PlayerSettle* settle = over.add_settles();
        settle->set_id(row.id);
        settle->set_gold(row.gold);
        settle->set_misc(row.misc);
        settle->set_winstate(1);
        settle->set_actionstate(kDeclaredState);
        // Balance and name come from the rival with the same id: 5000 with a row of -80 settles at
        // 4920. A row that matches no rival is sent without either.
        for (const LoopbackScript::Rival& rival : r.rivals)
            if (rival.id == row.id) {
                settle->set_totalmoney(rival.gold + row.gold);
                Head(settle->mutable_headinfo(), rival.name);
            }
        AddGroups(row.groups, settle->mutable_groups());
    }
    out.push_back({kGameDeclareReply, 0, frame.session, Bytes(rsp)});
    out.push_back({kGameOver, 0, 0, Bytes(over)});
    if (r.seasonGiven) {
        // The season's change follows the settlement, as the service reports a round's score.
        game::SeasonInfoUpdateData season;
        season.mutable_lastitem()->set_index(r.seasonLastIndex);
        season.mutable_lastitem()->set_inttergralscore(r.seasonLastScore);
        season.mutable_nowitem()->set_index(r.seasonNowIndex);
        season.mutable_nowitem()->set_inttergralscore(r.seasonNowScore);
        season.set_totalrewardsgold(r.seasonGold);
        out.push_back({kGameSeasonInfo, 0, 0, Bytes(season)});
    }
    // Sent before the state is cleared: SendRound appends to mRound.sent, and the reset then drops
    // the finished round's frames, so the next enter deals anew.
    SendRound(std::move(out));
    {
        std::lock_guard lock(mMutex);
        mRound = RoundState{};
        ++mRoundsSettled;
        mGold = gold;
    }
    // The settled balance reaches the player's record through the lobby, as
    // the service tells every change of money.
    role::UpdatePlayerMoney money;
    money.set_gold(gold);
    money.set_gem(mScript.lobby.gem);
    Push(kUpdateMoney, money);
    return {};
}

// Drops the round without settling it: the gold and the settled count stay, and the next enter
// gets a new deal in place of a replay.
std::vector<WsPeerReply> LoopbackService::RoundQuit(const WsPeerFrame& frame) {
    {
        std::lock_guard lock(mMutex);
        mRound = RoundState{};
    }
    return {{kGameQuitReply, 0, frame.session, {}}};
}

namespace {

// A field that may be left out: "unset", "0" or "1".
std::string Flag(bool given, bool value) { return given ? (value ? "1" : "0") : "unset"; }

// Card values as card text; a value carrying the card it stands for above
// its plain bits shows both ("X1>5C").
std::string CardsText(const std::vector<int32_t>& cards) {
    std::string out;
    for (int32_t v : cards) {
        if (!out.empty()) out += ' ';
        // The low nine bits are the card itself: 1543 is 3 * 512 + 7, so the card of value 7 is
        // printed first and that of value 3 after the ">".
        out += Text(GinPokeData(v & 511, -1));
        if (v > 511) out += ">" + Text(GinPokeData(v >> 9, -1));
    }
    return out.empty() ? "-" : out;
}

}  // namespace

// Turns a frame into one line of text: the id, then the fields as " name=value". The helpers are
// asked first and the first non-empty text wins; what they leave alone reaches the switch. An id
// without a case gives the bare number.
std::string LoopbackService::Describe(const WsPeerFrame& frame) {
    if (std::string malay = DescribeMalay(frame); !malay.empty()) return malay;
    if (std::string shop = DescribeShop(frame); !shop.empty()) return shop;
    if (std::string social = DescribeSocial(frame); !social.empty()) return social;
    if (std::string activity = DescribeActivity(frame); !activity.empty()) return activity;
    std::ostringstream line;
    line << frame.id;
    switch (frame.id) {
        case kRoleLogin: {
            role::Login login;
            if (Read(frame, login)) line << " token=" << login.token() << " logintype=" << login.logintype();
            break;
        }
        case kChipsControl: {
            role::GameChipsControl ask;
            // A partial parse succeeds even when required fields are missing, so the type is still
            // printed.
            if (ask.ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size())))
                line << " gameType=" << ask.gametype();
            break;
        }
        case kMatch: {
            role::Match match;
            if (Read(frame, match)) line << " gameType=" << match.gametype() << " point2Glod=" << match.point2glod();
            break;
        }
        case kGinMatch: {
            role::GinMatch match;
            if (Read(frame, match))
                line << " gameType=" << match.game_type() << " gameBet=" << match.game_bet()
                     << " knockGin=" << Flag(match.has_knock_gin(), match.knock_gin());
            break;
        }
        case kGameEnter: {
            game::EnterGame enter;
            // The name last: a player's name may hold blanks.
            if (Read(frame, enter))
                line << " token=" << enter.token() << " gameId=" << enter.gameid() << " gameInfo=" << enter.gameinfo()
                     << " gold=" << enter.gold() << " icon=" << enter.icon() << " avator=" << enter.avator()
                     << " reconnect=" << Flag(enter.has_reconnect(), enter.reconnect()) << " name=" << enter.name();
            break;
        }
        case kGameQuit: {
            game::Quit quit;
            if (Read(frame, quit)) line << " quit=" << Flag(quit.has_quit(), quit.quit());
            break;
        }
        case kGinRoleReady: {
            // The new game's ready is empty; the waiting room's names the game and the player.
            game::GinRummyRoleReady ready;
            // An empty body would parse as a message with default fields, so it is ruled out first
            // and leaves the bare id.
            if (!frame.body.empty() && ready.ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size())))
                line << " gameId=" << ready.game_id() << " roleId=" << ready.role_id();
            break;
        }
        case kGameChat: {
            // The text last: it may hold blanks.
            game::RoomChat chat;
            // The getter gives a default for a missing enumMessage, so has_enummessage is what
            // tells "unset" from a number that was sent.
            if (Read(frame, chat))
                line << " id=" << chat.id() << " enumMessage="
                     << (chat.has_enummessage() ? std::to_string(chat.enummessage()) : "unset")
                     << " text=" << chat.messagecontext();
            break;
        }
        case kGameTrusteeship: {
            game::C2SChangeTrusteeShip change;
            if (Read(frame, change)) line << " state=" << Flag(change.has_state(), change.state());
            break;
        }
        case kR500Pick: {
            game::PickCardPersianRummyC2S pick;
            // A card value of 0 is printed as the number and not put through the card text.
            if (Read(frame, pick))
                line << " pickType=" << pick.picktype() << " poker="
                     << (pick.poker() == 0 ? std::string("0") : CardsText({pick.poker()}));
            break;
        }
        case kR500Stick: {
            // A card standing in for another carries it above the plain value: "X1>5C".
            game::StickCardPersianRummyC2S stick;
            if (Read(frame, stick))
                line << " index=" << stick.index() << " pickCards="
                     << CardsText({stick.pickcards().begin(), stick.pickcards().end()});
            break;
        }
        case kR500Discard: {
            game::DisCardPersianRummyC2S discard;
            if (Read(frame, discard)) line << " card=" << CardsText({discard.card()});
            break;
        }
        case kR500MoveCard: {
            game::MoveCard move;
            if (Read(frame, move))
                line << " card=" << CardsText(std::vector<int32_t>(move.card().begin(), move.card().end()));
            break;
        }
        case kR500AiAnswer: {
            game::AiC2SStickCards ai;
            if (Read(frame, ai))
                line << " onlyMessageID=" << ai.onlymessageid() << " index=" << ai.index()
                     << " handCards=" << CardsText({ai.handcards().begin(), ai.handcards().end()});
            break;
        }
        case kTexasAutoBuy: {
            game::C2STexasAutoBuyGold change;
            if (Read(frame, change)) line << " changedState=" << Flag(change.has_changedstate(), change.changedstate());
            break;
        }
        case kTpSee: {
            game::WatchPoker see;
            if (Read(frame, see)) line << " role=" << see.role();
            break;
        }
        case kTpRaise: {
            game::Raise bet;
            if (Read(frame, bet)) line << " role=" << bet.role() << " multiple=" << bet.multiple();
            break;
        }
        case kTpPack: {
            game::DropCurRound pack;
            if (Read(frame, pack)) line << " id=" << pack.id();
            break;
        }
        case kTpShow: {
            game::RatioCard show;
            if (Read(frame, show)) line << " multiple=" << show.multiple();
            break;
        }
        case kTpShowAnswer: {
            game::AgreeStatua answer;
            if (Read(frame, answer)) line << " status=" << (answer.status() ? 1 : 0);
            break;
        }
        case kRedBlackBet: {
            game::onceRaise bet;
            if (Read(frame, bet)) line << " type=" << bet.type() << " index=" << bet.index();
            break;
        }
        case kGamePick: {
            game::PickCard pick;
            if (Read(frame, pick)) line << " pickType=" << pick.picktype();
            break;
        }
        case kGameDiscard: {
            game::DiscardCard discard;
            if (Read(frame, discard))
                line << " discard=" << Text(GinPokeData(discard.discard(), -1)) << " groups=" << GroupsText(discard.groups());
            break;
        }
        case kGameDeclare: {
            game::Declare declare;
            // A declare without a thrown card keeps the key with nothing after it.
            if (Read(frame, declare))
                line << " declare=" << (declare.has_declare() ? Text(GinPokeData(declare.declare(), -1)) : "")
                     << " groups=" << GroupsText(declare.groups());
            break;
        }
        case kGameUpload: {
            game::UploadCard upload;
            if (Read(frame, upload))
                line << " round=" << (upload.has_round() ? std::to_string(upload.round()) : "unset")
                     << " groups=" << GroupsText(upload.groups());
            break;
        }
        default: break;
    }
    return line.str();
}

}  // namespace poke::test
