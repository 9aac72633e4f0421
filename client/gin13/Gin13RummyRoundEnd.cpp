// The end of a round: drops, declares, the settlement, pool points and
// trusteeship, with the seat states the heads and boards show, and the point
// figures the buttons read.
#include <utility>

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/PoolPointData.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/table/MsgBody.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/UIManager.h"

namespace poke {

namespace {

// The round's end messages also go to the recording hook (empty unless a patch fills it).
template <typename T>
std::optional<T> DecodeAndKeep(const S2CMsgData& data, const char* what) {
    // An undecodable body gives an empty optional and never reaches the hook, so each caller tests
    // the result before it touches any state.
    std::optional<T> decoded = DecodeBody<T>(data, what);
    if (decoded) GlobalGameUtil::SaveStr(data, &*decoded);
    return decoded;
}

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The controller may have no stage manager; the step is then skipped and the handler carries on
// with its events.
void PlayStage(const std::shared_ptr<IGameStageMgr>& stage, eGameStage id) {
    if (stage) stage->PlayStage(static_cast<int32_t>(id));
}

// The seat of the round's winner wins, every other seat fails.
void SetWinner(IndexedSet<std::shared_ptr<WarpPlayer>>& seats, const std::string& winner) {
    // An id that matches no seat leaves every seat as eFail, and a seat without a player fails
    // too. All seats are rewritten on each call, so a later message can correct an earlier result.
    for (int i = 0; i < seats.Count(); ++i) {
        const auto& seat = seats[i];
        const bool won = seat->mGamePlayer && seat->mGamePlayer->info().roleid() == winner;
        seat->mWinState = won ? ePlayerWinState::eWin : ePlayerWinState::eFail;
    }
}

// One server figure fills both fields, so mMisc and mLostPoint stay equal after a drop or a
// declare. Drops pass lostmoney here, declares pass misc.
void SetLost(WarpPlayer& seat, int32_t misc) {
    seat.mMisc = misc;
    seat.mLostPoint = misc;
}

}  // namespace

// Takes the declared card out of the groups in place, then sends the card and the remaining groups
// as separate fields. The hand itself is not touched here; GameDeclareShowTime removes the card
// once the server names the winner.
void Gin13Rummy::DeclareCard(int32_t card) {
    ENGINE_SLOT(Gin13Rummy, DeclareCard, card);
    for (const auto& group : mServerGroups) {
        if (!group) continue;
        auto* cards = group->mutable_cards();
        // std::remove only moves the kept cards forward; the erase is what shortens the list.
        cards->erase(std::remove(cards->begin(), cards->end(), card), cards->end());
    }
    // A group that held only the declared card is empty by now and must not be sent. Null entries
    // go as well, which lets the loop below dereference each group without a test.
    std::erase_if(mServerGroups, [](const auto& group) { return !group || group->cards_size() == 0; });
    game::Declare declare;
    declare.set_declare(card);
    for (const auto& group : mServerGroups) *declare.add_groups() = *group;
    SendNetMsg(eMsgId::CMD_C2S_GAME_DECLARE, &declare);
}

// Depends on the last reply stored by DropStateChange. With no reply yet, or with any dropstate
// other than 1, the player counts as still in the round.
bool Gin13Rummy::isDroped() {
    ENGINE_SLOT(Gin13Rummy, isDroped);
    return mDropData && mDropData->dropstate() == 1;
}

// The rate comes with the begin notice; until that has arrived, 50 stands in so the buttons have a
// figure to show.
int32_t Gin13Rummy::GetPoint2Gold() {
    ENGINE_SLOT(Gin13Rummy, GetPoint2Gold);
    return mNotifyBeginData ? mNotifyBeginData->point2gold() : 50;
}

int32_t Gin13Rummy::GetGoldFromPoint(int32_t point) {
    ENGINE_SLOT(Gin13Rummy, GetGoldFromPoint, point);
    return point * GetPoint2Gold();
}

// A fixed 40 points at the current rate: 2000 gold while the rate is 50.
int32_t Gin13Rummy::Get3TimesKickOut() {
    ENGINE_SLOT(Gin13Rummy, Get3TimesKickOut);
    return 40 * GetPoint2Gold();
}

// The points the player would lose by leaving now. The tests run from the widest to the narrowest:
// no pool or round in play, no seat or only watching, already dropped or declared, and only then
// the two cases that cost points.
int32_t Gin13Rummy::GetExitLostPoint() {
    ENGINE_SLOT(Gin13Rummy, GetExitLostPoint);
    if (!mIsPoolIsPlay || !mIsGin13IsPlay) return 0;
    std::shared_ptr<WarpPlayer> self = mSelfPlayer();
    if (!self || !self->mGamePlayer || self->mGamePlayer->info().iswatcher()) return 0;
    const ePlayerActionState state = self->mActionState();
    if (state == ePlayerActionState::eDroped || state == ePlayerActionState::eDeclared) return 0;
    // Once GameDeclareShowTime has stored a declare, the price of leaving is the count the
    // player's own groups hold as invalid; before that it is the price of a drop.
    if (mDeclareShowData) return mGroups ? mGroups->mInvalidNum : 0;
    return GetDropLostPoint();
}

// Rebuilds the list from the flags in the seats' player info. Being in the list is what marks a
// player, so a record carries the role id alone and its state field stays unset.
void Gin13Rummy::InitPlayerIsTrusteeship() {
    ENGINE_SLOT(Gin13Rummy, InitPlayerIsTrusteeship);
    trusteeShipList.clear();
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        const auto& seat = mWarpPlayers_[i];
        if (!seat->mGamePlayer || !seat->mGamePlayer->info().trusteeship()) continue;
        game::S2CChangeTrusteeShip record;
        record.set_roleid(seat->mGamePlayer->info().roleid());
        trusteeShipList.push_back(std::move(record));
    }
}

