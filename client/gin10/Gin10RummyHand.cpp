// The own hand: the deal, turns, picks shown before the server confirms them,
// discards, forced discards, the fan's reorders, the gin and knock analysis
// and the declaration.
#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/MsgBody.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/net/GlobalGameUtil.h"
#include "client/table/GinHandUtil.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/RoundInfo.h"

namespace poke {


namespace {

// Keeps two copies of the player's hand in step: mCards_, which the client shows, and mOriCards_,
// which follows the server's messages. A local pick enters mCards_ and is sent at once;
// PickCardCallBack later adds the confirmed card to mOriCards_, swaps a wrong guess or rolls the
// pick back. A discard leaves mCards_ first and mOriCards_ when the reply comes. Turn flags are
// cleared by callbacks queued in mAcionCall_, which TurnCallBack and GameBeginCallBack run. A
// posted message may end with this object gone, so methods test a weak copy of mAlive_ before they
// touch members again.
void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The release test comes first, so a late sound does not ask for the instance of a manager that is
// already released.
void PlaySound(int id) {
    if (AudioMgr::isRelaseIns()) return;
    AudioMgr::Instance().PlayOneShot(id);
}

bool Holds(const std::vector<GinPokeData>& cards, int32_t value) {
    return std::any_of(cards.begin(), cards.end(), [value](const GinPokeData& c) { return c.mValue == value; });
}

// `card` out of every group; groups left empty go.
void TakeOutOfGroups(std::vector<game::CardGroup>& groups, int32_t card) {
    std::erase_if(groups, [card](game::CardGroup& group) {
        auto* cards = group.mutable_cards();
        // std::remove only moves the kept cards forward; erase then cuts the tail. With card 6, a
        // group of 5 6 7 becomes 5 7, and a group holding just 6 is dropped.
        cards->erase(std::remove(cards->begin(), cards->end(), card), cards->end());
        return cards->empty();
    });
}

}  // namespace

// ---- card operator ----

bool Gin10Rummy::isCanDiscardCard(int32_t card) {
    ENGINE_SLOT(Gin10Rummy, isCanDiscardCard, card);
    // The gate is the turn, not the card.
    (void)card;
    return mIsMyTurn_ && isTurnPickCard_;
}

// Needs a picked card on top of the dealt ten: with ten or fewer in mCards_ nothing is sent, so
// after one discard from eleven a second call does nothing. mOriCards_ keeps the card until
// DiscardCardCallBack hears from the server.
void Gin10Rummy::DiscardCard(int32_t card) {
    ENGINE_SLOT(Gin10Rummy, DiscardCard, card);
    if (mCards_.size() <= static_cast<size_t>(kDealtCards)) return;
    TakeOutOfGroups(mCardGroups, card);
    // Set before eDiscardAni goes out, so a listener that reads mDiscardCard finds this card and
    // not the previous one.
    mDiscardCard = card;
    game::DiscardCard discard;
    discard.set_discard(card);
    for (const game::CardGroup& group : mCardGroups) *discard.add_groups() = group;
    auto held = std::find_if(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
    if (held != mCards_.end()) {
        mCards_.erase(held);
        std::weak_ptr<bool> alive = mAlive_;
        Post(eMsg::eDiscardAni);
        if (alive.expired()) return;
    }
    SendStraight(eMsgId::CMD_C2S_GAME_DISCARD, &discard);
}

void Gin10Rummy::ChangeCard(int32_t from, int32_t to) {
    ENGINE_SLOT(Gin10Rummy, ChangeCard, from, to);
    if (!GinHandUtil::MoveCard(mCards_, from, to)) return;
    Post(eMsg::eFreshCards);
}

void Gin10Rummy::SetCards(const std::vector<GinPokeData>& cards) {
    ENGINE_SLOT(Gin10Rummy, SetCards, cards);
    // mCards() hands out a reference to mCards_, so a caller can pass the hand back to itself. A
    // vector must not be assigned from its own range, so this case only announces the hand as it
    // stands.
    if (&cards == &mCards_) {
        Post(eMsg::eFreshCards);
        return;
    }
    if (cards.size() > static_cast<size_t>(kHandCapacity) || cards.size() < static_cast<size_t>(kDealtCards)) {
        CustomDebug::LogError("cards number = " + std::to_string(cards.size()));
        return;
    }
    mCards_.assign(cards.begin(), cards.end());
    Post(eMsg::eFreshCards);
}

// Returns a scratch copy, so a caller may sort or trim it without changing mOriCards_. Each call
// refills the same buffer and overwrites what an earlier caller still holds by reference.
std::vector<int32_t>& Gin10Rummy::OriCards() {
    ENGINE_SLOT(Gin10Rummy, OriCards);
    mOriCardsTmp.assign(mOriCards_.begin(), mOriCards_.end());
    return mOriCardsTmp;
}

const std::vector<GinPokeData>& Gin10Rummy::mCards() {
    ENGINE_SLOT(Gin10Rummy, mCards);
    return mCards_;
}

bool Gin10Rummy::mIsNeedGroup() {
    ENGINE_SLOT(Gin10Rummy, mIsNeedGroup);
    return false;
}

int32_t Gin10Rummy::mCanDiscardCardsNums() {
    ENGINE_SLOT(Gin10Rummy, mCanDiscardCardsNums);
    return kHandCapacity;
}

// ---- picks ----

bool Gin10Rummy::SetCachePickCard(int32_t type, int32_t card) {
    ENGINE_SLOT(Gin10Rummy, SetCachePickCard, type, card);
    // One pick per turn: isTurnPickCard_ covers a pick already made, mCachePickType one shown
    // ahead of the server's answer. Without these tests a double tap would send two picks and show
    // two cards.
    if (!mIsMyTurn_ || isTurnPickCard_ || mCachePickType != pickCardType::mNoUse) return false;
    mCachePickCard = card;
    mCachePickType = type;
    SetPickCardValue(type);
    // Only a pile pick lowers the count. With 20 cards left it shows 19 until the reply brings the
    // server's number, or returns to 20 on a refusal.
    if (type == pickCardType::mPile) --mRemainCardsNum;
    std::weak_ptr<bool> alive = mAlive_;
    // Queued under 0, so the cached pick lasts until the next turn; PickCardCallBack still needs
    // it for its comparison. The lambda holds a plain `this`, so the weak token decides whether it
    // may be used.
    mAcionCall_.AddAc([this, alive] {
        if (!alive.expired()) ResetPickCache();
    }, 0);
    MarkPick();
    ShowPickedCard();
    return true;
}

void Gin10Rummy::SetPickCardValue(int32_t pickType) {
    ENGINE_SLOT(Gin10Rummy, SetPickCardValue, pickType);
    game::PickCard pick;
    pick.set_picktype(pickType);
    SendStraight(eMsgId::CMD_C2S_GAME_PICK, &pick);
}

// Raises the flag and queues its clearing for the next turn and for the next deal, whichever comes
// first. A local pick gets here twice, when shown and on the reply; the callback only writes
// false, so running it again changes nothing.
void Gin10Rummy::MarkPick() {
    ENGINE_SLOT(Gin10Rummy, MarkPick);
    isTurnPickCard_ = true;
    std::weak_ptr<bool> alive = mAlive_;
    auto clear = [this, alive] {
        if (!alive.expired()) isTurnPickCard_ = false;
    };
    mAcionCall_.AddAc(clear, 0);
    mAcionCall_.AddAc(clear, 1);
}

void Gin10Rummy::ShowPickedCard() {
    ENGINE_SLOT(Gin10Rummy, ShowPickedCard);
    mCards_.emplace_back(mCachePickCard, -1);
    std::weak_ptr<bool> alive = mAlive_;
    Post(eMsg::ePickCard);
    if (alive.expired()) return;
    TriggerTutorial();
}

void Gin10Rummy::ResetPickCache() {
    ENGINE_SLOT(Gin10Rummy, ResetPickCache);
    mCachePickType = pickCardType::mNoUse;
    mCachePickCard = -1;
}

// Reads the cached type and card, so it has to run before ResetPickCache. A card from the discard
// pile becomes mDiscardCard again and is announced like a discard; otherwise the card's object, if
// there is one, goes to GinPokeCache.
void Gin10Rummy::SendBackCachedCard() {
    ENGINE_SLOT(Gin10Rummy, SendBackCachedCard);
    if (mCachePickType == pickCardType::mDiscardPile) {
        mDiscardCard = mCachePickCard;
        Post(eMsg::eDiscardAni);
        return;
    }
    const GinPokeData shown(mCachePickCard, -1);
    // Only a card object that was put up for the pick has anywhere to go.
    if (!GinPokeMono::IsContainCard(shown) || !GinPokeCache::HasInstance()) return;
    if (GinPokeMono* mono = GinPokeMono::GetSingleCard(shown, nullptr)) GinPokeCache::Instance().Add2Cache(mono);
}

// Undoes SetCachePickCard: the card leaves mCards_, the pile count goes up again, and the cache
// and turn flag are cleared so the player can pick anew. mOriCards_ needs no repair, because only
// an accepted pick is added to it.
void Gin10Rummy::RollBackCachedPick() {
    ENGINE_SLOT(Gin10Rummy, RollBackCachedPick);
    const int32_t shown = mCachePickCard;
    std::erase_if(mCards_, [shown](const GinPokeData& c) { return c.mValue == shown; });
    if (mCachePickType == pickCardType::mPile) ++mRemainCardsNum;
    std::weak_ptr<bool> alive = mAlive_;
    SendBackCachedCard();
    if (alive.expired()) return;
    ResetPickCache();
    isTurnPickCard_ = false;
    Post(eMsg::eFreshCards);
}

void Gin10Rummy::PickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, PickCardCallBack, data);
    if (data.errorCode != 0) {
        // A replayed refusal has no pick of this client to undo.
        if (mCachePickType == pickCardType::mNoUse) return;
        std::weak_ptr<bool> alive = mAlive_;
        RollBackCachedPick();
        if (alive.expired()) return;
        GlobalGameUtil::ShowCommonError(data.errorCode);
        return;
    }
    std::optional<game::PickCardRsp> pick = DecodeBody<game::PickCardRsp>(data, "the gin pick reply");
    if (!pick) return;
    mPickData = std::move(pick);
    GlobalGameUtil::SaveStr(data, &*mPickData);
    PlaySound(kPickSound);
    MarkPick();
    mRemainCardsNum = mPickData->oddcard();
    const int32_t card = mPickData->card();
    mOriCards_.push_back(card);
    if (mCachePickType != pickCardType::mNoUse) {
        // The guess was right and the card is already shown; going on would put it in the hand
        // twice. With guess 12 and reply 30, card 12 leaves mCards_ and is sent back, then 30 is
        // shown. A pick not started here has no guess to undo and is simply added.
        if (card == mCachePickCard) return;
        const int32_t wrong = mCachePickCard;
        std::erase_if(mCards_, [wrong](const GinPokeData& c) { return c.mValue == wrong; });
        std::weak_ptr<bool> alive = mAlive_;
        SendBackCachedCard();
        if (alive.expired()) return;
    }
    mCachePickCard = card;
    ShowPickedCard();
}

