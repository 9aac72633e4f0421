/*
 * Lays the own hand as a row of card controllers and gives access to the pooled card objects
 * behind it. RefreshCardList rebuilds the row from the round's mClientCards, and the selection and
 * tip methods then work on the controllers it stored. Both singletons listen to MsgMgr: the hand
 * for tip requests, once Initialize has run, and the card source for the messages that release its
 * objects. Methods that change the hand's data, such as Sort, do not redraw, so a RefreshCardList
 * has to follow them.
 */
#include "client/malay/MalayRyHandCardsManager.h"

#include <algorithm>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr int kSortSound = 13;

// A function-local static, made on first use, so the hooks can be set before the manager itself
// exists.
MalayRyHandTutorialHooks& Hooks() {
    static MalayRyHandTutorialHooks hooks;
    return hooks;
}

bool Holds(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

MalayRyHandCardsManager::MalayRyHandCardsManager() {
    ENGINE_SLOT_CTOR(MalayRyHandCardsManager);
    mCardsList.reserve(20);
    mSelectedCardsList.reserve(3);
}

// MsgMgr was given this object's pointer, so the registration has to end with the object.
MalayRyHandCardsManager::~MalayRyHandCardsManager() { Dispose(); }

void MalayRyHandCardsManager::SetTutorialHooks(MalayRyHandTutorialHooks hooks) {
    ENGINE_SLOT_STATIC(MalayRyHandCardsManager, SetTutorialHooks, hooks);
    Hooks() = std::move(hooks);
}

const MalayRyHandTutorialHooks& MalayRyHandCardsManager::TutorialHooks() {
    ENGINE_SLOT_STATIC(MalayRyHandCardsManager, TutorialHooks);
    return Hooks();
}

void MalayRyHandCardsManager::SetHandCardsArea(engine::RectTransform* area) {
    // Kept as a handle because the manager outlives the table view; users check Get() for null
    // each time.
    ENGINE_SLOT(MalayRyHandCardsManager, SetHandCardsArea, area);
    mArea_ = engine::Handle<engine::RectTransform>(area);
}

engine::RectTransform* MalayRyHandCardsManager::HandCardsArea() const {
    ENGINE_SLOT(MalayRyHandCardsManager, HandCardsArea);
    return mArea_.Get();
}

// Gives the card's centre, with x = 0 in the middle of the area. Up to _showAreaEleRange cards
// stand at the fixed interval from the left; more are squeezed to end at the right margin. With
// width 1000 and 11 cards the step is (1000 - 20 - 105) / 10 = 87.5, so the centres run from
// -437.5 to 437.5. At the default range of 8 the divisor is at least 8, never zero.
glm::vec3 MalayRyHandCardsManager::GetCardPos(int32_t index, int32_t count, float totalWidth) const {
    ENGINE_SLOT(MalayRyHandCardsManager, GetCardPos, index, count, totalWidth);
    const float step = count <= _showAreaEleRange
                           ? _cardInterval
                           : (totalWidth - 2.f * _showAreaOffest - mCardWidth) / static_cast<float>(count - 1);
    return {_showAreaOffest - totalWidth / 2.f + mCardWidth / 2.f + static_cast<float>(index) * step, 0.f, 0.f};
}

// Rebuilds the whole row instead of patching it. Without round data or an area the row ends up
// empty.
void MalayRyHandCardsManager::RefreshCardList() {
    ENGINE_SLOT(MalayRyHandCardsManager, RefreshCardList);
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) c->Dispose();
    mCardsList.clear();
    MalayRyData* table = MalayRyDataUtil::mData();
    engine::RectTransform* area = mArea_.Get();
    if (table && area) {
        const auto& cards = table->mHandCard.mClientCards;
        const int32_t n = static_cast<int32_t>(cards.size());
        const float width = area->rect().width;
        for (int32_t i = 0; i < n; ++i) {
            engine::GameObject* ob = MalayRyTableCardSingleGet::Instance().GetSingleCard(cards[i], nullptr);
            MalayRyCardController* card = MalayRyCardController::Get(ob);
            // A card without a controller is left out of mCardsList, but the others keep their
            // index, so its place in the row stays open.
            if (!card) continue;
            card->SetParent(area);
            card->UpdateCardLocal(GetCardPos(i, n, width), glm::vec3(1.f), glm::quat(1.f, 0.f, 0.f, 0.f), i, nullptr);
            card->SetSiblingIndex(i);
            card->InitHandCard();
            mCardsList.emplace_back(card);
        }
    }
    // Has to run even when nothing was laid: the selection may still refer to cards of the old
    // row.
    ResetCardsState();
}

