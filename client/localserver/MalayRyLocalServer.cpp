/*
 * Plays a fixed card table by timer. Client2Server picks the replies for a request and gives each
 * to Schedule as a build function with a delay; Schedule notes the current game connection, and
 * Deliver later compares it with the installed one, builds the body and sends it through
 * FakeServerUtil. The builders keep no state, so two requests never affect each other's replies.
 * The settlement cards in `lst` stand apart from this path: InitSettleCards has to fill them
 * before CreateSettleCards can deal them out.
 */
#include "client/localserver/MalayRyLocalServer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

using Message = google::protobuf::Message;

std::string NameOf(eMsgId id) {
    const std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Packed card values: deck copy × 128 + suit × 16 + rank; 0 is a joker.
constexpr int32_t kClubs = 1;
// The fields do not overlap while rank stays below 16 and suit below 8. Clubs 13 is 16 + 13 = 29,
// the same card of the second deck is 128 + 29 = 157, and Card(4, 13) is 64 + 13 = 77.
constexpr int32_t Card(int32_t suit, int32_t rank, int32_t copy = 0) {
    return copy * 128 + suit * 16 + rank;
}

// Appends to whatever the field already holds. The vector is a fresh temporary, so its elements
// can be moved out.
void AddPlayers(google::protobuf::RepeatedPtrField<game::GamePlayer>* to) {
    for (game::GamePlayer& p : MalayRyLocalServer::CreatePlayerInfo()) *to->Add() = std::move(p);
}

std::unique_ptr<Message> EnterReply() {
    auto m = std::make_unique<game::EnterGameRsp>();
    AddPlayers(m->mutable_players());
    return m;
}

// Seats come from the same AddPlayers as in the enter reply but are built anew, so the two lists
// differ if the login record changes in between.
std::unique_ptr<Message> NotifyBeginReply() {
    auto m = std::make_unique<game::NotifyBegin>();
    m->set_gameid(MalayRyLocalServer::kGameId);
    m->set_countdown(0);
    m->set_point2gold(0);
    m->set_round(0);
    AddPlayers(m->mutable_players());
    return m;
}

// The hand is sent as 0, 157, 29, 77, 23 and 25. The three kings in it are the cards
// StickConfirmed names, so a change to the deal has to be matched there.
std::unique_ptr<Message> BeginReply() {
    auto m = std::make_unique<game::Begin>();
    m->set_gameid(MalayRyLocalServer::kGameId);
    m->set_joker(0);
    m->set_turn(15);
    m->set_bankerid(MalayRyLocalServer::kRivalId);
    m->set_round(1);
    // A joker, K♣ of the second deck, K♣, K♥, 7♣ and 9♣.
    for (int32_t c : {0, Card(kClubs, 13, 1), Card(kClubs, 13), Card(4, 13), Card(kClubs, 7), Card(kClubs, 9)})
        m->add_cards(c);
    return m;
}

// Only the id whose turn it is varies; the rest is the same for the rival and the own player.
std::unique_ptr<Message> TurnReply(const std::string& id) {
    auto m = std::make_unique<game::Turn>();
    m->set_turn(0);
    m->set_id(id);
    m->set_upcard(0);
    m->set_pilecard(0);
    m->set_pilenum(0);
    return m;
}

// A♣ of the second deck, then 2-4♣.
void AddRivalRun(google::protobuf::RepeatedField<int32_t>* to) {
    // As numbers 145, 18, 19 and 20. The rival's broadcast and the refused stick reply both use
    // this run, so a change here alters both.
    for (int32_t c : {Card(kClubs, 1, 1), Card(kClubs, 2), Card(kClubs, 3), Card(kClubs, 4)}) to->Add(c);
}

std::unique_ptr<Message> RivalStickReply() {
    auto m = std::make_unique<game::BroadcastRivalDiscard>();
    m->set_role(MalayRyLocalServer::kRivalId);
    m->set_boom(2);
    m->set_index(0);
    m->set_oddcards(0);
    AddRivalRun(m->mutable_pickcards());
    return m;
}

// Names the kings 157, 29 and 77 whatever cards the request carried.
std::unique_ptr<Message> StickConfirmed() {
    auto m = std::make_unique<game::S2CStickCard>();
    m->set_boom(2);
    m->set_index(1);
    m->set_status(true);
    m->set_oddcards(0);
    for (int32_t c : {Card(kClubs, 13, 1), Card(kClubs, 13), Card(4, 13)}) m->add_pickcards(c);
    return m;
}

std::unique_ptr<Message> StickRefused() {
    auto m = std::make_unique<game::S2CStickCard>();
    m->set_boom(1);
    m->set_index(0);
    m->set_status(false);
    m->set_oddcards(0);
    AddRivalRun(m->mutable_pickcards());
    return m;
}

}  // namespace