// ---- analysis and declaration ----

void Gin10Rummy::CalcStrategy() {
    ENGINE_SLOT(Gin10Rummy, CalcStrategy);
    GuardedCall(CaughtAs::Error, "analyse the gin hand", [&] {
        mIsGen = false;
        mIsKike = false;
        mKikeNum = 0;
        PokeData::ReleaseAll(mCalResult);
        for (const GinPokeData& card : mCards_) mCalResult.push_back(PokeData::GetPokeDataFromGinPokeData(card));
        if (!mStrategy) CreateStrategy();
        mStrategy->Begin(mCalResult);
        mStrategy->Sort(false);
        mIsGen = mStrategy->isGen();
        if (!mIsGen) {
            int32_t highest = 0;
            mIsKike = mStrategy->isKike(mKikeNum, highest);
        }
        if (mIsGen || mIsKike) mGinOrKikeDiscardCard = mStrategy->GetGinOrKikeDiscardCard();
        mStrategy->End();
    });
}

// Searches the list CalcStrategy left behind from the back and returns the first card whose mTag
// is 0. With tags 0 0 3 3 that is the second card. An empty list, or one without such a tag, gives
// -1.
int32_t Gin10Rummy::GetWillThrowCard() {
    ENGINE_SLOT(Gin10Rummy, GetWillThrowCard);
    for (auto it = mCalResult.rbegin(); it != mCalResult.rend(); ++it)
        if (*it && (*it)->mTag == 0) return (*it)->mValue;
    return -1;
}

