/*
 * Brings the scene's root to the game pose, either at once or as tweens placed in the caller's
 * sequence. Position and forward direction are both read from SceneUIInfoMgr at the call.
 */
#include "client/table/TableCamera.h"

#include "client/table/SceneUIInfoMgr.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

glm::quat TableCamera::GameRotation() {
    ENGINE_SLOT_STATIC(TableCamera, GameRotation);
    const glm::vec3 forward = SceneUIInfoMgr::Instance().mSceneInfo().mCamGameForward;
    // A zero direction has no normal: the look-at would turn the camera into NaNs.
    if (glm::length(forward) <= 0.f) return glm::quat(1.f, 0.f, 0.f, 0.f);
    // Left-handed, so +z is ahead: a forward of (0, 0, 5) normalizes to (0, 0, 1) and gives no
    // turn.
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0.f, 1.f, 0.f));
}

void TableCamera::MoveAndTurn(engine::Sequence& seq, double at, engine::RectTransform* rt, glm::vec3 pos,
                              glm::quat rot, double time) {
    ENGINE_SLOT_STATIC(TableCamera, MoveAndTurn, seq, at, rt, pos, rot, time);
    if (!rt) return;
    engine::Handle<engine::RectTransform> h(rt);
    // The starting turn is read at this call, not when the tween begins, so turning `rt` in
    // between does not change where the slerp starts.
    const glm::quat from = rt->rotation();
    seq.Insert(at, engine::Tweens::To([h] { return h ? h->position() : glm::vec3(0.f); },
                                      [h](glm::vec3 p) {
                                          if (h) h->SetPosition(p);
                                      },
                                      pos, time));
    // Inserted at the same `at` as the move, so both run side by side. At t = 0.5 the turn is
    // halfway along the arc; normalizing removes rounding drift.
    seq.Insert(at, engine::Tweens::Value<float>(0.f, 1.f, time, [h, from, rot](float t) {
        if (h) h->SetRotation(glm::normalize(glm::slerp(from, rot, t)));
    }));
}

void TableCamera::TweenToGame(engine::Sequence& seq, double time) {
    ENGINE_SLOT_STATIC(TableCamera, TweenToGame, seq, time);
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    MoveAndTurn(seq, 0.0, engine::RectTransform::Of(scene.mRoot()), scene.mCameraPos(), GameRotation(), time);
}

void TableCamera::SnapToGame() {
    ENGINE_SLOT_STATIC(TableCamera, SnapToGame);
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    if (engine::RectTransform* root = engine::RectTransform::Of(scene.mRoot())) {
        root->SetPosition(scene.mCameraPos());
        root->SetRotation(GameRotation());
    }
}

}  // namespace poke