// Sends nothing itself: replies go out later from timers. Each delay counts from the request and
// not from the previous reply, so the own turn at 8.1 s follows the rival's cards by 0.1 s. A
// second enter request starts another timeline beside the first.
void MalayRyLocalServer::Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(MalayRyLocalServer, Client2Server, id, ms, ob);
    switch (ms) {
        case eMsgId::CMD_C2S_GAME_ENTER:
            Schedule(0.2, eMsgId::CMD_S2C_GAME_ENTER, EnterReply);
            Schedule(1.0, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, NotifyBeginReply);
            Schedule(2.0, eMsgId::CMD_S2C_GAME_BEGIN, BeginReply);
            // Wrapped in a lambda because a Build takes no arguments.
            Schedule(5.0, eMsgId::CMD_S2C_GAME_TURN, [] { return TurnReply(kRivalId); });
            Schedule(8.0, eMsgId::CMD_S2C_GAME_RIVAL_STICK, RivalStickReply);
            // The own id as it is when the turn is sent.
            Schedule(8.1, eMsgId::CMD_S2C_GAME_TURN, [] { return TurnReply(RoleInfo::Instance().mSelfId()); });
            break;
        // Both answers go out for one request: a stick at 10 s is confirmed at 10.5 s and refused
        // at 10.7 s.
        case eMsgId::CMD_C2S_GAME_STICK:
            Schedule(0.5, eMsgId::CMD_S2C_GAME_STICK, StickConfirmed);
            Schedule(0.7, eMsgId::CMD_S2C_GAME_STICK, StickRefused);
            break;
        default:
            break;
    }
}

// With no game connection installed at this moment the weak pointer is empty, and Deliver drops
// the reply.
void MalayRyLocalServer::Schedule(double seconds, eMsgId ms, Build build) {
    ENGINE_SLOT_STATIC(MalayRyLocalServer, Schedule, seconds, ms, build);
    // Held weakly: a connection freed and another made at its address is
    // not the one the request came on.
    std::weak_ptr<IWebFuction> askedOn = NetMgr::Instance().GetGameWeb();
    // Nothing of the server is captured: a timeline outlives its maker.
    engine::Tweens::DelayedCall(seconds, [askedOn, ms, build = std::move(build)] { Deliver(askedOn, ms, build); });
}

void MalayRyLocalServer::Deliver(const std::weak_ptr<IWebFuction>& askedOn, eMsgId ms, const Build& build) {
    ENGINE_SLOT_STATIC(MalayRyLocalServer, Deliver, askedOn, ms, build);
    const std::shared_ptr<IWebFuction> asked = askedOn.lock();
    // The null test is needed beside the comparison: with the old connection gone and none
    // installed, both sides would be null and compare equal.
    if (!asked || asked != NetMgr::Instance().GetGameWeb()) {
        CustomDebug::LogWarning("failed to deliver the Malay demo server's " + NameOf(ms) +
                                ": the game connection it was asked on is no longer installed; dropped");
        return;
    }
    // Built only after the check, so a dropped reply neither reads the login record nor logs its
    // absence. The body stays owned here until the send returns.
    const std::unique_ptr<Message> body = build();
    FakeServerUtil::BuildAndSendServerData(body.get(), ms);
}

