/*
 * Drives one card of the hand fan: it eases the card toward a target on a timer and turns pointer
 * events into selecting, moving or discarding it. A drag runs through OnDragBegin, OnDrag and
 * OnDragEnd, and the chosen card kept in CardOperatorManager tells which operator owns it. Results
 * go to the game through ICardOperator and to the bars through CardGroupManager. Event and timer
 * callbacks hold a ticket instead of a pointer and look the operator up on each call, so they do
 * nothing once it is gone. Calls into the game may refresh the fan, so the handlers keep
 * themselves alive and ask for the managers again afterwards.
 */
#include "client/table/CardOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "client/table/ThrowCardRange.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace poke {

namespace {

// One set of hooks serves all the operators. The helpers below test each entry before calling it,
// so a hook left unset is skipped.
HandHooks& InstalledHooks() {
    static HandHooks hooks;
    return hooks;
}

void PlayHandSound(int id) {
    if (const auto& play = InstalledHooks().playSound) play(id);
}

// Without the hook the answer is false, so clicks follow the normal path.
bool InTutorial() {
    const auto& f = InstalledHooks().isInTutorial;
    return f && f();
}

void TriggerTutorial() {
    if (const auto& f = InstalledHooks().triggerTutorial) f();
}

// The live operators by slot; a slot's generation moves on when its operator
// goes, so an old ticket finds nothing.
struct LiveSlot {
    // Not an owner: the destructor sets it to null, which also marks the slot as free.
    CardOperator* op = nullptr;
    uint32_t generation = 0;
};
// Never destroyed: operators held by singletons go at exit after any static.
std::vector<LiveSlot>& LiveSlots() {
    static auto* slots = new std::vector<LiveSlot>;
    return *slots;
}
// Slots given back by destroyed operators. Reusing them keeps the table from growing each time the
// fan is rebuilt.
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>;
    return *free;
}

}  // namespace

// Both slot and generation must match. An operator in slot 2 with generation 0 leaves generation 1
// behind, so the ticket {2, 0} finds nothing even after a new operator has claimed the slot as {2,
// 1}. The shared pointer returned keeps the operator alive while the caller uses it.
std::shared_ptr<CardOperator> CardOperator::Live(Ticket ticket) {
    ENGINE_SLOT_STATIC(CardOperator, Live, ticket);
    const auto& slots = LiveSlots();
    if (ticket.slot >= slots.size()) return nullptr;
    const LiveSlot& slot = slots[ticket.slot];
    if (slot.generation != ticket.generation || !slot.op) return nullptr;
    // Empty while the operator is being destroyed.
    return slot.op->weak_from_this().lock();
}

// The handler is fixed at compile time and the callback captures only the ticket, so the listener
// neither extends the operator's life nor holds a dangling pointer. `op` keeps the operator alive
// until the handler returns.
template <void (CardOperator::*Handler)(engine::PointerEventData&, engine::GameObject*)>
std::function<void(engine::PointerEventData&, engine::GameObject*)> CardOperator::Relay(Ticket ticket) {
    return [ticket](engine::PointerEventData& data, engine::GameObject* ob) {
        if (auto op = Live(ticket)) ((*op).*Handler)(data, ob);
    };
}

void CardOperator::SetHooks(HandHooks hooks) {
    ENGINE_SLOT_STATIC(CardOperator, SetHooks, hooks);
    // Replaces the whole set: an entry missing from the new hooks is switched off, not kept from
    // before.
    InstalledHooks() = std::move(hooks);
}

const HandHooks& CardOperator::Hooks() {
    ENGINE_SLOT_STATIC(CardOperator, Hooks);
    return InstalledHooks();
}

// A new slot starts at generation 0. A reused slot keeps the number its last owner's destructor
// raised, which is what tells the new ticket from the old ones.
CardOperator::Ticket CardOperator::Claim(CardOperator* op) {
    ENGINE_SLOT_STATIC(CardOperator, Claim, op);
    auto& slots = LiveSlots();
    auto& free = FreeSlots();
    if (free.empty()) {
        slots.push_back({op, 0});
        return {static_cast<uint32_t>(slots.size() - 1), 0};
    }
    const uint32_t at = free.back();
    free.pop_back();
    slots[at].op = op;
    return {at, slots[at].generation};
}