// Each call switches between the two orders, starting with suit after RstData. Jokers go to the
// front in the order they were held.
void MalayRyHandCardsManager::Sort() {
    ENGINE_SLOT(MalayRyHandCardsManager, Sort);
    AudioMgr::Instance().PlayOneShot(kSortSound);
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table) return;
    auto& cards = table->mHandCard.mClientCards;
    std::vector<int32_t> jokers;
    std::vector<int32_t> others;
    for (int32_t v : cards) (MalayRyCardValue::IsJoker(v) ? jokers : others).push_back(v);
    const bool bySuit = !_sortBySuit;
    // The multiplier keeps the first criterion dominant as long as the second stays below 20. Suit
    // 2, rank 5 gives 45 by suit and 102 by rank.
    auto key = [bySuit](int32_t v) {
        const int32_t s = MalayRyCardValue::Suit(v);
        const int32_t r = MalayRyCardValue::Rank(v);
        return bySuit ? s * 20 + r : r * 20 + s;
    };
    // Stable: the two copies of a card keep their order.
    std::stable_sort(others.begin(), others.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    _sortBySuit = bySuit;
    cards = std::move(jokers);
    cards.insert(cards.end(), others.begin(), others.end());
    // Carries the new order into mCards, so that a refused play restores the hand as sorted.
    table->mHandCard.UpdateServerDataWhenOrderChange();
}

void MalayRyHandCardsManager::ResetCardsState() {
    ENGINE_SLOT(MalayRyHandCardsManager, ResetCardsState);
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) c->SetCardState(false);
    mSelectedCardsList.clear();
}

void MalayRyHandCardsManager::AddCardToSelectedList(MalayRyCardController* card) {
    ENGINE_SLOT(MalayRyHandCardsManager, AddCardToSelectedList, card);
    if (!card) return;
    card->SetCardState(true);
    auto it = std::find_if(mSelectedCardsList.begin(), mSelectedCardsList.end(),
                           [card](const CardRef& h) { return h.Get() == card; });
    // Added once at most, in the order of choosing; the card's state is set even if it was listed
    // already.
    if (it == mSelectedCardsList.end()) mSelectedCardsList.emplace_back(card);
}

void MalayRyHandCardsManager::RemoveCardFromSelectedList(MalayRyCardController* card) {
    ENGINE_SLOT(MalayRyHandCardsManager, RemoveCardFromSelectedList, card);
    if (!card) return;
    card->SetCardState(false);
    auto it = std::find_if(mSelectedCardsList.begin(), mSelectedCardsList.end(),
                           [card](const CardRef& h) { return h.Get() == card; });
    if (it != mSelectedCardsList.end()) mSelectedCardsList.erase(it);
}

const std::vector<int32_t>& MalayRyHandCardsManager::GetSelectedCardsOrgDataList() {
    ENGINE_SLOT(MalayRyHandCardsManager, GetSelectedCardsOrgDataList);
    _intList.clear();
    // Handles that no longer resolve are skipped, so the result can be shorter than
    // GetSelectedCardsListCount, which counts every entry.
    for (auto& h : mSelectedCardsList)
        if (MalayRyCardController* c = h.Get()) _intList.push_back(c->cardValue());
    return _intList;
}

int32_t MalayRyHandCardsManager::GetSelectedCardsListCount() const {
    ENGINE_SLOT(MalayRyHandCardsManager, GetSelectedCardsListCount);
    return static_cast<int32_t>(mSelectedCardsList.size());
}

// Matches the whole value without cutting it, so callers pass plain values.
MalayRyCardController* MalayRyHandCardsManager::GetCard(int32_t value) const {
    ENGINE_SLOT(MalayRyHandCardsManager, GetCard, value);
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get(); c && c->cardValue() == value) return c;
    return nullptr;
}

