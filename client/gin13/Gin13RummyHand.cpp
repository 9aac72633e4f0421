// The own hand: the deal, turns, picks shown before the server confirms them,
// discards, forced discards and orders, and the groups the server is told.
#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/GlobalGameUtil.h"
#include "client/table/MsgBody.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/GinHandUtil.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GlobalDataUtil.h"

namespace poke {

namespace {

// A deal hands each seat its 13 cards; more would let the hand reach 15 at a pick.
constexpr int kHandSize = 13;

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The tutorial hook is optional. With none installed this does nothing, so the pick and discard
// paths call it without a test of their own.
void TriggerTutorial() {
    if (const auto& trigger = Gin13Rummy::GetHooks().triggerTutorial) trigger();
}

// The result is null when there is no round info, so callers test it before they write the turn
// and discard flags.
RoundInfo* Round() {
    std::shared_ptr<RoundInfo> round = GlobalDataUtil::Instance().mRoundInfo();
    return round.get();
}

}  // namespace

// ---- card operator ----

bool Gin13Rummy::isCanDiscardCard(int32_t card) {
    // isTurnPickCard_ is raised by MakePickCard and lowered by its queued action or by a refused
    // pick, so a discard is open only after a pick in the own turn.
    ENGINE_SLOT(Gin13Rummy, isCanDiscardCard, card);
    // The gate is the turn, not the card.
    (void)card;
    return mIsMyTurn_ && isTurnPickCard_;
}

// Removes the card from the shown hand at once and sends the request without waiting. mOriCards
// keeps the card until DiscardCardCallBack confirms it, so between the two the shown hand has 13
// cards and the server's copy 14.
void Gin13Rummy::DiscardCard(int32_t card) {
    ENGINE_SLOT(Gin13Rummy, DiscardCard, card);
    // Only a hand with a picked card may discard: 14 cards go down to 13, while a second call
    // before the next pick finds 13 and stops here.
    if (mCards_.size() <= 13) return;
    game::DiscardCard discard;
    discard.set_discard(card);
    // The discard leaves the groups before they are copied into the request, so the server is not
    // told of a group that still holds it. A group of one that loses its card is dropped whole,
    // and so is a null entry, which lets the loop below dereference without a check.
    std::erase_if(mServerGroups, [card](std::shared_ptr<game::CardGroup>& group) {
        if (!group) return true;
        auto* cards = group->mutable_cards();
        cards->erase(std::remove(cards->begin(), cards->end(), card), cards->end());
        return cards->empty();
    });
    for (const std::shared_ptr<game::CardGroup>& group : mServerGroups) *discard.add_groups() = *group;
    mDiscardCard = card;
    // The card may already be gone from the shown hand. Then there is nothing to animate, but the
    // request is still sent.
    auto held = std::find_if(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
    if (held != mCards_.end()) {
        mCards_.erase(held);
        Post(eMsg::eDiscardAni);
    }
    SendNetMsg(eMsgId::CMD_C2S_GAME_DISCARD, &discard);
}

void Gin13Rummy::ChangeCard(int32_t from, int32_t to) {
    ENGINE_SLOT(Gin13Rummy, ChangeCard, from, to);
    // When MoveCard returns false there is no refresh, so listeners hear only of moves that were
    // made.
    if (!GinHandUtil::MoveCard(mCards_, from, to)) return;
    Post(eMsg::eFreshCards);
}

// Replaces the shown hand only. mOriCards, the hand as the server knows it, stays as it was.
void Gin13Rummy::SetCards(const std::vector<GinPokeData>& cards) {
    ENGINE_SLOT(Gin13Rummy, SetCards, cards);
    // mCards() hands out a reference to mCards_, so a caller can pass the member back in.
    // Assigning a vector from its own range is undefined, and the content is already right, so
    // only the refresh is posted.
    if (&cards == &mCards_) {
        Post(eMsg::eFreshCards);
        return;
    }
    // A hand is 13 cards, or 14 between a pick and the discard. With any other size the error is
    // logged and the old hand stays.
    if (cards.size() > 14 || cards.size() < 13) {
        CustomDebug::LogError("cards number = " + std::to_string(cards.size()));
        return;
    }
    mCards_.assign(cards.begin(), cards.end());
    Post(eMsg::eFreshCards);
}

// Callers get a copy in tmpCards, so changing it does not touch the server hand. The next call
// overwrites that same buffer, so a result must not be kept across calls.
std::vector<int32_t>& Gin13Rummy::OriCards() {
    ENGINE_SLOT(Gin13Rummy, OriCards);
    tmpCards.assign(mOriCards.begin(), mOriCards.end());
    return tmpCards;
}

const std::vector<GinPokeData>& Gin13Rummy::mCards() {
    ENGINE_SLOT(Gin13Rummy, mCards);
    return mCards_;
}

bool Gin13Rummy::mIsNeedGroup() {
    ENGINE_SLOT(Gin13Rummy, mIsNeedGroup);
    return false;
}

int32_t Gin13Rummy::mCanDiscardCardsNums() {
    ENGINE_SLOT(Gin13Rummy, mCanDiscardCardsNums);
    // The 13 dealt cards plus the one picked.
    return 14;
}

// ---- picks ----

bool Gin13Rummy::SetCachePickCard(int32_t type, int32_t card) {
    ENGINE_SLOT(Gin13Rummy, SetCachePickCard, type, card);
    // isTurnPickCard_ blocks a second pick in the same turn. The false result also tells
    // TurnCallBack not to post the pick click.
    if (!mIsMyTurn_ || isTurnPickCard_) return false;
    mCachePickType = type;
    mCachePickCard = card;
    game::PickCard pick;
    pick.set_picktype(type);
    SendNetMsg(eMsgId::CMD_C2S_GAME_PICK, &pick);
    // The pile is counted down ahead of the reply. PickCardCallBack overwrites the number with the
    // server's, and a refusal adds the one back.
    if (type == pickCardType::mPile) --mRemainCard;
    PickCardEffect();
    std::weak_ptr<bool> alive = mAlive_;
    // The reset is queued, not done here, because the reply still has to find the cached pick.
    // With the cache cleared now, PickCardCallBack would take the card for a new one and add it to
    // the hand twice.
    mActionCall.AddAc([this, alive] {
        if (!alive.expired()) ResetPickCache();
    }, 0);
    MakePickCard();
    return true;
}

// Adds whatever mCachePickCard holds, so that field must be set before the call. Both the early
// pick and a card first learned from the reply come through here.
void Gin13Rummy::PickCardEffect() {
    ENGINE_SLOT(Gin13Rummy, PickCardEffect);
    mCards_.emplace_back(mCachePickCard, -1);
    ++mPickCardCound;
    Post(eMsg::ePickCard);
    TriggerTutorial();
}

// Runs once when a pick is shown and again when its reply arrives. That is harmless, since both
// calls set the same flag and both queued actions clear it.
void Gin13Rummy::MakePickCard() {
    ENGINE_SLOT(Gin13Rummy, MakePickCard);
    isTurnPickCard_ = true;
    std::weak_ptr<bool> alive = mAlive_;
    mActionCall.AddAc([this, alive] {
        if (!alive.expired()) isTurnPickCard_ = false;
    }, 0);
}

// mNoUse in the type is what marks that no pick is waiting. Code that tests for a pending pick
// looks at the type, not at the card.
void Gin13Rummy::ResetPickCache() {
    ENGINE_SLOT(Gin13Rummy, ResetPickCache);
    mCachePickType = pickCardType::mNoUse;
    mCachePickCard = -1;
}

// Counts the confirmed hand, not the shown one. While a shown pick awaits its reply this hand
// still has 13 cards, and SetCachePickCard's own flag test is what stops a second pick.
bool Gin13Rummy::isCanGetCard() {
    ENGINE_SLOT(Gin13Rummy, isCanGetCard);
    return mIsMyTurn_ && mOriCards.size() == 13;
}

int32_t Gin13Rummy::GetDropLostPoint() {
    ENGINE_SLOT(Gin13Rummy, GetDropLostPoint);
    // Dropping before the first pick costs 20 points, afterwards 40. A refused pick takes its
    // count back, so one shown and undone pick goes 0, 1, 0 and the cost is 20 again.
    return mPickCardCound == 0 ? 20 : 40;
}

// ---- analysis ----

void Gin13Rummy::CalcStrategy() {
    ENGINE_SLOT(Gin13Rummy, CalcStrategy);
    // The fan's group bars are never used here: the rule engine splits the hand.
    mServerGroups = mRules->GetCardsGroupsOf(mCards_);
    mGroups->SetGroupData(std::span<const GinPokeData>(mCards_), mRules->mGroupInfo, mCurrentJoker, false);
    mGroups->CalcResult();
}

int32_t Gin13Rummy::GetBankerPosId() {
    ENGINE_SLOT(Gin13Rummy, GetBankerPosId);
    if (!mBeginInfo) {
        CustomDebug::LogError("game is not begin,cann't get banker pos!");
        return 0;
    }
    std::shared_ptr<WarpPlayer> banker = GetPlayerById(mBeginInfo->bankerid());
    if (!banker || !banker->mGamePlayer) {
        CustomDebug::LogError("游戏中没有对应的角色:" + mBeginInfo->bankerid());
        return 0;
    }
    return banker->mGamePlayer->pos();
}

void Gin13Rummy::RandomCards(google::protobuf::RepeatedField<int32_t>* cards) {
    ENGINE_SLOT_STATIC(Gin13Rummy, RandomCards, cards);
    // The shuffle works in place. GameBeginCallBack passes the list inside mBeginInfo, so the
    // stored deal takes on the new order as well.
    GinHandUtil::ShuffleTail(cards);
}

void Gin13Rummy::RebuildClientCards() {
    ENGINE_SLOT(Gin13Rummy, RebuildClientCards);
    GinHandUtil::MatchServer(mCards_, mOriCards, mDicTmp);
}

// ---- handlers ----

void Gin13Rummy::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameBeginCallBack, data);
    std::weak_ptr<bool> alive = mAlive_;
    // Set before the deal is decoded, so it is in place even when the deal is refused below. The
    // weak token keeps a late call from touching a controller that is gone.
    mEnterNewGameAction = [this, alive] {
        if (!alive.expired()) EnterNewGameAction();
    };
    std::optional<game::Begin> begin = DecodeBody<game::Begin>(data, "the deal");
    if (!begin) return BadServerData("a deal that does not decode");
    // Fourteen cards or more are refused before mBeginInfo or either hand is changed here. A deal
    // of fewer than 13 passes.
    if (begin->cards_size() > kHandSize) {
        return BadServerData("a deal of " + std::to_string(begin->cards_size()) + " cards");
    }
    mBeginInfo = std::move(begin);
    GlobalGameUtil::SaveStr(data, &*mBeginInfo);
    mCurrentJoker = mBeginInfo->joker();
    GinPokeData::SetDefalutJokerV(mBeginInfo->joker());
    if (std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo())
        match->mutable_game_detail()->set_jackpot(mBeginInfo->jackpot());
    mActionCall.DoAcClear(0);
    // Cards left from an earlier game are only logged. The clear below drops them and the deal
    // goes on.
    if (!mCards_.empty()) CustomDebug::LogError("这里cards的数量可能有问题");
    mCards_.clear();
    mOriCards.clear();
    // Shuffled before the copy loop, so the shown hand and the server hand start in the same
    // order.
    RandomCards(mBeginInfo->mutable_cards());
    for (int32_t value : mBeginInfo->cards()) {
        mCards_.emplace_back(value, -1);
        mOriCards.push_back(value);
    }
    mDeclareTime = mBeginInfo->declareturn();
    Post(eMsg::eStartGame);
    // A listener may destroy this controller while it handles a post. After each one the token is
    // tested before a member is used again.
    if (alive.expired()) return;
    Post(eMsg::eBucklePoolGold);
    if (alive.expired()) return;
    if (mStage) mStage->PlayStage(static_cast<int32_t>(eGameStage::eDealingCard));
    if (alive.expired()) return;
    std::shared_ptr<WarpPlayer> self = mSelfPlayer();
    if (self && self->mGamePlayer && self->mGamePlayer->info().iswatcher()) Post(eMsg::eObserver);
}

