/*
 * Plays the server's side of a hold'em hand inside the client: requests come in through
 * Client2Server, and answers go out through Send as server messages. Entering starts a timed
 * script that seats three players, reads the card order and the final result from resources,
 * deals, lays the desk cards and sends the result. Beside it, a betting machine of SendTurn,
 * PlayerBet and TurnPre moves the turn from seat to seat. Delayed steps of a hand are collected in
 * Timelines whose stop closures sit in mActionCalls, which StopAll runs before a hand is
 * restarted, folded or released.
 */
#include "client/texas/TexasLocalServer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasData.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr const char* kRival1 = "37";
constexpr const char* kRival2 = "216";
// Unlike the two rivals above, this one is not seated by the enter script; the id appears in the
// result that CreateTexasOver builds.
constexpr const char* kFoldRival = "1000";
constexpr int32_t kRivalIcon = 30;
constexpr int32_t kSelfGold = 505020;
constexpr int32_t kRival1Gold = 36040;
constexpr int32_t kRival2Gold = 5600;
constexpr uint64_t kFoldWinScore = 0x3080802020d0000ull;
constexpr uint64_t kFoldLostScore = 0x3080802020b0000ull;
// One length serves the countdown and turn time told to the client and the timer in SendTurn, so
// the announced time and the timeout agree.
constexpr int32_t kTurnSeconds = 15;

// Sums are made in 64 bits and pinned here, so they cannot wrap: 2147483600 + 100 gives
// 2147483647.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string SelfId() { return RoleInfo::Instance().mSelfId(); }

int32_t SelfIcon() {
    const auto& rsp = RoleInfo::Instance().mLoginRsp;
    return rsp ? rsp->playeinfo().headinfo().icon() : 0;
}

TexasLocalServer::SentHook& Sent() {
    static TexasLocalServer::SentHook hook;
    return hook;
}

// The hook runs first, so an observer sees a message ahead of whatever its delivery sets off.
void Send(const google::protobuf::Message* body, eMsgId ms) {
    if (Sent()) Sent()(ms, *body);
    FakeServerUtil::BuildAndSendServerData(body, ms);
}

// Returns a view into the caller's text, valid only as long as that text lives. Text of blanks
// only becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// An empty list still adds a group, which keeps the number of groups the same when there are no
// cards.
void AddGroup(game::PlayerSettle& settle, std::initializer_list<int32_t> cards) {
    game::CardGroup* group = settle.add_groups();
    for (int32_t c : cards) group->add_cards(c);
}

}  // namespace

void TexasLocalServer::SetSentHookForTests(SentHook hook) {
    ENGINE_SLOT_STATIC(TexasLocalServer, SetSentHookForTests, hook);
    Sent() = std::move(hook);
}

// The closure shares the id list instead of copying it, so calls added after Stop() are cancelled
// too. EnterFlow relies on this: it files the stop closure first and fills the line afterwards.
std::function<void()> TexasLocalServer::Timeline::Stop() const {
    ENGINE_SLOT(TexasLocalServer::Timeline, Stop);
    return [ids = ids] {
        for (uint64_t id : *ids) engine::Tweens::Kill(id);
        ids->clear();
    };
}

void TexasLocalServer::At(const Timeline& line, double seconds, Build step) {
    ENGINE_SLOT(TexasLocalServer, At, line, seconds, step);
    // Owned by the server's object: a call of a destroyed server never runs.
    line.ids->push_back(engine::Tweens::DelayedCall(seconds, std::move(step), false,
                                                    engine::Handle<engine::GameObject>(gameObject())));
}

