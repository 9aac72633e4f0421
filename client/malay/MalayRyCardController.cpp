/*
 * Runs one card of the Malay table, either as a touchable card in the hand or as a fixed card in a
 * table group. Get finds or adds the component and binds its child nodes, which may be absent and
 * are tested before use. A tap goes from the EventListener through OnClick to
 * MalayRyHandCardsManager, which keeps the selection, and then out as messages for the tips and
 * the tutorial. mPreValue carries a joker's value from InitTableGroup to the InitHandCard that
 * takes the card back. Movement is three tweens that EndAni stops together.
 */
#include "client/malay/MalayRyCardController.h"

#include <algorithm>
#include <string>

#include "client/cards/GinPokeData.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/table/TableSprites.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// A value without a sprite path gives null, and SetCardSprite hands that on to the image.
std::shared_ptr<engine::Sprite> FaceOf(int32_t value) {
    const GinPokeData data(MalayRyCardValue::Plain(value), -1);
    auto path = GinPokeData::GetPokerPath(data.mSuit, data.mRank);
    return path ? TableSprites::Load(*path) : nullptr;
}

}  // namespace

MalayRyCardController* MalayRyCardController::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(MalayRyCardController, Get, ob);
    if (!ob) return nullptr;
    // Skips a component that is being destroyed: an object reused at that moment gets a fresh one
    // instead of one about to vanish. BindCom runs for the new component alone, so one found here
    // keeps its earlier bindings.
    for (engine::Component* c : ob->components())
        if (auto* card = dynamic_cast<MalayRyCardController*>(c); card && !card->IsDestroying()) return card;
    auto* card = ob->AddComponent<MalayRyCardController>();
    card->BindCom();
    return card;
}

void MalayRyCardController::BindCom() {
    ENGINE_SLOT(MalayRyCardController, BindCom);
    _self = engine::RectTransform::Of(gameObject());
    if (engine::GameObject* face = gameObject()->Find("Card")) mCardImg = face->GetComponent<engine::Image>();
    if (engine::GameObject* tip = gameObject()->Find("tip")) _point = engine::RectTransform::Of(tip);
}

// The value lives in another component on the same object, found by its IGinPokeData interface.
// With no such component the answer is 0.
int32_t MalayRyCardController::cardValue() const {
    ENGINE_SLOT(MalayRyCardController, cardValue);
    for (engine::Component* c : gameObject()->components())
        if (auto* data = dynamic_cast<IGinPokeData*>(c)) return MalayRyCardValue::Plain(data->CardValue());
    return 0;
}

void MalayRyCardController::SetTouch(bool on) {
    ENGINE_SLOT(MalayRyCardController, SetTouch, on);
    if (mCardImg) mCardImg->raycastTarget = on;
    if (on) {
        // The listener holds a handle, not `this`, so a tap that arrives after the card component
        // is gone does nothing.
        EventListener::get(gameObject())->onClick = [card = engine::Handle<MalayRyCardController>(this)](
                                                        engine::PointerEventData& data, engine::GameObject* ob) {
            if (MalayRyCardController* c = card.Get()) c->OnClick(data, ob);
        };
        return;
    }
    if (_isDistroy || gameObject()->IsDestroying()) {
        CustomDebug::LogError("failed to remove a card's touch handler: the card object is destroyed");
        return;
    }
    // GetComponent adds nothing, so a card that was never touchable stays without a listener.
    if (auto* relay = gameObject()->GetComponent<EventListener>()) relay->onClick = nullptr;
}

void MalayRyCardController::InitHandCard() {
    ENGINE_SLOT(MalayRyCardController, InitHandCard);
    SetTouch(true);
    if (_self) _self->localScale = glm::vec3(1.f);
    SetCardSprite(true);
}

void MalayRyCardController::InitTableGroup(int32_t value) {
    ENGINE_SLOT(MalayRyCardController, InitTableGroup, value);
    // Set before SetCardSprite, which reads it to decide whether the card is a joker and which
    // rank to show.
    mPreValue = value;
    SetTouch(false);
    SetCardSprite(false);
    SetTipPoint(false);
}