CardOperator::CardOperator(GinPokeMono* card) : selfObject(card), mTicket(Claim(this)) {
    ENGINE_SLOT_CTOR(CardOperator, card);
    // A card not laid out yet stays where it stands.
    if (engine::RectTransform* rt = Rect()) mLocalPos = rt->localPosition();
    // Target and position start out equal, so ticks do not move the card until a target is set.
    targetPosition = mLocalPos;
}

CardOperator::~CardOperator() {
    LiveSlot& slot = LiveSlots()[mTicket.slot];
    slot.op = nullptr;
    // Raised before the slot is offered for reuse, so tickets of this operator can never match the
    // next owner.
    ++slot.generation;
    FreeSlots().push_back(mTicket.slot);
}

// Operators must live in a shared_ptr, since Live and the handlers take shared references to them.
// The events are connected here, but the easing timer waits for StartUpdateTimer.
std::shared_ptr<CardOperator> CardOperator::Create(GinPokeMono* card) {
    ENGINE_SLOT_STATIC(CardOperator, Create, card);
    // One allocation for the operator and its count.
    struct Made : CardOperator {
        explicit Made(GinPokeMono* c) : CardOperator(c) {}
    };
    std::shared_ptr<CardOperator> op = std::make_shared<Made>(card);
    op->RegistBtnEvent();
    return op;
}

void CardOperator::RegistBtnEvent() {
    ENGINE_SLOT(CardOperator, RegistBtnEvent);
    GinPokeMono* card = selfObject.Get();
    if (!card) return;
    EventListener* relay = card->Relay();
    // The relay outlives operators: a handler of a dropped operator does nothing.
    relay->onDragBegin = Relay<&CardOperator::OnDragBegin>(mTicket);
    relay->onDrag = Relay<&CardOperator::OnDrag>(mTicket);
    relay->onDragEnd = Relay<&CardOperator::OnDragEnd>(mTicket);
    relay->onClick = Relay<&CardOperator::OnClickCopy>(mTicket);
}

void CardOperator::UnRegistBtnEvent() {
    ENGINE_SLOT(CardOperator, UnRegistBtnEvent);
    GinPokeMono* card = selfObject.Get();
    if (!card) return;
    // Clears all four handlers whoever set them, so it has to run before another operator
    // registers on this card.
    if (auto* relay = card->gameObject()->GetComponent<EventListener>()) {
        relay->onDragBegin = nullptr;
        relay->onDrag = nullptr;
        relay->onDragEnd = nullptr;
        relay->onClick = nullptr;
    }
}

void CardOperator::StartUpdateTimer() {
    ENGINE_SLOT(CardOperator, StartUpdateTimer);
    if (timer.IsRunning()) return;
    // Captures the ticket and not `this`, because a tick that stops the timer or drops the
    // operator must not be left with a bare pointer.
    timer.Start(kTickInterval, [ticket = mTicket] {
        if (auto op = Live(ticket)) op->UpdateCard();
    });
}

void CardOperator::StopUpdateTimer() {
    ENGINE_SLOT(CardOperator, StopUpdateTimer);
    timer.Stop();
}

bool CardOperator::IsTimerRunning() const {
    ENGINE_SLOT(CardOperator, IsTimerRunning);
    return timer.IsRunning();
}