void TexasLocalServer::Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(TexasLocalServer, Client2Server, id, ms, ob);
    const std::string_view name = MsgIdTable::Name(static_cast<int>(ms));
    CustomDebug::Log("texas get msg:" + (name.empty() ? std::to_string(static_cast<int>(ms)) : std::string(name)));
    switch (ms) {
        case eMsgId::CMD_C2S_GAME_RAISE: {
            const auto* raise = dynamic_cast<const game::Raise*>(ob);
            if (!raise) {
                CustomDebug::LogError("failed to take a hold'em raise: the request has no Raise body");
                return;
            }
            // Only the seat to act bets; a request of anyone else is not booked on that seat.
            if (IdAt(mTurnPos_) != id) {
                CustomDebug::LogError("failed to take a hold'em raise: " + id + " is not the seat to act");
                return;
            }
            PlayerBet(raise->multiple(), true);
            return;
        }
        case eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND: FoldFlow(); return;
        case eMsgId::CMD_C2S_GAME_ENTER: EnterFlow(); return;
        default: return;
    }
}

// Running an entry is what cancels its timeline. The loop needs the action names from kTurnTimer
// to kRobotThink to be consecutive numbers; a name outside that range would not be stopped.
void TexasLocalServer::StopAll() {
    ENGINE_SLOT(TexasLocalServer, StopAll);
    for (int32_t n = kTurnTimer; n <= kRobotThink; ++n) mActionCalls.DoAllActionWithClear(n);
}

// Clears what belongs to one hand and leaves mDealerPos_ and mOneBet_ alone. With mDealt false,
// SendDeskSlice refuses until the next deal. StopAll has to come first, since steps still waiting
// would act on the emptied state.
void TexasLocalServer::ResetHand() {
    ENGINE_SLOT(TexasLocalServer, ResetHand);
    mPos2Id = {};
    mPlayers.clear();
    mSeatOrder.clear();
    mCards_.clear();
    mDeskCards.clear();
    mDealCard_ = 0;
    mDealt = false;
    PlayCardsTime = 0;
    mMaxBet_ = 0;
    mTurnPos_ = 0;
    mDownPos_ = 0;
    mTurnCount_ = 0;
    mEndData.reset();
}

void TexasLocalServer::RegisterRelease() {
    ENGINE_SLOT(TexasLocalServer, RegisterRelease);
    TexasData* table = TexasDataUtil::mData();
    if (!table) {
        CustomDebug::LogError("failed to tie the hold'em local server to its table: there is no hold'em table");
        return;
    }
    engine::Handle<TexasLocalServer> self(this);
    // Runs with the table's game-over entries, perhaps after this server has been destroyed, so it
    // holds a handle and not the bare pointer.
    table->mSingelAction.AddAction(eTexasActionName::eGameOver, kReleaseSlot, [self] {
        TexasLocalServer* server = self.Get();
        if (!server) return;
        server->StopAll();
        // Only the instance filed here goes; a fresh one made since stays.
        if (!isRelaseIns() && &Instance() == server) server->ReleaseIns();
    });
}

void TexasLocalServer::EnterFlow() {
    ENGINE_SLOT(TexasLocalServer, EnterFlow);
    // A second enter on the same instance starts the hand over.
    StopAll();
    ResetHand();
    RegisterRelease();
    Timeline line;
    mActionCalls.AddAction(kEnterTimeline, 0, line.Stop());
    At(line, 0.2, [this] {
        AddOrFreshData(CreatePlayerInfo(SelfId(), SelfIcon(), kSelfGold, 0));
        game::EnterGameRsp reply;
        *reply.add_players() = mPlayers[SelfId()].player;
        Send(&reply, eMsgId::CMD_S2C_GAME_ENTER);
    });
    // Copied into both delayed steps. The player is seated first, because the message is filled
    // from the entry in mPlayers.
    const auto rival = [this](const char* id, int32_t gold, int32_t pos) {
        AddOrFreshData(CreatePlayerInfo(id, kRivalIcon, gold, pos));
        game::RivalEnter enter;
        *enter.mutable_player() = mPlayers[id].player;
        Send(&enter, eMsgId::CMD_S2C_GAME_RIVAL_ENTER);
    };
    At(line, 0.5, [rival] { rival(kRival1, kRival1Gold, 1); });
    At(line, 0.6, [rival] { rival(kRival2, kRival2Gold, 2); });
    At(line, 1.0, [this] {
        game::NotifyBegin notice;
        notice.set_gameid(kGameId);
        notice.set_countdown(kTurnSeconds);
        for (const std::string& id : mSeatOrder) *notice.add_players() = mPlayers[id].player;
        notice.set_point2gold(mOneBet_);
        notice.set_round(1);
        Send(&notice, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN);
    });
    At(line, 2.0, [this] {
        // Bad content ends the hand here, before anything is dealt.
        if (!InitCardsAndPlay()) return;
        DealCards();
        game::Begin begin;
        begin.set_gameid(kGameId);
        begin.set_joker(0);
        begin.set_turn(kTurnSeconds);
        begin.set_bankerid(IdAt(mDealerPos_));
        begin.set_round(1);
        // The message carries only the own player's two cards, never the rivals'.
        if (const auto it = mPlayers.find(SelfId()); it != mPlayers.end())
            for (int32_t c : it->second.cards) begin.add_cards(c);
        Send(&begin, eMsgId::CMD_S2C_GAME_BEGIN);
        PlayTest();
    });
}