void MalayRyHandCardsManager::FreshHandCardsByTipsData(const std::vector<int32_t>& item) {
    ENGINE_SLOT(MalayRyHandCardsManager, FreshHandCardsByTipsData, item);
    // The old selection goes first, even when there is no table and nothing new can be chosen.
    ResetCardsState();
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table) return;
    for (int32_t v : item) {
        const int32_t plain = MalayRyCardValue::Plain(v);
        // The shown hand decides, not just the row, which may not yet have been laid again after a
        // change. FreshHandCardsTip does without this check.
        if (!Holds(table->mHandCard.mClientCards, plain)) continue;
        if (MalayRyCardController* c = GetCard(plain)) c->FreshSelectedState();
    }
}

void MalayRyHandCardsManager::FreshHandCardsTip(const std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyHandCardsManager, FreshHandCardsTip, cards);
    ResetCardsState();
    for (int32_t v : cards)
        if (MalayRyCardController* c = GetCard(MalayRyCardValue::Plain(v))) c->FreshSelectedState();
}

void MalayRyHandCardsManager::FreshHandCardsTipPoint(std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyHandCardsManager, FreshHandCardsTipPoint, cards);
    // Old points are cleared before the table check, so a call without data still removes them,
    // but then leaves `cards` uncut.
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) c->SetTipPoint(false);
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table) return;
    for (int32_t& v : cards) v = MalayRyCardValue::Plain(v);
    for (int32_t v : cards) {
        if (!Holds(table->mHandCard.mClientCards, v)) continue;
        // GetSameCards brings in the twin: naming one copy of a card marks both copies if both are
        // in the hand.
        for (int32_t same : table->mHandCard.GetSameCards(v))
            if (MalayRyCardController* c = GetCard(same)) c->SetTipPoint(true);
    }
}

void MalayRyHandCardsManager::FreshAllHandCardsTipPoint() {
    ENGINE_SLOT(MalayRyHandCardsManager, FreshAllHandCardsTipPoint);
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) c->SetTipPoint(true);
}

void MalayRyHandCardsManager::ResetHandCardsTipPointWithoutGroup(std::vector<int32_t>& cards) {
    ENGINE_SLOT(MalayRyHandCardsManager, ResetHandCardsTipPointWithoutGroup, cards);
    for (int32_t& v : cards) v = MalayRyCardValue::Plain(v);
    // One pass both sets and clears the points. The match is by exact value, so unlike
    // FreshHandCardsTipPoint it does not mark a twin that is not listed.
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) c->SetTipPoint(Holds(cards, c->cardValue()));
}

void MalayRyHandCardsManager::SetHandCardsDisable() {
    ENGINE_SLOT(MalayRyHandCardsManager, SetHandCardsDisable);
    for (auto& h : mCardsList)
        if (MalayRyCardController* c = h.Get()) {
            // ResetOb undoes this colour change before a card object goes back.
            c->ColorChange(true);
            c->SetTipPoint(false);
        }
}

// None and an empty list differ: none resets the optional, while an empty list leaves it set with
// no cards. Setting new cards does not touch the compare list.
void MalayRyHandCardsManager::SetGuideGroupEvent(const std::optional<std::vector<engine::GameObject*>>& cards) {
    ENGINE_SLOT(MalayRyHandCardsManager, SetGuideGroupEvent, cards);
    if (!cards) {
        tutorialGroupCardListForCompare.clear();
        tutorialGroupCardsList.reset();
        return;
    }
    std::vector<CardRef> list;
    for (engine::GameObject* ob : *cards)
        if (MalayRyCardController* c = MalayRyCardController::Get(ob)) list.emplace_back(c);
    tutorialGroupCardsList = std::move(list);
}

const std::optional<std::vector<MalayRyHandCardsManager::CardRef>>&
MalayRyHandCardsManager::GetTutorialGroupCardsList() const {
    ENGINE_SLOT(MalayRyHandCardsManager, GetTutorialGroupCardsList);
    return tutorialGroupCardsList;
}

std::vector<MalayRyHandCardsManager::CardRef>& MalayRyHandCardsManager::GetTutorialGroupCardsListForCompare() {
    ENGINE_SLOT(MalayRyHandCardsManager, GetTutorialGroupCardsListForCompare);
    return tutorialGroupCardListForCompare;
}

// Only forgets the handles; the controllers are not disposed as they are in RefreshCardList. The
// area, the registration and the tutorial lists stay.
void MalayRyHandCardsManager::RstData() {
    ENGINE_SLOT(MalayRyHandCardsManager, RstData);
    mCardsList.clear();
    mSelectedCardsList.clear();
    _sortBySuit = false;
}