void Gin13Rummy::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, TurnCallBack, data);
    std::optional<game::Turn> turn = DecodeBody<game::Turn>(data, "the turn");
    if (!turn) return;
    std::weak_ptr<bool> alive = mAlive_;
    mTurn = std::move(turn);
    GlobalGameUtil::SaveStr(data, &*mTurn);
    mIsMyTurn_ = RoleInfo::Instance().isSelfId(mTurn->id());
    mRemainCard = mTurn->pilenum();
    // Actions queued by the previous turn's pick are dealt with before the automatic pick below
    // can queue new ones.
    mActionCall.DoAcClear(0);
    if (RoundInfo* round = Round()) {
        round->isMyTurn = mIsMyTurn_;
        round->isDiscard = false;
    }
    Post(eMsg::eFreshTurn);
    if (alive.expired()) return;
    if (mIsMyTurn_) Post(eMsg::eRefreshTutorial);
    // During a replay no pick is made on the player's behalf, since that would send a new request
    // for an old turn.
    if (alive.expired() || mIsRebuild) return;
    // With a joker as the upcard the player's pick comes from the pile automatically, using the
    // pile card the turn message carries. On a rival's turn SetCachePickCard returns false and
    // nothing is posted.
    if (GinPokeData(mTurn->upcard(), -1).mIsJoker() && SetCachePickCard(pickCardType::mPile, mTurn->pilecard()))
        Post(eMsg::ePickCardClick, pickCardType::mPile);
}

