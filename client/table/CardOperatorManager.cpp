/*
 * Lays the hand out on an arc and keeps one operator per card in cardsList, in slot order. A
 * layout first stores the angle between neighbouring slots in _cardIntervalDegree, then turns slot
 * indexes into target positions, which the operators' own timers glide to. That stored step is
 * shared state: later pose calculations use whatever count set it last. A drag runs through
 * curChooseCard: SetChooseCard, UpdateCardBegion to take the card out of the list, the two drag
 * updates as it moves, UpdateCardEnd to put it back, then SetChooseCard with null. The selection
 * is a separate list whose size is reported to a static watcher.
 */
#include "client/table/CardOperatorManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperator.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/table/ThrowCardRange.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

}  // namespace

CardOperatorManager::CardOperatorManager() {
    ENGINE_SLOT_CTOR(CardOperatorManager);
}

// mSubscribed is already false after ReleaseIns, so the listener is not removed twice. The
// HasInstance test covers a shutdown in which the message manager went first.
CardOperatorManager::~CardOperatorManager() {
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eThrowCardClick, this);
}

void CardOperatorManager::Init() {
    ENGINE_SLOT_OVERRIDE(CardOperatorManager, poke::Singleton<poke::CardOperatorManager>, Init);
    MsgMgr::Instance().Regist(eMsg::eThrowCardClick, this);
    mSubscribed = true;
}

void CardOperatorManager::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(CardOperatorManager, poke::Singleton<poke::CardOperatorManager>, ReleaseIns);
    // Cleared first: the base release may drop the last hold on this object.
    ClearAll();
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eThrowCardClick, this);
    // Must be set before the base release, since that may destroy this object and no member can be
    // touched afterwards. The destructor then finds nothing left to unregister.
    mSubscribed = false;
    Singleton<CardOperatorManager>::ReleaseIns();
}

void CardOperatorManager::IntervalDistance(float distance) {
    ENGINE_SLOT_OVERLOAD(CardOperatorManager, IntervalDistance, "(float)", distance);
    intervalDistance = distance;
}

float CardOperatorManager::IntervalDistance() const {
    ENGINE_SLOT_OVERLOAD(CardOperatorManager, IntervalDistance, "()");
    return intervalDistance;
}

void CardOperatorManager::mOperCenter(ICardOperator* center) {
    ENGINE_SLOT_OVERLOAD(CardOperatorManager, mOperCenter, "(ICardOperator*)", center);
    mOperCenter_ = center;
}

ICardOperator* CardOperatorManager::mOperCenter() const {
    ENGINE_SLOT_OVERLOAD(CardOperatorManager, mOperCenter, "()");
    return mOperCenter_;
}

// Spreads the 36° span over the gaps between cards: 10 cards have 9 gaps of 4°, 13 cards have 12
// gaps of 3°. Below two cards there is no gap: one card would divide by zero, and zero would wrap
// the unsigned count - 1 to a huge number, so the old step stays.
bool CardOperatorManager::SetStepFor(size_t count) {
    ENGINE_SLOT(CardOperatorManager, SetStepFor, count);
    if (count < 2) return false;
    _cardIntervalDegree = glm::radians(kSpanDegrees) / static_cast<float>(count - 1);
    return true;
}

