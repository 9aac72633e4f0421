/*
 * Builds the finish box and runs it until it closes itself. CreateInstance makes a root under the
 * top view, builds the box in it and keeps a handle to the new component; Awake arranges the
 * buttons and the countdown texts. Show has to be called separately: it pops the box in and, after
 * 0.1 seconds, starts BeginTimeDown, whose last tick calls Close. A tap on the button, the close
 * mark or the background reaches the same Close.
 */
#include "client/table/NoCardsMessageBox.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A key without a text (no language yet) shows itself, never nothing.
std::string TextOf(const std::string& key) {
    std::string text = Localization::GetStr(key);
    return text.empty() ? key : text;
}

}  // namespace

NoCardsMessageBox* NoCardsMessageBox::Current() {
    ENGINE_SLOT_STATIC(NoCardsMessageBox, Current);
    NoCardsMessageBox* box = mInstance_.Get();
    // A box whose object is being destroyed counts as none, so Instance makes a new one in its
    // place.
    return box && !box->gameObject()->IsDestroying() ? box : nullptr;
}

NoCardsMessageBox* NoCardsMessageBox::Instance() {
    ENGINE_SLOT_STATIC(NoCardsMessageBox, Instance);
    if (NoCardsMessageBox* open = Current()) return open;
    return CreateInstance();
}

NoCardsMessageBox* NoCardsMessageBox::CreateInstance() {
    ENGINE_SLOT_STATIC(NoCardsMessageBox, CreateInstance);
    // The cast gives null both for a missing top view and for one of another type.
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top) return nullptr;
    engine::RectTransform* root = top->GetNewChildRoot(kRootName);
    // Under the top view's other overlays.
    root->gameObject()->SetSiblingIndex(0);
    engine::GameObject* go = CreateOb(root->gameObject());
    if (!go) {
        // The root exists by now, so it is removed again; otherwise each failed attempt would
        // leave an empty one behind.
        engine::World::Instance().Destroy(root->gameObject());
        return nullptr;
    }
    auto* box = go->AddComponent<NoCardsMessageBox>();
    mInstance_ = engine::Handle<NoCardsMessageBox>(box);
    return box;
}

void NoCardsMessageBox::Awake() {
    ENGINE_SLOT_OVERRIDE(NoCardsMessageBox, engine::Component, Awake);
    Init();
    if (OkBtn_tr) {
        // Alone in its row, the button stands in the middle.
        OkBtn_tr->SetActive(true);
        if (auto* rt = engine::RectTransform::Of(OkBtn_tr)) rt->anchoredPosition.x = 0.f;
    }
    if (NoBtn_tr) NoBtn_tr->SetActive(false);
    // Scaled to zero, the button's own label no longer shows and the countdown texts can take its
    // place.
    if (OkBtn_txt)
        if (auto* rt = engine::RectTransform::Of(OkBtn_txt->gameObject())) rt->localScale = glm::vec3(0.f);
    if (OkBtn_tr) {
        if (engine::GameObject* time = UIManager::Instance().CreateUI(kTimeTemplate)) {
            time->SetParent(OkBtn_tr);
            if (auto* rt = engine::RectTransform::Of(time)) {
                rt->anchoredPosition = {0.f, 0.f};
                rt->localZ = 0.f;
                rt->localScale = glm::vec3(1.f);
                // glm::quat takes w first, so this is the identity rotation.
                rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            }
            mTimeTxt = ViewParts::Find<engine::Text>(time, "backTime");
            mDesTxt = ViewParts::Find<engine::Text>(time, "decribe");
        } else {
            CustomDebug::LogError(std::string("failed to build the finish box's countdown: no template ") + kTimeTemplate);
        }
    }
    // Both texts stay null when the template could not be built. BeginTimeDown then returns at
    // once, and the box stays until it is tapped.
    if (mTimeTxt) mTimeTxt->SetText("");
    if (mDesTxt) mDesTxt->SetText(TextOf("FINISH_BUTTON"));
    engine::Handle<NoCardsMessageBox> self(this);
    for (engine::GameObject* node : {OkBtn_tr, btnClose_tr, back_tr})
        if (node)
            EventListener::get(node)->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
                if (auto* box = self.Get()) box->Close();
            };
}

void NoCardsMessageBox::Show() {
    ENGINE_SLOT(NoCardsMessageBox, Show);
    if (title_txt) title_txt->SetText(TextOf("FINISH_TITLE"));
    if (content_txt) content_txt->SetText(TextOf("FINISH_TIPS"));
    // Without this node the countdown is not started from here, though the box still pops in.
    if (ViewNode_tr) {
        engine::Handle<NoCardsMessageBox> self(this);
        engine::Sequence start = engine::Tweens::NewSequence();
        start.AppendInterval(0.1).AppendCallback([self] {
            if (auto* box = self.Get()) box->BeginTimeDown();
        });
        start.SetLink(ViewNode_tr);
        SingleAnimation::Get(ViewNode_tr).ShowAni(engine::Tween(start.id()), false);
    }
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void NoCardsMessageBox::BeginTimeDown() {
    ENGINE_SLOT(NoCardsMessageBox, BeginTimeDown);
    if (!mTimeTxt) return;
    engine::Handle<NoCardsMessageBox> self(this);
    engine::Handle<engine::Text> text(mTimeTxt);
    // Shared, so that copies of the callback count down one number.
    auto counter = std::make_shared<int>(kCountFrom);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendCallback([self, text, counter] {
        // Shows the value from before the decrement: 3, 2, 1 and 0 at about 0, 1, 2 and 3 seconds.
        // Reaching 0 closes the box.
        const int shown = (*counter)--;
        if (text) text->SetText(std::to_string(shown));
        if (shown == 0)
            if (auto* box = self.Get()) box->Close();
    });
    seq.AppendInterval(1.0);
    // One loop more than kCountFrom: counting from 3 takes four rounds, and with three the 0 that
    // closes the box would not be reached.
    seq.SetLoops(kCountFrom + 1, engine::LoopType::Restart).SetLink(mTimeTxt->gameObject());
    SingleAnimation::Get(mTimeTxt->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void NoCardsMessageBox::Close() {
    ENGINE_SLOT(NoCardsMessageBox, Close);
    // A second tap while it fades does nothing more.
    if (mClosing_) return;
    mClosing_ = true;
    UiSound::Play(kCloseSound);
    // Given up before the fade, so a call to Instance meanwhile makes a new box. The comparison
    // leaves the handle alone when it already names another box.
    if (mInstance_.Get() == this) mInstance_.Reset();
    // The parent is the root made in CreateInstance, and destroying it takes the box along. It is
    // looked up again after the fade, since it may have gone in the meantime.
    engine::Handle<engine::GameObject> root(gameObject()->parent());
    auto destroyRoot = [root] {
        if (engine::GameObject* r = root.Get(); r && !r->IsDestroying()) engine::World::Instance().Destroy(r);
    };
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), destroyRoot);
}

}  // namespace poke
