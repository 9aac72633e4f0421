/*
 * Runs the settlement page: it shows the win or the lose panel, counts down to an automatic leave
 * and closes with an animation. OnCreate looks up the nodes and binds the buttons. OnShow resets
 * the flags, lets ShowView start the countdown, the coin roll and the opening animation, and then
 * has InitData fill the panels. Buttons and countdown all end in ClosePage, which starts closing
 * once per showing. Leaving also posts the quit messages, while the other two buttons switch
 * trusteeship off.
 */
#include "client/rummy500/RummyTowJiesuanResult_view.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500BoardViews.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"

namespace poke {

namespace {

constexpr const char* kWin = "ViewNode_tr/normalWinNode_tr/";
constexpr const char* kLose = "ViewNode_tr/normalLostAndSpWinNode_tr/";

// Gives null for a missing button, label or text component, so callers test just the result.
engine::Text* SurplusOf(engine::GameObject* button) {
    engine::GameObject* label = button ? button->Find("surplusLabel") : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

// Adds a group only when the node has none, so showing the page again reuses the first one.
engine::CanvasGroup* GroupOf(engine::GameObject* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

}  // namespace

// The paths mirror the page's node tree, so renaming or moving a node there means changing its
// path here too.
void RummyTowJiesuanResult_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(RummyTowJiesuanResult_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    const std::string win = kWin;
    const std::string lose = kLose;
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    normalWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr");
    stars_tr = ViewParts::Node(root, win + "headNode/stars_tr");
    light_tr = ViewParts::Node(root, win + "headNode/light_tr");
    headImage_img = ViewParts::Node(root, win + "headNode/mask/headImage_img");
    normalWinCoins_txt = ViewParts::Find<engine::Text>(root, win + "valuePoint/normalWinCoins_txt");
    btnLeaveNormalWin_tr = ViewParts::Node(root, win + "btnLeaveNormalWin_tr");
    btnBackNormalWin_tr = ViewParts::Node(root, win + "btnBackNormalWin_tr");
    normalLostAndSpWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalLostAndSpWinNode_tr");
    btnNewGame_tr = ViewParts::Node(root, lose + "btnNewGame_tr");
    btnLeave_tr = ViewParts::Node(root, lose + "btnLeave_tr");
    contentDesLabel_txt = ViewParts::Find<engine::Text>(root, lose + "contentNode/contentDesLabel_txt");
    lose_tip_txt = ViewParts::Find<engine::Text>(root, lose + "contentNode/roundInfoNode/bar_darkbrown2/lose_tip_txt");
    titleLabel_txt = ViewParts::Find<engine::Text>(root, lose + "titleNode/titleLabel_txt");
    if (engine::Canvas* canvas = RootCanvas()) canvas->planeDistance = 1.f;

    auto bind = [this](engine::GameObject* node, void (RummyTowJiesuanResult_view::*click)()) {
        ButtonWarp::BindClick(node, kButtonSound, this, click);
    };
    bind(btnBackNormalWin_tr, &RummyTowJiesuanResult_view::OnClickBack);
    bind(btnLeaveNormalWin_tr, &RummyTowJiesuanResult_view::OnClickLeave);
    bind(btnLeave_tr, &RummyTowJiesuanResult_view::OnClickLeave);
    bind(btnNewGame_tr, &RummyTowJiesuanResult_view::OnClickNewGame);
}

void RummyTowJiesuanResult_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(RummyTowJiesuanResult_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The flags must be reset before ShowView, which can already leave and set them again. Left
    // over from an earlier showing, mLeft_ would make OnClickLeave return at once and mClosing_
    // would keep the page from closing.
    isOpen = true;
    mClosing_ = false;
    mLeft_ = false;
    ShowView();
    // A countdown of one second or less has left already.
    if (mLeft_) return;
    InitData();
}

void RummyTowJiesuanResult_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(RummyTowJiesuanResult_view, poke::UIBase, OnHide);
    UIBase::OnHide();
}

void RummyTowJiesuanResult_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(RummyTowJiesuanResult_view, poke::UIBase, OnRelease);
    StopSurplus();
    // The base goes last: outside a frame it frees this view with its object.
    UIBase::OnRelease();
}

// Returns the index of the first settlement row won by the own player. Index 0 is a valid win, so
// test for a value, not for a nonzero number: winners {other, self} give 1, {self} gives 0. No
// value can mean that the player did not win or that there is no settlement data yet.
std::optional<int32_t> RummyTowJiesuanResult_view::GetWinPlayerByRoleId() {
    ENGINE_SLOT_STATIC(RummyTowJiesuanResult_view, GetWinPlayerByRoleId);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data || !data->mRummy500TowData.BigSettleData) return std::nullopt;
    const auto& rows = *data->mRummy500TowData.BigSettleData;
    for (size_t i = 0; i < rows.size(); ++i)
        if (RoleInfo::Instance().isSelfId(rows[i].winroleid())) return static_cast<int32_t>(i);
    return std::nullopt;
}