// The angle falls as the index rises, so slots run from left to right. With 13 cards (3° step)
// slot 0 is at 108°, about (-479, 1474), turned 18° to the left, and slot 6 is at 90°, (0, 1550),
// with no turn. The index is not checked against the hand size: larger ones carry on along the arc
// past 72°.
CardOperatorManager::Pose CardOperatorManager::SlotPose(int32_t index) const {
    ENGINE_SLOT(CardOperatorManager, SlotPose, index);
    const float theta = glm::radians(kFirstDegrees) - static_cast<float>(index) * _cardIntervalDegree;
    Pose pose;
    pose.position = {_radius * std::cos(theta), _radius * std::sin(theta), 0.f};
    pose.rotation = glm::angleAxis(theta - glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
    return pose;
}

// Here count serves only to spot the lone card. The step itself must already have been set for the
// same fan with SetStepFor, otherwise the slots are spaced for another hand size.
CardOperatorManager::Pose CardOperatorManager::LayoutPose(int32_t index, size_t count) const {
    ENGINE_SLOT(CardOperatorManager, LayoutPose, index, count);
    // A fan of one card has no step: the card stands upright at the top.
    if (count < 2) return Pose{{0.f, _radius, 0.f}, {1.f, 0.f, 0.f, 0.f}};
    return SlotPose(index);
}

// Measures the angle from straight up, growing to the left: the top of the fan gives 2π (6.283),
// slot 0 at 108° gives 2π + 0.314 = 6.597 and the last slot at 72° gives 5.969. A zero vector is
// taken as straight up, because normalizing it would give NaN. atan sees only the ratio x / y, so
// the result tells positions apart only above the centre, where the slots lie.
float CardOperatorManager::CardRadians(glm::vec3 localPos) {
    ENGINE_SLOT_STATIC(CardOperatorManager, CardRadians, localPos);
    const glm::vec2 n = glm::length(glm::vec2(localPos)) > 0.f ? glm::normalize(glm::vec2(localPos)) : glm::vec2(0.f, 1.f);
    return kTwoPi - std::atan(n.x / n.y);
}

void CardOperatorManager::SetDrawOrder(const CardOp& card, int32_t order) {
    ENGINE_SLOT_STATIC(CardOperatorManager, SetDrawOrder, card, order);
    if (!card) return;
    if (GinPokeMono* ob = card->SelfObject()) ob->gameObject()->SetSiblingIndex(order);
}

// Appends to cardsList without emptying it, so a new hand needs ClearAll first. A null entry gets
// no operator but still uses up its index and its share of the span, which leaves a gap in the
// fan.
void CardOperatorManager::InitCardsData(const std::vector<GinPokeMono*>& cards,
                                        std::shared_ptr<ThrowCardRange> discardSou) {
    ENGINE_SLOT(CardOperatorManager, InitCardsData, cards, discardSou);
    discardSource = std::move(discardSou);
    SetStepFor(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        GinPokeMono* card = cards[i];
        if (!card) continue;
        // Measured from the first card found and then kept: ClearAll does not reset it, so later
        // hands reuse the same width.
        if (orgWidth == 0.f) orgWidth = card->mRectTranseform()->rect().width;
        CardOp op = CardOperator::Create(card);
        const Pose pose = LayoutPose(static_cast<int32_t>(i), cards.size());
        op->TargetPosition(pose.position);
        op->CurScaleFactor(initFactor);
        op->StartUpdateTimer();
        cardsList.push_back(op);
        // Angle of the fan's first card: 2π + 0.314 for two or more cards, exactly 2π for a lone
        // card at the top.
        if (i == 0) _cardOrgRadians = CardRadians(pose.position);
    }
}

void CardOperatorManager::ClearAll() {
    ENGINE_SLOT(CardOperatorManager, ClearAll);
    // Handled apart from the loop below because UpdateCardBegion takes a dragged card out of
    // cardsList, so the loop would not reach it.
    if (curChooseCard) {
        curChooseCard->StopUpdateTimer();
        curChooseCard->UnRegistBtnEvent();
        curChooseCard.reset();
    }
    for (const CardOp& card : cardsList) {
        card->StopUpdateTimer();
        card->UnRegistBtnEvent();
    }
    cardsList.clear();
    selectedCardsList.clear();
    // Reports zero even if nothing was selected, unlike ClearSelectedList, which stays quiet when
    // the list was already empty.
    SelectionChanged();
    if (CardGroupManager::HasInstance()) CardGroupManager::Instance().DestroyAll();
}

// Replaces every operator with a new one in the order of sortList, then brings the group bars in
// line with the hand if the table uses groups. A drag in progress is dropped without
// UpdateCardEnd, since sortList alone decides the new order.
void CardOperatorManager::RefreshCardList(const std::vector<GinPokeMono*>& sortList, GinPokeMono* pickCard) {
    ENGINE_SLOT(CardOperatorManager, RefreshCardList, sortList, pickCard);
    if (curChooseCard) {
        curChooseCard->StopUpdateTimer();
        curChooseCard.reset();
    }
    // The selection still holds old operators until further down. Stopping their timers keeps them
    // from moving a card against its new operator. Their handlers need no removal for cards laid
    // out again, as the new operator takes those over.
    for (const CardOp& card : cardsList) card->StopUpdateTimer();
    cardsList.clear();
    SetStepFor(sortList.size());
    std::vector<CardOp> fresh;
    fresh.reserve(sortList.size());
    for (size_t i = 0; i < sortList.size(); ++i) {
        if (!sortList[i]) continue;
        CardOp op = CardOperator::Create(sortList[i]);
        op->StartUpdateTimer();
        op->TargetPosition(LayoutPose(static_cast<int32_t>(i), sortList.size()).position);
        SetDrawOrder(op, static_cast<int32_t>(i));
        fresh.push_back(std::move(op));
    }
    cardsList = std::move(fresh);
    ResetCardScale();
    // The selected entries are operators of the previous layout. Clicks compare operators, not
    // cards, so a stale entry could never be found and deselected again.
    ClearSelectedList();

    if (!mOperCenter_ || !mOperCenter_->mIsNeedGroup()) return;
    CardGroupManager& groups = CardGroupManager::Instance();
    std::vector<GinPokeData> sorted = groups.GetGroupsListSortedData();
    const std::vector<GinPokeData> hand = mOperCenter_->mCards();
    // Handles a hand that has gained one card since the groups were built: the first hand card
    // missing from the groups is added and the loop ends. If two are missing, say 9 grouped of 11,
    // the list only reaches 10, the sizes still differ and the groups are rebuilt below. Empty
    // group data goes straight to that rebuild.
    if (!sorted.empty() && sorted.size() < hand.size()) {
        for (size_t k = 0; k < hand.size(); ++k) {
            if (std::find(sorted.begin(), sorted.end(), hand[k]) != sorted.end()) continue;
            // The card keeps its place in the hand: with hand A B C D and groups A B D, C is found
            // missing at k = 2 and goes in before D. The min keeps the insertion point within the
            // list.
            sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(std::min(k, sorted.size())), hand[k]);
            const auto& bars = groups.CardGroupList();
            // A first card joins the first bar and a last card the last bar. In between, the card
            // joins the bar of its right-hand neighbour, in the example the bar of D. sorted has
            // already grown by one here, so k + 1 >= sorted.size() means the end of the new list.
            if (k == 0) {
                bars.front()->AddMember(hand[k]);
            } else if (k + 1 >= sorted.size()) {
                bars.back()->AddMember(hand[k]);
            } else if (k + 1 < hand.size()) {
                const int32_t bar = groups.GetCardGroupIndex(hand[k + 1]);
                if (bar >= 0) bars[static_cast<size_t>(bar)]->AddMember(hand[k]);
            }
            break;
        }
    }
    if (!IsCommonOperatorAndGroupData(sorted, hand)) {
        CustomDebug::LogError("重构");
        groups.DestroyAll();
        engine::RectTransform* parent = nullptr;
        groups.InitGroupData(hand, parent);
    }
}

