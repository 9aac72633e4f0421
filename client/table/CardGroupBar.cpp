/*
 * Keeps one group of hand cards and the coloured bar drawn beneath it. Init must come first, since
 * it supplies the card list that the other methods dereference unchecked. Membership changes go
 * through AddMember and RemoveMember, which re-evaluate the meld through RefreshShow, while
 * ResetRangeRadians sets the angle span that decides whether a dragged card belongs. On a tick,
 * LeaveStep drops a card that has moved out of that span, and JoinAndPlaceStep takes one in,
 * measures the cards on screen and writes the result to the bar. The list is shared, so edits and
 * reordering here are seen by its other holders.
 */
#include "client/table/CardGroupBar.h"

#include <algorithm>
#include <optional>

#include "client/cards/GinPokeRuleBase.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The registered card object of a card value, if the table shows it.
GinPokeMono* ObjectOf(const GinPokeData& card) {
    if (!GinPokeMonoUtil::HasInstance()) return nullptr;
    auto& cards = GinPokeMonoUtil::Instance().mCards;
    auto it = cards.find(card.mValue);
    return it == cards.end() ? nullptr : it->second.Get();
}

// Half the scaled width is taken off the anchored x, which treats that x as the card's centre and
// ignores its rotation. With x 50, width 100 and scale 0.8 the edges are 10 and 90.
float LeftEdge(const engine::RectTransform* rt) {
    return rt->anchoredPosition.x - rt->rect().width * rt->localScale.x / 2.f;
}

float RightEdge(const engine::RectTransform* rt) {
    return rt->anchoredPosition.x + rt->rect().width * rt->localScale.x / 2.f;
}

// The hand container's child at a drawing order, or none.
engine::RectTransform* DrawnAt(engine::GameObject* container, int order) {
    // Positions outside the container give null, so callers may ask for the neighbour after the
    // last card without checking that it exists.
    if (!container || order < 0 || static_cast<size_t>(order) >= container->childCount()) return nullptr;
    return engine::RectTransform::Of(container->GetChild(static_cast<size_t>(order)));
}

}  // namespace

void CardGroupBar::Init(std::shared_ptr<std::vector<GinPokeData>> pokeDataList, engine::GameObject* barGroup,
                        engine::RectTransform* parent, GroupPosType groupPosType) {
    ENGINE_SLOT(CardGroupBar, Init, pokeDataList, barGroup, parent, groupPosType);
    _barGroup = engine::Handle<engine::GameObject>(barGroup);
    if (barGroup) {
        _barImage = engine::Handle<engine::Image>(barGroup->GetComponent<engine::Image>());
        if (engine::GameObject* label = barGroup->Find("TextContent"))
            _barTxt = engine::Handle<engine::Text>(label->GetComponent<engine::Text>());
    }
    cardsDataList = std::move(pokeDataList);
    if (!cardsDataList) cardsDataList = std::make_shared<std::vector<GinPokeData>>();
    // The width stays 0 if the first card has no object on the table. It and the interval below
    // are read only here, so later changes of card size or spacing do not reach ResetRange.
    if (!cardsDataList->empty())
        if (GinPokeMono* first = ObjectOf(cardsDataList->front())) _cardWidth = first->mRectTranseform()->rect().width;
    _cardInterval = CardOperatorManager::Instance().IntervalDistance();
    _groupPosType = groupPosType;
    if (barGroup && parent) {
        engine::RectTransform* rt = engine::RectTransform::Of(barGroup);
        // The world position is read before the parent changes and written back afterwards, so the
        // bar stays where it was on screen; rotation and scale are reset relative to the new
        // parent.
        const glm::vec3 world = rt ? rt->position() : glm::vec3(0.f);
        barGroup->SetParent(parent->gameObject());
        if (rt) {
            rt->SetPosition(world);
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            rt->localScale = glm::vec3(1.f);
        }
    }
    RefreshShow();
}

// The tests run in order of precedence: a group that counts as both run and set is shown as a run,
// and purity matters only for a run. With no meld the text is empty, the bar red and isOk false.
void CardGroupBar::RefreshShow() {
    ENGINE_SLOT(CardGroupBar, RefreshShow);
    bool isSet = false, isJoker = false, isRun = false, isPure = false;
    CardGroupManager::Instance().Rules().Calc(*cardsDataList, isSet, isJoker, isRun, isPure);
    std::string text;
    engine::Color colour{1.f, 0.f, 0.f, kAlpha};
    isOk = true;
    if (isRun && isPure) {
        text = "pure";
        colour = {0.f, 1.f, 0.f, kAlpha};
    } else if (isRun) {
        text = "impure";
        colour = {0.f, 1.f, 0.f, kAlpha};
    } else if (isSet) {
        text = "Set";
        colour = {0.f, 0.f, 1.f, kAlpha};
    } else if (isJoker) {
        text = "joker";
        colour = {0.f, 1.f, 0.f, kAlpha};
    } else {
        isOk = false;
    }
    if (engine::Text* t = _barTxt.Get()) t->SetText(text);
    if (engine::Image* image = _barImage.Get()) image->SetColor(colour);
}

