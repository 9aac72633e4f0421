/*
 * Lays the hand out as a fan on an arc and tracks which cards are shown, selected and dragged.
 * RefreshCardList rebuilds the fan from the table's client cards: it fetches the card objects,
 * spreads them over the arc and wires their events. During a drag the held card leaves mCardsList,
 * the others open a gap for it, and UpdateCardEnd puts it back. Messages drive the selection tips
 * and the dimming tied to a card taken from the pile. Slots come from CalcDegrees, which leaves
 * its angles in fields, and then LocalSlot, which reads them, so a layout must call them in that
 * order.
 */
#include "client/rummy500/CardsControlManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/cards/GinPokeData.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "client/rummy500/Ry500DesCalcMidder.h"

namespace poke {

namespace {

// Registering and unregistering both walk this list; an id added here also needs its case in
// HandleMsg.
constexpr eMsg kMsgs[] = {eMsg::eFreshHandCardsTip, eMsg::eRy500HandCardTipFrmDisArea,
                          eMsg::eRy500HandCardTipFrmDisAreaNetMsg};

FanTutorialHooks& Hooks() {
    // Kept outside the manager, so the hooks can be set before it exists and outlast it.
    static FanTutorialHooks hooks;
    return hooks;
}

const std::vector<int32_t>* ClientCards() {
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (!table || !table->mHandCardsData.mClientCards) return nullptr;
    // Points into the table's own data, so use it at once: it doesn't survive a change of the
    // table or a reset of its cards.
    return &*table->mHandCardsData.mClientCards;
}

int32_t SortKey(int32_t v, bool byRank) {
    const GinPokeData card(v & RummyCardSingleGet::kPlainMask, -1);
    // The leading part weighs 20, so the other only breaks ties: rank 5 and suit 2 give 5 * 20 + 2
    // = 102 by rank and 2 * 20 + 5 = 45 by suit.
    return byRank ? card.mRank * 20 + card.mSuit : card.mSuit * 20 + card.mRank;
}

}  // namespace

void CardsControlManager::SetTutorialHooks(FanTutorialHooks hooks) {
    ENGINE_SLOT_STATIC(CardsControlManager, SetTutorialHooks, hooks);
    Hooks() = std::move(hooks);
}

const FanTutorialHooks& CardsControlManager::TutorialHooks() {
    ENGINE_SLOT_STATIC(CardsControlManager, TutorialHooks);
    return Hooks();
}

CardsControlManager::CardsControlManager() {
    ENGINE_SLOT_CTOR(CardsControlManager);
    mCardsList.reserve(7);
    mSelectedCardsList.reserve(3);
    // Cards leaving the shown order lay the fan out again.
    Rummy500HandCardsData::SetRelayout([] {
        // The callback captures nothing and looks the manager up when it runs; the check keeps it
        // from calling Instance when there is no manager.
        if (CardsControlManager::HasInstance()) CardsControlManager::Instance().RefreshCardList();
    });
}

CardsControlManager::~CardsControlManager() {
    Rummy500HandCardsData::SetRelayout(nullptr);
    if (MsgMgr::HasInstance())
        for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

void CardsControlManager::Initialize() {
    ENGINE_SLOT(CardsControlManager, Initialize);
    for (eMsg ms : kMsgs) MsgMgr::Instance().Regist(ms, this);
}

void CardsControlManager::Dispose() {
    ENGINE_SLOT(CardsControlManager, Dispose);
    for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

bool CardsControlManager::HandleMsg(int32_t sender, eMsg id, const std::any& extra) {
    ENGINE_SLOT(CardsControlManager, HandleMsg, sender, id, extra);
    switch (id) {
        case eMsg::eRy500HandCardTipFrmDisAreaNetMsg: FreshHandCardsWhenPickFromDisArea(); break;
        case eMsg::eRy500HandCardTipFrmDisArea: {
            const int32_t* v = std::any_cast<int32_t>(&extra);
            FreshTipsWhenPickCardFromDiscardArea(v ? *v : -1);
            break;
        }
        case eMsg::eFreshHandCardsTip:
            // The list may come by value or as a pointer to the poster's vector; a null pointer or
            // any other payload is ignored.
            if (const auto* list = std::any_cast<std::vector<int32_t>>(&extra))
                FreshHandCardsTip(*list);
            else if (const auto* shared = std::any_cast<const std::vector<int32_t>*>(&extra); shared && *shared)
                FreshHandCardsTip(**shared);
            break;
        default: break;
    }
    return false;
}

std::optional<int32_t> CardsControlManager::TakenPileCard(const ICalcMidder* step) {
    ENGINE_SLOT_STATIC(CardsControlManager, TakenPileCard, step);
    // Only this step type carries a card taken from the pile; any other step, or none, casts to
    // null and gives nullopt.
    if (const auto* des = dynamic_cast<const Ry500DesCalcMidder*>(step)) return des->mDiscard;
    return std::nullopt;
}

engine::RectTransform* CardsControlManager::HandRoot() {
    ENGINE_SLOT_STATIC(CardsControlManager, HandRoot);
    Rummy500Data* table = Rummy500DataUtil::mData();
    return table && table->mView ? table->mView->HandCards_tr : nullptr;
}

void CardsControlManager::CalcDegrees(int32_t n) {
    ENGINE_SLOT(CardsControlManager, CalcDegrees, n);
    // Few cards keep a fixed spacing; from _cardsRange on they share _totalDegree, n cards having
    // n - 1 gaps. All angles are in radians.
    _cardIntervalDegree = n < _cardsRange ? _fixedCardInterval : _totalDegree / static_cast<float>(n - 1);
    // Centres the fan on straight up, pi / 2. With 5 cards the first stands 2 intervals before the
    // centre and card 2 is upright. With 4 the half-interval correction below makes that 1.5, so
    // the cards lie 1.5 and 0.5 intervals to either side.
    _beginDegree = std::numbers::pi_v<float> / 2.f + static_cast<float>(n / 2) * _cardIntervalDegree;
    if (n % 2 == 0) _beginDegree -= _cardIntervalDegree / 2.f;
}

glm::vec3 CardsControlManager::LocalSlot(int32_t index) const {
    ENGINE_SLOT(CardsControlManager, LocalSlot, index);
    // A higher index means a smaller angle, so x grows along the fan, the order CalcNowIndex
    // relies on.
    const float a = _beginDegree - static_cast<float>(index) * _cardIntervalDegree;
    return {_radius * std::cos(a), _radius * std::sin(a), 0.f};
}

void CardsControlManager::GetOrgPosAndRot(int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot) {
    ENGINE_SLOT(CardsControlManager, GetOrgPosAndRot, index, count, pos, rot);
    // Overwrites the shared angles for the asked count, which may differ from the fan's; the
    // layout methods compute them anew before they use them.
    CalcDegrees(count);
    const glm::vec3 local = LocalSlot(index);
    engine::RectTransform* root = HandRoot();
    if (!root) {
        pos = local;
        rot = CardController::RadialRotation(local);
        return;
    }
    pos = root->TransformPoint(local);
    rot = root->rotation() * CardController::RadialRotation(local);
}

void CardsControlManager::RefreshCardList() {
    ENGINE_SLOT(CardsControlManager, RefreshCardList);
    // A dragged card has left mCardsList, so the loop below would miss it; disposing of it here
    // and clearing the handle ends the drag.
    if (CardController* dragged = mCurChoseCard.Get()) dragged->Dispose();
    mCurChoseCard = {};
    for (auto& h : mCardsList)
        if (CardController* c = h.Get()) c->Dispose();
    mCardsList.clear();
    const std::vector<int32_t>* order = ClientCards();
    engine::RectTransform* root = HandRoot();
    if (!order) {
        mSelectedCardsList.clear();
        return;
    }
    // Collected first because the spacing needs the final count; a value without an object is
    // skipped and leaves no gap.
    std::vector<CardController*> cards;
    cards.reserve(order->size());
    for (int32_t v : *order) {
        engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(v, nullptr);
        if (!ob) continue;
        if (mCardWidth == 0.f)
            if (auto* rt = engine::RectTransform::Of(ob)) mCardWidth = rt->rect().width;
        cards.push_back(CardController::Get(ob));
    }
    CalcDegrees(static_cast<int32_t>(cards.size()));
    for (size_t i = 0; i < cards.size(); ++i) {
        CardController* c = cards[i];
        c->SetParent(root);
        c->UpdateCardPosByLocalPoint(LocalSlot(static_cast<int32_t>(i)), CardController::kSpeed);
        c->UpdateCardScale(eCardScaleType::eOriginal, false, CardController::kSpeed);
        c->SetSiblingIndex(static_cast<int32_t>(i));
        c->RegistEvent();
        mCardsList.emplace_back(c);
    }
    ResetCardsScale();
    // Comes last: it may dim cards and take off the handlers that the loop above has just put on.
    FreshHandCardsWhenPickFromDisArea();
}

void CardsControlManager::Sort() {
    ENGINE_SLOT(CardsControlManager, Sort);
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (!table || !table->mHandCardsData.mClientCards) return;
    std::vector<int32_t>& cards = *table->mHandCardsData.mClientCards;
    // The flag tells that the last sort was by suit, so calls alternate: the first after RstData
    // sorts by suit, the next by rank.
    const bool byRank = _sortBySuit;
    // Only a changed order goes to the server.
    const std::vector<int32_t> before = cards;
    std::stable_sort(cards.begin(), cards.end(),
                     [byRank](int32_t a, int32_t b) { return SortKey(a, byRank) < SortKey(b, byRank); });
    if (cards != before) table->mHandCardsData.NoticeServerHandCardOrderChange();
    _sortBySuit = !_sortBySuit;
    // Reports the order just applied: byRank still holds the flag's value from before the flip.
    MsgMgr::Instance().SendMsg(0, eMsg::eRy500SortBtnShow, std::any(byRank ? eRy500SortEnum::eRank : eRy500SortEnum::eSuit));
}

void CardsControlManager::ResetCardsScale() {
    ENGINE_SLOT(CardsControlManager, ResetCardsScale);
    for (auto& h : mCardsList)
        if (CardController* c = h.Get()) {
            c->mIsSelected = false;
            c->UpdateCardScale(eCardScaleType::eOriginal, false, CardController::kSpeed);
        }
    mSelectedCardsList.clear();
}

void CardsControlManager::AddCardToSelectedList(CardController* card) {
    ENGINE_SLOT(CardsControlManager, AddCardToSelectedList, card);
    if (!card) return;
    card->mIsSelected = true;
    card->UpdateCardScale(eCardScaleType::eSelected, false, CardController::kSpeed);
    // Keeps the list free of duplicates and in picking order, the order in which
    // GetSelectedCardsOrgDataList returns the values.
    if (std::none_of(mSelectedCardsList.begin(), mSelectedCardsList.end(),
                     [card](const auto& h) { return h.Get() == card; }))
        mSelectedCardsList.emplace_back(card);
}

void CardsControlManager::RemoveCardFromSelectedList(CardController* card) {
    ENGINE_SLOT(CardsControlManager, RemoveCardFromSelectedList, card);
    if (!card) return;
    card->mIsSelected = false;
    card->UpdateCardScale(eCardScaleType::eOriginal, false, CardController::kSpeed);
    std::erase_if(mSelectedCardsList, [card](const auto& h) { return h.Get() == card; });
}

const std::vector<int32_t>& CardsControlManager::GetSelectedCardsOrgDataList() {
    ENGINE_SLOT(CardsControlManager, GetSelectedCardsOrgDataList);
    _intList.clear();
    for (auto& h : mSelectedCardsList)
        if (CardController* c = h.Get()) _intList.push_back(c->cardValue());
    // A reference to a buffer that the next call rewrites; a caller that keeps the values must
    // copy them.
    return _intList;
}

void CardsControlManager::SetChoseCard(CardController* card) {
    ENGINE_SLOT(CardsControlManager, SetChoseCard, card);
    mCurChoseCard = engine::Handle<CardController>(card);
    if (card) card->UpdateCardScale(eCardScaleType::eSelected, false, CardController::kSpeed);
}

CardController* CardsControlManager::GetChoseCard() const {
    ENGINE_SLOT(CardsControlManager, GetChoseCard);
    return mCurChoseCard.Get();
}

void CardsControlManager::FreshHandCardsTip(const std::vector<int32_t>& values) {
    ENGINE_SLOT(CardsControlManager, FreshHandCardsTip, values);
    // The list may be the poster's own record: copy before touching the selection.
    const std::vector<int32_t> wanted = values;
    ResetCardsScale();
    for (int32_t v : wanted) {
        engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(v, nullptr);
        if (CardController* c = ob ? CardController::Get(ob) : nullptr) c->FreshSelectedState();
    }
}

void CardsControlManager::FreshHandCardsWhenPickFromDisArea() {
    ENGINE_SLOT(CardsControlManager, FreshHandCardsWhenPickFromDisArea);
    Rummy500Data* table = Rummy500DataUtil::mData();
    const std::optional<int32_t> taken = TakenPileCard(table ? table->mCalcMidder.get() : nullptr);
    if (!taken) {
        RstAllHandCards();
        return;
    }
    const std::vector<int32_t>* order = ClientCards();
    // A taken card that isn't in the hand changes nothing here: the cards keep their present
    // colours and handlers.
    if (order && std::find(order->begin(), order->end(), *taken) != order->end()) TipCardFromDisArea(*taken);
}

void CardsControlManager::FreshTipsWhenPickCardFromDiscardArea(int32_t v) {
    ENGINE_SLOT(CardsControlManager, FreshTipsWhenPickCardFromDiscardArea, v);
    if (v == -1)
        RstAllHandCards();
    else
        TipCardFromDisArea(v);
}

void CardsControlManager::TipCardFromDisArea(int32_t v) {
    ENGINE_SLOT(CardsControlManager, TipCardFromDisArea, v);
    ResetCardsScale();
    // Leaves the taken card as the only one in the fan whose handlers are not removed; selecting
    // it sends the message that brings the others back.
    for (auto& h : mCardsList)
        if (CardController* c = h.Get(); c && c->cardValue() != v) {
            c->SetColor(false);
            c->UnRegistEvent();
        }
}

void CardsControlManager::RstAllHandCards() {
    ENGINE_SLOT(CardsControlManager, RstAllHandCards);
    for (auto& h : mCardsList)
        if (CardController* c = h.Get()) {
            c->SetColor(true);
            c->RegistEvent();
        }
}

void CardsControlManager::RstData() {
    ENGINE_SLOT(CardsControlManager, RstData);
    mCardsList.clear();
    mSelectedCardsList.clear();
    _sortBySuit = false;
    mCurChoseCard = {};
}

void CardsControlManager::SetGuideGroupEvent(const std::optional<std::vector<engine::GameObject*>>& objects) {
    ENGINE_SLOT(CardsControlManager, SetGuideGroupEvent, objects);
    if (!objects) {
        tutorialGroupCardListForCompare.clear();
        tutorialGroupCardsList.reset();
        return;
    }
    std::vector<engine::Handle<CardController>> group;
    for (engine::GameObject* ob : *objects)
        if (CardController* c = CardController::Get(ob)) group.emplace_back(c);
    tutorialGroupCardsList = std::move(group);
}

CardController* CardsControlManager::GetCard(int32_t value) const {
    ENGINE_SLOT(CardsControlManager, GetCard, value);
    for (const auto& h : mCardsList)
        if (CardController* c = h.Get(); c && c->cardValue() == value) return c;
    return nullptr;
}

void CardsControlManager::UpdateCardBegion() {
    ENGINE_SLOT(CardsControlManager, UpdateCardBegion);
    CardController* dragged = mCurChoseCard.Get();
    // From here until UpdateCardEnd the indices count the remaining cards only, so a slot is a gap
    // between them.
    std::erase_if(mCardsList, [dragged](const auto& h) { return h.Get() == dragged; });
    // The dragged card is skipped because SetChoseCard has just given it the selected size; only
    // its flag is cleared.
    for (auto& h : mSelectedCardsList)
        if (CardController* c = h.Get(); c && c != dragged) {
            c->mIsSelected = false;
            c->UpdateCardScale(eCardScaleType::eOriginal, false, CardController::kSpeed);
        }
    if (dragged) dragged->mIsSelected = false;
    mSelectedCardsList.clear();
}

void CardsControlManager::UpdateTargetCard() {
    ENGINE_SLOT(CardsControlManager, UpdateTargetCard);
    CardController* dragged = mCurChoseCard.Get();
    if (!dragged) return;
    const int32_t slot = dragged->NowIndex();
    // One slot more than there are cards, the free one being kept for the dragged card: with 4
    // cards and slot 2, cards 0 and 1 stay at 0 and 1 while 2 and 3 go to 3 and 4.
    CalcDegrees(static_cast<int32_t>(mCardsList.size()) + 1);
    for (size_t i = 0; i < mCardsList.size(); ++i) {
        CardController* c = mCardsList[i].Get();
        if (!c) continue;
        const int32_t at = static_cast<int32_t>(i) < slot ? static_cast<int32_t>(i) : static_cast<int32_t>(i) + 1;
        c->UpdateCardPosByLocalPoint(LocalSlot(at), CardController::kSpeed);
        c->SetSiblingIndex(at);
    }
}

void CardsControlManager::UpdateCardEnd() {
    ENGINE_SLOT(CardsControlManager, UpdateCardEnd);
    CardController* dragged = mCurChoseCard.Get();
    if (!dragged) return;
    // The clamp keeps the insert below within the list, whatever size the list has by now.
    const int32_t slot = std::clamp<int32_t>(dragged->NowIndex(), 0, static_cast<int32_t>(mCardsList.size()));
    CalcDegrees(static_cast<int32_t>(mCardsList.size()) + 1);
    // Only sets the target: LocalEase holds the position until OnDragEnd clears the chosen card.
    dragged->UpdateCardPosByLocalPoint(LocalSlot(slot), CardController::kSpeed);
    dragged->SetSiblingIndex(slot);
    mCardsList.insert(mCardsList.begin() + slot, engine::Handle<CardController>(dragged));
}

void CardsControlManager::UpdateCardScaleWhenDrag() {
    ENGINE_SLOT(CardsControlManager, UpdateCardScaleWhenDrag);
    CardController* dragged = mCurChoseCard.Get();
    if (!dragged) return;
    const int32_t slot = dragged->NowIndex();
    for (size_t i = 0; i < mCardsList.size(); ++i)
        if (CardController* c = mCardsList[i].Get()) {
            const int32_t at = static_cast<int32_t>(i);
            // The list lacks the dragged card, so its neighbours are slot - 1 and slot: at slot 2
            // cards 1 and 2 grow, at slot 0 only card 0, at the far end only the last. The rest
            // ease back to their original size as the gap moves on.
            const bool beside = at == slot - 1 || at == slot;
            c->UpdateCardScale(beside ? eCardScaleType::eRelative : eCardScaleType::eOriginal, false,
                               CardController::kSpeed);
        }
}

}  // namespace poke