// The new card takes the last slot and the whole fan closes up to make room: going from 13 to 14
// cards narrows the step from 3° to about 2.77°, so all targets are set again.
void CardOperatorManager::AddCard(GinPokeMono* card) {
    ENGINE_SLOT(CardOperatorManager, AddCard, card);
    if (!card) return;
    CardOp op = CardOperator::Create(card);
    op->StartUpdateTimer();
    cardsList.push_back(op);
    // Past this return there are at least two cards, so SlotPose can be used without the lone-card
    // case.
    if (!SetStepFor(cardsList.size())) return;
    for (size_t i = 0; i < cardsList.size(); ++i) {
        cardsList[i]->TargetPosition(SlotPose(static_cast<int32_t>(i)).position);
        cardsList[i]->CurScaleFactor(initFactor);
    }
}

// The remaining cards keep their targets and the step is unchanged, so the gap stays open until a
// later call sets new targets.
void CardOperatorManager::Remove(GinPokeMono* card) {
    ENGINE_SLOT(CardOperatorManager, Remove, card);
    auto it = std::find_if(cardsList.begin(), cardsList.end(),
                           [card](const CardOp& op) { return op->SelfObject() == card; });
    if (it == cardsList.end()) return;
    (*it)->StopUpdateTimer();
    cardsList.erase(it);
}