bool CardGroupBar::Holds(const GinPokeData& card) const {
    ENGINE_SLOT(CardGroupBar, Holds, card);
    return std::find(cardsDataList->begin(), cardsDataList->end(), card) != cardsDataList->end();
}

// A card already held is not added twice, but the label is refreshed either way.
void CardGroupBar::AddMember(const GinPokeData& card) {
    ENGINE_SLOT(CardGroupBar, AddMember, card);
    if (!Holds(card)) cardsDataList->push_back(card);
    RefreshShow();
}

void CardGroupBar::RemoveMember(const GinPokeData& card) {
    ENGINE_SLOT(CardGroupBar, RemoveMember, card);
    auto it = std::find(cardsDataList->begin(), cardsDataList->end(), card);
    if (it == cardsDataList->end()) return;
    cardsDataList->erase(it);
    RefreshShow();
}

bool CardGroupBar::IsSelfEle(const CardOperator* card) const {
    ENGINE_SLOT(CardGroupBar, IsSelfEle, card);
    GinPokeMono* ob = card ? card->SelfObject() : nullptr;
    return ob && Holds(ob->mData);
}

// The end angle is inclusive and the begin angle exclusive. With begin 6.2 and end 6.05, a Mid
// group takes 6.05 up to but not including 6.2, First takes everything from 6.05 up, and Last
// everything below 6.2, so the outer groups are open towards the hand's ends. A single group
// accepts any angle, but a chosen card that is out of the groups is refused even then.
bool CardGroupBar::IsRangeOfGroupRadians(const CardOperator* card) const {
    ENGINE_SLOT(CardGroupBar, IsRangeOfGroupRadians, card);
    GinPokeMono* ob = card ? card->SelfObject() : nullptr;
    if (!ob || CardGroupManager::Instance().IsChooseCardOutOfGroup()) return false;
    if (CardGroupManager::Instance().GetGroupsCount() == 1) return true;
    const float a = CardOperatorManager::CardRadians(ob->mRectTranseform()->localPosition());
    switch (_groupPosType) {
        case GroupPosType::First: return a >= _groupEndDegree;
        case GroupPosType::Mid: return _groupEndDegree <= a && a < _groupBeginDegree;
        case GroupPosType::Last: return a < _groupBeginDegree;
    }
    return false;
}

// The same test on x, which grows to the right, so the comparisons are reversed; the end is again
// the inclusive bound.
bool CardGroupBar::IsRangeOfGroup(const CardOperator* card) const {
    ENGINE_SLOT(CardGroupBar, IsRangeOfGroup, card);
    GinPokeMono* ob = card ? card->SelfObject() : nullptr;
    if (!ob || CardGroupManager::Instance().IsChooseCardOutOfGroup()) return false;
    if (CardGroupManager::Instance().GetGroupsCount() == 1) return true;
    const float x = ob->mRectTranseform()->localPosition().x;
    switch (_groupPosType) {
        case GroupPosType::First: return x <= _groupEndPosX;
        case GroupPosType::Mid: return _groupBeginPosX < x && x <= _groupEndPosX;
        case GroupPosType::Last: return x > _groupBeginPosX;
    }
    return false;
}

// The span is one interval per member: from 6.2, three cards at 0.05 end at 6.05. An empty group
// gets equal bounds, so as Mid it accepts nothing. Adding or removing a card does not update the
// span; it has to be reset.
void CardGroupBar::ResetRangeRadians(float startDegree) {
    ENGINE_SLOT(CardGroupBar, ResetRangeRadians, startDegree);
    _groupBeginDegree = startDegree;
    _groupEndDegree = startDegree - static_cast<float>(cardsDataList->size()) *
                                        CardOperatorManager::Instance().CardIntervalDegree();
}

// Cards overlap, so each counts for one interval, except that the Last group ends with a fully
// visible card. From 0 with interval 30, width 100 and four cards, Last ends at 190 and the others
// at 120.
void CardGroupBar::ResetRange(float startPosX) {
    ENGINE_SLOT(CardGroupBar, ResetRange, startPosX);
    const float count = static_cast<float>(cardsDataList->size());
    _groupBeginPosX = startPosX;
    _groupEndPosX = _groupPosType == GroupPosType::Last ? startPosX + (count - 1.f) * _cardInterval + _cardWidth
                                                        : startPosX + count * _cardInterval;
}

