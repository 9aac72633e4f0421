/*
 * Moves one hand card through a small step machine and turns its pointer events into calls on
 * CardsControlManager. Callers fill target fields shared by the local ease and the timed moves;
 * Run then picks the step that Update plays each frame, so a newer request replaces the step in
 * progress. OnDrag and OnDragEnd act only while the fan names this card as the chosen one. A click
 * toggles the selection first, then hands the selected cards to the table's current step and to a
 * running tutorial group.
 */
#include "client/rummy500/CardController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/core/MsgMgr.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Image.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Close enough to stop easing: the ease never lands exactly.
constexpr float kSettled = 1e-3f;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < kSettled; }

template <void (CardController::*Handler)(engine::PointerEventData&, engine::GameObject*)>
PointerHandler Relay(CardController* card) {
    // The lambda holds a handle, not a raw pointer: once the card is gone Get yields null and a
    // late event does nothing.
    return [card = engine::Handle<CardController>(card)](engine::PointerEventData& data, engine::GameObject* ob) {
        if (CardController* c = card.Get()) (c->*Handler)(data, ob);
    };
}

}  // namespace

CardController* CardController::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(CardController, Get, ob);
    if (!ob) return nullptr;
    if (auto* c = ob->GetComponent<CardController>()) return c;
    auto* c = ob->AddComponent<CardController>();
    if (engine::GameObject* face = ob->Find("Card")) c->mCardImg = face->GetComponent<engine::Image>();
    // Nothing moves yet.
    c->SetEnabled(false);
    return c;
}

int32_t CardController::cardValue() const {
    ENGINE_SLOT(CardController, cardValue);
    for (engine::Component* c : gameObject()->components())
        if (auto* data = dynamic_cast<IGinPokeData*>(c)) return data->CardValue();
    return 0;
}

float CardController::mCurLocalPosX() const {
    ENGINE_SLOT(CardController, mCurLocalPosX);
    engine::RectTransform* rt = Rect();
    return rt ? rt->localPosition().x : 0.f;
}

engine::RectTransform* CardController::Rect() const {
    ENGINE_SLOT(CardController, Rect);
    return engine::RectTransform::Of(gameObject());
}

void CardController::RegistEvent() {
    ENGINE_SLOT(CardController, RegistEvent);
    EventListener* relay = EventListener::get(gameObject());
    // Assignment replaces the handlers, so repeated calls, as from RefreshCardList and then
    // RstAllHandCards, don't stack them.
    relay->onDragBegin = Relay<&CardController::OnDragBegin>(this);
    relay->onDrag = Relay<&CardController::OnDrag>(this);
    relay->onDragEnd = Relay<&CardController::OnDragEnd>(this);
    relay->onClick = Relay<&CardController::OnClick>(this);
}

void CardController::UnRegistEvent() {
    ENGINE_SLOT(CardController, UnRegistEvent);
    // OnDestroy gets here through Dispose before it sets _isDistroy, so that flag stops later
    // calls only; the other two tests cover an object already going away.
    if (_isDistroy || !gameObject() || gameObject()->IsDestroying()) return;
    auto* relay = gameObject()->GetComponent<EventListener>();
    if (!relay) return;
    relay->onDragBegin = nullptr;
    relay->onDrag = nullptr;
    relay->onDragEnd = nullptr;
    relay->onClick = nullptr;
}

void CardController::Dispose() {
    ENGINE_SLOT(CardController, Dispose);
    UnRegistEvent();
    EndAni();
}

void CardController::SetColor(bool org) {
    ENGINE_SLOT(CardController, SetColor, org);
    if (mCardImg) mCardImg->SetColor(org ? _initColor : _hideColor);
}

void CardController::SetParent(engine::RectTransform* root) {
    ENGINE_SLOT(CardController, SetParent, root);
    if (!root || gameObject()->parent() == root->gameObject()) return;
    gameObject()->SetParent(root->gameObject());
}

void CardController::SetSiblingIndex(int32_t i) {
    ENGINE_SLOT(CardController, SetSiblingIndex, i);
    gameObject()->SetSiblingIndex(i);
}

void CardController::UpdateCardScale(eCardScaleType type, bool immediately, float speed) {
    ENGINE_SLOT(CardController, UpdateCardScale, type, immediately, speed);
    glm::vec2 factor;
    switch (type) {
        case eCardScaleType::eOriginal: factor = initFactor; break;
        case eCardScaleType::eRelative: factor = relativeFactor; break;
        case eCardScaleType::eSelected: factor = chooseFactor; break;
        default: throw std::invalid_argument("the scale type is error");
    }
    mTargetScale = glm::vec3(factor, 1.f);
    if (immediately) {
        // The instant form ends every motion, a position ease or timed move included, because they
        // share one step. A timed move stopped this way doesn't call its callback.
        EndAni();
        if (engine::RectTransform* rt = Rect()) rt->localScale = mTargetScale;
        return;
    }
    // Scale and position easing share mSpeed, so the last request sets the pace for both. Only the
    // scale flag is opened here, so a position ease in progress carries on beside it.
    mSpeed = speed;
    mLocalScaleOpen = true;
    Run(Step::Local);
}