// Each tick covers the fraction t of what is left, so movement is quick at first and then slows.
// With t = 0.25 a card 100 units away moves 25, then 18.75. A card without a usable rect stops its
// own timer.
void CardOperator::UpdateCard() {
    ENGINE_SLOT(CardOperator, UpdateCard);
    engine::RectTransform* rt = Rect();
    if (!rt) {
        StopUpdateTimer();
        return;
    }
    const float t = engine::TweenTimer::StepFactor(speed);
    const glm::vec3 target(curScaleFactor, 1.f);
    rt->localScale = rt->localScale + (target - rt->localScale) * t;
    // The dragged card follows the pointer in OnDrag, so only its scale is eased here; moving it
    // as well would pull it back toward the fan.
    if (IsChosen()) return;
    const glm::vec3 current = rt->localPosition();
    mLocalPos = current + (targetPosition - current) * t;
    rt->SetLocalPosition(mLocalPos);
    // The tilt is taken from the position just reached, not from the target, so the card turns
    // along with the curve it travels.
    rt->localRotation = glm::slerp(rt->localRotation, RotationFor(mLocalPos), t);
}

void CardOperator::TargetPosition(glm::vec3 target) {
    ENGINE_SLOT_OVERLOAD(CardOperator, TargetPosition, "(vec3)", target);
    // Only stored; the card starts toward it on the next UpdateCard.
    targetPosition = target;
}

glm::vec3 CardOperator::TargetPosition() const {
    ENGINE_SLOT_OVERLOAD(CardOperator, TargetPosition, "()");
    return targetPosition;
}

void CardOperator::CurScaleFactor(glm::vec2 factor) {
    ENGINE_SLOT_OVERLOAD(CardOperator, CurScaleFactor, "(vec2)", factor);
    curScaleFactor = factor;
}

glm::vec2 CardOperator::CurScaleFactor() const {
    ENGINE_SLOT_OVERLOAD(CardOperator, CurScaleFactor, "()");
    return curScaleFactor;
}

int32_t CardOperator::NowIndex() const {
    ENGINE_SLOT_OVERLOAD(CardOperator, NowIndex, "()");
    return nowIndex;
}

void CardOperator::NowIndex(int32_t index) {
    ENGINE_SLOT_OVERLOAD(CardOperator, NowIndex, "(int)", index);
    nowIndex = index;
}

int32_t CardOperator::OrgIndex() const {
    ENGINE_SLOT(CardOperator, OrgIndex);
    return orgIndex;
}

GinPokeMono* CardOperator::SelfObject() const {
    ENGINE_SLOT(CardOperator, SelfObject);
    return selfObject.Get();
}

float CardOperator::CurLocalPosX() const {
    ENGINE_SLOT(CardOperator, CurLocalPosX);
    engine::RectTransform* rt = Rect();
    return rt ? rt->localPosition().x : 0.f;
}

glm::quat CardOperator::targetRotation() const {
    ENGINE_SLOT(CardOperator, targetRotation);
    // Based on the last position written, not on targetPosition.
    return RotationFor(mLocalPos);
}

void CardOperator::ResetInitFactor() {
    ENGINE_SLOT(CardOperator, ResetInitFactor);
    curScaleFactor = {1.f, 1.f};
}

// Turns a card so that its top points away from the fan's centre at the origin. A card at (0, R)
// has angle 90 and gets no turn; one at (R, R) has angle 45 and is turned by -45 degrees, leaning
// right. The origin itself has no direction and gives the identity.
glm::quat CardOperator::RotationFor(glm::vec3 p) {
    ENGINE_SLOT_STATIC(CardOperator, RotationFor, p);
    if (p.x == 0.f && p.y == 0.f) return {1.f, 0.f, 0.f, 0.f};
    const float theta = std::atan2(p.y, p.x);
    return glm::angleAxis(theta - glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
}

// Null when the card is gone or already being destroyed. The other methods go through here and
// test the result, so late ticks and events do not touch a dying object.
engine::RectTransform* CardOperator::Rect() const {
    ENGINE_SLOT(CardOperator, Rect);
    GinPokeMono* card = selfObject.Get();
    if (!card || card->gameObject()->IsDestroying()) return nullptr;
    return card->mRectTranseform();
}

float CardOperator::CardHeight() const {
    ENGINE_SLOT(CardOperator, CardHeight);
    engine::RectTransform* rt = Rect();
    return rt ? rt->rect().height : 0.f;
}

// Compares identity, not card value, so two equal cards are never both taken as the dragged one.
bool CardOperator::IsChosen() const {
    ENGINE_SLOT(CardOperator, IsChosen);
    if (!CardOperatorManager::HasInstance()) return false;
    return CardOperatorManager::Instance().GetChooseCard().get() == this;
}

// Must run while the card is still in the fan's list; -1 marks a card that is not there and is
// logged.
void CardOperator::CalcCardOrgIndex() {
    ENGINE_SLOT(CardOperator, CalcCardOrgIndex);
    const auto& list = CardOperatorManager::Instance().CardsList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& op) { return op.get() == this; });
    orgIndex = it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
    if (orgIndex < 0) CustomDebug::LogError(std::to_string(orgIndex));
}

