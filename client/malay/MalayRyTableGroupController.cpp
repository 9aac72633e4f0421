/*
 * Binds one table slot to its child objects, animates its frame, blinks a finger over it as a tip,
 * and keeps the player flags laid over its cards. Get attaches the component and runs BindCom
 * once, so the other methods find the child pointers already looked up, each possibly null.
 * FreshGroupTip and ReleaseTween switch the tipped state, and OnClick passes the slot number on
 * only while that state holds. The click handler and the card source are static, so one of each
 * serves every slot.
 */
#include "client/malay/MalayRyTableGroupController.h"

#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableData.h"
#include "client/malay/malayRy_view.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "engine/luabind/ObjectCopy.h"
#include "client/table/TableSprites.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

constexpr const char* kNormalFinger = "Assets/client_res/ui_atlas/tutorial/hand1.asset";
constexpr const char* kDownFinger = "Assets/client_res/ui_atlas/tutorial/hand2.asset";
constexpr double kFrameTime = 0.2;
constexpr double kFingerBlink = 0.5;

// Logs and returns null both for a null root and for an absent child, so a caller can go on with
// the parts that were found.
engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::GameObject* node = root ? root->Find(name) : nullptr;
    if (!node)
        CustomDebug::LogError(CompositeFormatArgs("failed to bind a table slot: {0} missing in {1}", name,
                                                  root ? root->name() : std::string("none")));
    return node;
}

// The number after the last "_" of the slot's name; -1 when there is none.
int32_t SlotNumber(const std::string& name) {
    // "tabItem_12" gives 12, while "tabItem_" and "tabItem_1x" give -1.
    const auto cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return -1;
    int32_t n = 0;
    for (size_t i = cut + 1; i < name.size(); ++i) {
        // The bound is tested before the next digit is added, so n never passes 10009 and cannot
        // overflow however long the digits run.
        if (name[i] < '0' || name[i] > '9' || n > 1000) return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

glm::vec3 Scale3(glm::vec2 s) { return {s.x, s.y, 1.f}; }

}  // namespace

// Safe to repeat for the same slot: BindCom runs only when the component has just been added, so
// bound state and flags survive later calls.
MalayRyTableGroupController* MalayRyTableGroupController::Get(engine::GameObject* slot) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupController, Get, slot);
    if (!slot) return nullptr;
    if (auto* view = slot->GetComponent<MalayRyTableGroupController>()) return view;
    auto* view = slot->AddComponent<MalayRyTableGroupController>();
    view->BindCom();
    return view;
}

// Replaces the handler for all slots at once; an empty function makes clicks do nothing.
void MalayRyTableGroupController::SetStickHandler(std::function<void(int32_t)> onStick) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupController, SetStickHandler, onStick);
    sOnStick = std::move(onStick);
}

void MalayRyTableGroupController::SetCardSource(std::function<engine::RectTransform*(int32_t)> source) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupController, SetCardSource, source);
    sCardSource = std::move(source);
}

// Null when no source is installed, and whatever the source returns otherwise, so callers test the
// result for each card.
engine::RectTransform* MalayRyTableGroupController::CardObject(int32_t card) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupController, CardObject, card);
    return sCardSource ? sCardSource(card) : nullptr;
}

void MalayRyTableGroupController::BindCom() {
    ENGINE_SLOT(MalayRyTableGroupController, BindCom);
    engine::GameObject* self = gameObject();
    engine::GameObject* frame = Child(self, "frame");
    engine::GameObject* cards = Child(self, "cardsArea");
    engine::GameObject* finger = Child(self, "finger");
    _frame = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
    _cardRoot = cards ? cards->GetComponent<engine::RectTransform>() : nullptr;
    _finger = finger ? finger->GetComponent<engine::Image>() : nullptr;
    _flagObj = Child(self, "near");
    _normalSp = TableSprites::Load(kNormalFinger);
    _downSp = TableSprites::Load(kDownFinger);
    // This number identifies the slot to the stick handler and to lookups by group index; -1 means
    // the name carried no usable number.
    mGroupIndex = self ? SlotNumber(self->name()) : -1;
    _orgSiblingIndex = self ? self->GetSiblingIndex() : -1;
    if (frame) {
        // The click closure holds a handle instead of a raw pointer, so a click arriving after
        // this component is gone does nothing.
        engine::Handle<MalayRyTableGroupController> me(this);
        EventListener::get(frame)->onClick = [me](engine::PointerEventData&, engine::GameObject*) {
            if (me) me->OnClick();
        };
    }
    // A slot starts without touch; FreshGroupTip turns it on.
    SetFrameTouchable(false);
}