std::vector<game::GamePlayer> MalayRyLocalServer::CreatePlayerInfo() {
    ENGINE_SLOT_STATIC(MalayRyLocalServer, CreatePlayerInfo);
    std::vector<game::GamePlayer> players(1);
    game::GamePlayer& rival = players[0];
    rival.set_pos(0);
    common::PlayerInfo* info = rival.mutable_info();
    info->set_roleid(kRivalId);
    common::PlayerHeadInfo* head = info->mutable_headinfo();
    head->set_avator("");
    head->set_name("Guest_794225");
    head->set_icon(2);
    head->set_gold(5505883);
    head->set_level(0);

    // Without a login reply the list ends after the rival, so the enter and begin messages then
    // carry one player.
    const std::optional<role::LoginRsp>& login = RoleInfo::Instance().mLoginRsp;
    if (!login) {
        CustomDebug::LogError("failed to seat the own player at the Malay demo table: no role login reply");
        return players;
    }
    // The vector was made with one element, so this may reallocate it and leave `rival` dangling;
    // finish the rival's fields above this line.
    game::GamePlayer& self = players.emplace_back();
    // The record assigned next is a copy, so changing this seat leaves the stored login reply as
    // it was.
    self.set_pos(1);
    *self.mutable_info() = login->playeinfo();
    return players;
}

// List order is not seat order: the own player comes first with seat 3. Without a login reply the
// two others are still returned and move up to positions 0 and 1.
std::vector<game::GamePlayer> MalayRyLocalServer::CollectPlayer() {
    ENGINE_SLOT_STATIC(MalayRyLocalServer, CollectPlayer);
    std::vector<game::GamePlayer> players;
    const std::optional<role::LoginRsp>& login = RoleInfo::Instance().mLoginRsp;
    if (login) {
        game::GamePlayer& self = players.emplace_back();
        self.set_pos(3);
        *self.mutable_info() = login->playeinfo();
    } else {
        CustomDebug::LogError("failed to collect the own player: no role login reply");
    }
    for (int32_t seat = 0; seat < 2; ++seat) {
        game::GamePlayer& p = players.emplace_back();
        p.set_pos(seat);
        p.mutable_info()->set_roleid("player" + std::to_string(seat));
        common::PlayerHeadInfo* head = p.mutable_info()->mutable_headinfo();
        head->set_name("");
        head->set_avator("");
        // Gives icon 5 to seat 0 and icon 6 to seat 1.
        head->set_icon(seat + 5);
    }
    return players;
}

// As packed values 17, 18 and 19.
std::vector<int32_t> MalayRyLocalServer::CreatPlayerStickCards2() {
    ENGINE_SLOT_STATIC(MalayRyLocalServer, CreatPlayerStickCards2);
    return {Card(kClubs, 1), Card(kClubs, 2), Card(kClubs, 3)};
}

// Adds to what `lst` holds without clearing it, so a second call on a full list changes nothing.
void MalayRyLocalServer::InitSettleCards() {
    ENGINE_SLOT(MalayRyLocalServer, InitSettleCards);
    lst.reserve(kSettleCardCount);
    while (lst.size() < kSettleCardCount) {
        const int32_t rank = engine::Random::Range(1, 14);
        const int32_t suit = engine::Random::Range(1, 5);
        const int32_t card = Card(suit, rank);
        // A repeated card is thrown away and drawn again. Ranks 1 to 13 in four suits already make
        // 52 different cards, so 20 distinct ones can be found.
        if (std::find(lst.begin(), lst.end(), card) == lst.end()) lst.push_back(card);
    }
}

std::vector<int32_t> MalayRyLocalServer::CreateSettleCards(int index) const {
    ENGINE_SLOT(MalayRyLocalServer, CreateSettleCards, index);
    // A negative index is clamped first because its cast to size_t would wrap to a huge number;
    // the next test then rejects it by its original sign.
    const size_t from = static_cast<size_t>(std::max(index, 0)) * 5;
    // With 20 cards, index 3 takes positions 15 to 19 and index 4 fails, as 20 is not below 20. An
    // empty list fails for index 0 too.
    if (index < 0 || from >= lst.size()) {
        CustomDebug::LogError("failed to take settlement cards " + std::to_string(index) + ": " +
                              std::to_string(lst.size()) + " cards are held");
        return {};
    }
    // Cuts the last group short: with 12 cards, index 2 covers positions 10 and 11.
    const size_t to = std::min(from + 5, lst.size());
    return {lst.begin() + static_cast<std::ptrdiff_t>(from), lst.begin() + static_cast<std::ptrdiff_t>(to)};
}

}  // namespace poke