// Settles a pick in one of four ways: a refusal is undone, a matching card needs nothing more, a
// different card replaces the shown one, and a card that was never shown is added now.
void Gin13Rummy::PickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PickCardCallBack, data);
    if (data.errorCode != 0) {
        // A replayed refusal has no pick of this client to undo and is only skipped.
        if (mCachePickType == pickCardType::mNoUse) return;
        RollBackCachedPick();
        GlobalGameUtil::ShowCommonError(data.errorCode);
        return;
    }
    std::optional<game::PickCardRsp> pick = DecodeBody<game::PickCardRsp>(data, "the pick reply");
    if (!pick) return;
    mPickData = std::move(pick);
    GlobalGameUtil::SaveStr(data, &*mPickData);
    mRemainCard = mPickData->oddcard();
    const int32_t card = mPickData->card();
    // The server hand grows only here, on a confirmed pick, so a refusal has nothing to take out
    // of it.
    mOriCards.push_back(card);
    MakePickCard();
    if (mCachePickType != pickCardType::mNoUse) {
        // Card 7 shown and card 7 confirmed ends here. If 9 comes instead, 7 is taken out and sent
        // back, then 9 goes into the cache and PickCardEffect adds it.
        if (mCachePickCard == card) return;
        const int32_t wrong = mCachePickCard;
        std::erase_if(mCards_, [wrong](const GinPokeData& c) { return c.mValue == wrong; });
        SendBackCachedCard();
    }
    mCachePickCard = card;
    PickCardEffect();
}

