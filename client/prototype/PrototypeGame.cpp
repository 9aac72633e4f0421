/*
 * Registers the offline table as GameCenter's game starter, creates its entities and instantiates
 * its scene. Install has to run before GameCenter begins, and the scene should be loaded before
 * Begin, because the Player and Table constructors look up their anchors under "UIRoot" once and
 * keep what they find.
 */
#include "client/prototype/PrototypeGame.h"

#include "client/core/CustomDebug.h"
#include "client/core/GameCenter.h"
#include "client/core/MsgMgr.h"
#include "client/prototype/GenUI.h"
#include "client/prototype/Seats.h"
#include "client/prototype/ServerSimu.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"

namespace poke {

void PrototypeGame::Install() {
    ENGINE_SLOT_STATIC(PrototypeGame, Install);
    GameCenter::SetGameStarter([](GameCenter&) { PrototypeGame::Begin(); });
}

void PrototypeGame::Begin() {
    ENGINE_SLOT_STATIC(PrototypeGame, Begin);
    GameCenter& center = GameCenter::Instance();
    center.Make<ServerSimu>(GameEntity::SERVER);
    center.Make<Table>(GameEntity::TABLE);
    center.Make<Player>(GameEntity::SELFPLAYER);
    center.Make<OtherPlayerL>(GameEntity::OTHERPLAYER);
    center.Make<GenUI>(GameEntity::UI);
    // Goes out after the last Make, so that the pile, both seats and the controls exist to receive
    // whatever the start sets off.
    MsgMgr::Instance().SendMsg(GameEntity::CENTER, GameEntity::SERVER, eMsg::eCustomReady);
}

engine::GameObject* PrototypeGame::LoadScene(engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(PrototypeGame, LoadScene, parent);
    engine::GameObject* root = engine::Template::Instantiate(kScene, parent);
    if (!root) {
        CustomDebug::LogError(std::string("failed to make the offline table: no template ") + kScene);
        return nullptr;
    }
    // Standing on its own, the table is a screen of the UI camera, scaled
    // to the screen as the views are; under another canvas it draws with that one.
    if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas()) {
        // Without a UIManager the canvas keeps the camera of its prefab; the plane distance is set
        // in either case.
        if (UIManager::HasInstance()) canvas->worldCamera = engine::Handle<engine::Camera>(UIManager::Instance().UiCamera());
        canvas->planeDistance = UIBase::UiPlaneDistance();
    }
    return root;
}

}  // namespace poke
