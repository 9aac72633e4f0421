/*
 * Shows one granted reward and animates it in. Creation looks up the nodes, copies the lobby's
 * award record into the labels and icons, then hides the animated parts and starts a timed
 * sequence that reveals them. An endless turn of the background runs beside that sequence. The
 * tween callbacks reach their targets through handles, so closing the pop-up midway leaves them
 * with nothing to touch. The node lookups may give null, and most steps simply leave a missing
 * part out.
 */
#include "client/store/views/award_view.h"

#include <glm/gtc/quaternion.hpp>

#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using RectRef = engine::Handle<engine::RectTransform>;

// Grows a node from the scale it has to full size; OutBack carries it slightly past 1 before it
// settles. The caller sets the starting scale, which is why PlayEntrance zeroes the nodes first.
engine::Tween PopIn(engine::GameObject* node, double seconds) {
    RectRef r(engine::RectTransform::Of(node));
    engine::Tween t = engine::Tweens::To([r] { return r ? r.Get()->localScale : glm::vec3(1.f); },
                                         [r](glm::vec3 v) {
                                             if (auto* rt = r.Get()) rt->localScale = v;
                                         },
                                         glm::vec3(1.f), seconds);
    t.SetEase(engine::Ease::OutBack).SetLink(node);
    return t;
}

void ScaleToZero(engine::GameObject* node) {
    if (auto* r = node ? engine::RectTransform::Of(node) : nullptr) r->localScale = glm::vec3(0.f);
}

}  // namespace

void award_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    maskUI_tr = ViewParts::Node(root, "maskUI_tr");
    viewNode_tr = ViewParts::Node(root, "viewNode_tr");
    effectBg_tr = ViewParts::Node(root, "viewNode_tr/effectBg_tr");
    startsEffect_img = ViewParts::Node(root, "viewNode_tr/startsEffect_img");
    stars_tr = ViewParts::Node(root, "viewNode_tr/stars_tr");
    lvUpWord_tr = ViewParts::Node(root, "viewNode_tr/lvUpWord_tr");
    describe_txt = ViewParts::Find<engine::Text>(root, "viewNode_tr/describe_txt");
    btnOk_tr = ViewParts::Node(root, "btnOk_tr");
    coin_txt = ViewParts::Find<engine::Text>(root, "btnOk_tr/collectCoin_txt");
    gold_tr = ViewParts::Node(root, "btnOk_tr/collectCoin_txt/gold_tr");
    gem_tr = ViewParts::Node(root, "btnOk_tr/collectCoin_txt/gem_tr");
    // The content is filled in before the entrance starts, so the parts appear with their final
    // text and icon.
    InitData();
    PlayEntrance();
}

void award_view::InitData() {
    ENGINE_SLOT(award_view, InitData);
    // The record is read once: a later reward fills the next pop-up, never this one.
    mCurrentData_ = GameLobby::AwardData();
    if (describe_txt) describe_txt->SetText(mCurrentData_.mDescribe);
    if (coin_txt) coin_txt->SetText(mCurrentData_.mCoinTex);
    // Two states only: a type that is not Gold shows the gem icon.
    const bool gold = mCurrentData_.mType == eRewardType::Gold;
    if (gold_tr) gold_tr->SetActive(gold);
    if (gem_tr) gem_tr->SetActive(!gold);
    for (engine::GameObject* node : {btnOk_tr, maskUI_tr})
        if (node) ButtonWarp::BindClick(node, kClickSound, this, &award_view::OnClickClose);
}

void award_view::PlayEntrance() {
    ENGINE_SLOT(award_view, PlayEntrance);
    // Without this the parts would stand at their normal scale until their turn came, and PopIn
    // would have nothing to grow.
    for (engine::GameObject* node : {stars_tr, lvUpWord_tr, describe_txt ? describe_txt->gameObject() : nullptr})
        ScaleToZero(node);
    engine::Handle<engine::CanvasGroup> button;
    if (btnOk_tr) {
        // Reuses a CanvasGroup already on the button and adds one otherwise, so that a single
        // alpha fades the button with its label and icon.
        auto* g = btnOk_tr->GetComponent<engine::CanvasGroup>();
        button = engine::Handle<engine::CanvasGroup>(g ? g : btnOk_tr->AddComponent<engine::CanvasGroup>());
        button.Get()->alpha = 0.f;
    }
    if (effectBg_tr) {
        RectRef r(engine::RectTransform::Of(effectBg_tr));
        // Each step is computed from this fixed start and not from the previous frame, so rounding
        // does not build up over the endless loops. At t = 0.5 the turn is 180 * 0.5 = 90 degrees.
        const glm::quat start = r.Get()->localRotation;
        engine::Tween turn = engine::Tweens::Value(0.f, 1.f, kEffectSeconds, [r, start](float t) {
            if (auto* rt = r.Get())
                rt->localRotation =
                    start * glm::angleAxis(glm::radians(kEffectDegrees * t), glm::vec3(0.f, 0.f, 1.f));
        });
        // Kept out of the entrance sequence, which has an end while this loop has none; the link
        // to its own node is what stops it.
        turn.SetEase(engine::Ease::Linear).SetLoops(-1).SetLink(effectBg_tr);
    }
    engine::Sequence entrance = engine::Tweens::NewSequence();
    if (auto* glow = startsEffect_img ? startsEffect_img->GetComponent<engine::Graphic>() : nullptr) {
        engine::Handle<engine::Graphic> g(glow);
        // Starts from whatever alpha the graphic has and changes only that channel, leaving its
        // tint alone.
        entrance.Insert(0.0, engine::Tweens::To([g] { return g ? g.Get()->color().a : 1.f; },
                                                [g](float a) {
                                                    if (auto* gr = g.Get()) {
                                                        engine::Color c = gr->color();
                                                        c.a = a;
                                                        gr->SetColor(c);
                                                    }
                                                },
                                                1.f, 0.5));
    }
    // The parts overlap in time: title 0.2 to 0.5 s, text 0.4 to 0.7 s, stars 0.5 to 0.8 s, and
    // the button last, fading in from 0.8 to 1.3 s.
    if (lvUpWord_tr) entrance.Insert(0.2, PopIn(lvUpWord_tr, 0.3));
    if (describe_txt) entrance.Insert(0.4, PopIn(describe_txt->gameObject(), 0.3));
    if (stars_tr) entrance.Insert(0.5, PopIn(stars_tr, 0.3));
    if (button)
        entrance.Insert(0.8, engine::Tweens::Value(0.f, 1.f, 0.5, [button](float a) {
            if (auto* g = button.Get()) g->alpha = a;
        }));
    // Ties the whole sequence to the pop-up's root, so it ends with the pop-up even if it is
    // closed during the entrance.
    entrance.SetLink(gameObject());
}

void award_view::OnClickClose() {
    ENGINE_SLOT(award_view, OnClickClose);
    // Passes itself along with the name, because several pop-ups with the same name can be open at
    // once.
    UIManager::Instance().CloseView(kName, this);
}

}  // namespace poke
