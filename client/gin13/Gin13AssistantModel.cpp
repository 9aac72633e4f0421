/*
 * Keeps the assistant choice as a stored 0/1 value, passes each change on to the objective panel
 * and runs the one-time bubble. Init binds the switch to HasAssist and SetAssist, then starts the
 * bubble path: GetAssitPopItem checks level and flag, LoadPopItem builds the bubble at scale zero,
 * and after a wait ShowPopItem animates it and sets the flag. mTween holds that wait alone, so
 * Close can stop it.
 */
#include "client/gin13/Gin13AssistantModel.h"

#include "client/core/Localization.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A stored 0/1 setting, made 0 when missing.
int StoredFlag(const std::string& key) {
    // Writes the 0 back, so from the first read on the key exists in the settings.
    if (!engine::Settings::HasKey(key)) engine::Settings::SetInt(key, 0);
    return engine::Settings::GetInt(key, 0);
}

// From the role login reply; no reply, no level.
int OwnLevel() {
    // Level 0 lies below kMinLevel, so without a login reply the bubble is not built.
    const auto& login = RoleInfo::Instance().mLoginRsp;
    return login ? LevelFormula::Instance().TranslateExp2Lv(login->playeinfo().exp()) : 0;
}

}  // namespace

// Role id "42" gives "42ASSITANTPOP"; without a login reply the key is the bare suffix.
std::string Gin13AssistantModel::PopKey() {
    ENGINE_SLOT_STATIC(Gin13AssistantModel, PopKey);
    const auto& login = RoleInfo::Instance().mLoginRsp;
    return (login ? login->playeinfo().roleid() : std::string()) + kPopKeySuffix;
}

// A null view leaves no objective model, and SetAssist then only stores the choice. The bubble
// path runs even when the view has no switch.
void Gin13AssistantModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13AssistantModel, Init, view);
    mGameView = view;
    mGin13Objective = view ? view->GetFunctionModel<Gin13ObjectiveModel>() : nullptr;
    if (view && view->switchAssist_tr) {
        engine::GameObject* ob = view->switchAssist_tr->gameObject();
        if (engine::GameObject* parent = ob->parent()) parent->SetActive(true);
        // An existing SwitchBtn is reused, so a second Init on the same object adds no second
        // component.
        SwitchBtn* sw = ob->GetComponent<SwitchBtn>();
        if (!sw) sw = ob->AddComponent<SwitchBtn>();
        sw->Init([] { return HasAssist(); }, [this](bool on) { SetAssist(on); }, kAssistClick, kClickSound);
    }
    GetAssitPopItem();
}

// The waiting sequence's callback holds a raw this, so it has to be killed before the model goes
// away.
void Gin13AssistantModel::Close() {
    ENGINE_SLOT(Gin13AssistantModel, Close);
    // A view closed before the bubble came shows it again next time.
    if (mTween) mTween->Kill(false);
    mTween.reset();
    if (engine::GameObject* pop = mPopItem.Get()) SingleAnimation::Get(pop).ClearAni(false);
    mGin13Objective = nullptr;
}

bool Gin13AssistantModel::HasAssist() {
    ENGINE_SLOT_STATIC(Gin13AssistantModel, HasAssist);
    return StoredFlag(kAssistKey) == 1;
}

// Exactly one of the two help calls gets true. The choice is stored even when there is no panel to
// move.
void Gin13AssistantModel::SetAssist(bool on) {
    ENGINE_SLOT(Gin13AssistantModel, SetAssist, on);
    if (mGin13Objective) {
        mGin13Objective->ShowHelpLeft(on, true);
        mGin13Objective->ShowHelpRight(!on, true);
    }
    engine::Settings::SetInt(kAssistKey, on ? 1 : 0);
}

bool Gin13AssistantModel::HasPopOut() {
    ENGINE_SLOT_STATIC(Gin13AssistantModel, HasPopOut);
    return StoredFlag(PopKey()) == 1;
}

void Gin13AssistantModel::SetHadPopOut() {
    ENGINE_SLOT_STATIC(Gin13AssistantModel, SetHadPopOut);
    engine::Settings::SetInt(PopKey(), 1);
}

// Ends early below level 2 or once the flag is 1. The bubble is created before the wait and stays
// invisible through its zero scale.
void Gin13AssistantModel::GetAssitPopItem() {
    ENGINE_SLOT(Gin13AssistantModel, GetAssitPopItem);
    if (OwnLevel() < kMinLevel || HasPopOut()) return;
    LoadPopItem();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(kPopDelay);
    seq.AppendCallback([this] {
        // The wait is over here, so the handle is dropped and Close finds nothing left to kill.
        mTween.reset();
        ShowPopItem();
    });
    mTween = seq;
}

void Gin13AssistantModel::LoadPopItem() {
    ENGINE_SLOT(Gin13AssistantModel, LoadPopItem);
    engine::RectTransform* down = mGameView ? mGameView->Down_tr : nullptr;
    engine::RectTransform* parent = down ? down->parentRect() : nullptr;
    if (!parent) return;
    engine::GameObject* pop = engine::Template::Instantiate(kPopTemplate, parent->gameObject());
    if (!pop) return;
    pop->SetSiblingIndex(down->gameObject()->GetSiblingIndex() + 1);
    if (engine::RectTransform* rt = engine::RectTransform::Of(pop)) {
        // Both anchors sit on the same parent corner, so anchoredPosition is a plain offset from
        // it. The zero scale is the start value ShowPopItem grows from.
        rt->anchorMin = {1.f, 1.f};
        rt->anchorMax = {1.f, 1.f};
        rt->anchoredPosition = {-103.f, -68.f};
        rt->localScale = glm::vec3(0.f);
    }
    if (engine::Text* text = pop->GetComponentInChildren<engine::Text>(true))
        text->SetText(Localization::GetStr("TIPS_PJ_008"));
    mPopItem = engine::Handle<engine::GameObject>(pop);
}

// Timeline: 0.3 s growing, 5 s held, 0.3 s shrinking, so the flag is written after 5.6 s. A bubble
// that LoadPopItem could not create ends this at once, with the flag unset.
void Gin13AssistantModel::ShowPopItem() {
    ENGINE_SLOT(Gin13AssistantModel, ShowPopItem);
    engine::GameObject* pop = mPopItem.Get();
    engine::RectTransform* rt = pop ? engine::RectTransform::Of(pop) : nullptr;
    if (!rt) return;
    // The tween functions keep a handle instead of the raw pointer: once the bubble is gone they
    // read 0 and write nothing.
    engine::Handle<engine::RectTransform> h(rt);
    auto scaleTo = [h](float to) {
        return engine::Tweens::To([h] { return h ? h->localScale.x : 0.f; },
                                  [h](float s) {
                                      if (engine::RectTransform* r = h.Get()) r->localScale = glm::vec3(s);
                                  },
                                  to, kPopScaleTime)
            .SetEase(engine::Ease::OutBounce);
    };
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(scaleTo(1.f));
    seq.AppendInterval(kPopHold);
    seq.Append(scaleTo(0.f));
    // Marked as shown only once the player has seen it whole.
    seq.AppendCallback([] { SetHadPopOut(); });
    seq.SetLink(pop);
    SingleAnimation::Get(pop).ShowAni(engine::Tween(seq.id()), false);
}

}  // namespace poke