// Works with the step already held and does not derive it from the list. During a drag the list is
// one card short, and the held step still fits the full hand.
void CardOperatorManager::ResetCardPositon() {
    ENGINE_SLOT(CardOperatorManager, ResetCardPositon);
    for (size_t i = 0; i < cardsList.size(); ++i)
        cardsList[i]->TargetPosition(LayoutPose(static_cast<int32_t>(i), cardsList.size()).position);
}

CardOperatorManager::Pose CardOperatorManager::GetOrgPosAndRot(int32_t index, int32_t cardCount) {
    ENGINE_SLOT(CardOperatorManager, GetOrgPosAndRot, index, cardCount);
    // A negative count becomes zero, as converting it to size_t would give a huge fan with almost
    // no step.
    const size_t count = cardCount > 0 ? static_cast<size_t>(cardCount) : 0;
    SetStepFor(count);
    return LayoutPose(index, count);
}

// Operators whose object is gone are left out, so the result can be shorter than CardsList and its
// indexes need not be slot indexes.
std::vector<GinPokeMono*> CardOperatorManager::CardObjects() const {
    ENGINE_SLOT(CardOperatorManager, CardObjects);
    std::vector<GinPokeMono*> out;
    out.reserve(cardsList.size());
    for (const CardOp& card : cardsList)
        if (GinPokeMono* ob = card->SelfObject()) out.push_back(ob);
    return out;
}

// Searches the fan only: a card that UpdateCardBegion has taken out for a drag gives null until
// UpdateCardEnd puts it back.
CardOperatorManager::CardOp CardOperatorManager::GetCardOperator(const GinPokeMono* card) const {
    ENGINE_SLOT(CardOperatorManager, GetCardOperator, card);
    for (const CardOp& op : cardsList)
        if (op->SelfObject() == card) return op;
    return nullptr;
}

// One card can be held at a time. It must be released with null before another is accepted; until
// then a second one is logged and ignored, its scale unchanged. Releasing also returns the held
// card to normal scale.
void CardOperatorManager::SetChooseCard(const CardOp& card) {
    ENGINE_SLOT(CardOperatorManager, SetChooseCard, card);
    if (card) {
        if (curChooseCard) {
            CustomDebug::LogError("the last card is not set null");
            return;
        }
        curChooseCard = card;
        card->CurScaleFactor(chooseFactor);
        return;
    }
    if (!curChooseCard) return;
    curChooseCard->CurScaleFactor(initFactor);
    curChooseCard.reset();
}

CardOperatorManager::CardOp CardOperatorManager::GetChooseCard() const {
    ENGINE_SLOT(CardOperatorManager, GetChooseCard);
    return curChooseCard;
}

// Needs SetChooseCard first, as it removes whichever card is held. The gap and neighbour
// calculations of the drag count on the held card being absent from the list.
void CardOperatorManager::UpdateCardBegion() {
    ENGINE_SLOT(CardOperatorManager, UpdateCardBegion);
    std::erase(cardsList, curChooseCard);
}

// Spreads the remaining cards over one slot more than their number, skipping the dragged card's
// slot. With A B C left and the gap at 1, A goes to slot 0, B to 2 and C to 3. When the card is
// off the fan they close up to 0, 1, 2, but their sibling indexes still skip the gap. A gap
// outside the slots skips nothing.
void CardOperatorManager::UpdateTargetCard(bool outof) {
    ENGINE_SLOT(CardOperatorManager, UpdateTargetCard, outof);
    if (!curChooseCard) return;
    const int32_t gap = curChooseCard->NowIndex();
    const int32_t slots = static_cast<int32_t>(cardsList.size()) + 1;
    size_t k = 0;
    for (int32_t s = 0; s < slots && k < cardsList.size(); ++s) {
        if (s == gap) continue;
        const CardOp& card = cardsList[k];
        card->TargetPosition(SlotPose(outof ? static_cast<int32_t>(k) : s).position);
        SetDrawOrder(card, s);
        ++k;
    }
}