// An id that is not in the list, or an empty list, gives false.
bool Gin13Rummy::GetPlayerIsTrusteeship(const std::string& id) {
    ENGINE_SLOT(Gin13Rummy, GetPlayerIsTrusteeship, id);
    return std::any_of(trusteeShipList.begin(), trusteeShipList.end(),
                       [&](const game::S2CChangeTrusteeShip& record) { return record.roleid() == id; });
}

// Someone has declared and the throw is to be shown. The winner is stored and the seats marked
// before the event and the stage, so whatever they start can already read the result.
void Gin13Rummy::GameDeclareShowTime(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameDeclareShowTime, data);
    std::optional<game::RivalDeclareShowTime> show = DecodeAndKeep<game::RivalDeclareShowTime>(data, "the declare");
    if (!show) return;
    mDeclareShowData = std::move(show);
    mWiner = mDeclareShowData->id();
    SetWinner(mWarpPlayers_, *mWiner);
    // Only the winner's own client has the declared card in its hand to take out; for other
    // players the hand stays as it is.
    if (*mWiner == RoleInfo::Instance().mSelfId()) {
        const int32_t card = mDeclareShowData->declarecard();
        auto found = std::find_if(mCards_.begin(), mCards_.end(),
                                  [card](const GinPokeData& held) { return held.mValue == card; });
        // Kept as a flag before the erase, because erasing makes the iterator useless for a later
        // comparison. The flag goes into the shared DeclareInfo, where it tells whether the thrown
        // card came from the hand.
        const bool inHand = found != mCards_.end();
        if (inHand) mCards_.erase(found);
        GlobalData::Instance()
            .GetSingleData<DeclareInfo>(static_cast<int32_t>(eGlobalData::eDeclareInfo))
            ->mThrowCardInHand = inHand;
        // mOriCards holds plain card values and is searched apart from the hand. One match is
        // erased, so a second card of equal value stays.
        if (auto ori = std::find(mOriCards.begin(), mOriCards.end(), card); ori != mOriCards.end()) mOriCards.erase(ori);
    }
    Post(eMsg::eThrowCardEffect);
    PlayStage(mStage, eGameStage::eThrowCard);
}