bool RummyTowJiesuanResult_view::GetRummy500TowIsWin() {
    ENGINE_SLOT_STATIC(RummyTowJiesuanResult_view, GetRummy500TowIsWin);
    return GetWinPlayerByRoleId().has_value();
}

void RummyTowJiesuanResult_view::ShowView() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, ShowView);
    gameObject()->SetActive(true);
    InitSurplusTime();
    if (const auto row = GetWinPlayerByRoleId()) {
        // A found row proves that the table and its settlement data exist, so neither is tested
        // again.
        const auto& rows = *Rummy500DataUtil::mData()->mRummy500TowData.BigSettleData;
        // The sign is dropped for display: -300 is shown as 300.
        coinTemp = std::abs(rows[static_cast<size_t>(*row)].winlostgold());
        // The routine waits before it touches the label, so InitData, which runs later in the same
        // OnShow, sets the number to 0 first.
        engine::Routines::Start(*this, ShowWinCoinCor(coinTemp));
    }
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the page was activated above and stays up.
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// Can be called at any time and more than once. The flag covers the time before a sequence has
// been made, the IsActive test a sequence that has already ended by itself.
void RummyTowJiesuanResult_view::StopSurplus() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, StopSurplus);
    if (mHasSurplus_ && surplusTween.IsActive()) surplusTween.Kill();
    mHasSurplus_ = false;
}

// Starts the countdown from the stored setting. A value of 0 or less means no countdown: the
// labels stay untouched and the page waits for a click. With 3, the labels read 2 at once, 1 after
// one second and 0 after two, when the page leaves. With 1, the first tick already reaches 0 and
// leaves inside this call.
void RummyTowJiesuanResult_view::InitSurplusTime() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, InitSurplusTime);
    StopSurplus();
    const int32_t start = singleValue::GetInt(kSettleTimeKey);
    mSurplus_ = start;
    if (start <= 0) return;
    // The tick is stored in a sequence that may fire after the view is gone; the handle then gives
    // null and the tick does nothing.
    engine::Handle<RummyTowJiesuanResult_view> self(this);
    // One callback at the start of each second: the labels read start - 1 at
    // once and the leave comes a second after they read 1.
    auto tick = [self] {
        RummyTowJiesuanResult_view* view = self.Get();
        if (!view) return;
        view->mSurplus_ = std::max(view->mSurplus_ - 1, 0);
        const std::string shown = std::to_string(view->mSurplus_);
        // Both panels get the number, because InitData decides only later which of them is
        // visible.
        for (engine::GameObject* button : {view->btnLeaveNormalWin_tr, view->btnLeave_tr})
            if (engine::Text* label = SurplusOf(button)) label->SetText(shown);
        // In the tutorial the count stops at 0 and the page stays open until a button is clicked.
        if (view->mSurplus_ == 0 && !Rummy500BoardViews::IsInTutorial()) view->OnClickLeave();
    };
    tick();
    // The direct tick has used up one second, so a start of 1 leaves no loops to run. If that tick
    // left the page, a new sequence must not be started behind it.
    if (start <= 1 || mLeft_) return;
    surplusTween = engine::Tweens::NewSequence();
    // The loop count is one less than the start because of the tick above: a start of 5 gives four
    // more ticks, the last of them at 0.
    surplusTween.AppendInterval(1.0).AppendCallback(tick).SetLoops(start - 1, engine::LoopType::Restart);
    surplusTween.SetLink(gameObject());
    mHasSurplus_ = true;
}

engine::Routine RummyTowJiesuanResult_view::ShowWinCoinCor(int32_t coins) {
    ENGINE_SLOT_ROUTINE(RummyTowJiesuanResult_view, ShowWinCoinCor, coins);
    co_await engine::WaitSeconds(0.5);
    if (NumberShowAni* roll = normalWinCoins_txt ? NumberShowAni::Get(normalWinCoins_txt->gameObject()) : nullptr) {
        roll->SetToNum(coins);
        roll->ShowAni(false);
    }
}