// The constructor does not register, so tip messages arrive only after this call. Dispose is its
// counterpart and leaves the lists alone.
void MalayRyHandCardsManager::Initialize() {
    ENGINE_SLOT(MalayRyHandCardsManager, Initialize);
    MsgMgr::Instance().Regist(eMsg::eFreshHandCardsTip, this);
}

void MalayRyHandCardsManager::Dispose() {
    ENGINE_SLOT(MalayRyHandCardsManager, Dispose);
    // At shutdown MsgMgr may be gone before this object, hence the check ahead of Instance().
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshHandCardsTip, this);
}

bool MalayRyHandCardsManager::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyHandCardsManager, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eFreshHandCardsTip) return false;
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a sender has to pack a std::vector<int32_t>.
    if (const auto* cards = std::any_cast<std::vector<int32_t>>(&extra))
        FreshHandCardsTip(*cards);
    else
        CustomDebug::LogError("failed to tip the hand cards: the message carries no card list");
    return false;
}

void MalayRyOwnCardSingleGet::ResetOb(engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(MalayRyOwnCardSingleGet, poke::MalayRyCardSingleGet, ResetOb, ob);
    // The colour is put back while the controller still exists, then the controller is disposed
    // and destroyed, and only then does the base class get the object. A controller already being
    // destroyed is left alone, so it is not disposed twice.
    if (ob)
        if (auto* card = ob->GetComponent<MalayRyCardController>(); card && !card->IsDestroying()) {
            card->ColorChange(false);
            card->Dispose();
            engine::World::Instance().Destroy(card);
        }
    MalayRyCardSingleGet::ResetOb(ob);
}

// Looks up the key as given; IsCardMoving cuts the value to its plain card first.
engine::GameObject* MalayRyOwnCardSingleGet::Held(int32_t v) const {
    ENGINE_SLOT(MalayRyOwnCardSingleGet, Held, v);
    auto it = mCards_.find(v);
    return it == mCards_.end() ? nullptr : it->second.Get();
}

MalayRyTableCardSingleGet::MalayRyTableCardSingleGet() : mGet_(std::make_unique<MalayRyOwnCardSingleGet>()) {
    ENGINE_SLOT_CTOR(MalayRyTableCardSingleGet);
    MsgMgr::Instance().Regist(eMsg::eClearOldData, this);
    MsgMgr::Instance().Regist(eMsg::eGameViewClose, this);
}

MalayRyTableCardSingleGet::~MalayRyTableCardSingleGet() {
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eClearOldData, this);
        MsgMgr::Instance().UnRegist(eMsg::eGameViewClose, this);
    }
}

engine::GameObject* MalayRyTableCardSingleGet::GetSingleCard(int32_t v, InitAction ac) {
    ENGINE_SLOT(MalayRyTableCardSingleGet, GetSingleCard, v, ac);
    return mGet_->GetSingleCard(v, std::move(ac));
}

void MalayRyTableCardSingleGet::ReleaseCard(int32_t v) {
    ENGINE_SLOT(MalayRyTableCardSingleGet, ReleaseCard, v);
    mGet_->ReleaseCard(v);
}

void MalayRyTableCardSingleGet::ReleaseAllCard() {
    ENGINE_SLOT(MalayRyTableCardSingleGet, ReleaseAllCard);
    mGet_->ReleaseAllCard();
}

bool MalayRyTableCardSingleGet::IsCardMoving(int32_t v) {
    ENGINE_SLOT_STATIC(MalayRyTableCardSingleGet, IsCardMoving, v);
    // Asking must not create the source, since its constructor registers for messages.
    if (!HasInstance()) return false;
    // Held exists only in Malay's own source, while mGet_ is typed as the base and is public, so
    // another kind of source answers false.
    const auto* own = dynamic_cast<const MalayRyOwnCardSingleGet*>(Instance().mGet_.get());
    engine::GameObject* ob = own ? own->Held(v & MalayRyCardSingleGet::kPlainMask) : nullptr;
    const MalayRyCardController* card = ob && !ob->IsDestroying() ? MalayRyCardController::Get(ob) : nullptr;
    return card != nullptr && card->mIsMoving;
}

bool MalayRyTableCardSingleGet::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyTableCardSingleGet, HandleMsg, sender, ms, extra);
    // False is returned in either case, also after a release.
    if (ms == eMsg::eClearOldData || ms == eMsg::eGameViewClose) ReleaseAllCard();
    return false;
}

}  // namespace poke