void TexasLocalServer::FoldFlow() {
    ENGINE_SLOT(TexasLocalServer, FoldFlow);
    // Comes first so that pending steps cannot send desk cards or another result after the fold.
    StopAll();
    game::RivalDroped drop;
    drop.set_id(SelfId());
    drop.set_lostmoney(kFoldLoss);
    Send(&drop, eMsgId::CMD_S2C_GAME_RIVAL_DROPED);
    const game::TexasOver over = CreateTexasOver();
    Send(&over, eMsgId::CMD_S2C_GAME_OVER);
    // These two outlive this instance (the next hand releases it), so they hold
    // nothing of it and reach only the connection the fold came on.
    std::weak_ptr<IWebFuction> askedOn = NetMgr::Instance().GetGameWeb();
    // Asks for the very same connection, not just a live one: if another has replaced it, the step
    // is dropped. The weak pointer does not keep the old connection alive.
    const auto stillOn = [askedOn](const char* what) {
        const std::shared_ptr<IWebFuction> asked = askedOn.lock();
        if (asked && asked == NetMgr::Instance().GetGameWeb()) return true;
        CustomDebug::LogWarning(std::string("failed to ") + what +
                                ": the hold'em game connection it was asked on is gone; dropped");
        return false;
    };
    engine::Tweens::DelayedCall(1.0, [stillOn] {
        if (!stillOn("start the local server's next hold'em hand")) return;
        game::PrepareNextRound next;
        Send(&next, eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND);
    });
    // Fires half a second after the next-round notice and asks for Instance() only then, so the
    // hand runs on whichever server is current at that time.
    engine::Tweens::DelayedCall(1.5, [stillOn] {
        if (!stillOn("enter the local server's next hold'em hand")) return;
        Instance().EnterFlow();
    });
}

// ---- seats ----

game::GamePlayer TexasLocalServer::CreatePlayerInfo(const std::string& id, int32_t icon, int32_t gold, int32_t pos) {
    ENGINE_SLOT_STATIC(TexasLocalServer, CreatePlayerInfo, id, icon, gold, pos);
    game::GamePlayer p;
    p.set_pos(pos);
    common::PlayerInfo* info = p.mutable_info();
    info->mutable_headinfo()->set_name("");
    info->mutable_headinfo()->set_avator("");
    info->mutable_headinfo()->set_icon(icon);
    info->set_gold(gold);
    info->set_roleid(id);
    return p;
}

void TexasLocalServer::AddOrFreshData(const game::GamePlayer& player) {
    ENGINE_SLOT(TexasLocalServer, AddOrFreshData, player);
    const std::string& id = player.info().roleid();
    const int32_t pos = player.pos();
    if (pos < 0 || pos >= kSeats) {
        CustomDebug::LogError("failed to seat " + id + " at the hold'em local server: seat " + std::to_string(pos));
        return;
    }
    // A new id joins the seat order once; a known id only gets its player message replaced and
    // keeps its cards and bet.
    auto [it, added] = mPlayers.try_emplace(id);
    if (added) mSeatOrder.push_back(id);
    it->second.player = player;
    mPos2Id[static_cast<size_t>(pos)] = id;
}

