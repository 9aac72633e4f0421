/*
 * Plays a short effect over the table for a run or a set. A refresh finds the two effects under
 * the view, turns off the one shown last, then picks one by the meld type in the UI data. When the
 * clip ends, its onDone callback hides the effect again. Handles are kept instead of pointers, so
 * effects destroyed with the view read as null.
 */
#include "client/rummy500/Rummy500TipGroupResultFre.h"

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

engine::SkeletonAnimation* EffectAt(engine::GameObject* root, const char* name) {
    engine::GameObject* node = root ? root->Find(name) : nullptr;
    auto* effect = node ? node->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // A missing root, child or component all end in this one log line and a null result.
    if (effect == nullptr)
        CustomDebug::LogError(CompositeFormatArgs("failed to find the meld effect {0}: no frame animation there", name));
    return effect;
}

}  // namespace

void Rummy500TipGroupResultFre::FindEffects() {
    ENGINE_SLOT(Rummy500TipGroupResultFre, FindEffects);
    rummy500_view* view = Rummy500FreshUtil::View("show a meld effect");
    if (view == nullptr) return;
    engine::GameObject* root = view->groupAni_tr ? view->groupAni_tr->gameObject() : nullptr;
    _sequenceAni = engine::Handle<engine::SkeletonAnimation>(EffectAt(root, "sequenceAni"));
    _setAni = engine::Handle<engine::SkeletonAnimation>(EffectAt(root, "setAni"));
}

void Rummy500TipGroupResultFre::Fresh() {
    ENGINE_SLOT(Rummy500TipGroupResultFre, Fresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    // ForceFresh does nothing here, so no effect is played while the data is being rebuilt.
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    // Looked up once per table view.
    if (!_sequenceAni && !_setAni) FindEffects();
    // The last effect is stopped before the type is read, so two runs in a row restart the same
    // clip and an unknown type leaves nothing showing.
    if (engine::SkeletonAnimation* last = _curEff.Get()) {
        last->gameObject()->SetActive(false);
        last->SetAnimation("");
        last->Reset();
    }
    _curEff = {};
    engine::SkeletonAnimation* effect = nullptr;
    switch (data->mUiData.GetTipGroupResultData()) {
        case eLinkedType::eSet:
            effect = _setAni.Get();
            break;
        case eLinkedType::eRun:
            effect = _sequenceAni.Get();
            break;
        default:
            CustomDebug::LogError("the type is error");
            return;
    }
    if (effect == nullptr) return;
    effect->gameObject()->SetActive(true);
    effect->SetAnimation(kClip);
    // The clip's last frame is not blank: once played, the effect goes.
    engine::Handle<engine::SkeletonAnimation> shown(effect);
    effect->onDone = [shown] {
        engine::SkeletonAnimation* ended = shown.Get();
        if (ended == nullptr) return;
        // Clearing onDone can destroy this lambda along with its captured handle, so the lines
        // after it use only the local pointer.
        ended->onDone = nullptr;
        ended->gameObject()->SetActive(false);
        ended->SetAnimation("");
        ended->Reset();
    };
    effect->Play(true);
    _curEff = engine::Handle<engine::SkeletonAnimation>(effect);
}

void Rummy500TipGroupResultFre::ForceFresh() {
    ENGINE_SLOT(Rummy500TipGroupResultFre, ForceFresh);
}

void Rummy500TipGroupResultFre::Dispose() {
    ENGINE_SLOT(Rummy500TipGroupResultFre, Dispose);
}

}  // namespace poke