void CardController::UpdateCardPosByLocalPoint(glm::vec3 pos, float speed) {
    ENGINE_SLOT(CardController, UpdateCardPosByLocalPoint, pos, speed);
    mTargetPos = pos;
    mSpeed = speed;
    mLocalPosOpen = true;
    Run(Step::Local);
}

void CardController::UpdateCardTransformByWorldCoord(glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                                                     int32_t idx, std::function<void(int32_t)> callback) {
    ENGINE_SLOT(CardController, UpdateCardTransformByWorldCoord, pos, scale, rot, duration, idx, callback);
    // The timed step reuses the target fields, so both local eases are closed first; left open,
    // they would take these world targets for local ones at the next local request.
    mLocalPosOpen = false;
    mLocalScaleOpen = false;
    mBeginTime = engine::Time::realtimeSinceStartup();
    // Stored as a reciprocal: 0.5 s gives 2, so 0.25 s after the start t is 0.5. A duration of
    // zero or less gives infinity, which finishes the move on its first Update.
    mDurTime = duration > 0.f ? 1.0 / duration : INFINITY;
    mTargetPos = pos;
    mTargetScale = scale;
    mTargetRot = rot;
    mUpdateIndex = idx;
    mCallback = std::move(callback);
    Run(Step::World);
}

void CardController::UpdateCardTransformByAnchorPointDurTime(glm::vec3 pos, glm::vec3 scale, glm::quat rot,
                                                             float duration, int32_t idx,
                                                             std::function<void(int32_t)> callback) {
    ENGINE_SLOT(CardController, UpdateCardTransformByAnchorPointDurTime, pos, scale, rot, duration, idx, callback);
    UpdateCardTransformByWorldCoord(pos, scale, rot, duration, idx, std::move(callback));
    // The call above selects the world step; this replaces it before Update can run, so pos is
    // read as an anchored position plus local z.
    Run(Step::Anchored);
}

void CardController::EndAni() {
    ENGINE_SLOT(CardController, EndAni);
    Run(Step::None);
}

void CardController::Run(Step step) {
    ENGINE_SLOT(CardController, Run, step);
    mUpdateEvent = step;
    // Enabling follows the step, so an idle card costs no Update. After OnDestroy only the step is
    // recorded.
    if (!_isDistroy) SetEnabled(step != Step::None);
}

bool CardController::FreshSelectedState() {
    ENGINE_SLOT(CardController, FreshSelectedState);
    CardsControlManager& fan = CardsControlManager::Instance();
    if (mIsSelected)
        fan.RemoveCardFromSelectedList(this);
    else
        fan.AddCardToSelectedList(this);
    return mIsSelected;
}

bool CardController::CalcCardOrgIndex() {
    ENGINE_SLOT(CardController, CalcCardOrgIndex);
    CardsControlManager& fan = CardsControlManager::Instance();
    const auto& list = fan.CardsList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& h) { return h.Get() == this; });
    if (it == list.end()) {
        fan.RefreshCardList();
        return true;
    }
    mOrgIndex = static_cast<int32_t>(it - list.begin());
    return false;
}

void CardController::CalcNowIndex() {
    ENGINE_SLOT(CardController, CalcNowIndex);
    const auto& list = CardsControlManager::Instance().CardsList();
    const float x = mCurLocalPosX();
    auto xOf = [&](size_t i) {
        CardController* c = list[i].Get();
        return c ? c->mCurLocalPosX() : 0.f;
    };
    // The result is an insertion slot from 0 to the list's size. With cards at x -100, 0 and 100,
    // a card at -150 gets 0, one at 30 gets 2 and one at 100 gets 3.
    nowIndex = 0;
    if (list.empty() || x < xOf(0)) return;
    if (x >= xOf(list.size() - 1)) {
        nowIndex = static_cast<int32_t>(list.size());
        return;
    }
    // The tests above leave x between the first and last card, so some neighbouring pair must
    // enclose it, even while cards are still easing.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (xOf(i) <= x && x < xOf(i + 1)) {
            nowIndex = static_cast<int32_t>(i + 1);
            return;
        }
}

bool CardController::IsChoseCard() const {
    ENGINE_SLOT(CardController, IsChoseCard);
    return CardsControlManager::HasInstance() && CardsControlManager::Instance().GetChoseCard() == this;
}