// Walks at most one full circle, so a lone player finds their own seat, and an empty table gives n
// back. With seats 0, 1 and 2 taken, 0 leads to 1 and 2 wraps round to 0.
int32_t TexasLocalServer::MoveNext(int32_t n) const {
    ENGINE_SLOT(TexasLocalServer, MoveNext, n);
    for (int32_t k = 1; k <= kSeats; ++k) {
        const int32_t s = ((n + k) % kSeats + kSeats) % kSeats;
        if (!mPos2Id[static_cast<size_t>(s)].empty()) return s;
    }
    return n;
}

int32_t TexasLocalServer::MovePre(int32_t n) const {
    ENGINE_SLOT(TexasLocalServer, MovePre, n);
    for (int32_t k = 1; k <= kSeats; ++k) {
        // n - k can be negative and % keeps the sign, so kSeats is added before the second %. With
        // seats 0 to 2 taken, seat 0 leads back to 2.
        const int32_t s = ((n - k) % kSeats + kSeats) % kSeats;
        if (!mPos2Id[static_cast<size_t>(s)].empty()) return s;
    }
    return n;
}

std::string TexasLocalServer::IdAt(int32_t pos) const {
    ENGINE_SLOT(TexasLocalServer, IdAt, pos);
    if (pos < 0 || pos >= kSeats) return {};
    return mPos2Id[static_cast<size_t>(pos)];
}

// The pointer leads into mPlayers and is dead once ResetHand clears the map. Null means the seat's
// id has no entry there.
TexasPlayerServer* TexasLocalServer::PlayerAt(int32_t pos) {
    ENGINE_SLOT(TexasLocalServer, PlayerAt, pos);
    const auto it = mPlayers.find(IdAt(pos));
    return it == mPlayers.end() ? nullptr : &it->second;
}

// ---- cards and settlements ----

std::optional<std::vector<int32_t>> TexasLocalServer::ParseCards(const std::string& text) {
    ENGINE_SLOT_STATIC(TexasLocalServer, ParseCards, text);
    // The order of the list becomes the order of dealing, and one bad entry rejects the whole
    // text.
    std::vector<int32_t> cards;
    std::set<int32_t> seen;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view part = Trim(rest.substr(0, comma));
        int32_t v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops at the first character it cannot use and still reports success for
        // "12x", so the end is checked too. An empty part, as after a trailing comma, also fails.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            CustomDebug::LogError("failed to read TexasCards: \"" + std::string(part) + "\" is no card value");
            return std::nullopt;
        }
        // Validity is tested first, so an invalid value never enters seen; that lets the message
        // below tell the two failures apart.
        if (!TexasConstData::IsValidCard(v) || !seen.insert(v).second) {
            CustomDebug::LogError("failed to read TexasCards: " + std::to_string(v) +
                                  (seen.count(v) ? " comes twice" : " is no card"));
            return std::nullopt;
        }
        cards.push_back(v);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (cards.size() < static_cast<size_t>(kMinCards) || cards.size() > static_cast<size_t>(mCardsCount_)) {
        CustomDebug::LogError("failed to read TexasCards: " + std::to_string(cards.size()) +
                              " cards, not 11 to 52");
        return std::nullopt;
    }
    return cards;
}

std::optional<game::TexasOver> TexasLocalServer::ParseEndData(const std::string& text, const std::string& selfId) {
    ENGINE_SLOT_STATIC(TexasLocalServer, ParseEndData, text, selfId);
    const std::optional<std::vector<uint8_t>> bytes = LocalServerUtil::hexString2Byte(Trim(text));
    if (!bytes) {
        CustomDebug::LogError("failed to read TexasEndData: it is no hexadecimal text");
        return std::nullopt;
    }
    game::TexasOver over;
    if (Result<void> done = MsgCodec::DecodeInto(eMsgId::CMD_S2C_GAME_OVER, *bytes, over); !done) {
        CustomDebug::LogError("failed to read TexasEndData: " + done.error().message);
        return std::nullopt;
    }
    // The stored result names the own player as kScriptSelfId. Settlements and winner are both
    // rewritten, or the two would disagree about who won.
    for (game::Over& pot : *over.mutable_poolsettles()) {
        for (game::PlayerSettle& settle : *pot.mutable_settles())
            if (settle.id() == kScriptSelfId) settle.set_id(selfId);
        if (pot.winerid() == kScriptSelfId) pot.set_winerid(selfId);
    }
    return over;
}