void CardOperatorManager::UpdateCardScaleWhenDrag(bool outof) {
    ENGINE_SLOT(CardOperatorManager, UpdateCardScaleWhenDrag, outof);
    for (const CardOp& card : cardsList) card->CurScaleFactor(initFactor);
    if (outof || !curChooseCard) return;
    const int32_t gap = curChooseCard->NowIndex();
    const int32_t count = static_cast<int32_t>(cardsList.size());
    // With the dragged card out of the list, its left neighbour is at gap - 1 and its right
    // neighbour at gap itself. At either end of the fan one of the two does not exist, hence the
    // range tests.
    if (gap - 1 >= 0 && gap - 1 < count) cardsList[static_cast<size_t>(gap - 1)]->CurScaleFactor(relativeFactor);
    if (gap >= 0 && gap < count) cardsList[static_cast<size_t>(gap)]->CurScaleFactor(relativeFactor);
}

void CardOperatorManager::UpdateCardEnd() {
    ENGINE_SLOT(CardOperatorManager, UpdateCardEnd);
    if (!curChooseCard) return;
    // The upper bound is size(), not size() - 1, because inserting there appends the card at the
    // right end. Without the clamp an index outside the fan would give an invalid insertion point.
    const int32_t index =
        std::clamp(curChooseCard->NowIndex(), 0, static_cast<int32_t>(cardsList.size()));
    curChooseCard->TargetPosition(SlotPose(index).position);
    SetDrawOrder(curChooseCard, index);
    // The card stays held after this, so SetChooseCard with null must follow before another can be
    // picked up.
    cardsList.insert(cardsList.begin() + index, curChooseCard);
    curChooseCard->CurScaleFactor(initFactor);
    ResetCardScale();
}

bool CardOperatorManager::IsCanBeDiscard() const {
    ENGINE_SLOT(CardOperatorManager, IsCanBeDiscard);
    return isCanBeDiscardCard;
}

float CardOperatorManager::Radius() const {
    ENGINE_SLOT(CardOperatorManager, Radius);
    return _radius;
}

const std::vector<CardOperatorManager::CardOp>& CardOperatorManager::CardsList() const {
    ENGINE_SLOT(CardOperatorManager, CardsList);
    return cardsList;
}

ThrowCardRange* CardOperatorManager::DiscardSource() const {
    ENGINE_SLOT(CardOperatorManager, DiscardSource);
    return discardSource.get();
}

float CardOperatorManager::CardIntervalDegree() const {
    ENGINE_SLOT(CardOperatorManager, CardIntervalDegree);
    return _cardIntervalDegree;
}

float CardOperatorManager::CardOrgRadian() const {
    ENGINE_SLOT(CardOperatorManager, CardOrgRadian);
    return _cardOrgRadians;
}

float CardOperatorManager::OrgWidth() const {
    ENGINE_SLOT(CardOperatorManager, OrgWidth);
    return orgWidth;
}

glm::vec3 CardOperatorManager::OrgFirstPos() const {
    ENGINE_SLOT(CardOperatorManager, OrgFirstPos);
    return orgFirstPos;
}

float CardOperatorManager::OrgHeight() const {
    ENGINE_SLOT(CardOperatorManager, OrgHeight);
    return orgHeight;
}

const std::vector<CardOperatorManager::CardOp>& CardOperatorManager::SelectedCardList() const {
    ENGINE_SLOT(CardOperatorManager, SelectedCardList);
    return selectedCardsList;
}

bool CardOperatorManager::IsMyPokeTime() const {
    ENGINE_SLOT(CardOperatorManager, IsMyPokeTime);
    return isMyPokeTime;
}