void CardController::OnDragBegin(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardController, OnDragBegin, data, ob);
    CardsControlManager& fan = CardsControlManager::Instance();
    // A second finger's drag while one runs is left alone.
    if (fan.GetChoseCard()) return;
    // The order matters: the index is looked up while the card is still in the list, then
    // SetChoseCard names the card that UpdateCardBegion takes out.
    if (CalcCardOrgIndex()) return;
    fan.SetChoseCard(this);
    fan.UpdateCardBegion();
}

void CardController::OnDrag(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardController, OnDrag, data, ob);
    // If RefreshCardList cleared the chosen card in mid-drag, the rest of the gesture is ignored
    // here and in OnDragEnd.
    if (!IsChoseCard()) return;
    engine::RectTransform* rt = Rect();
    engine::RectTransform* parent = rt ? rt->parentRect() : nullptr;
    if (!parent) return;
    const std::optional<glm::vec2> local = engine::RectTransformUtility::PointerToLocalPoint(*parent, data);
    if (!local) return;
    CardsControlManager& fan = CardsControlManager::Instance();
    const float r = fan.Radius();
    // Beyond the arc's ends there is no point on it: hold the card at the nearest end.
    const float x = std::clamp(local->x, -r, r);
    // The point of the arc above x, raised by kDragLift: for r 1000 and x 600 the arc's height is
    // 800, before the lift.
    const glm::vec3 p(x, std::sqrt(std::max(0.f, r * r - x * x)) + CardsControlManager::kDragLift, 0.f);
    rt->SetLocalPosition(p);
    rt->localRotation = RadialRotation(p);
    // Reads the position just set and yields nowIndex, which both fan calls below use to place the
    // gap.
    CalcNowIndex();
    fan.UpdateTargetCard();
    fan.UpdateCardScaleWhenDrag();
}

void CardController::OnDragEnd(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardController, OnDragEnd, data, ob);
    if (!IsChoseCard()) return;
    CardsControlManager& fan = CardsControlManager::Instance();
    // Needs this card to be still the chosen one. It also puts the card back in the list, which is
    // how ResetCardsScale below reaches it.
    fan.UpdateCardEnd();
    // nowIndex counts the other cards only, so equal indices mean the old place: card 2 of five,
    // dropped between cards 1 and 3, gives 2 again.
    if (nowIndex != mOrgIndex)
        if (Rummy500Data* table = Rummy500DataUtil::mData())
            table->mHandCardsData.ExchangeClientCards(cardValue(), nowIndex);
    fan.SetChoseCard(nullptr);
    fan.ResetCardsScale();
}

void CardController::OnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(CardController, OnClick, data, ob);
    CardsControlManager& fan = CardsControlManager::Instance();
    const auto& hooks = CardsControlManager::TutorialHooks();
    const bool inTutorial = hooks.isInTutorial && hooks.isInTutorial();
    if (inTutorial && !fan.GetTutorialGroupCardsList()) return;
    const bool selected = FreshSelectedState();
    Rummy500Data* table = Rummy500DataUtil::mData();
    const int32_t value = cardValue();
    if (table) {
        // Selecting the card taken from the pile frees the whole hand: a message without a value
        // makes the fan restore all cards. Deselecting it sends the value, and the fan dims the
        // others again.
        if (std::optional<int32_t> taken = CardsControlManager::TakenPileCard(table->mCalcMidder.get());
            taken && *taken == value) {
            if (selected)
                MsgMgr::Instance().SendMsg(0, eMsg::eRy500HandCardTipFrmDisArea);
            else
                MsgMgr::Instance().SendMsg(0, eMsg::eRy500HandCardTipFrmDisArea, std::any(value));
        }
        // The step may be replaced from inside the posts above: read it again.
        if (table->IsCanBeOperator() && table->mCalcMidder)
            table->mCalcMidder->CalcAndSend(fan.GetSelectedCardsOrgDataList());
    }
    if (fan.GetTutorialGroupCardsList()) {
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, std::any(gameObject()));
        auto& compare = fan.GetTutorialGroupCardsListForCompare();
        auto it = std::find_if(compare.begin(), compare.end(), [this](const auto& h) { return h.Get() == this; });
        if (it == compare.end())
            compare.emplace_back(this);
        else
            compare.erase(it);
        const auto& g = *fan.GetTutorialGroupCardsList();
        // Equal sizes plus every pick being in the group make the two sets match, whatever the
        // order of the clicks; an empty group never completes.
        const bool complete = !g.empty() && compare.size() == g.size() &&
                              std::all_of(compare.begin(), compare.end(), [&](const auto& h) {
                                  return std::any_of(g.begin(), g.end(),
                                                     [&](const auto& k) { return k.Get() == h.Get(); });
                              });
        if (complete) {
            if (hooks.triggerTutorial) hooks.triggerTutorial();
            fan.SetGuideGroupEvent(std::nullopt);
        }
    }
}

