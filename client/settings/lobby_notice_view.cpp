/*
 * Shows a notice pop-up and makes the addresses and hash tags in its text tappable. OnCreate only
 * finds the nodes; OnShow plays the opening animation and attaches the click handlers. Closing
 * plays a sound and an animation first, and the view is handed to UIManager::CloseView only when
 * that step calls back.
 */
#include "client/settings/lobby_notice_view.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kPlate = "ViewNode_tr/bar_common_bg1/";

}  // namespace

void lobby_notice_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(lobby_notice_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    const std::string plate = kPlate;
    bgmask_tr = Node(root, "bgmask_tr");
    icon_close_tr = Node(root, plate + "icon_close_tr");
    text_txt = Find<RegexHypertext>(root, plate + "content/sv_tr/Viewport/Content/text_txt");
    ViewNode_tr = Node(root, "ViewNode_tr");
    title_txt = Find<engine::Text>(root, plate + "title_txt");
    sv_tr = Node(root, plate + "content/sv_tr");
    btnGuide_Ry500_tr = Node(root, plate + "content/btnGuide_Ry500_tr");
}

void lobby_notice_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(lobby_notice_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // A failed animation is only logged; the handlers below are still attached, so the notice can
    // be used and closed.
    if (auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr); !opened)
        CustomDebug::LogWarning("failed to animate lobby_notice_view: " + opened.error().message);
    engine::Handle<lobby_notice_view> self(this);
    // The backdrop and the close icon share one action. Both are wired before the check on
    // text_txt, so a notice without its text node can still be closed.
    for (engine::GameObject* close : {bgmask_tr, icon_close_tr})
        EventListener::OnClick(close, [self] {
            if (lobby_notice_view* view = self.Get()) view->OnClickClose();
        });
    if (!text_txt) return;
    // OnShow can run more than once on the same view, and without this each showing would add
    // another pair of handlers to the text.
    text_txt->RemoveListeners();
    // A tapped address leaves the client only through the browser's allow-list.
    text_txt->OnClick(RegexExample::RegexUrl, RegexExample::kUrlColor,
                      [](const std::string& url) { HyperLinkText::OpenLink(url); });
    text_txt->OnClick(RegexExample::RegexHashtag, RegexExample::kHashtagColor,
                      [](const std::string& tag) { CustomDebug::Log("notice hashtag: " + tag); });
}

void lobby_notice_view::OnClickClose() {
    ENGINE_SLOT(lobby_notice_view, OnClickClose);
    // The view stays up while the closing animation plays; the flag makes further taps in that
    // time do nothing, so the sound and the close request happen once.
    if (mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<lobby_notice_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (lobby_notice_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