// `groups` is a copy, so taking the card out leaves the caller's groups alone. The hand stays
// whole here too; GameDeclareShowTime removes the card when the server shows it.
void Gin10Rummy::DeclareCard(int32_t card, std::vector<game::CardGroup> groups) {
    ENGINE_SLOT(Gin10Rummy, DeclareCard, card, groups);
    TakeOutOfGroups(groups, card);
    game::Declare declare;
    declare.set_declare(card);
    for (const game::CardGroup& group : groups) *declare.add_groups() = group;
    SendStraight(eMsgId::CMD_C2S_GAME_DECLARE, &declare);
}

// ---- deal and repair ----

void Gin10Rummy::RandomCards(google::protobuf::RepeatedField<int32_t>* cards) {
    ENGINE_SLOT_STATIC(Gin10Rummy, RandomCards, cards);
    GinHandUtil::ShuffleTail(cards);
}

// The state of mOriCards_ at the call decides the result: DiscardCardCallBack takes the card out
// of it beforehand, ForceDiscardCardCallBack only afterwards.
void Gin10Rummy::RebuildClientCards() {
    ENGINE_SLOT(Gin10Rummy, RebuildClientCards);
    GinHandUtil::MatchServer(mCards_, mOriCards_, mDicTmp);
}

// ---- handlers ----

