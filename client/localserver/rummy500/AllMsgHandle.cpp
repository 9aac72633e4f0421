/*
 * Carries out the requests of the test round: it changes the shared table in LocalServerData, then
 * sends the outcome through ServerSendMsg. An enter starts timers that announce the round, deal
 * the hands and open the first turn. From then on a turn is a draw or take, any melds, and a
 * discard, with isPickCard marking that the draw is done. The card helpers change the table before
 * they fill their reply, so the counts sent describe the new state. Passing the turn and stopping
 * the round are left to ServerTurn.
 */
#include "client/localserver/rummy500/AllMsgHandle.h"

#include <algorithm>

#include "client/cards/strategyUtil.h"
#include "client/core/CustomDebug.h"
#include "client/localserver/rummy500/ClientHandleMsg.h"
#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/ServerSendMsg.h"
#include "client/localserver/rummy500/ServerTurn.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"

namespace poke::testServer {

namespace {

// A missing body and a body of another message type both come out as null, because dynamic_cast
// gives null for either. The error is logged here, so callers only need to test the result and
// leave.
template <class M>
const M* BodyAs(const Body& ob, const std::string& what) {
    const M* body = dynamic_cast<const M*>(ob.get());
    if (body == nullptr)
        CustomDebug::LogError("failed to handle " + what + ": the request carries no " +
                              M::descriptor()->name());
    return body;
}

int32_t CardCount(const GamePlayerInfo& p) {
    return static_cast<int32_t>(p.mCards.size());
}

// Runs `call` `seconds` later while the table that scheduled it stands.
void Later(double seconds, std::function<void()> call) {
    const uint64_t generation = LocalServerData::InstanceGeneration();
    // The generation is taken when the call is scheduled and compared when it fires, so a timer
    // left over from an earlier table does nothing to a newer one. A round that stopped in the
    // meantime drops the call too.
    engine::Tweens::DelayedCall(seconds, [generation, call = std::move(call)] {
        if (LocalServerData::InstanceGeneration() != generation || ServerTurn::Instance().IsRoundOver())
            return;
        call();
    });
}

}  // namespace

void AllMsgHandle::InitHandleDic(ClientHandleMsg& handle) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Through the instance: the request tables may outlive this one.
    auto bind = [](void (AllMsgHandle::*op)(const std::string&, eMsgId, const Body&)) {
        // Only the member pointer is captured; the object is looked up at call time, so a stored
        // handler holds no pointer to an old instance.
        return [op](const std::string& id, eMsgId ms, const Body& ob) { (Instance().*op)(id, ms, ob); };
    };
    handle.mOkMs_[eMsgId::CMD_C2S_GAME_ENTER] = bind(&AllMsgHandle::HandleEnterGame);
    handle.mOkMs_[eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK] = bind(&AllMsgHandle::HandlePickCard);
    handle.mOkMs_[eMsgId::CMD_C2S_GAME_PERSIANRUMMY_DISCARD] = bind(&AllMsgHandle::HandleThrowCard);
    handle.mOkMs_[eMsgId::CMD_C2S_GAME_PERSIANRUMMY_STICK] = bind(&AllMsgHandle::HandleStick);
}

bool AllMsgHandle::IsEntered() const {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    return mEntered_;
}

// Answers the enter at once and schedules the rest. The three delays all count from this moment,
// not from one another: notify-begin at 0.5 s, the deal at 1 s, the first turn at 4 s.
void AllMsgHandle::HandleEnterGame(const std::string& id, eMsgId, const Body&) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mEntered_) {
        CustomDebug::LogWarning("ignored a second enter from \"" + id + "\": the test table plays one enter");
        return;
    }
    // Set before anything is sent or scheduled, so a repeated enter cannot start a second set of
    // timers and deal twice.
    mEntered_ = true;
    LocalServerData& data = LocalServerData::Instance();
    game::EnterGameRsp enter;
    // An id without a seat still gets a reply, with an empty player list.
    if (auto it = data.mPlayers.find(id); it != data.mPlayers.end()) *enter.add_players() = it->second;
    ServerSendMsg::Instance().SendMsg(id, eMsgId::CMD_S2C_GAME_ENTER, enter);

    Later(kNotifyBeginDelay, [id] {
        game::NotifyBegin begin;
        LocalServerData& d = LocalServerData::Instance();
        // Walks mPlayerInfos rather than the map mPlayers, because the list keeps seat order while
        // the map sorts by id.
        for (const GamePlayerInfo& p : d.mPlayerInfos) {
            if (auto it = d.mPlayers.find(p.mId); it != d.mPlayers.end()) *begin.add_players() = it->second;
        }
        ServerSendMsg::Instance().SendMsg(id, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, begin);
    });
    Later(kBeginDelay, [] {
        LocalServerData& d = LocalServerData::Instance();
        // Both deals are built before the first is sent, so whatever a receiver does on getting
        // its hand cannot alter the other one.
        std::vector<std::pair<std::string, game::Begin>> deals;
        for (const GamePlayerInfo& p : d.mPlayerInfos) {
            game::Begin begin;
            for (int32_t card : p.mCards) begin.add_cards(card);
            begin.set_bankerid("");
            // The front is the bottom of the pile, which is the opening card while nobody has
            // discarded yet.
            if (!d.mThrowCards.empty()) begin.set_firstcardid(d.mThrowCards.front());
            begin.set_turn(kTurnSeconds);
            deals.emplace_back(p.mId, std::move(begin));
        }
        for (const auto& [to, begin] : deals)
            ServerSendMsg::Instance().SendMsg(to, eMsgId::CMD_S2C_GAME_BEGIN, begin);
    });
    Later(kFirstTurnDelay, [] { ServerTurn::Instance().BeginTurn(); });
}