// Counts how many cards of the list lie at or left of this one, which is the place to insert it.
// With cards at x 10, 20 and 30, x = 5 gives 0, 20 and 25 give 2, and 30 or more gives 3. The list
// must be in ascending x order.
void CardOperator::CalcNowIndex() {
    ENGINE_SLOT(CardOperator, CalcNowIndex);
    const auto& list = CardOperatorManager::Instance().CardsList();
    const float x = CurLocalPosX();
    nowIndex = 0;
    if (list.empty() || x < list.front()->CurLocalPosX()) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const float xi = list[i]->CurLocalPosX();
        if (i + 1 == list.size()) {
            if (x >= xi) nowIndex = static_cast<int32_t>(list.size());
            break;
        }
        if (xi <= x && x < list[i + 1]->CurLocalPosX()) {
            nowIndex = static_cast<int32_t>(i + 1);
            break;
        }
    }
}

float CardOperator::CalcDistanceOfTwoPoint(glm::vec2 a, glm::vec2 b) {
    ENGINE_SLOT_STATIC(CardOperator, CalcDistanceOfTwoPoint, a, b);
    return glm::length(a - b);
}

// Judges the card data stored at drag begin, so it is meant for the dragged card. The list has to
// be one shorter than the game's discard count: with a count of 14 it must hold 13 cards.
bool CardOperator::IsDiscardCapable() const {
    ENGINE_SLOT(CardOperator, IsDiscardCapable);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    ICardOperator* center = fan.mOperCenter();
    if (!fan.IsMyPokeTime() || !center || !center->isCanDiscardCard(mCurCardData.mValue)) return false;
    return static_cast<int32_t>(fan.CardsList().size()) == center->mCanDiscardCardsNums() - 1;
}

void CardOperator::DiscardCard() {
    ENGINE_SLOT(CardOperator, DiscardCard);
    GinPokeMono* card = selfObject.Get();
    if (!card) return;
    // Copied, because the card object may change or go away once the game handles the discard.
    const GinPokeData rec = card->mData;
    // The card leaves its bar before the game is told, so a refresh from inside the discard
    // already sees the groups without it.
    CardGroupManager::Instance().RemoveCard(rec);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    // Kept alive here: the game may refresh the fan from inside DiscardCard.
    std::shared_ptr<CardOperator> keep = shared_from_this();
    if (ICardOperator* center = fan.mOperCenter()) center->DiscardCard(rec.mValue);
    PlayHandSound(kSoundDiscard);
    StopUpdateTimer();
    UnRegistBtnEvent();
    // Asked again because the fan manager may have been released during the discard.
    if (CardOperatorManager::HasInstance()) CardOperatorManager::Instance().ResetCardPositon();
}

void CardOperator::OnDragBegin(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardOperator, OnDragBegin, data, ob);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    // A second drag while one runs is refused; its card stays out of it.
    if (fan.GetChooseCard()) {
        fan.SetChooseCard(shared_from_this());
        return;
    }
    // The index and the card data are taken before the fan is told of the drag, since
    // UpdateCardBegion may change the list they are read from.
    CalcCardOrgIndex();
    if (GinPokeMono* card = selfObject.Get()) mCurCardData = card->mData;
    fan.SetChooseCard(shared_from_this());
    fan.UpdateCardBegion();
    PlayHandSound(kSoundDragBegin);
}

