/*
 * Runs a pop-up that offers gold for joining a group: showing it writes the amount and starts its
 * light turning, and the button opens the link and sends an empty request. The answer comes back
 * through a network handler registered in OnCreate and removed in OnRelease. A granted answer
 * shows the award and ends in ClosePanel, which a click on the mask also reaches. These paths
 * share mClosing: OnShow clears it and ClosePanel sets it, after which late answers and further
 * closes do nothing.
 */
#include "client/activity/fbreward_view.h"

#include <SDL.h>

#include "client/activity/SpinMotion.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

fbreward_view::WindowCheck& Check() {
    static fbreward_view::WindowCheck check;
    return check;
}

// A check set through SetWindowCheck wins; with none set, or an empty one, the answer is whether
// SDL's video subsystem is initialised.
bool WindowIsUp() {
    if (const auto& check = Check()) return check();
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void fbreward_view::SetWindowCheck(WindowCheck check) {
    ENGINE_SLOT_STATIC(fbreward_view, SetWindowCheck, check);
    Check() = std::move(check);
}

void fbreward_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(fbreward_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    yellowlight_tr = ViewParts::Node(root, "ViewNode_tr/yellowlight_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/content_txt");
    btn_send_tr = ViewParts::Node(root, "ViewNode_tr/btn_send_tr");
    engine::Handle<fbreward_view> self(this);
    // The handler holds a Handle instead of the bare pointer, so an answer that finds the view
    // gone is dropped. OnRelease must build the same key, this view plus kAnswerHandler, to remove
    // the registration.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD, NetHandler(this, kAnswerHandler, [self](S2CMsgData d) {
                                        if (fbreward_view* v = self.Get()) v->AddGroupRewardBack(d);
                                    }),
                                    true);
    mRegistered = true;
}

void fbreward_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(fbreward_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // A view shown again after a close has to accept answers and closes once more.
    mClosing = false;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    const std::string amount = NumberShow::GetShowNumber(singleValue::GetInt("LINK_FACEBOOK_REWARD"), true, false);
    if (content_txt) content_txt->SetText(CompositeFormat(Localization::GetStr("LINK_FACEBOOK_REWARD"), {amount}));
    if (btn_send_tr) ButtonWarp::BindClick(btn_send_tr, kClickSound, this, &fbreward_view::OnClickJoin);
    engine::Handle<fbreward_view> self(this);
    if (mask_tr) EventListener::OnClick(mask_tr, [self] {
            if (fbreward_view* v = self.Get()) v->ClosePanel();
        });
    if (yellowlight_tr) {
        // 0 to 360 degrees in 3 seconds is 120 degrees a second. The end angle looks like the
        // start and linear easing keeps the speed even, so the repeat shows no seam.
        engine::Tween turn = SpinMotion::Tilt(yellowlight_tr, 0.f, 360.f, kLightSeconds);
        turn.SetEase(engine::Ease::Linear).SetLoops(-1);
        SpinMotion::Run(yellowlight_tr, turn);
    }
}

void fbreward_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(fbreward_view, poke::UIBase, OnRelease);
    // isRelaseIns is asked first so that Instance() is not called once the manager has been
    // released.
    if (mRegistered && !NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_ADD_GROUP_REWARD, NetHandleKey{this, kAnswerHandler});
    mRegistered = false;
    // Last: outside a frame this component goes with its object.
    UIBase::OnRelease();
}

// The link and the request are independent: the request goes out even when no page was opened. The
// panel stays up meanwhile, until a granted answer or a click on the mask closes it.
void fbreward_view::OnClickJoin() {
    ENGINE_SLOT(fbreward_view, OnClickJoin);
    // The address is content, and never logged: a refusal names the scheme alone.
    if (WindowIsUp()) HyperLinkText::OpenLink(Localization::GetStr("LINK_FACEBOOK_GROUP"));
    else CustomDebug::Log("the group page was not opened: no window is up");
    if (!GameLobby::HasInstance()) return;
    common::EmptyMessage ask;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_ADD_GROUP_REWARD, &ask);
}

void fbreward_view::AddGroupRewardBack(const S2CMsgData& data) {
    ENGINE_SLOT(fbreward_view, AddGroupRewardBack, data);
    auto decoded = MsgCodec::Decode<role::AddGroupReward>(data.ms, data.ob.Span());
    // The decode is tested first because rewardnum() can be read only from a decoded message. An
    // amount of -1 counts as no reward and leaves the panel open.
    if (!decoded || decoded->rewardnum() == -1 || mClosing) return;
    // The award shows the amount from the answer, not the configured one that OnShow wrote into
    // the invitation.
    const std::string amount = NumberShow::GetShowNumber(decoded->rewardnum(), true, false);
    GameLobby::ShowAward(
        {AwardBox::eRewardType::Gold, CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount}), amount});
    ClosePanel();
}

void fbreward_view::ClosePanel() {
    ENGINE_SLOT(fbreward_view, ClosePanel);
    if (mClosing) return;
    // Set before the view is closed, so a second call plays no second sound and closes nothing
    // twice.
    mClosing = true;
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName, this);
    StackUIManager::Instance().RemoveUi(kName);
}

}  // namespace poke