// Fills both panels whatever the outcome, then shows exactly one of them. It runs after ShowView,
// and OnShow skips it when the countdown has already left.
void RummyTowJiesuanResult_view::InitData() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, InitData);
    // The lobby's login reply is the role login's once the lobby has read it.
    const role::LoginRsp* login = GameLobby::Instance().mLoginRsp();
    // Falls back to the role's own copy of the reply. With neither at hand the head picture is
    // left as it is.
    if (!login && RoleInfo::Instance().mLoginRsp) login = &*RoleInfo::Instance().mLoginRsp;
    if (login) {
        const auto& head = login->playeinfo().headinfo();
        if (IHeadImage* picture = Rummy500BoardViews::HeadImage(headImage_img))
            AvatorSetUtil::Instance().SetImage(picture, head.icon(), head.avator(), false);
    }
    if (engine::CanvasGroup* group = GroupOf(stars_tr)) {
        group->alpha = 0.f;
        // The tween loops without end, so it holds the group by handle and skips the write once
        // the group is gone.
        engine::Handle<engine::CanvasGroup> held(group);
        auto fade = engine::Tweens::Value(0.f, 1.f, 1.0, [held](float a) {
            if (engine::CanvasGroup* g = held.Get()) g->alpha = a;
        });
        // Restart begins each pass at 0 again, so the stars fade in over a second and then vanish
        // at once instead of fading out.
        fade.SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(stars_tr).ShowAni(fade, false);
    }
    if (auto* rt = light_tr ? engine::RectTransform::Of(light_tr) : nullptr) {
        const glm::vec3 from = engine::EulerFromQuat(rt->localRotation);
        engine::Handle<engine::RectTransform> held(rt);
        auto spin = engine::Tweens::Value(from, glm::vec3(0.f, 0.f, 360.f), 3.0, [held](glm::vec3 e) {
            if (engine::RectTransform* r = held.Get()) r->localRotation = engine::QuatFromEuler(e);
        });
        // Linear easing keeps the speed even. From an unrotated start that is 120 degrees a
        // second, and the jump from 360 back to 0 cannot be seen because both are the same
        // orientation.
        spin.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(light_tr).ShowAni(spin, false);
    }
    // The roll needs a known starting number; without this a page shown again could begin from the
    // last amount.
    if (NumberShowAni* roll = normalWinCoins_txt ? NumberShowAni::Get(normalWinCoins_txt->gameObject()) : nullptr)
        roll->InitFromNum(0);
    if (lose_tip_txt) lose_tip_txt->SetText(Localization::GetStr("TIPS_LOBBY_6"));
    // Missing settlement data counts as not won, so the lose panel appears in that case too.
    const bool won = GetRummy500TowIsWin();
    if (normalWinNode_tr) normalWinNode_tr->SetActive(won);
    if (normalLostAndSpWinNode_tr) normalLostAndSpWinNode_tr->SetActive(!won);
}

// Sends the request only if the login data has trusteeship on. The stored flag is not changed
// here, so a second call before it is updated sends the request again.
void RummyTowJiesuanResult_view::TurnTrusteeshipOff() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, TurnTrusteeshipOff);
    const auto& login = RoleInfo::Instance().mLoginRsp;
    if (!login || !login->playeinfo().trusteeship()) return;
    auto body = std::make_shared<game::C2SChangeTrusteeShip>();
    body->set_state(false);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, body));
}

// Closes the page without posting the quit messages, which is what sets it apart from
// OnClickLeave.
void RummyTowJiesuanResult_view::OnClickBack() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, OnClickBack);
    ClosePage();
    TurnTrusteeshipOff();
}

void RummyTowJiesuanResult_view::OnClickNewGame() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, OnClickNewGame);
    ClosePage();
    TurnTrusteeshipOff();
}

void RummyTowJiesuanResult_view::OnClickLeave() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, OnClickLeave);
    // The countdown's end and a click in the same moment leave once.
    if (mLeft_) return;
    // Set before anything else, so that a call arriving while the page closes or the messages are
    // handled returns at once. InitSurplusTime and OnShow also read it to stop their remaining
    // work after an immediate leave.
    mLeft_ = true;
    StopSurplus();
    ClosePage();
    MsgMgr::Instance().SendMsg(0, eMsg::eQuitGame);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
}

// The page counts as closed from here on, although the view remains until the animation ends. A
// second call during that time starts no further animation.
void RummyTowJiesuanResult_view::ClosePage() {
    ENGINE_SLOT(RummyTowJiesuanResult_view, ClosePage);
    isOpen = false;
    if (mClosing_) return;
    mClosing_ = true;
    // The view may be freed while the animation plays; the handle then keeps the callback from
    // closing a view that no longer exists.
    engine::Handle<RummyTowJiesuanResult_view> self(this);
    auto done = [self] {
        if (RummyTowJiesuanResult_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), done);
    // When the animation cannot start, its callback is not relied on and the view is closed
    // directly.
    if (!closing) done();
}

}  // namespace poke