bool TexasLocalServer::InitCardsAndPlay() {
    ENGINE_SLOT(TexasLocalServer, InitCardsAndPlay);
    const engine::BuiltinResources& res = AssetManager::BuiltinRes();
    const std::optional<std::string> cardsText = res.LoadText(kCardsResource);
    const std::optional<std::string> endText = res.LoadText(kEndDataResource);
    if (!cardsText) CustomDebug::LogError("failed to read TexasCards: the resource is missing");
    if (!endText) CustomDebug::LogError("failed to read TexasEndData: the resource is missing");
    // Both texts are parsed even if the first is bad, so one run logs the faults of both. The
    // members are set only when both are good.
    std::optional<std::vector<int32_t>> cards = cardsText ? ParseCards(*cardsText) : std::nullopt;
    std::optional<game::TexasOver> end = endText ? ParseEndData(*endText, SelfId()) : std::nullopt;
    if (!cards || !end) {
        CustomDebug::LogError("failed to deal at the hold'em local server: its content is bad; the hand stops");
        return false;
    }
    mCards_ = std::move(*cards);
    mEndData = std::move(*end);
    return true;
}

// Dealing moves the index mDealCard_ and takes nothing out of mCards_, so CreateTexasOver can
// still read the order from the start. Past the end it gives 0 and the index stays.
int32_t TexasLocalServer::RemoveCards() {
    ENGINE_SLOT(TexasLocalServer, RemoveCards);
    if (mDealCard_ >= static_cast<int32_t>(mCards_.size())) {
        CustomDebug::LogError("failed to deal a card at the hold'em local server: the order is used up");
        return 0;
    }
    return mCards_[static_cast<size_t>(mDealCard_++)];
}

void TexasLocalServer::DealCards() {
    ENGINE_SLOT(TexasLocalServer, DealCards);
    // Each player takes two neighbouring cards in order of arrival: indices 0 and 1 go to the
    // first, 2 and 3 to the second, 4 and 5 to the third, and the desk starts at 6.
    for (const std::string& id : mSeatOrder) {
        TexasPlayerServer& p = mPlayers[id];
        p.cards[0] = RemoveCards();
        p.cards[1] = RemoveCards();
    }
    mDeskCards.clear();
    for (size_t i = 0; i < TexasData::kMaxDeskCards; ++i) mDeskCards.push_back(RemoveCards());
    mDealt = true;
}

void TexasLocalServer::SendDeskSlice() {
    ENGINE_SLOT(TexasLocalServer, SendDeskSlice);
    if (PlayCardsTime >= 3) return;
    if (!mDealt) {
        CustomDebug::LogError("failed to lay hold'em desk cards at the local server: nothing has been dealt");
        return;
    }
    game::DrawCard draw;
    // Slice k runs from sendDeskCards[k] up to, but without, sendDeskCards[k + 1]. The guard above
    // keeps k at 2 or less, so the table needs four entries.
    const auto from = static_cast<size_t>(sendDeskCards[static_cast<size_t>(PlayCardsTime)]);
    const auto to = static_cast<size_t>(sendDeskCards[static_cast<size_t>(PlayCardsTime) + 1]);
    for (size_t i = from; i < to && i < mDeskCards.size(); ++i) draw.add_cards(mDeskCards[i]);
    ++PlayCardsTime;
    Send(&draw, eMsgId::CMD_S2C_GAME_DRAW_CARD);
}