void Gin10Rummy::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GameBeginCallBack, data);
    std::optional<game::Begin> begin = DecodeBody<game::Begin>(data, "the gin deal");
    if (!begin) return;
    CustomDebug::LogWarning("gameBeginCallBack........");
    ArmNewGame();
    mGameBeginInfo = std::move(begin);
    GlobalGameUtil::SaveStr(data, &*mGameBeginInfo);
    std::weak_ptr<bool> alive = mAlive_;
    // Runs the clearing that MarkPick queued under 1, so a pick flag from the last round does not
    // carry over into this deal.
    mAcionCall_.DoAcClear(1);
    if (alive.expired()) return;
    if (!mOriCards_.empty())
        CustomDebug::LogError("failed to start from an empty hand: " + std::to_string(mOriCards_.size()) +
                              " cards were left");
    mOriCards_.clear();
    mCards_.clear();
    const int dealt = mGameBeginInfo->cards_size();
    if (dealt != kDealtCards) CustomDebug::LogError("failed to deal 10 gin cards: " + std::to_string(dealt) + " came");
    // Works inside the stored message before either hand is filled, so mOriCards_ and mCards_
    // start in the same order.
    RandomCards(mGameBeginInfo->mutable_cards());
    // More than a dealt hand would overfill the fan at the next pick: the rest is left out.
    for (int32_t value : mGameBeginInfo->cards()) {
        if (mCards_.size() >= static_cast<size_t>(kDealtCards)) break;
        mOriCards_.push_back(value);
        mCards_.emplace_back(value, -1);
    }
    if (mStage) mStage->PlayStage(static_cast<int32_t>(eGinRummyStage::eDealingCard));
}

void Gin10Rummy::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, TurnCallBack, data);
    std::optional<game::Turn> turn = DecodeBody<game::Turn>(data, "the gin turn");
    if (!turn) return;
    mTurnData = std::move(turn);
    GlobalGameUtil::SaveStr(data, &*mTurnData);
    mIsMyTurn_ = RoleInfo::Instance().isSelfId(mTurnData->id());
    mRemainCardsNum = mTurnData->pilenum();
    std::weak_ptr<bool> alive = mAlive_;
    // Clears the last turn's pick flag and cached pick. Left set, they would make SetCachePickCard
    // refuse every pick of the new turn. mIsMyTurn_ is set above, so the callbacks already see
    // whose turn it is.
    mAcionCall_.DoAcClear(0);
    if (alive.expired()) return;
    Post(eMsg::eFreshTurn);
    if (alive.expired()) return;
    if (mIsMyTurn_) Post(eMsg::eRefreshTutorial);
}

void Gin10Rummy::DiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, DiscardCardCallBack, data);
    std::optional<game::DiscardCardRsp> reply = DecodeBody<game::DiscardCardRsp>(data, "the gin discard reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    const int32_t card = reply->card();
    mDiscardCard = card;
    auto server = std::find(mOriCards_.begin(), mOriCards_.end(), card);
    if (server != mOriCards_.end()) mOriCards_.erase(server);
    std::weak_ptr<bool> alive = mAlive_;
    // After a local DiscardCard the card is already gone and this is skipped. If it is still
    // shown, the hand is rebuilt from mOriCards_, which must have lost the card by then.
    if (Holds(mCards_, card)) {
        RebuildClientCards();
        Post(eMsg::eDiscardAni);
        if (alive.expired()) return;
    }
    Post(eMsg::eDiscardCard);
    if (alive.expired()) return;
    TriggerTutorial();
}

void Gin10Rummy::ForceDiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, ForceDiscardCardCallBack, data);
    std::optional<game::ForceDiscard> forced = DecodeBody<game::ForceDiscard>(data, "a forced gin discard");
    if (!forced) return;
    GlobalGameUtil::SaveStr(data, &*forced);
    const int32_t card = forced->card();
    mDiscardCard = card;
    // The server may have picked for the player: its hand is the one to trust.
    if (mCards_.size() <= static_cast<size_t>(kDealtCards)) RebuildClientCards();
    auto held = std::find_if(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
    if (held != mCards_.end()) mCards_.erase(held);
    auto server = std::find(mOriCards_.begin(), mOriCards_.end(), card);
    if (server != mOriCards_.end()) mOriCards_.erase(server);
    Post(eMsg::eForceDiscard);
}

}  // namespace poke