void CardOperator::OnDrag(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardOperator, OnDrag, data, ob);
    if (!IsChosen()) return;
    engine::RectTransform* rt = Rect();
    engine::RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    CardGroupManager& groups = CardGroupManager::Instance();
    groups.DragUpdate();
    const std::optional<glm::vec2> local = engine::RectTransformUtility::PointerToLocalPoint(*parent, data);
    if (!local) return;
    const glm::vec2 p = *local;
    // The position before this event moves the card. The zones below are measured from it, so they
    // trail the pointer by one event.
    const glm::vec2 c(rt->localPosition());
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const float R = fan.Radius();
    const float h = CardHeight();

    // A card that may not be discarded slides along an arc 30 units above the circle, and the
    // pointer's height is ignored. With R = 1000 and x = 600 it sits at y = 830. The max keeps the
    // root real when the pointer is more than R to the side.
    if (!IsDiscardCapable()) {
        const float y = std::sqrt(std::max(0.f, R * R - p.x * p.x)) + 30.f;
        mLocalPos = {p.x, y, 0.f};
        rt->SetLocalPosition(mLocalPos);
        rt->localRotation = RotationFor(mLocalPos);
        CalcNowIndex();
        fan.UpdateTargetCard(false);
        fan.UpdateCardScaleWhenDrag(false);
        return;
    }

    // A pointer inside the circle is lifted onto it, while outside it the card follows freely.
    // With R = 1000 the point (600, 500) is about 781 from the centre, so the card goes to (600,
    // 800). A length below R also means |x| < R, so the root is real.
    mLocalPos = glm::length(p) < R ? glm::vec3(p.x, std::sqrt(R * R - p.x * p.x), 0.f) : glm::vec3(p, 0.f);
    rt->SetLocalPosition(mLocalPos);
    rt->localRotation = RotationFor(mLocalPos);
    CalcNowIndex();
    const float d = glm::length(c);
    // Three zones by distance from the centre. With R = 1000 and h = 200 the card is fully out
    // above 1200, partly out above 1150 and back in the fan up to 1150. Both outer zones flag the
    // card as out of its group; only the first passes true to the fan updates.
    if (d > R + h) {
        fan.UpdateTargetCard(true);
        fan.UpdateCardScaleWhenDrag(true);
        groups.IsChooseCardOutOfGroup(true);
        rt->gameObject()->SetSiblingIndex(0);
    } else if (d > R + 0.75f * h) {
        fan.UpdateTargetCard(false);
        rt->gameObject()->SetSiblingIndex(0);
        fan.UpdateCardScaleWhenDrag(false);
        groups.IsChooseCardOutOfGroup(true);
    } else {
        fan.UpdateTargetCard(false);
        fan.UpdateCardScaleWhenDrag(false);
        groups.IsChooseCardOutOfGroup(false);
        return;
    }
    // Reached only from the two outer zones, because the inner one returns before it.
    if (ThrowCardRange* range = fan.DiscardSource()) range->SetPos(rt);
}