void TexasLocalServer::PlayTest() {
    ENGINE_SLOT(TexasLocalServer, PlayTest);
    Timeline line;
    // Position 1 sets this line apart from the enter timeline, filed under the same name at
    // position 0.
    mActionCalls.AddAction(kEnterTimeline, 1, line.Stop());
    At(line, 0.1, [this] { SendDeskSlice(); });
    At(line, 0.2, [this] { SendDeskSlice(); });
    At(line, 0.3, [this] { SendDeskSlice(); });
    At(line, 6.0, [this] {
        if (mEndData) Send(&*mEndData, eMsgId::CMD_S2C_GAME_OVER);
    });
}

game::TexasOver TexasLocalServer::CreateTexasOver() const {
    ENGINE_SLOT(TexasLocalServer, CreateTexasOver);
    game::TexasOver over;
    game::Over* pot = over.add_poolsettles();
    pot->set_gameid(kGameId);
    pot->set_totalwin(kFoldLoss);
    game::PlayerSettle* own = pot->add_settles();
    own->set_id(SelfId());
    own->set_gold(kFoldLoss);
    own->set_winstate(0);
    own->set_texasscore(kFoldWinScore);
    game::PlayerSettle* other = pot->add_settles();
    other->set_id(kFoldRival);
    other->set_gold(0);
    other->set_winstate(1);
    other->set_texasscore(kFoldLostScore);
    // Before the deal there are no cards to name: the groups stay empty.
    if (mDealt && mCards_.size() >= 7) {
        const auto c = [this](size_t i) { return mCards_[i]; };
        AddGroup(*own, {c(0), c(1)});
        AddGroup(*own, {c(0), c(1), c(4), c(5), c(6)});
        AddGroup(*other, {c(2), c(3)});
    } else {
        AddGroup(*own, {});
        AddGroup(*own, {});
        AddGroup(*other, {});
    }
    return over;
}

// ---- the betting-round machine ----

void TexasLocalServer::BeginPlayGame() {
    ENGINE_SLOT(TexasLocalServer, BeginPlayGame);
    // With the dealer at 0 and seats 0 to 2 taken, seat 1 puts in half of mOneBet_, seat 2 the
    // whole, and the first turn falls to seat 0. Halving is integer division: 25 gives 12.
    mTurnPos_ = MoveNext(mDealerPos_);
    Bet(mOneBet_ / 2, false);
    mTurnPos_ = MoveNext(mTurnPos_);
    Bet(mOneBet_, false);
    mTurnPos_ = MoveNext(mTurnPos_);
    Timeline line;
    mActionCalls.AddAction(kFirstTurnDelay, 0, line.Stop());
    At(line, 5.0, [this] { SendTurn(); });
}

void TexasLocalServer::Bet(int32_t addNum, bool needPre) {
    ENGINE_SLOT(TexasLocalServer, Bet, addNum, needPre);
    TexasPlayerServer* p = PlayerAt(mTurnPos_);
    if (!p) {
        CustomDebug::LogError("failed to bet at the hold'em local server: seat " + std::to_string(mTurnPos_) +
                              " is empty");
        return;
    }
    const int32_t total = Clamp32(int64_t{p->turnBet} + addNum);
    // Strictly greater: a call that only matches mMaxBet_ leaves the closing seat where it is.
    // With mMaxBet_ 100 and turnBet 40, adding 60 is a call, while adding 160 raises the bet to
    // 200.
    if (total > mMaxBet_) {
        mMaxBet_ = total;
        // mDownPos_ is the last seat to act in the round. After a raise it is the seat before the
        // raiser, so the others answer once; with needPre false it is the bettor, who thus still
        // gets a turn.
        mDownPos_ = needPre ? MovePre(mTurnPos_) : mTurnPos_;
        CustomDebug::Log("..................down id " + IdAt(mDownPos_));
    }
    p->turnBet = total;
    common::PlayerInfo* info = p->player.mutable_info();
    info->set_gold(Clamp32(int64_t{info->gold()} - addNum));
}