// Reads the cached type and card, so it must run before ResetPickCache. A card from the discard
// pile becomes the top discard again, while one from the pile returns its card object to the
// cache.
void Gin13Rummy::SendBackCachedCard() {
    ENGINE_SLOT(Gin13Rummy, SendBackCachedCard);
    const GinPokeData shown(mCachePickCard, -1);
    // Only a card object that was put up for the pick has anywhere to go.
    GinPokeMono* mono = GinPokeMono::IsContainCard(shown) ? GinPokeMono::GetSingleCard(shown, nullptr) : nullptr;
    if (mCachePickType == pickCardType::mDiscardPile) {
        mDiscardCard = mCachePickCard;
        Post(eMsg::eDiscardAni);
    } else if (mono && GinPokeCache::HasInstance()) {
        GinPokeCache::Instance().Add2Cache(mono);
    }
}

// Reverses SetCachePickCard. With 30 cards in the pile and 13 in hand, the shown pick made it 29
// and 14, and this restores 30 and 13.
void Gin13Rummy::RollBackCachedPick() {
    ENGINE_SLOT(Gin13Rummy, RollBackCachedPick);
    if (mCachePickType == pickCardType::mNoUse) return;
    const int32_t shown = mCachePickCard;
    auto held = std::find_if(mCards_.begin(), mCards_.end(), [shown](const GinPokeData& c) { return c.mValue == shown; });
    if (held != mCards_.end()) mCards_.erase(held);
    SendBackCachedCard();
    if (mCachePickType == pickCardType::mPile) ++mRemainCard;
    if (mPickCardCound > 0) --mPickCardCound;
    ResetPickCache();
    isTurnPickCard_ = false;
    Post(eMsg::eFreshCards);
}

