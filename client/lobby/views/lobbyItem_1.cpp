/*
 * Builds one lobby tile and routes a tap on it. InitData turns a display order into a play method,
 * shows that method's effect or, failing that, a still sprite, and binds the tap and drag
 * callbacks. A tap runs through the checks in OnClickPlayGame, and the first that takes it ends
 * the chain; otherwise the stake choice opens. When the first-game view opens, the tile listens on
 * the message bus for eReCallPlayNow, which may run the tap again. mListening keeps registering
 * and unregistering in pairs.
 */
#include "client/lobby/views/lobbyItem_1.h"

#include <glm/gtc/quaternion.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/LobbyItemOrder.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

lobbyItem_1* lobbyItem_1::Get(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(lobbyItem_1, Get, object);
    if (!object) return nullptr;
    if (auto* tile = object->GetComponent<lobbyItem_1>()) return tile;
    auto* tile = object->AddComponent<lobbyItem_1>();
    // The icon is bound only when the component is added here; a tile that already has the
    // component returns above with its mImg untouched.
    if (engine::GameObject* icon = object->Find("icon"))
        tile->mImg = engine::Handle<engine::Image>(icon->GetComponent<engine::Image>());
    return tile;
}

engine::GameObject* lobbyItem_1::CreateEffectItem(PlayMethodType type, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(lobbyItem_1, CreateEffectItem, type, parent);
    const std::string name = LobbyItemTable::EffectName(type);
    // Null is an ordinary result here, and InitData answers it by falling back to the still
    // sprite.
    if (name.empty() || !parent || !engine::Template::loader()) return nullptr;
    engine::GameObject* effect = engine::Template::Instantiate(std::string(kEffectFolder) + name + ".prefab", parent);
    if (!effect) return nullptr;
    if (auto* rt = engine::RectTransform::Of(effect)) {
        // Effects are authored in world units, a hundredth of the UI's.
        rt->localScale = {100.f, 100.f, 0.f};
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->anchoredPosition = {0.f, 0.f};
        rt->localZ = 0.f;
    }
    return effect;
}

void lobbyItem_1::InitData(int32_t _orderIndex, engine::GameObject* _parent, engine::ScrollRect* _itemScroll) {
    ENGINE_SLOT(lobbyItem_1, InitData, _orderIndex, _parent, _itemScroll);
    mRealOrder = _orderIndex;
    // mPlayType must be set before the picture is chosen, and the tap checks read it later.
    mPlayType = LobbyItemTable::GetRealPlayMethodByOrder(_orderIndex);
    mScroll = engine::Handle<engine::ScrollRect>(_itemScroll);
    engine::GameObject* tile = gameObject();
    tile->SetName("item_" + std::to_string(_orderIndex));
    if (_parent) tile->SetParent(_parent);
    if (auto* rt = engine::RectTransform::Of(tile)) {
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = {1.f, 1.f, 1.f};
        rt->anchoredPosition = {0.f, 0.f};
        rt->localZ = 0.f;
    }
    engine::Image* icon = mImg.Get();
    // The effect becomes a child of the tile and replaces the icon, so the icon is hidden to keep
    // the two from overlapping.
    if (CreateEffectItem(mPlayType, tile)) {
        if (icon) icon->gameObject()->SetActive(false);
    } else if (icon) {
        const std::string sprite = LobbyItemTable::ItemSpriteName(mPlayType);
        // A play method with no sprite name clears the picture, and the native size is then not
        // applied because there is no sprite to measure.
        icon->SetSprite(sprite.empty() ? nullptr : LobbyViewHosts::LoadSprite(kSpriteFolder + sprite + ".asset"));
        if (icon->sprite()) icon->SetNativeSize();
    }
    tile->SetActive(true);
    ButtonWarp::Get(tile, kClickSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
        OnClickPlayGame();
    });
    // A drag that starts on a tile moves the row.
    EventListener* relay = EventListener::get(tile);
    // The drag callbacks copy this handle and resolve it on each event, so a drag does nothing
    // when there is no scroll view to move.
    engine::Handle<engine::ScrollRect> scroll = mScroll;
    relay->onDragBegin = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnBeginDrag(d);
    };
    relay->onDrag = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnDrag(d);
    };
    relay->onDragEnd = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnEndDrag(d);
    };
}

void lobbyItem_1::OnClickPlayGame() {
    ENGINE_SLOT(lobbyItem_1, OnClickPlayGame);
    // The order matters, because each check that returns true has already opened or entered
    // something. The first-game check comes first, so it also precedes the private-room and
    // red/black branches.
    if (CheckFirstEnter() || PrivateTableAndNoTime() || EnterRedBlackFight()) return;
    LobbyEntry::OpenStakeChoice(mPlayType);
}

bool lobbyItem_1::CheckFirstEnter() {
    ENGINE_SLOT(lobbyItem_1, CheckFirstEnter);
    const std::string key = LobbyItemTable::FirstBeginKey(mPlayType);
    if (key.empty() || engine::Settings::HasKey(key)) return false;
    // Listening starts before the view opens, so an answer sent while it is opening is not missed.
    // A failed open undoes it below.
    Listen(true);
    auto opened = UIManager::Instance().OpenView(kFirstGuideView, false, {std::any(mPlayType)});
    if (!opened) {
        // Without the offer the tap would lead nowhere: go on to the stakes.
        CustomDebug::LogWarning(std::string("failed to open ") + kFirstGuideView + ": " + opened.error().message);
        Listen(false);
        return false;
    }
    return true;
}

bool lobbyItem_1::PrivateTableAndNoTime() {
    ENGINE_SLOT(lobbyItem_1, PrivateTableAndNoTime);
    // With 0 time left the purchase view opens and the tap ends here; with 1 or more the tap goes
    // on to the stake choice.
    if (mPlayType != Play_Private || GameLobby::Instance().PrivateRoomTime() > 0) return false;
    LobbyViewHosts::Open(kPrivatePurchaseView);
    return true;
}

bool lobbyItem_1::EnterRedBlackFight() {
    ENGINE_SLOT(lobbyItem_1, EnterRedBlackFight);
    if (mPlayType != Play_RedBlackFight) return false;
    LobbyEntry::EnterRedBlackFight();
    return true;
}

void lobbyItem_1::ReCallRlayNew(bool _isReCall) {
    ENGINE_SLOT(lobbyItem_1, ReCallRlayNew, _isReCall);
    // Unregister first: the repeated tap may reach CheckFirstEnter and listen again, and
    // unregistering afterwards would drop that new registration.
    Listen(false);
    if (_isReCall) OnClickPlayGame();
}

bool lobbyItem_1::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(lobbyItem_1, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eReCallPlayNow) {
        // The pointer form of any_cast gives null for a payload that is not a bool, which then
        // counts as no repeat.
        const bool* again = std::any_cast<bool>(&extra);
        ReCallRlayNew(again && *again);
    }
    return false;
}

void lobbyItem_1::Listen(bool on) {
    ENGINE_SLOT(lobbyItem_1, Listen, on);
    // Repeated calls with the same value do nothing, so OnDestroy can call this whether or not the
    // tile was listening.
    if (on == mListening) return;
    mListening = on;
    if (on) MsgMgr::Instance().Regist(eMsg::eReCallPlayNow, this);
    else if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eReCallPlayNow, this);
}

void lobbyItem_1::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(lobbyItem_1, engine::Component, OnDestroy);
    // The bus was given a plain pointer to this tile, so it must be taken back before the tile
    // goes.
    Listen(false);
}

}  // namespace poke