// The reply to a declare: it marks the winner again, moves the own seat to eDeclared and copies
// the losses listed so far. The event comes last so that listeners read finished seats.
void Gin13Rummy::GameDeclareCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameDeclareCallBack, data);
    std::optional<game::DeclareRsp> reply = DecodeAndKeep<game::DeclareRsp>(data, "the declare reply");
    if (!reply) return;
    mWiner = reply->winner();
    SetWinner(mWarpPlayers_, *mWiner);
    if (std::shared_ptr<WarpPlayer> self = mSelfPlayer()) self->mActionState(ePlayerActionState::eDeclared);
    for (const game::PlayerDeclare& declare : reply->declares()) {
        // An entry whose id is not seated here is passed over; the others still count.
        if (std::shared_ptr<WarpPlayer> seat = GetPlayerById(declare.id())) SetLost(*seat, declare.misc());
    }
    Post(eMsg::eGameDeclarCallBack);
}

// Opens the phase in which the other players lay out their cards. It relies on mWiner from an
// earlier message; with none stored, no seat is taken as the winner.
void Gin13Rummy::DeclareTurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DeclareTurnCallBack, data);
    // The declare phase's message has no body to read.
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        const auto& seat = mWarpPlayers_[i];
        const bool winner = mWiner && seat->mGamePlayer && seat->mGamePlayer->info().roleid() == *mWiner;
        const ePlayerActionState state = seat->mActionState();
        if (winner) {
            seat->mActionState(ePlayerActionState::eDeclared);
        } else if (state != ePlayerActionState::eLeaveTable && state != ePlayerActionState::eDroped) {
            seat->mActionState(ePlayerActionState::eDeclaring);
        }
    }
    PlayStage(mStage, eGameStage::eDeclare);
    Post(eMsg::eDeclaringTime);
}

void Gin13Rummy::RivalDeclareCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalDeclareCallBack, data);
    std::optional<game::RivalDeclare> declare = DecodeAndKeep<game::RivalDeclare>(data, "a rival's declare");
    if (!declare) return;
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(declare->id());
    // For an unknown id neither a seat nor a listener hears of the declare.
    if (!seat) return;
    SetLost(*seat, declare->misc());
    seat->mActionState(ePlayerActionState::eDeclared);
    Post(eMsg::eRivalDeclared, declare->id());
}

// Settles the round. The data, the winner, the pool points and the seat states are all in place
// before the end stage plays and the callback event goes out, since both may lead to code that
// reads them.
void Gin13Rummy::GameOverCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameOverCallBack, data);
    // A settlement that arrives with no table entered belongs to no round here.
    if (!mIsInGame) return;
    std::optional<game::Over> over = DecodeAndKeep<game::Over>(data, "the settlement");
    if (!over) return BadServerData("a settlement that does not decode");
    mGameOverData = std::move(over);
    const std::string& selfId = RoleInfo::Instance().mSelfId();
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // The server's head data for the own player is replaced by the lobby's copy; the other
    // settlements keep what the server sent. Without a lobby the whole message stays unchanged.
    for (game::PlayerSettle& settle : *mGameOverData->mutable_settles()) {
        if (settle.id() == selfId && own) *settle.mutable_headinfo() = own->headinfo();
    }
    if (GameLobby::HasInstance()) {
        const PlayMethodType type = GameLobby::Instance().mCurChooseGameType;
        // For these two types the round is over with its settlement, and GetExitLostPoint gives 0
        // from here on. Other types keep the flag.
        if (type == Play_13Gem || type == Play_13) mIsGin13IsPlay = false;
    }
    mWiner = mGameOverData->winerid();
    PoolPointData::Shared()->SetPoint(*mGameOverData);
    SetWinner(mWarpPlayers_, *mWiner);
    // PoolUpdate opens the pool result only while this is false, so clearing it lets the next
    // final update open the view.
    poolJiesuanResult_view::IsOpen = false;
    PlayStage(mStage, eGameStage::eEndEffect);
    Post(eMsg::eGameOverCallback);
}

void Gin13Rummy::GetAllDropCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GetAllDropCardCallBack, data);
    std::optional<game::AllDropCard> cards = DecodeAndKeep<game::AllDropCard>(data, "the dropped cards");
    if (!cards) return;
    // The new list replaces the old one whole; nothing is merged.
    mAllDropCard = std::move(cards);
    Post(eMsg::eFreshAllDropCard);
}