void Gin13Rummy::RivalPickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalPickCardCallBack, data);
    std::optional<game::RivalPick> pick = DecodeBody<game::RivalPick>(data, "a rival's pick");
    if (!pick) return;
    mRivalPickCard = std::move(pick);
    GlobalGameUtil::SaveStr(data, &*mRivalPickCard);
    mRemainCard = mRivalPickCard->oddcard();
    Post(eMsg::eRivalPickCard);
}

void Gin13Rummy::DiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DiscardCardCallBack, data);
    std::optional<game::DiscardCardRsp> reply = DecodeBody<game::DiscardCardRsp>(data, "the discard reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    std::weak_ptr<bool> alive = mAlive_;
    const int32_t card = reply->card();
    mDiscardCard = card;
    // False when DiscardCard already took the card out and posted the animation. True when the
    // discard did not start there, as in a replay, and then the hand is rebuilt and the animation
    // posted here.
    const bool inHand =
        std::any_of(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
    auto server = std::find(mOriCards.begin(), mOriCards.end(), card);
    // The card leaves the server hand before RebuildClientCards matches the shown hand to it.
    if (server != mOriCards.end()) mOriCards.erase(server);
    if (inHand) {
        RebuildClientCards();
        Post(eMsg::eDiscardAni);
        if (alive.expired()) return;
    }
    Post(eMsg::eDiscardCard);
    if (alive.expired()) return;
    if (RoundInfo* round = Round()) round->isDiscard = true;
    TriggerTutorial();
}

void Gin13Rummy::RivalDiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalDiscardCardCallBack, data);
    std::optional<game::RivalDiscard> discard = DecodeBody<game::RivalDiscard>(data, "a rival's discard");
    if (!discard) return;
    mRivalDiscard = std::move(discard);
    GlobalGameUtil::SaveStr(data, &*mRivalDiscard);
    Post(eMsg::eRivalDisCard);
}

void Gin13Rummy::ForceDiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, ForceDiscardCardCallBack, data);
    std::optional<game::ForceDiscard> forced = DecodeBody<game::ForceDiscard>(data, "a forced discard");
    if (!forced) return;
    GlobalGameUtil::SaveStr(data, &*forced);
    const int32_t card = forced->card();
    mDiscardCard = card;
    // The server may have picked for the player: its hand is the one to trust.
    if (mCards_.size() <= 13) RebuildClientCards();
    auto held = std::find_if(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
    if (held != mCards_.end()) mCards_.erase(held);
    auto server = std::find(mOriCards.begin(), mOriCards.end(), card);
    if (server != mOriCards.end()) mOriCards.erase(server);
    if (RoundInfo* round = Round()) round->isDiscard = true;
    Post(eMsg::eForceDiscard);
}

void Gin13Rummy::UpdateCardSequenceCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, UpdateCardSequenceCallBack, data);
    std::optional<game::ForceUpdateCard> order = DecodeBody<game::ForceUpdateCard>(data, "a forced order");
    if (!order) return;
    GlobalGameUtil::SaveStr(data, &*order);
    std::vector<GinPokeData> cards;
    cards.reserve(kHandCapacity);
    for (const game::CardGroup& group : order->groups())
        for (int32_t value : group.cards()) cards.emplace_back(value, -1);
    // The groups are flattened in their order and handed to listeners; mCards_ is not changed
    // here. An empty order is not posted, so it cannot blank the hand.
    if (!cards.empty()) Post(eMsg::eUpdateCardSequence, cards);
}

void Gin13Rummy::UpLoadCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, UpLoadCardCallBack, data);
    // The server's acknowledgement carries nothing the client uses.
}

void Gin13Rummy::UploadGroups() {
    ENGINE_SLOT(Gin13Rummy, UploadGroups);
    // A replay passes through old states of the hand, and uploading those would overwrite the
    // server's groups with outdated ones.
    if (mIsRebuild) return;
    game::UploadCard upload;
    for (const std::shared_ptr<game::CardGroup>& group : mServerGroups)
        if (group) *upload.add_groups() = *group;
    // Before a deal has been received the round goes out as 0.
    upload.set_round(mBeginInfo ? mBeginInfo->round() : 0);
    SendNetMsg(eMsgId::CMD_C2S_GAME_UPLOAD_CARD, &upload);
}

}  // namespace poke
