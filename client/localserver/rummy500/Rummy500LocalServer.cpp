/*
 * Fakes the server for a simple deal, without rules or a rival that plays. An enter request starts
 * a timeline of enter reply, notify-begin, deal and first turn; from then on a repeating timer
 * switches the turn between the two seats. Picks are answered from the same deck the hand was
 * dealt from. Stop clears the timeline, the turn loop and the turn count together, and both a new
 * enter and the release go through it.
 */
#include "client/localserver/rummy500/Rummy500LocalServer.h"

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/localserver/FakeServerUtil.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game.pb.h"

namespace poke {

// Cancels the pending steps and the loop so that none of them fires after the object is gone.
Rummy500LocalServer::~Rummy500LocalServer() {
    mTurnLoop_.Stop();
    for (uint64_t id : mSteps_) engine::Tweens::Kill(id);
}

void Rummy500LocalServer::Init() {
    ENGINE_SLOT_OVERRIDE(Rummy500LocalServer, poke::SingleBase, Init);
    mCards_.reserve(54);
    BuildCards();
}

void Rummy500LocalServer::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(Rummy500LocalServer, poke::Singleton<poke::Rummy500LocalServer>, ReleaseIns);
    // Runs before the base release, while the timer ids are still at hand.
    Stop();
    Singleton<Rummy500LocalServer>::ReleaseIns();
}

// Only pick and enter have an effect; other message ids are ignored.
void Rummy500LocalServer::Client2Server(eMsgId ms) {
    ENGINE_SLOT(Rummy500LocalServer, Client2Server, ms);
    if (ms == eMsgId::CMD_C2S_GAME_PICK) {
        PickCard();
    } else if (ms == eMsgId::CMD_C2S_GAME_ENTER) {
        BeginStep();
    }
}

void Rummy500LocalServer::BuildCards() {
    ENGINE_SLOT(Rummy500LocalServer, BuildCards);
    mCards_.clear();
    for (int32_t suit = 1; suit <= 4; ++suit)
        for (int32_t rank = 1; rank <= 13; ++rank) mCards_.push_back(suit * 16 + rank);
    // The printed joker of rank 2; the one of rank 1 ends every deal.
    mCards_.push_back(2);
}

void Rummy500LocalServer::BeginStep() {
    ENGINE_SLOT(Rummy500LocalServer, BeginStep);
    // One timeline at a time: a second enter starts over.
    Stop();
    // Refills the deck to 53 cards, so a repeated enter does not deal from what the last round
    // left.
    BuildCards();
    const uint64_t generation = InstanceGeneration();
    auto step = [this, generation](double at, void (Rummy500LocalServer::*op)()) {
        // The delayed call captures the generation and the step but not this. If the instance was
        // replaced before it fires, the generations differ and the step is skipped.
        mSteps_.push_back(engine::Tweens::DelayedCall(at, [generation, op] {
            if (InstanceGeneration() != generation) return;
            (Instance().*op)();
        }));
    };
    // All four times count from now, so the order of the messages rests on the delay constants,
    // not on the order of these lines.
    step(kEnterDelay, &Rummy500LocalServer::SendEnter);
    step(kNotifyBeginDelay, &Rummy500LocalServer::SendNotifyBegin);
    step(kDealDelay, &Rummy500LocalServer::SendDeal);
    step(kFirstTurnDelay, &Rummy500LocalServer::SendTurn);
}

// Gives 11 random cards plus joker 1, 12 in all, and leaves 42 of the 53 in the deck. Joker 1 is
// not part of the deck, so it cannot turn up twice.
std::vector<int32_t> Rummy500LocalServer::GetCards() {
    ENGINE_SLOT(Rummy500LocalServer, GetCards);
    std::vector<int32_t> cards;
    for (int32_t i = 0; i < 11 && !mCards_.empty(); ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(mCards_.size()));
        cards.push_back(mCards_[static_cast<size_t>(at)]);
        mCards_.erase(mCards_.begin() + at);
    }
    cards.push_back(1);
    return cards;
}