// Set the type before calling ResetRange, which chooses its end formula by it; existing bounds are
// not recomputed.
void CardGroupBar::ResetGroupType(GroupPosType type) {
    ENGINE_SLOT(CardGroupBar, ResetGroupType, type);
    _groupPosType = type;
}

void CardGroupBar::LeaveStep(const CardOperator* chosen) {
    ENGINE_SLOT(CardGroupBar, LeaveStep, chosen);
    if (!chosen || !IsSelfEle(chosen) || IsRangeOfGroupRadians(chosen)) return;
    RemoveMember(chosen->SelfObject()->mData);
    // The message goes out here only when the card has left the groups altogether. If it moved
    // into another group's span, the bar that takes it in sends the message from JoinAndPlaceStep.
    if (CardGroupManager::Instance().IsChooseCardOutOfGroup()) MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
}

// Only this bar's own list is checked before joining, so the leave step has to run first on the
// bar that holds the card, or the card would be in two groups at once.
void CardGroupBar::JoinAndPlaceStep(const CardOperator* chosen) {
    ENGINE_SLOT(CardGroupBar, JoinAndPlaceStep, chosen);
    if (chosen && !IsSelfEle(chosen) && IsRangeOfGroupRadians(chosen)) {
        AddMember(chosen->SelfObject()->mData);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
    }
    if (!chosen || CardGroupManager::Instance().IsChooseCardOutOfGroup())
        UpdatePosAndWidthWhenNotNormal();
    else
        UpdatePosAndWidthWhenDrag();
    // These two only copy the stored position and width to the bar, so they must follow the
    // measuring above.
    UpdatePos();
    UpdateWidth();
}

void CardGroupBar::DragEndWhenInvailAera(const CardOperator* card) {
    ENGINE_SLOT(CardGroupBar, DragEndWhenInvailAera, card);
    // A true result implies a card with an object, which the next line relies on.
    if (!IsRangeOfGroupRadians(card)) return;
    AddMember(card->SelfObject()->mData);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
}

// Spans the members' outermost edges, then adjusts to the cards drawn just before and after. With
// members from 100 to 260, a previous card ending at 90 and a next one starting at 220, the bar
// runs from 90 to 220, width 130. An empty group keeps its old position with width 0.
void CardGroupBar::UpdatePosAndWidthWhenDrag() {
    ENGINE_SLOT(CardGroupBar, UpdatePosAndWidthWhenDrag);
    if (cardsDataList->empty()) {
        _groupWidth = 0.f;
        return;
    }
    std::optional<float> left, right;
    int first = -1, last = -1;
    engine::GameObject* container = nullptr;
    for (const GinPokeData& card : *cardsDataList) {
        GinPokeMono* ob = ObjectOf(card);
        if (!ob) continue;
        engine::RectTransform* rt = ob->mRectTranseform();
        container = ob->gameObject()->parent();
        const int order = ob->gameObject()->GetSiblingIndex();
        left = left ? std::min(*left, LeftEdge(rt)) : LeftEdge(rt);
        right = right ? std::max(*right, RightEdge(rt)) : RightEdge(rt);
        first = first < 0 ? order : std::min(first, order);
        last = std::max(last, order);
    }
    // The group has members, but none of them has an object to measure.
    if (!left) {
        _groupWidth = 0.f;
        return;
    }
    // This can only move the left edge outwards, closing a gap to the previous card; if that card
    // overlaps the group, the edge stays.
    if (first > 0)
        if (engine::RectTransform* before = DrawnAt(container, first - 1)) left = std::min(*left, RightEdge(before));
    if (engine::RectTransform* after = DrawnAt(container, last + 1)) right = std::min(*right, LeftEdge(after));
    _groupPosX = *left;
    _groupWidth = *right - *left;
}

