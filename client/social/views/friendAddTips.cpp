/*
 * Shows an incoming friend request as a pop-up under the top view and sends the player's answer.
 * ShowRequest finds or makes the host node and creates the pop-up unless one already stands.
 * InitData fills it, shifts it by the background's height and slides it into place. Either button
 * leads through Answer, which sends one message, slides the pop-up back by the same height and has
 * it destroyed when the slide completes.
 */
#include "client/social/views/friendAddTips.h"

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/social/views/FriendsParts.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void friendAddTips::ShowRequest(const role::PushAddFriendQuery& request) {
    ENGINE_SLOT_STATIC(friendAddTips, ShowRequest, request);
    // The cast gives null both when there is no top view and when it is of another type, so one
    // check covers both.
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top || !top->gameObject()) {
        CustomDebug::LogError("failed to show a friend request: no top view");
        return;
    }
    // The host is made for the first request and found again by its name for later ones.
    engine::GameObject* host = top->gameObject()->Find(kHostName);
    if (!host) {
        engine::RectTransform* made = top->GetNewChildRoot(kHostName);
        host = made ? made->gameObject() : nullptr;
    }
    if (!host) return;
    // Requests are not queued here: one that arrives while a pop-up stands, even one sliding out,
    // is logged and dropped.
    if (host->Find(kPopName)) {
        CustomDebug::Log("a friend request stands: " + request.role() + " is not shown");
        return;
    }
    engine::GameObject* pop = engine::Template::Instantiate(kTemplate, host);
    if (!pop) {
        CustomDebug::LogError(std::string("failed to show a friend request: no template ") + kTemplate);
        return;
    }
    // The name is what the check above looks for; without it a second request would be stacked on
    // this one.
    pop->SetName(kPopName);
    pop->AddComponent<friendAddTips>()->InitData(host, request);
}

void friendAddTips::InitData(engine::GameObject* host, const role::PushAddFriendQuery& request) {
    ENGINE_SLOT(friendAddTips, InitData, host, request);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    bg_img = Node(root, "transNode/bg_img");
    headImage = Node(root, "transNode/bg_img/headInfo/uimask/headImage");
    name = Find<engine::Text>(root, "transNode/bg_img/headInfo/name");
    content_txt = Find<engine::Text>(root, "transNode/bg_img/content_txt");
    btnYes = Node(root, "transNode/bg_img/btnYes");
    btnNo = Node(root, "transNode/bg_img/btnNo");
    engine::Handle<friendAddTips> self(this);
    // Wires a button to a member function through a handle, so a tap after the pop-up has gone is
    // ignored. A button missing from the template is skipped.
    auto bind = [self](engine::GameObject* node, void (friendAddTips::*click)()) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)->SetClickFunc([self, click](engine::PointerEventData&, engine::GameObject*) {
            if (friendAddTips* tips = self.Get()) (tips->*click)();
        });
    };
    bind(btnYes, &friendAddTips::OnClickYes);
    bind(btnNo, &friendAddTips::OnClickNo);
    // Kept because Answer needs the requester's role when a button is tapped later.
    mCurInfo = request;
    if (host && root) {
        root->SetParent(host);
        if (auto* rt = engine::RectTransform::Of(root)) {
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            rt->localScale = {1.f, 1.f, 1.f};
            // Anchors at opposite corners with a zero size delta make the root fill the host
            // whatever its size.
            rt->anchorMin = {0.f, 0.f};
            rt->anchorMax = {1.f, 1.f};
            rt->anchoredPosition = {0.f, 0.f};
            rt->sizeDelta = {0.f, 0.f};
        }
    }
    viewNode = Node(root, "transNode");
    auto* bgRect = bg_img ? engine::RectTransform::Of(bg_img) : nullptr;
    // Measured after the root is stretched, since a background anchored to it would change height
    // with it. With a height of 200 the node starts at y 200, slides to 0 and leaves to 200 again.
    // Without a background the height is 0 and the slides move nothing.
    transHeight = bgRect ? bgRect->rect().height : 0.f;
    if (auto* rt = viewNode ? engine::RectTransform::Of(viewNode) : nullptr) rt->SetLocalPosition({0.f, transHeight, 0.f});
    const common::PlayerHeadInfo& head = request.headinfo();
    FriendsParts::SetHead(headImage, head.icon(), head.avator(), false);
    // Another player's name shows as typed.
    const std::string shown = engine::RichText::Escape(head.name());
    PrivateTableParts::SetText(name, shown);
    PrivateTableParts::SetText(content_txt, CompositeFormat(Localization::GetStr("FRIEND_tips_1"), {shown}));
    SlideTo(0.f, kSlideInSeconds, false);
}

void friendAddTips::OnClickYes() {
    ENGINE_SLOT(friendAddTips, OnClickYes);
    Answer(static_cast<int32_t>(eMsgId::CMD_C2S_ROLE_GET_AGREE_ADD_FRIEND));
}

void friendAddTips::OnClickNo() {
    ENGINE_SLOT(friendAddTips, OnClickNo);
    Answer(static_cast<int32_t>(eMsgId::CMD_C2S_ROLE_GET_DEL_QUERY_FRIEND));
}

// Both answers carry the same body, the requester's role as fid; the message id alone tells
// agreeing from refusing.
void friendAddTips::Answer(int32_t id) {
    ENGINE_SLOT(friendAddTips, Answer, id);
    // One answer per request: a second tap during the slide-out sends nothing.
    if (mAnswered) return;
    mAnswered = true;
    common::FriendRequest answer;
    answer.set_fid(mCurInfo.role());
    GameLobby::Instance().SendNetMsg(static_cast<eMsgId>(id), &answer);
    // The pop-up leaves without waiting for any reply to the message.
    SlideTo(transHeight, kSlideOutSeconds, true);
}

void friendAddTips::SlideTo(float y, double seconds, bool thenClose) {
    ENGINE_SLOT(friendAddTips, SlideTo, y, seconds, thenClose);
    // With no node to move, a closing slide closes at once. Otherwise the pop-up would stay, and
    // its name would block every later request in ShowRequest.
    if (!viewNode) {
        if (thenClose) ClosePage();
        return;
    }
    // The getter and setter are called while the tween runs, so they check the node each time
    // instead of keeping a bare pointer.
    engine::Handle<engine::GameObject> node(viewNode);
    auto get = [node] {
        auto* rt = node ? engine::RectTransform::Of(node.Get()) : nullptr;
        return rt ? rt->localPosition() : glm::vec3{0.f};
    };
    auto set = [node](glm::vec3 p) {
        if (auto* rt = node ? engine::RectTransform::Of(node.Get()) : nullptr) rt->SetLocalPosition(p);
    };
    engine::Tween slide = engine::Tweens::To(get, set, glm::vec3{0.f, y, 0.f}, seconds).SetLink(viewNode);
    // Only the slide-out gets a completion step; the slide-in ends with the pop-up waiting for a
    // tap.
    if (thenClose) {
        engine::Handle<friendAddTips> self(this);
        slide.OnComplete([self] {
            if (friendAddTips* tips = self.Get()) tips->ClosePage();
        });
    }
    SingleAnimation::Get(viewNode).ShowAni(std::move(slide), false);
}

void friendAddTips::ClosePage() {
    ENGINE_SLOT(friendAddTips, ClosePage);
    // A pop-up already being destroyed is left alone. Once it is gone, its name is free and the
    // next request can be shown.
    if (engine::GameObject* pop = gameObject(); pop && !pop->IsDestroying()) pop->Destroy();
}

}  // namespace poke