void Rummy500LocalServer::PickCard() {
    ENGINE_SLOT(Rummy500LocalServer, PickCard);
    if (mCards_.empty()) {
        CustomDebug::LogWarning("the deal server's deck is empty: the pick is not answered");
        return;
    }
    const int at = engine::Random::Range(0, static_cast<int>(mCards_.size()));
    game::PickCardRsp pick;
    pick.set_card(mCards_[static_cast<size_t>(at)]);
    mCards_.erase(mCards_.begin() + at);
    // Set after the erase, so it counts the cards left: the first pick after a deal reports 41.
    pick.set_oddcard(static_cast<int32_t>(mCards_.size()));
    FakeServerUtil::BuildAndSendServerData(&pick, eMsgId::CMD_S2C_GAME_PICK);
}

void Rummy500LocalServer::Stop() {
    ENGINE_SLOT(Rummy500LocalServer, Stop);
    mTurnLoop_.Stop();
    for (uint64_t id : mSteps_) engine::Tweens::Kill(id);
    // The ids are dropped once killed, so a later Stop does not kill them again.
    mSteps_.clear();
    // Back to zero, so the next timeline opens with the player's turn.
    mTurnCount_ = 0;
}

void Rummy500LocalServer::SendEnter() {
    ENGINE_SLOT(Rummy500LocalServer, SendEnter);
    game::EnterGameRsp enter;
    game::GamePlayer* self = enter.add_players();
    const RoleInfo& role = RoleInfo::Instance();
    if (role.mLoginRsp) {
        *self->mutable_info() = role.mLoginRsp->playeinfo();
    } else {
        CustomDebug::LogError("failed to seat the player at the deal server: no role login reply yet");
        self->mutable_info()->set_roleid("");
    }
    self->set_pos(0);
    FakeServerUtil::BuildAndSendServerData(&enter, eMsgId::CMD_S2C_GAME_ENTER);
}

void Rummy500LocalServer::SendNotifyBegin() {
    ENGINE_SLOT(Rummy500LocalServer, SendNotifyBegin);
    game::NotifyBegin begin;
    game::GamePlayer* self = begin.add_players();
    const role::LoginRsp* lobby = GameLobby::HasInstance() ? GameLobby::Instance().mLoginRsp() : nullptr;
    // The head info is copied only when the lobby exists and has a login reply; the role id is set
    // either way.
    if (lobby != nullptr) *self->mutable_info()->mutable_headinfo() = lobby->playeinfo().headinfo();
    self->mutable_info()->set_roleid(RoleInfo::Instance().mSelfId());
    self->set_pos(0);
    game::GamePlayer* rival = begin.add_players();
    rival->mutable_info()->set_roleid(kRivalId);
    rival->mutable_info()->mutable_headinfo()->set_icon(3);
    rival->set_pos(1);
    FakeServerUtil::BuildAndSendServerData(&begin, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN);
}

void Rummy500LocalServer::SendDeal() {
    ENGINE_SLOT(Rummy500LocalServer, SendDeal);
    game::Begin begin;
    for (int32_t card : GetCards()) begin.add_cards(card);
    begin.set_bankerid("");
    begin.set_firstcardid(0);
    begin.set_turn(kTurnSeconds);
    FakeServerUtil::BuildAndSendServerData(&begin, eMsgId::CMD_S2C_GAME_BEGIN);
}

void Rummy500LocalServer::SendTurn() {
    ENGINE_SLOT(Rummy500LocalServer, SendTurn);
    game::Turn turn;
    // Even counts are the player's and odd ones the rival's: 0 player, 1 rival, 2 player.
    turn.set_id(mTurnCount_ % 2 == 0 ? RoleInfo::Instance().mSelfId() : std::string(kRivalId));
    turn.set_turn(kTurnSeconds);
    ++mTurnCount_;
    FakeServerUtil::BuildAndSendServerData(&turn, eMsgId::CMD_S2C_GAME_TURN);
    // The first turn comes from the timeline and starts the loop. Later turns come from the loop
    // itself and find it running, so it is not started twice.
    if (!mTurnLoop_.IsRunning()) {
        const uint64_t generation = InstanceGeneration();
        mTurnLoop_.Start(kTurnInterval, [generation] {
            if (InstanceGeneration() != generation) return;
            Instance().SendTurn();
        });
    }
}

}  // namespace poke