// Pick type 0 draws from the stock; any other type takes from the pile down to the card named in
// the request.
void AllMsgHandle::HandlePickCard(const std::string& id, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* pick = BodyAs<game::PickCardPersianRummyC2S>(ob, "a draw");
    GamePlayerInfo* player = LocalServerData::Instance().Info(id);
    if (pick == nullptr || player == nullptr) return;
    if (player->isPickCard) {
        CustomDebug::Log("ignored a second draw of \"" + id + "\" in one turn");
        return;
    }
    if (pick->picktype() == 0) {
        // An empty stock stops the round. A failed take from the pile is only logged: isPickCard
        // stays false, so the player can still draw in the same turn.
        if (!SendPickPileCard(*player))
            ServerTurn::Instance().StopRound("the stock is empty when \"" + id + "\" draws");
    } else {
        (void)SendPickThrowCards(*player, pick->poker());
    }
}

bool AllMsgHandle::SendPickPileCard(GamePlayerInfo& player) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    LocalServerData& data = LocalServerData::Instance();
    const int32_t card = data.PickPileCard();
    // Checked before the hand and the flag are touched, so a failed draw leaves the player
    // unchanged.
    if (card < 0) return false;
    player.mCards.push_back(card);
    player.isPickCard = true;
    game::PickCardPersianRummyS2C reply;
    reply.set_status(true);
    reply.set_role(player.mId);
    // Counted after the draw. Of 54 cards, 6 go to the player, 13 to the robot and 1 to the pile,
    // leaving 34, so the first draw of a round reports 33.
    reply.set_pilenum(static_cast<int32_t>(data.mPileCards.size()));
    reply.set_playercardnum(CardCount(player));
    reply.set_picktype(0);
    reply.add_pickcards(card);
    ServerSendMsg::Instance().SendMsg2All(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, reply);
    return true;
}

bool AllMsgHandle::SendPickThrowCards(GamePlayerInfo& player, int32_t card) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    LocalServerData& data = LocalServerData::Instance();
    // The pile holds plain cards, so the extension bits must come off before the search or a
    // marked card would not match.
    const int32_t plain = strategyUtil::RemoveExtensionData(card);
    auto& pile = data.mThrowCards;
    auto at = std::find(pile.rbegin(), pile.rend(), plain);
    if (at == pile.rend()) {
        CustomDebug::LogError("failed to take " + std::to_string(plain) + " for \"" + player.mId +
                              "\": the card is not on the pile");
        return false;
    }
    // Top first, the asked card last.
    std::vector<int32_t> taken(pile.rbegin(), at + 1);
    // base() of a reverse iterator points one past its element, hence the minus one. With a pile
    // of 20, 35, 50 and a request for 35, taken is 50, 35, the erase starts at 35 and 20 remains.
    // The copy into taken has to come first, since the erase invalidates the iterators.
    pile.erase(at.base() - 1, pile.end());
    // The asked card ends up last in the hand, so a time-out right after the take would discard
    // that card.
    player.mCards.insert(player.mCards.end(), taken.begin(), taken.end());
    player.isPickCard = true;
    game::PickCardPersianRummyS2C reply;
    reply.set_picktype(1);
    for (int32_t v : taken) reply.add_pickcards(v);
    reply.set_status(true);
    reply.set_pilenum(static_cast<int32_t>(data.mPileCards.size()));
    reply.set_role(player.mId);
    reply.set_playercardnum(CardCount(player));
    ServerSendMsg::Instance().SendMsg2All(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, reply);
    return true;
}

void AllMsgHandle::HandleThrowCard(const std::string& id, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* discard = BodyAs<game::DisCardPersianRummyC2S>(ob, "a discard");
    GamePlayerInfo* player = LocalServerData::Instance().Info(id);
    if (discard == nullptr || player == nullptr) return;
    SendThrowHandCard(*player, discard->card());
    EndTurnAfterDiscard(*player);
}

// Shared by the player's own discard and the forced one. The hand and the pile use the plain
// value, while the reply keeps the value as sent, extension bits included.
void AllMsgHandle::SendThrowHandCard(GamePlayerInfo& player, int32_t card) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const int32_t plain = strategyUtil::RemoveExtensionData(card);
    auto it = std::find(player.mCards.begin(), player.mCards.end(), plain);
    if (it != player.mCards.end()) player.mCards.erase(it);
    LocalServerData::Instance().mThrowCards.push_back(plain);
    game::DisCardPersianRummyS2C reply;
    reply.set_card(card);
    reply.set_role(player.mId);
    reply.set_status(true);
    reply.set_playercardnum(CardCount(player));
    ServerSendMsg::Instance().SendMsg2All(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, reply);
}