// Toggles the card in the selection, so several cards can be selected at once. The scale is set
// before the erase because card may refer to the very list element being removed.
void CardOperatorManager::UpdateScaleWhenClick(const CardOp& card) {
    ENGINE_SLOT(CardOperatorManager, UpdateScaleWhenClick, card);
    if (!card) return;
    auto it = std::find(selectedCardsList.begin(), selectedCardsList.end(), card);
    if (it != selectedCardsList.end()) {
        card->CurScaleFactor(initFactor);
        selectedCardsList.erase(it);
        SelectionChanged();
        return;
    }
    card->CurScaleFactor(chooseFactor);
    selectedCardsList.push_back(card);
    SelectionChanged();
}

// Marks a single card and its neighbours without touching the selection: in a fan of five with the
// card at 2 the scales become 1, 1.1, 1.2, 1.1, 1.
void CardOperatorManager::UpdateScaleFactorWhenClick(const CardOp& card) {
    ENGINE_SLOT(CardOperatorManager, UpdateScaleFactorWhenClick, card);
    auto it = std::find(cardsList.begin(), cardsList.end(), card);
    const std::ptrdiff_t p = it == cardsList.end() ? 0 : it - cardsList.begin();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(cardsList.size()); ++i) {
        const CardOp& c = cardsList[static_cast<size_t>(i)];
        if (i == p)
            c->CurScaleFactor(chooseFactor);
        else if (i == p - 1 || i == p + 1)
            c->CurScaleFactor(relativeFactor);
        else
            c->CurScaleFactor(initFactor);
    }
}

// Also restarts the tutorial's group comparison, so a refresh or the end of a drag empties what
// was collected for it. The selection list is kept.
void CardOperatorManager::ResetCardScale() {
    ENGINE_SLOT(CardOperatorManager, ResetCardScale);
    for (const CardOp& card : cardsList) card->CurScaleFactor(initFactor);
    tutorialGroupCardListForCompare.clear();
}

// Leaves the scales alone; RefreshCardList pairs it with ResetCardScale for that reason.
void CardOperatorManager::ClearSelectedList() {
    ENGINE_SLOT(CardOperatorManager, ClearSelectedList);
    const bool had = !selectedCardsList.empty();
    selectedCardsList.clear();
    if (had) SelectionChanged();
}

namespace {

// Lives outside the manager object, so a watcher can be set before the manager exists and outlasts
// its release. As a local static it is built on first use.
std::function<void(int32_t)>& SelectionWatcher() {
    static std::function<void(int32_t)> watcher;
    return watcher;
}

}  // namespace

void CardOperatorManager::SetSelectionWatcher(std::function<void(int32_t)> watcher) {
    ENGINE_SLOT_STATIC(CardOperatorManager, SetSelectionWatcher, watcher);
    SelectionWatcher() = std::move(watcher);
}

// Call it after the list has changed, so that a watcher asking for the selected cards gets the new
// state.
void CardOperatorManager::SelectionChanged() const {
    ENGINE_SLOT(CardOperatorManager, SelectionChanged);
    // A copy: the watcher may replace itself.
    if (auto watcher = SelectionWatcher()) watcher(static_cast<int32_t>(selectedCardsList.size()));
}

// The cards come in the order they were selected, not in fan order. Cards whose object is gone are
// skipped, so there can be fewer than GetSelectedCardsCount reports.
std::vector<GinPokeData> CardOperatorManager::GetSelectedCardDataList() const {
    ENGINE_SLOT(CardOperatorManager, GetSelectedCardDataList);
    std::vector<GinPokeData> out;
    out.reserve(selectedCardsList.size());
    for (const CardOp& card : selectedCardsList)
        if (GinPokeMono* ob = card->SelfObject()) out.push_back(ob->mData);
    return out;
}

int32_t CardOperatorManager::GetSelectedCardsCount() const {
    ENGINE_SLOT(CardOperatorManager, GetSelectedCardsCount);
    return static_cast<int32_t>(selectedCardsList.size());
}

void CardOperatorManager::DiscardCardFromHandCards() {
    ENGINE_SLOT(CardOperatorManager, DiscardCardFromHandCards);
    if (selectedCardsList.size() != 1) return;
    // Held by value so that the operator outlives the call even if the discard leads to a new
    // layout that empties the selection.
    CardOp card = selectedCardsList.front();
    card->DiscardCard();
    ClearSelectedList();
}