// Changes jokers alone; for other values, and for the unset -1, it returns at once. With isInit
// true the joker gets its own face back, otherwise it gets the table joker picture with a small
// image of the rank it plays.
void MalayRyCardController::SetCardSprite(bool isInit) {
    ENGINE_SLOT(MalayRyCardController, SetCardSprite, isInit);
    if (mPreValue < 0 || !MalayRyCardValue::IsJoker(mPreValue)) return;
    engine::GameObject* pre = gameObject()->Find("pre");
    if (isInit) {
        if (pre) pre->SetActive(false);
        if (mCardImg) mCardImg->SetSprite(FaceOf(mPreValue));
        // Forgets the table value, so a second InitHandCard leaves the sprite alone.
        mPreValue = -1;
        return;
    }
    if (mCardImg) mCardImg->SetSprite(TableSprites::Load(kTableJoker));
    if (!pre) return;
    pre->SetActive(true);
    // A real rank of 7 loads joker_7.asset from the malay atlas folder.
    const int32_t rank = MalayRyCardValue::RealRank(mPreValue);
    if (auto* image = pre->GetComponent<engine::Image>())
        image->SetSprite(TableSprites::Load("Assets/client_res/ui_atlas/malay/joker_" + std::to_string(rank) +
                                            ".asset"));
}

void MalayRyCardController::SetCardState(bool raised) {
    ENGINE_SLOT(MalayRyCardController, SetCardState, raised);
    mIsSelected = raised;
    if (!_self) return;
    // Only the height changes; x and z are kept, so raising a card does not disturb its place in
    // the row.
    const glm::vec3 p = _self->localPosition();
    _self->SetLocalPosition({p.x, raised ? _choosePosY : _initPosY, p.z});
}

// Toggles through the manager and does not write mIsSelected itself; in this class the flag is
// written by SetCardState.
void MalayRyCardController::FreshSelectedState() {
    ENGINE_SLOT(MalayRyCardController, FreshSelectedState);
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    if (mIsSelected)
        hand.RemoveCardFromSelectedList(this);
    else
        hand.AddCardToSelectedList(this);
}

void MalayRyCardController::SetTipPoint(bool show) {
    ENGINE_SLOT(MalayRyCardController, SetTipPoint, show);
    if (!_point) return;
    // ColorChange tints child images too, so a tip that was greyed with its card is set back to
    // white before it shows.
    if (show)
        if (auto* image = _point->gameObject()->GetComponent<engine::Image>()) image->SetColor(kWhite);
    _point->gameObject()->SetActive(show);
}

// Ungreying writes plain white, so a tint an image had before is not restored.
void MalayRyCardController::ColorChange(bool grey) {
    ENGINE_SLOT(MalayRyCardController, ColorChange, grey);
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
        image->SetColor(grey ? kGrey : kWhite);
}

void MalayRyCardController::SetParent(engine::RectTransform* parent) {
    ENGINE_SLOT(MalayRyCardController, SetParent, parent);
    // A card already under this parent is left alone and keeps its sibling index.
    if (!parent || gameObject()->parent() == parent->gameObject()) return;
    gameObject()->SetParent(parent->gameObject());
}

void MalayRyCardController::SetSiblingIndex(int32_t index) {
    ENGINE_SLOT(MalayRyCardController, SetSiblingIndex, index);
    gameObject()->SetSiblingIndex(index);
}