void CardOperator::OnDragEnd(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardOperator, OnDragEnd, data, ob);
    CardGroupManager& groups = CardGroupManager::Instance();
    // Cleared before the check below, so the flag does not stay set when the drag of a card that
    // was not chosen ends.
    groups.IsChooseCardOutOfGroup(false);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    if (!IsChosen()) return;
    std::shared_ptr<CardOperator> keep = shared_from_this();
    PlayHandSound(kSoundRelease);
    engine::RectTransform* rt = Rect();
    const float d = rt ? glm::length(glm::vec2(rt->localPosition())) : 0.f;
    const float R = fan.Radius();
    const float h = CardHeight();
    ICardOperator* center = fan.mOperCenter();
    // Unlike in OnDrag, the distance comes from where the card now stands. Between 0.75 and 1 card
    // height beyond the circle the drag counts as outer but does not discard.
    const bool outer = d > R + 0.75f * h && fan.IsMyPokeTime() && center &&
                       center->isCanDiscardCard(mCurCardData.mValue);
    if (outer) {
        if (d > R + h && fan.IsCanBeDiscard()) {
            // Out of the fan before the game hears of it, so a refresh from
            // inside the discard finds no chosen card.
            fan.SetChooseCard(nullptr);
            DiscardCard();
        } else {
            groups.DragEndUpdateWhenInvailArea(this);
            fan.UpdateCardEnd();
            fan.ResetCardPositon();
            // Equal indices mean the card was put back where it came from, so the game is not
            // told.
            if (orgIndex != nowIndex && center) center->ChangeCard(orgIndex, nowIndex);
        }
    } else {
        fan.UpdateCardEnd();
        if (orgIndex != nowIndex && center) center->ChangeCard(orgIndex, nowIndex);
        GinPokeMono* guided = fan.GetGuideMoveEventCard();
        // The guided move counts only for the right card at the right index. Clearing it
        // afterwards keeps it from firing twice.
        if (guided && guided == selfObject.Get() && fan.GetGuideMoveEventTargetIndex() == nowIndex) {
            TriggerTutorial();
            fan.SetGuideMoveEvent(nullptr, -1);
        }
    }
    // Discarding or changing the order may have rebuilt or released the fan, so it is looked up
    // again, and the choice is cleared only if it is still this card.
    if (CardOperatorManager::HasInstance()) {
        CardOperatorManager& now = CardOperatorManager::Instance();
        if (now.GetChooseCard().get() == this) now.SetChooseCard(nullptr);
        now.ClearSelectedList();
    }
    CardGroupManager::Instance().RefreshGroupList();
}

void CardOperator::ToggleSelection() {
    ENGINE_SLOT(CardOperator, ToggleSelection);
    CardOperatorManager::Instance().UpdateScaleWhenClick(shared_from_this());
}

void CardOperator::OnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardOperator, OnClick, data, ob);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    // During a tutorial, clicks count only while it asks for a group of cards.
    if (InTutorial() && !fan.GetTutorialGroupCardsList()) return;
    ToggleSelection();
    if (!fan.GetTutorialGroupCardsList()) return;
    GinPokeMono* card = selfObject.Get();
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, card);
    auto self = shared_from_this();
    auto& compare = fan.GetTutorialGroupCardsListForCompare();
    // Mirrors the toggle: a second click takes the card out again, so the list holds no card
    // twice.
    if (auto it = std::find(compare.begin(), compare.end(), self); it != compare.end())
        compare.erase(it);
    else
        compare.push_back(self);
    const auto& guide = fan.GetTutorialGroupCardsList();
    if (!guide || guide->empty() || compare.size() != guide->size()) return;
    // With equal sizes and no repeats, finding each clicked card in the guide proves both sets
    // equal, in any order. For a guide {A, B} the clicks A, C have the right count but fail on C.
    for (const auto& entry : compare)
        if (std::find(guide->begin(), guide->end(), entry) == guide->end()) return;
    TriggerTutorial();
    // Ends the guided step, so later clicks do not trigger it again.
    fan.SetGuideGroupEvent(std::nullopt);
}

// The handler actually connected to clicks. Tutorials are passed on to OnClick; otherwise a click
// toggles the selection, and a second one soon enough discards the card.
void CardOperator::OnClickCopy(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardOperator, OnClickCopy, data, ob);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    if (fan.GetTutorialGroupCardsList() || InTutorial()) {
        OnClick(data, ob);
        return;
    }
    std::shared_ptr<CardOperator> keep = shared_from_this();
    ToggleSelection();
    const double now = engine::Time::realtimeSinceStartup();
    ICardOperator* center = fan.mOperCenter();
    GinPokeMono* card = selfObject.Get();
    // With a delay of 0.3, clicks at 10.0 and 10.2 are 0.2 apart and count as a double click. The
    // value comes from the card itself, because mCurCardData is only filled when a drag begins.
    if (card && _delayTime > now - _oldClickTime && fan.IsMyPokeTime() && center &&
        center->isCanDiscardCard(card->mData.mValue)) {
        DiscardCard();
        if (CardOperatorManager::HasInstance()) CardOperatorManager::Instance().ClearSelectedList();
    }
    _oldClickTime = now;
}

}  // namespace poke