// Has to run after SendThrowHandCard, because it judges the hand as the discard left it.
void AllMsgHandle::EndTurnAfterDiscard(const GamePlayerInfo& player) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (player.mCards.empty()) {
        ServerTurn::Instance().StopRound("the hand of \"" + player.mId + "\" is empty");
        return;
    }
    ServerTurn::Instance().NextTurn();
}

// Unlike EndTurnAfterDiscard it does not call NextTurn; it only stops the round when no card can
// be drawn or the hand runs out.
void AllMsgHandle::ForceThrowCard(GamePlayerInfo& player) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The short circuit matters: SendPickPileCard runs only when no draw was made, so a player who
    // has already drawn does not get a second card.
    if (!player.isPickCard && !SendPickPileCard(player)) {
        ServerTurn::Instance().StopRound("the stock is empty when \"" + player.mId + "\" must draw");
        return;
    }
    // Guards back() below, which is undefined on an empty vector.
    if (player.mCards.empty()) {
        ServerTurn::Instance().StopRound("the hand of \"" + player.mId + "\" is empty");
        return;
    }
    // SendPickPileCard appends to the hand, so after a forced draw the card thrown is the one just
    // drawn. It is passed by value, so erasing it from the hand does not disturb the argument.
    SendThrowHandCard(player, player.mCards.back());
    player.isPickCard = false;
    if (player.mCards.empty())
        ServerTurn::Instance().StopRound("the hand of \"" + player.mId + "\" is empty");
}

// Adds cards to an existing meld or opens a new one, then takes them out of the hand. With 3 melds
// on the table, index 1 extends the second meld, index 3 or 18 opens a fourth, and index 5 is
// refused.
void AllMsgHandle::HandleStick(const std::string& id, eMsgId, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const auto* stick = BodyAs<game::StickCardPersianRummyC2S>(ob, "a meld");
    LocalServerData& data = LocalServerData::Instance();
    GamePlayerInfo* player = data.Info(id);
    if (stick == nullptr || player == nullptr) return;
    const int32_t count = static_cast<int32_t>(data.mTableCards.size());
    int32_t slot = stick->index();
    // The client's new-meld index is turned into the next free slot before the range check below,
    // which would otherwise refuse it.
    if (slot >= kMaxGroups) {
        // A reply naming slot 18 would reach the client's new-meld slot.
        if (count >= kMaxGroups) {
            CustomDebug::LogError("failed to lay a new meld for \"" + id + "\": " + std::to_string(count) +
                                  " melds lie on the table");
            return;
        }
        slot = count;
    }
    // A slot equal to count opens a meld. With 18 melds lying, only 0 to 17 get this far, so the
    // table cannot grow past kMaxGroups.
    if (slot < 0 || slot > count) {
        CustomDebug::LogError("failed to lay a meld in slot " + std::to_string(slot) + " for \"" + id +
                              "\": the next free slot is " + std::to_string(count));
        return;
    }
    const std::vector<int32_t> cards(stick->pickcards().begin(), stick->pickcards().end());
    // The meld gets the cards with their extension bits; RemovePlayerCards strips them only to
    // find the plain cards in the hand.
    AddOrFreshGroupData(slot, cards);
    RemovePlayerCards(*player, cards);
    game::StickCardPersianRummyS2C reply;
    reply.set_index(slot);
    // The reply carries the whole meld, not just the addition: one card laid on a meld of three
    // sends four.
    for (int32_t v : data.mTableCards[static_cast<size_t>(slot)]) reply.add_pickcards(v);
    reply.set_status(true);
    reply.set_role(id);
    reply.set_playercardnum(CardCount(*player));
    ServerSendMsg::Instance().SendMsg2All(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, reply);
    // Melding the last card ends the round without a discard.
    if (player->mCards.empty()) ServerTurn::Instance().StopRound("the hand of \"" + id + "\" is empty");
}

void AllMsgHandle::AddOrFreshGroupData(int32_t slot, const std::vector<int32_t>& cards) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    auto& melds = LocalServerData::Instance().mTableCards;
    // Opening a meld raises the size by one, so the new slot passes the range check that follows.
    // A slot further out is dropped there, which avoids gaps in the list.
    if (slot == static_cast<int32_t>(melds.size())) {
        melds.emplace_back();
        melds.back().reserve(13);
    }
    if (slot < 0 || slot >= static_cast<int32_t>(melds.size())) return;
    auto& meld = melds[static_cast<size_t>(slot)];
    meld.insert(meld.end(), cards.begin(), cards.end());
}

void AllMsgHandle::RemovePlayerCards(GamePlayerInfo& player, const std::vector<int32_t>& cards) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Removes one copy for each listed card; a card that is not in the hand is skipped.
    for (int32_t card : cards) {
        auto it =
            std::find(player.mCards.begin(), player.mCards.end(), strategyUtil::RemoveExtensionData(card));
        if (it != player.mCards.end()) player.mCards.erase(it);
    }
}

}  // namespace poke::testServer