void MalayRyTableGroupController::SetFrameTouchable(bool on) {
    ENGINE_SLOT(MalayRyTableGroupController, SetFrameTouchable, on);
    engine::GameObject* frame = _frame ? _frame->gameObject() : nullptr;
    if (auto* image = frame ? frame->GetComponent<engine::Image>() : nullptr) image->raycastTarget = on;
}

// Sets the scale at once and tweens only the size. Without a frame or a card format it returns
// before touching anything, the finger included.
void MalayRyTableGroupController::FrameAni() {
    ENGINE_SLOT(MalayRyTableGroupController, FrameAni);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const MalayRyFormat* format = data ? data->mCardFormat.get() : nullptr;
    if (!_frame || !format) return;
    const glm::vec2 rate = format->GetFrameScaleRate();
    _frame->localScale = Scale3(rate);
    SetFinger(false);
    // Only one size tween may drive the frame; an earlier one left running would pull it toward
    // the old grid's size.
    _frameTween.Kill();
    engine::Handle<engine::RectTransform> frame(_frame);
    engine::Handle<MalayRyTableGroupController> me(this);
    _frameTween = engine::Tweens::To([frame] { return frame ? frame->sizeDelta : glm::vec2(0.f); },
                                     [frame](glm::vec2 size) {
                                         if (frame) frame->sizeDelta = size;
                                     },
                                     format->GetFrameSize(), kFrameTime)
                      .OnComplete([me, rate] {
                          if (!me) return;
                          // SetFinger(false) put the finger back to scale 1, so it takes the
                          // grid's scale here, before it is shown again.
                          if (me->_finger) me->_finger->rectTransform()->localScale = Scale3(rate);
                          // Read when the tween ends, not when it starts: a tip released during
                          // the 0.2 s keeps the finger hidden, and one that is still on gets it
                          // back.
                          if (me->_canStick) me->SetFinger(true);
                      })
                      .SetLink(_frame->gameObject());
}

void MalayRyTableGroupController::SwapFinger() {
    ENGINE_SLOT(MalayRyTableGroupController, SwapFinger);
    // Draws first and flips afterwards. From the initial false, the normal sprite shows at 0 s,
    // the down sprite at 0.5 s and the normal one again at 1 s.
    if (_finger) _finger->SetSprite(_handFlag ? _downSp : _normalSp);
    _handFlag = !_handFlag;
}

void MalayRyTableGroupController::FreshGroupTip() {
    ENGINE_SLOT(MalayRyTableGroupController, FreshGroupTip);
    // An engaged _tipTween means the blink already runs. Starting another would overwrite the only
    // reference through which ReleaseTween can kill the first.
    if (_tipTween) return;
    SetFrameTouchable(true);
    _canStick = true;
    SetFinger(true);
    engine::Handle<MalayRyTableGroupController> me(this);
    engine::Sequence loop = engine::Tweens::NewSequence();
    // The swap comes before the interval, so a sprite is set as soon as a pass begins and then
    // stays for the whole interval.
    loop.AppendCallback([me] {
        if (me) me->SwapFinger();
    });
    loop.AppendInterval(kFingerBlink);
    loop.SetLoops(-1, engine::LoopType::Restart);
    if (gameObject()) loop.SetLink(gameObject());
    _tipTween = loop;
}

void MalayRyTableGroupController::ReleaseTween() {
    ENGINE_SLOT(MalayRyTableGroupController, ReleaseTween);
    if (_tipTween) {
        _tipTween->Kill();
        // Must be emptied as well as killed, because FreshGroupTip refuses to start while it holds
        // a value.
        _tipTween.reset();
    }
    SetFrameTouchable(false);
    SetFinger(false);
    _canStick = false;
}

// Showing moves the finger out of the slot to the view's finger layer; hiding brings it back and
// resets its scale and local position. With no layer at hand it is shown where it is.
void MalayRyTableGroupController::SetFinger(bool show) {
    ENGINE_SLOT(MalayRyTableGroupController, SetFinger, show);
    engine::GameObject* finger = _finger ? _finger->gameObject() : nullptr;
    if (!finger) return;
    engine::RectTransform* rt = _finger->rectTransform();
    if (show) {
        const MalayRyData* data = MalayRyDataUtil::mData();
        engine::RectTransform* layer = data && data->mView ? data->mView->fingerLayer_tr : nullptr;
        if (layer) {
            // Over every slot, where it stood on the screen.
            const glm::vec3 at = rt->position();
            finger->SetParent(layer->gameObject());
            rt->SetPosition(at);
        }
        finger->SetActive(true);
        return;
    }
    finger->SetActive(false);
    finger->SetParent(gameObject());
    rt->localScale = glm::vec3(1.f);
    rt->SetLocalPosition(_initFingerPos);
    // Last among the slot's children: with 5 children the index is 4.
    finger->SetSiblingIndex(static_cast<int>(gameObject()->children().size()) - 1);
}