glm::quat CardController::RadialRotation(glm::vec3 p) {
    ENGINE_SLOT_STATIC(CardController, RadialRotation, p);
    if (p.x == 0.f && p.y == 0.f) return {1.f, 0.f, 0.f, 0.f};
    // Up is 90 degrees, hence the subtraction: (0, 1) gives no turn and (1, 1), at 45 degrees,
    // gives -45. z plays no part.
    return glm::angleAxis(std::atan2(p.y, p.x) - glm::radians(90.f), glm::vec3(0.f, 0.f, 1.f));
}

void CardController::Update() {
    ENGINE_SLOT_OVERRIDE(CardController, engine::Component, Update);
    switch (mUpdateEvent) {
        case Step::Local: LocalEase(); break;
        case Step::World: TimedMove(false); break;
        case Step::Anchored: TimedMove(true); break;
        case Step::None: SetEnabled(false); break;
    }
}

void CardController::LocalEase() {
    ENGINE_SLOT(CardController, LocalEase);
    engine::RectTransform* rt = Rect();
    if (!rt) return EndAni();
    // At speed 60 and a 1/60 s frame this is 0.2, a fifth of the remaining way, so the motion
    // slows towards the target. The cap keeps a long frame from overshooting; at that speed it
    // applies from 1/12 s.
    const float f = std::min(1.f, static_cast<float>(mSpeed * 0.2 * engine::Time::deltaTime()));
    if (mLocalScaleOpen) {
        if (Near(rt->localScale, mTargetScale)) {
            rt->localScale = mTargetScale;
            mLocalScaleOpen = false;
        } else {
            rt->localScale = glm::mix(rt->localScale, mTargetScale, f);
        }
    }
    // The pointer owns a dragged card's position, so its position target waits with the flag open
    // until release; the scale goes on easing meanwhile.
    const bool dragged = IsChoseCard();
    if (!dragged && mLocalPosOpen) {
        const glm::vec3 current = rt->localPosition();
        if (Near(current, mTargetPos)) {
            rt->SetLocalPosition(mTargetPos);
            rt->localRotation = RadialRotation(mTargetPos);
            mLocalPosOpen = false;
        } else {
            const glm::vec3 p = glm::mix(current, mTargetPos, f);
            rt->SetLocalPosition(p);
            rt->localRotation = glm::slerp(rt->localRotation, RadialRotation(p), f);
        }
    }
    if (!mLocalScaleOpen && !mLocalPosOpen && !dragged) EndAni();
}

void CardController::TimedMove(bool anchored) {
    ENGINE_SLOT(CardController, TimedMove, anchored);
    engine::RectTransform* rt = Rect();
    if (!rt) return EndAni();
    const double t = (engine::Time::realtimeSinceStartup() - mBeginTime) * mDurTime;
    // With an infinite mDurTime and no time elapsed t is NaN. std::min with 1.0 as first argument
    // then returns 1.0, and the t <= 1.0 test below fails, so the move still lands at once.
    const float f = static_cast<float>(std::min(1.0, t));
    if (anchored) {
        // Mixes from where the card is now, not from a stored start, so most of the way is covered
        // early: after frames at t 0.5 and 0.75 only an eighth is left.
        const glm::vec2 a = glm::mix(glm::vec2(rt->anchoredPosition), glm::vec2(mTargetPos), f);
        rt->anchoredPosition = a;
        rt->localZ = glm::mix(rt->localZ, mTargetPos.z, f);
        rt->localRotation = glm::slerp(rt->localRotation, mTargetRot, f);
    } else {
        rt->SetPosition(glm::mix(rt->position(), mTargetPos, f));
        rt->SetRotation(glm::slerp(rt->rotation(), mTargetRot, f));
    }
    rt->localScale = glm::mix(rt->localScale, mTargetScale, f);
    if (t <= 1.0) return;
    EndAni();
    // Callback and index are taken out and cleared before the call, because the callback may start
    // a new timed move that fills the same fields; clearing afterwards would wipe it.
    std::function<void(int32_t)> callback = std::move(mCallback);
    const int32_t idx = mUpdateIndex;
    mCallback = nullptr;
    mUpdateIndex = -1;
    if (callback) callback(idx);
}

void CardController::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(CardController, engine::Component, OnDestroy);
    // Dispose comes first, while Run may still switch the component off; the flag then keeps later
    // calls from touching it.
    Dispose();
    _isDistroy = true;
}

}  // namespace poke