bool CardOperatorManager::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(CardOperatorManager, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eThrowCardClick) DiscardCardFromHandCards();
    return false;
}

// A null card ends the step and allows discarding again. The flag is shared with
// SetGuideGroupEvent, so the latest call to either decides whether a card may be discarded.
void CardOperatorManager::SetGuideMoveEvent(GinPokeMono* card, int32_t targetIndex) {
    ENGINE_SLOT(CardOperatorManager, SetGuideMoveEvent, card, targetIndex);
    tutorialHandleCard = engine::Handle<GinPokeMono>(card);
    tutorialTargetPosIndex = targetIndex;
    isCanBeDiscardCard = card == nullptr;
}

GinPokeMono* CardOperatorManager::GetGuideMoveEventCard() const {
    ENGINE_SLOT(CardOperatorManager, GetGuideMoveEventCard);
    return tutorialHandleCard.Get();
}

int32_t CardOperatorManager::GetGuideMoveEventTargetIndex() const {
    ENGINE_SLOT(CardOperatorManager, GetGuideMoveEventTargetIndex);
    return tutorialTargetPosIndex;
}

// No value ends the step, while an empty list is still a step and blocks discarding.
void CardOperatorManager::SetGuideGroupEvent(const std::optional<std::vector<GinPokeMono*>>& cards) {
    ENGINE_SLOT(CardOperatorManager, SetGuideGroupEvent, cards);
    if (!cards) {
        tutorialGroupCardListForCompare.clear();
        tutorialGroupCardsList.reset();
        isCanBeDiscardCard = true;
        return;
    }
    std::vector<CardOp> guide;
    guide.reserve(cards->size());
    // Entries match cards by position and are null for cards not in the fan. They are operators of
    // the current layout, so the step has to be set after RefreshCardList, which replaces them.
    for (GinPokeMono* card : *cards) guide.push_back(GetCardOperator(card));
    tutorialGroupCardsList = std::move(guide);
    isCanBeDiscardCard = false;
}

const std::optional<std::vector<CardOperatorManager::CardOp>>& CardOperatorManager::GetTutorialGroupCardsList() const {
    ENGINE_SLOT(CardOperatorManager, GetTutorialGroupCardsList);
    return tutorialGroupCardsList;
}

std::vector<CardOperatorManager::CardOp>& CardOperatorManager::GetTutorialGroupCardsListForCompare() {
    ENGINE_SLOT(CardOperatorManager, GetTutorialGroupCardsListForCompare);
    return tutorialGroupCardListForCompare;
}

void CardOperatorManager::CardGameOver() {
    ENGINE_SLOT(CardOperatorManager, CardGameOver);
    CloseAllCardsTimer();
}

// The cards stop wherever they are on their way to their targets. Pointer handlers stay in place;
// MaskAllCardsAction removes those.
void CardOperatorManager::CloseAllCardsTimer() {
    ENGINE_SLOT(CardOperatorManager, CloseAllCardsTimer);
    for (const CardOp& card : cardsList) card->StopUpdateTimer();
}

void CardOperatorManager::MaskAllCardsAction() {
    ENGINE_SLOT(CardOperatorManager, MaskAllCardsAction);
    for (const CardOp& card : cardsList) card->UnRegistBtnEvent();
}

// Only the sizes decide the result. A grouped card that is not in the hand is logged, but does not
// by itself make RefreshCardList rebuild the groups.
bool CardOperatorManager::IsCommonOperatorAndGroupData(const std::vector<GinPokeData>& sortedGroupData,
                                                       const std::vector<GinPokeData>& templateDatas) const {
    ENGINE_SLOT(CardOperatorManager, IsCommonOperatorAndGroupData, sortedGroupData, templateDatas);
    if (sortedGroupData.size() != templateDatas.size()) return false;
    for (const GinPokeData& card : sortedGroupData)
        if (std::find(templateDatas.begin(), templateDatas.end(), card) == templateDatas.end())
            CustomDebug::LogError("错误的牌： " + std::to_string(card.mRank));
    return true;
}

}  // namespace poke