void TexasLocalServer::PlayerBet(int32_t num, bool needPre) {
    ENGINE_SLOT(TexasLocalServer, PlayerBet, num, needPre);
    const std::string bettor = IdAt(mTurnPos_);
    if (bettor.empty()) {
        CustomDebug::LogError("failed to bet at the hold'em local server: nobody is to act");
        return;
    }
    Bet(num, needPre);
    game::RetRaise raise;
    raise.set_role(bettor);
    raise.set_types(0);
    raise.set_mingbrand(false);
    raise.set_gold(num);
    Send(&raise, eMsgId::CMD_S2C_GAME_RAISE);
    // Stays last, because it may send the next turn or the result, and those must follow the raise
    // message.
    TurnPre();
}

void TexasLocalServer::SendTurn() {
    ENGINE_SLOT(TexasLocalServer, SendTurn);
    // Running the entry cancels the previous turn's timer, which would otherwise cut the new turn
    // short.
    SingleActionCallUtil::DoAction(mActionCalls, kTurnTimer, 0);
    mActionCalls.ClearAction(kTurnTimer);
    const std::string id = IdAt(mTurnPos_);
    Timeline line;
    At(line, 0.0, [this, id] {
        if (id != SelfId()) AiTurnThink(id);
    });
    // A timeout simply passes the turn on: no bet is booked and no seat leaves.
    At(line, kTurnSeconds, [this] { TurnPre(); });
    game::Turn turn;
    turn.set_turn(mTurnCount_++);
    turn.set_id(id);
    turn.set_upcard(0);
    turn.set_pilecard(0);
    turn.set_pilenum(kTurnSeconds);
    Send(&turn, eMsgId::CMD_S2C_GAME_TURN);
    SingleActionCallUtil::AddSingleDownAction(mActionCalls, kTurnTimer, 0, std::make_shared<TranseData>(),
                                              line.Stop());
}

void TexasLocalServer::AiTurnThink(const std::string& id) {
    ENGINE_SLOT(TexasLocalServer, AiTurnThink, id);
    Timeline line;
    mActionCalls.AddAction(kRobotThink, 0, line.Stop());
    At(line, 3.0, [this, id] {
        // The robot calls what it owes, or checks.
        const auto it = mPlayers.find(id);
        // TurnPre cancels the turn timer but not this step, so the turn may have moved on by now;
        // a late robot must not bet on another seat.
        if (it == mPlayers.end() || IdAt(mTurnPos_) != id) return;
        // Worked out when the step fires: with mMaxBet_ 100 and 40 already in, the robot adds 60;
        // with nothing owed it adds 0.
        PlayerBet(Clamp32(int64_t{mMaxBet_} - it->second.turnBet), true);
    });
}

void TexasLocalServer::TurnPre() {
    ENGINE_SLOT(TexasLocalServer, TurnPre);
    SingleActionCallUtil::DoAction(mActionCalls, kTurnTimer, 0);
    mActionCalls.ClearAction(kTurnTimer);
    if (mTurnPos_ != mDownPos_) {
        mTurnPos_ = MoveNext(mTurnPos_);
        SendTurn();
        return;
    }
    // Tested before the next slice goes out, so the third slice is still followed by a round of
    // betting.
    if (PlayCardsTime >= 3) {
        CustomDebug::Log(".........................需要比较大小了，已经完成了");
        const game::TexasOver over = CreateTexasOver();
        Send(&over, eMsgId::CMD_S2C_GAME_OVER);
        return;
    }
    SendDeskSlice();
    mMaxBet_ = 0;
    mTurnPos_ = MoveNext(mDealerPos_);
    for (auto& [id, p] : mPlayers) p.turnBet = 0;
    // The closing seat is the one before the opener, so everyone gets a turn even if nobody bets:
    // dealer 0 with seats 0 to 2 taken gives the order 1, 2, 0. It is derived from the new
    // mTurnPos_ and must stay below that assignment.
    mDownPos_ = MovePre(mTurnPos_);
    Timeline line;
    mActionCalls.AddAction(kStreetDelay, 0, line.Stop());
    At(line, 3.0, [this] { SendTurn(); });
}

}  // namespace poke