// Used when no card is chosen or the chosen one is out of the groups. An empty group collapses to
// width 0 at its begin x.
void CardGroupBar::UpdatePosAndWidthWhenNotNormal() {
    ENGINE_SLOT(CardGroupBar, UpdatePosAndWidthWhenNotNormal);
    if (cardsDataList->empty()) {
        _groupPosX = _groupBeginPosX;
        _groupWidth = 0.f;
        return;
    }
    auto order = [](const GinPokeData& card) {
        GinPokeMono* ob = ObjectOf(card);
        return ob ? ob->gameObject()->GetSiblingIndex() : -1;
    };
    // This reorders the shared list itself into drawing order. Members without an object rank as
    // -1 and come first, so one such member makes the front lookup below fail and the width 0.
    std::stable_sort(cardsDataList->begin(), cardsDataList->end(),
                     [&](const GinPokeData& a, const GinPokeData& b) { return order(a) < order(b); });
    GinPokeMono* firstOb = ObjectOf(cardsDataList->front());
    if (!firstOb) {
        _groupWidth = 0.f;
        return;
    }
    engine::GameObject* container = firstOb->gameObject()->parent();
    const float left = LeftEdge(firstOb->mRectTranseform());
    float right = RightEdge(firstOb->mRectTranseform());
    int last = -1;
    for (const GinPokeData& card : *cardsDataList)
        if (GinPokeMono* ob = ObjectOf(card)) {
            right = std::max(right, RightEdge(ob->mRectTranseform()));
            last = std::max(last, ob->gameObject()->GetSiblingIndex());
        }
    engine::RectTransform* after = DrawnAt(container, last + 1);
    if (after && CardOperatorManager::HasInstance()) {
        const auto chosen = CardOperatorManager::Instance().GetChooseCard();
        GinPokeMono* dragged = chosen ? chosen->SelfObject() : nullptr;
        // The dragged card may be drawn right after the group and must not cut the bar short, so
        // the card behind it sets the limit: with the last member at 4 and the dragged card at 5,
        // child 6 is used.
        if (dragged && after->gameObject() == dragged->gameObject()) after = DrawnAt(container, last + 2);
    }
    if (after) right = std::min(right, LeftEdge(after));
    _groupPosX = left;
    _groupWidth = right - left;
}

void CardGroupBar::UpdatePos() {
    ENGINE_SLOT(CardGroupBar, UpdatePos);
    if (engine::RectTransform* rt = engine::RectTransform::Of(_barGroup.Get()))
        rt->anchoredPosition = {_groupPosX, kBarY};
}

void CardGroupBar::UpdateWidth() {
    ENGINE_SLOT(CardGroupBar, UpdateWidth);
    if (engine::RectTransform* rt = engine::RectTransform::Of(_barGroup.Get())) rt->sizeDelta = {_groupWidth, kBarHeight};
}

// Clearing empties the list for its other holders too, but the list object remains, so later
// counts give 0. The handle is reset, so a second call destroys nothing.
void CardGroupBar::Destory() {
    ENGINE_SLOT(CardGroupBar, Destory);
    cardsDataList->clear();
    if (engine::GameObject* ob = _barGroup.Get()) engine::World::Instance().Destroy(ob);
    _barGroup = {};
}

float CardGroupBar::GroupPosX() const {
    ENGINE_SLOT_OVERLOAD(CardGroupBar, GroupPosX, "()");
    return _groupPosX;
}

// Changes only the stored value; the bar moves at the next UpdatePos, and measuring may overwrite
// it first.
void CardGroupBar::GroupPosX(float x) {
    ENGINE_SLOT_OVERLOAD(CardGroupBar, GroupPosX, "(float)", x);
    _groupPosX = x;
}

float CardGroupBar::GroupWidth() const {
    ENGINE_SLOT_OVERLOAD(CardGroupBar, GroupWidth, "()");
    return _groupWidth;
}

void CardGroupBar::GroupWidth(float w) {
    ENGINE_SLOT_OVERLOAD(CardGroupBar, GroupWidth, "(float)", w);
    _groupWidth = w;
}

// Reflects the last RefreshShow, so it does not follow edits made directly through
// GetCardsDataList.
bool CardGroupBar::IsOk() const {
    ENGINE_SLOT(CardGroupBar, IsOk);
    return isOk;
}

float CardGroupBar::GetCurWidth() const {
    ENGINE_SLOT(CardGroupBar, GetCurWidth);
    return _groupWidth;
}

int32_t CardGroupBar::GetGroupDataListCount() const {
    ENGINE_SLOT(CardGroupBar, GetGroupDataListCount);
    return static_cast<int32_t>(cardsDataList->size());
}

// Gives write access to the shared list. Changes made this way skip the duplicate check and need a
// RefreshShow afterwards.
std::vector<GinPokeData>& CardGroupBar::GetCardsDataList() {
    ENGINE_SLOT(CardGroupBar, GetCardsDataList);
    return *cardsDataList;
}

GroupPosType CardGroupBar::PosType() const {
    ENGINE_SLOT(CardGroupBar, PosType);
    return _groupPosType;
}

float CardGroupBar::BeginDegree() const {
    ENGINE_SLOT(CardGroupBar, BeginDegree);
    return _groupBeginDegree;
}

float CardGroupBar::EndDegree() const {
    ENGINE_SLOT(CardGroupBar, EndDegree);
    return _groupEndDegree;
}

engine::GameObject* CardGroupBar::BarObject() const {
    ENGINE_SLOT(CardGroupBar, BarObject);
    return _barGroup.Get();
}

// An empty result means either that there is no text object or that the cards form no meld.
std::string CardGroupBar::Label() const {
    ENGINE_SLOT(CardGroupBar, Label);
    engine::Text* t = _barTxt.Get();
    return t ? t->text() : std::string();
}

}  // namespace poke
