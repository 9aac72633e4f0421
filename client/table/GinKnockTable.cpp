/*
 * Listens for clicks on the foreground plate and plays the knock sound when a ray from the click,
 * cast through the UI camera, lands on the table top. Init installs the handler and Close takes it
 * off again.
 */
#include "client/table/GinKnockTable.h"

#include "client/table/SceneUIInfoMgr.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerEventData.h"

namespace poke {

void GinKnockTable::Init(game_view* view) {
    ENGINE_SLOT(GinKnockTable, Init, view);
    mGameView = view;
    engine::GameObject* plate = SceneUIInfoMgr::Instance().mFirstPlan();
    // Held as a handle so that Close can tell when the plate has already been destroyed.
    mPlate_ = engine::Handle<engine::GameObject>(plate);
    EventListener* relay = EventListener::get(plate);
    if (!relay) return;
    relay->onClick = [](engine::PointerEventData& data, engine::GameObject*) {
        engine::Camera* cam = SceneUIInfoMgr::Instance().mUiCamera();
        if (!cam) return;
        auto hit = engine::Physics::RaycastFromScreen(*cam, data.position, kReach);
        // The match is by object name: renaming TableTop in the scene silences the knock.
        if (hit && hit->collider && hit->collider->gameObject()->name() == "TableTop") UiSound::Play(kKnockSound);
    };
}

void GinKnockTable::Close() {
    ENGINE_SLOT(GinKnockTable, Close);
    if (engine::GameObject* plate = mPlate_.Get())
        if (auto* relay = plate->GetComponent<EventListener>()) relay->onClick = nullptr;
}

}  // namespace poke