// Moves, scales and turns the card at the same time over _singleAniTime. Without a transform the
// targets are recorded, but no tween starts and onArrive is not called.
void MalayRyCardController::UpdateCardLocal(glm::vec3 position, glm::vec3 scale, glm::quat rotation, int32_t index,
                                            std::function<void(int32_t)> onArrive) {
    ENGINE_SLOT(MalayRyCardController, UpdateCardLocal, position, scale, rotation, index, onArrive);
    mTargetPos = position;
    mTargetScale = scale;
    mTargetQua = rotation;
    // The old tweens must stop first, or they and the new ones would write the same transform.
    EndAni();
    engine::RectTransform* rt = _self;
    if (!rt) return;
    const engine::Handle<engine::RectTransform> h(rt);
    mScaleAni_ = engine::Tweens::To([h] { return h.Get() ? h.Get()->localScale : glm::vec3(1.f); },
                                    [h](glm::vec3 v) {
                                        if (auto* t = h.Get()) t->localScale = v;
                                    },
                                    scale, _singleAniTime)
                     .SetLink(gameObject());
    // The rotation runs a factor from 0 to 1 and slerps from the starting pose, so at 0.5 the card
    // is halfway round. The start is captured once; reading the live rotation in each step would
    // bend the motion.
    const glm::quat from = rt->localRotation;
    mRotAni_ = engine::Tweens::Value(0.f, 1.f, _singleAniTime,
                                     [h, from, rotation](float f) {
                                         if (auto* t = h.Get()) t->localRotation = glm::slerp(from, rotation, f);
                                     })
                   .SetLink(gameObject());
    mUpdateAni_ = engine::Tweens::To([h] { return h.Get() ? h.Get()->localPosition() : glm::vec3(0.f); },
                                     [h](glm::vec3 v) {
                                         if (auto* t = h.Get()) t->SetLocalPosition(v);
                                     },
                                     position, _singleAniTime)
                      .SetLink(gameObject())
                      .OnComplete([card = engine::Handle<MalayRyCardController>(this), index,
                                   arrive = std::move(onArrive)] {
                          // The flag is cleared before the callback, so the callback finds the
                          // card at rest. The callback itself stands outside the handle test and
                          // needs no live card component.
                          if (MalayRyCardController* c = card.Get()) c->mIsMoving = false;
                          if (arrive) arrive(index);
                      });
    // Stays true until EndAni, even after the tweens have finished.
    mHasAni_ = true;
}

void MalayRyCardController::OnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(MalayRyCardController, OnClick, data, ob);
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    const auto& hooks = MalayRyHandCardsManager::TutorialHooks();
    // In the tutorial a card reacts only during the step that asks for a group of cards.
    if (hooks.isInTutorial && hooks.isInTutorial() && !hand.GetTutorialGroupCardsList()) return;
    MalayRyData* table = MalayRyDataUtil::mData();
    if (table && dynamic_cast<MalayRyAskFlodOperatorMidder*>(table->mOperator.get())) return;
    FreshSelectedState();
    // A handler of the post may replace the round's data: read it again.
    if (table && table->mHelper) MsgMgr::Instance().SendMsg(0, eMsg::eFreshTipWhenHasSelCard);
    // Outside that tutorial step the tap ends here; the rest keeps track of the cards tapped for
    // the group.
    if (!hand.GetTutorialGroupCardsList()) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, std::any(gameObject()));
    auto& compare = hand.GetTutorialGroupCardsListForCompare();
    // A second tap on the same card takes it out again, so the list holds no duplicates.
    auto it = std::find_if(compare.begin(), compare.end(), [this](const auto& h) { return h.Get() == this; });
    if (it == compare.end())
        compare.emplace_back(this);
    else
        compare.erase(it);
    if (!hand.GetTutorialGroupCardsList()) return;
    const auto& group = *hand.GetTutorialGroupCardsList();
    // Equal size plus membership means the same set, in whatever order it was tapped. For a group
    // A, B, C the taps C, A, B pass, A, B fail on size and A, B, D fail on D.
    const bool complete = !compare.empty() && compare.size() == group.size() &&
                          std::all_of(compare.begin(), compare.end(), [&](const auto& h) {
                              return std::any_of(group.begin(), group.end(),
                                                 [&](const auto& k) { return k.Get() == h.Get(); });
                          });
    if (!complete) return;
    if (hooks.triggerTutorial) hooks.triggerTutorial();
    hand.SetGuideGroupEvent(std::nullopt);
}

// The flag makes repeated calls harmless and keeps Kill away from tweens that were never started.
void MalayRyCardController::EndAni() {
    ENGINE_SLOT(MalayRyCardController, EndAni);
    if (!mHasAni_) return;
    mScaleAni_.Kill();
    mRotAni_.Kill();
    mUpdateAni_.Kill();
    mHasAni_ = false;
}

// Checks for destruction as SetTouch(false) does, but skips a destroyed card without logging an
// error.
void MalayRyCardController::Dispose() {
    ENGINE_SLOT(MalayRyCardController, Dispose);
    if (!_isDistroy && !gameObject()->IsDestroying())
        if (auto* relay = gameObject()->GetComponent<EventListener>()) relay->onClick = nullptr;
    EndAni();
}

void MalayRyCardController::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MalayRyCardController, engine::Component, OnDestroy);
    EndAni();
    // From here on SetTouch(false) and Dispose leave the object's listener alone.
    _isDistroy = true;
}

}  // namespace poke