// Stores the reply first, as isDroped reads it, and changes the seat only for dropstate 1.
void Gin13Rummy::DropStateChange(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DropStateChange, data);
    std::optional<game::DropCurRoundRsp> drop = DecodeAndKeep<game::DropCurRoundRsp>(data, "the drop reply");
    if (!drop) return;
    mDropData = std::move(drop);
    if (mDropData->dropstate() == 1) {
        if (std::shared_ptr<WarpPlayer> self = mSelfPlayer()) {
            self->mActionState(ePlayerActionState::eDroped);
            SetLost(*self, mDropData->lostmoney());
            Post(eMsg::ePlayerDroped, RoleInfo::Instance().mSelfId());
            Post(eMsg::eFreshPlayer);
        }
    }
    // Sent for every decoded reply, whatever its dropstate, and after the seat has been updated.
    Post(eMsg::eDrop);
}

// The rival's side of DropStateChange: the same state, loss and events, but with the seat found by
// id and no eDrop, which belongs to the own request.
void Gin13Rummy::RivalDropCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalDropCallBack, data);
    std::optional<game::RivalDroped> drop = DecodeAndKeep<game::RivalDroped>(data, "a rival's drop");
    if (!drop) return;
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(drop->id());
    if (!seat) return;
    seat->mActionState(ePlayerActionState::eDroped);
    SetLost(*seat, drop->lostmoney());
    Post(eMsg::ePlayerDroped, drop->id());
    Post(eMsg::eFreshPlayer);
}

// Keeps the latest pool record and opens the final result when the pool is over and the table has
// emptied.
void Gin13Rummy::PoolUpdate(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PoolUpdate, data);
    std::optional<game::PoolUpdate> update = DecodeAndKeep<game::PoolUpdate>(data, "the pool update");
    if (!update) return;
    mCurPoolCoreResultData = std::move(*update);
    int seated = 0;
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        if (mWarpPlayers_[i]->mActionState() != ePlayerActionState::eLeaveTable) ++seated;
    }
    // All three conditions must hold. With six seats of which five are eLeaveTable, seated is 1
    // and a big settlement opens the view; with two still seated it does not. The IsOpen test
    // keeps a repeated update from opening it twice.
    if (seated <= 1 && mCurPoolCoreResultData.big_settle() && !poolJiesuanResult_view::IsOpen) {
        auto opened = UIManager::Instance().OpenView(poolJiesuanResult_view::kName);
        if (!opened) CustomDebug::LogError("the pool result did not open: " + opened.error().message);
        // With the pool no longer in play, GetExitLostPoint returns 0.
        mIsPoolIsPlay = false;
    }
}

void Gin13Rummy::AllPoolPointUpdate(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, AllPoolPointUpdate, data);
    std::optional<game::AllPoolPoint> points = DecodeAndKeep<game::AllPoolPoint>(data, "the pool points");
    if (!points) return;
    mCurAllPoolPointData = std::move(points);
    // The shared points are replaced before eFreshPlayer, so the heads redraw with the new
    // figures. GameOverCallBack feeds the same object from the settlement.
    PoolPointData::Shared()->SetPoint(*mCurAllPoolPointData);
    Post(eMsg::eFreshPlayer);
}

// Writes the new state into the matching seat's player info, the flag that InitPlayerIsTrusteeship
// builds its list from. The event carries the whole change and is sent even when no seat matches.
void Gin13Rummy::RefTrusteeshipState(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RefTrusteeshipState, data);
    std::optional<game::S2CChangeTrusteeShip> change =
        DecodeAndKeep<game::S2CChangeTrusteeShip>(data, "a trusteeship change");
    if (!change) return;
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        auto& player = mWarpPlayers_[i]->mGamePlayer;
        if (player && player->info().roleid() == change->roleid()) player->mutable_info()->set_trusteeship(change->state());
    }
    Post(eMsg::eRefTrusteeshipState, *change);
}

}  // namespace poke