void MalayRyTableGroupController::OnClick() {
    ENGINE_SLOT(MalayRyTableGroupController, OnClick);
    // _canStick is checked here as well as the frame's touch flag, so a direct call on a slot
    // without a tip also does nothing.
    if (!_canStick) return;
    if (sOnStick) sOnStick(mGroupIndex);
}

void MalayRyTableGroupController::FreshPlayerFlagWhenAdd(const std::vector<int32_t>& cards, const std::string& role) {
    ENGINE_SLOT(MalayRyTableGroupController, FreshPlayerFlagWhenAdd, cards, role);
    if (cards.empty() || !_flagObj) return;
    std::vector<tableItemPlayerFlag::CardRef> objects;
    // Cards without an object are skipped, so the flag may cover fewer cards than were passed in.
    for (int32_t card : cards)
        if (engine::RectTransform* ob = CardObject(card)) objects.emplace_back(ob);
    engine::GameObject* root = gameObject()->Find("flagRoot");
    if (!root) return;
    engine::GameObject* copy = engine::ObjectCopy::Copy(*_flagObj, root);
    tableItemPlayerFlag* flag = tableItemPlayerFlag::Get(copy);
    if (!flag) return;
    const MalayRyData* data = MalayRyDataUtil::mData();
    const auto player = data ? data->mPlayer.GetPlayerByID(role) : nullptr;
    // A role not found among the players gives position -1. The flag also receives this view as
    // its owner.
    flag->InitData(std::move(objects), player ? player->mPos : -1, this);
    // The copy is set to the origin of "flagRoot" with unit scale and no rotation, whatever
    // transform the template had.
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
        rt->SetLocalPosition(glm::vec3(0.f));
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    copy->SetSiblingIndex(static_cast<int>(root->children().size()) - 1);
    _playerFlagList.emplace_back(flag);
}

void MalayRyTableGroupController::FreshAllPlayerFlags() {
    ENGINE_SLOT(MalayRyTableGroupController, FreshAllPlayerFlags);
    const MalayRyData* data = MalayRyDataUtil::mData();
    // Only the x part of the card scale is used; without a card format the flags refresh at scale
    // 1.
    const float scale = data && data->mCardFormat ? data->mCardFormat->GetCardScaleRate().x : 1.f;
    // Over a copy: a flag that removes itself must not make the next one skipped.
    const auto flags = _playerFlagList;
    for (const auto& flag : flags)
        if (flag) flag->Refresh(scale);
}

void MalayRyTableGroupController::FreshPlayerFlagWhenRoundEnd() {
    ENGINE_SLOT(MalayRyTableGroupController, FreshPlayerFlagWhenRoundEnd);
    for (const auto& flag : _playerFlagList)
        if (flag) flag->Destroy();
    _playerFlagList.clear();
}

void MalayRyTableGroupController::RemoveFlagItem(tableItemPlayerFlag* flag) {
    ENGINE_SLOT(MalayRyTableGroupController, RemoveFlagItem, flag);
    // Also sweeps out handles whose flag no longer exists, so the list shrinks even when the given
    // flag is not in it.
    std::erase_if(_playerFlagList, [flag](const auto& f) { return !f || f.Get() == flag; });
}

tableItemPlayerFlag* MalayRyTableGroupController::GetPlayerFlagItemByCard(const engine::RectTransform* card) const {
    ENGINE_SLOT(MalayRyTableGroupController, GetPlayerFlagItemByCard, card);
    // Flags are appended as they are made, so when two cover the same card the older one is
    // returned.
    for (const auto& flag : _playerFlagList)
        if (flag && flag->IsContain(card)) return flag.Get();
    return nullptr;
}

// Stops both the blink and the frame tween, as their callbacks work on this slot's objects.
void MalayRyTableGroupController::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MalayRyTableGroupController, engine::Component, OnDestroy);
    if (_tipTween) _tipTween->Kill();
    _frameTween.Kill();
}

}  // namespace poke
