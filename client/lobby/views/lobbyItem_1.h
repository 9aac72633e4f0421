#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "client/core/IMsg.h"
#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace poke {

// One game tile of the main lobby: the picture of a play method; a tap leads
// into that game (first-game offer, private-room time, red/black match or
// the stake choice).
class lobbyItem_1 : public engine::Component, public IMsg {
public:
    static constexpr int kClickSound = 2;
    static constexpr const char* kEffectFolder = "Assets/client_res/prefab/effect/";
    static constexpr const char* kSpriteFolder = "Assets/client_res/ui_atlas/high_quality/";
    static constexpr const char* kFirstGuideView = "firstGuide_view";
    static constexpr const char* kPrivatePurchaseView = "privateTablePurchase_view";

    // The tile of `object`, made (with its "icon" image bound) when it has none.
    static lobbyItem_1* Get(engine::GameObject* object);

    void InitData(int32_t _orderIndex, engine::GameObject* _parent, engine::ScrollRect* _itemScroll);
    void OnClickPlayGame();
    void ReCallRlayNew(bool _isReCall);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void OnDestroy() override;

    // The play method's animated picture under `parent`; null when it has none.
    static engine::GameObject* CreateEffectItem(PlayMethodType type, engine::GameObject* parent);

    int32_t mRealOrder = 0;
    PlayMethodType mPlayType = Play_13;
    engine::Handle<engine::Image> mImg;

private:
    bool CheckFirstEnter();
    bool PrivateTableAndNoTime();
    bool EnterRedBlackFight();
    void Listen(bool on);

    engine::Handle<engine::ScrollRect> mScroll;
    bool mListening = false;
};

}  // namespace poke
