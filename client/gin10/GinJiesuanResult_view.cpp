/*
 * Fills and runs the page that ends a gin game, with one layout for a normal win and another
 * shared by the remaining result types. OnShow takes the pending type, fills the layout and then
 * either shows the page or hides it until eShowGinJiesuanResultView arrives. Both ways lead to
 * ShowView, which plays the opening and starts a countdown on the leave button. The countdown's
 * end and the leave buttons meet in OnClickLeave, the other two buttons in InNewGame, and both
 * close through ClosePage. Results and table actions go through GinSettleHost, so the page itself
 * holds only its nodes, its type and the flags against leaving or closing twice.
 */
#include "client/gin10/GinJiesuanResult_view.h"

#include <algorithm>
#include <memory>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/gin10/GinSettleHost.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kSurplusLabel = "surplusLabel";
constexpr const char* kLoseRoot = "ViewNode_tr/normalLostAndSpWinNode_tr/";
constexpr const char* kContent = "ViewNode_tr/normalLostAndSpWinNode_tr/contentNode/";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Another player's name is theirs to choose: shown as it is, never as markup.
void SetPlainText(engine::Text* text, const std::string& value) {
    if (!text) return;
    text->SetSupportRichText(false);
    text->SetText(value);
}

// Does nothing when the node is null or carries no IHeadImage.
void SetHead(engine::GameObject* node, const common::PlayerHeadInfo& info) {
    if (auto* picture = node ? node->GetComponent<IHeadImage>() : nullptr)
        AvatorSetUtil::Instance().SetImage(picture, info.icon(), info.avator(), false);
}

std::string Amount(int64_t value) { return NumberShow::GetShowNumber(value, true, false); }

}  // namespace

// Looks up the nodes by their path in the prefab, so renaming or moving a node there means
// changing the path here. Later code tests the stored pointers before using them, and a text that
// was not found is simply left unset.
void GinJiesuanResult_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(GinJiesuanResult_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    const std::string lose = kLoseRoot;
    const std::string content = kContent;
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    normalWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr");
    stars_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/stars_tr");
    light_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/light_tr");
    headImage_img = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/headNode/mask/headImage_img");
    normalWinCoins_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/normalWinNode_tr/valuePoint/normalWinCoins_txt");
    btnLeaveNormalWin_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/btnLeaveNormalWin_tr");
    btnBackNormalWin_tr = ViewParts::Node(root, "ViewNode_tr/normalWinNode_tr/btnBackNormalWin_tr");
    normalLostAndSpWinNode_tr = ViewParts::Node(root, "ViewNode_tr/normalLostAndSpWinNode_tr");
    titleLabel_txt = ViewParts::Find<engine::Text>(root, lose + "constNode/titleNode/titleLabel_txt");
    contentDesLabel_txt = ViewParts::Find<engine::Text>(root, content + "contentDesLabel_txt");
    selfChipLabel_txt = ViewParts::Find<engine::Text>(root, content + "selfHeadInfo/selfChipLabel_txt");
    selfCoinLabel_txt = ViewParts::Find<engine::Text>(root, content + "selfHeadInfo/selfCoinLabel_txt");
    selfNameLabel_txt = ViewParts::Find<engine::Text>(root, content + "selfHeadInfo/selfNameLabel_txt");
    selfHeadImage_img = ViewParts::Node(root, content + "selfHeadInfo/headMask/selfHeadImage_img");
    selfLv_txt = ViewParts::Find<engine::Text>(root, content + "selfHeadInfo/icon_star/selfLv_txt");
    selfSignWinnerIcon_tr = ViewParts::Node(root, content + "selfHeadInfo/selfSignWinnerIcon_tr");
    opChipLabel_txt = ViewParts::Find<engine::Text>(root, content + "opHeadInfo/opChipLabel_txt");
    opCoinLabel_txt = ViewParts::Find<engine::Text>(root, content + "opHeadInfo/opCoinLabel_txt");
    opHeadImage_img = ViewParts::Node(root, content + "opHeadInfo/headMask/opHeadImage_img");
    opNameLabel_txt = ViewParts::Find<engine::Text>(root, content + "opHeadInfo/opNameLabel_txt");
    opLv_txt = ViewParts::Find<engine::Text>(root, content + "opHeadInfo/icon_star/opLv_txt");
    opSignWinnerIcon_tr = ViewParts::Node(root, content + "opHeadInfo/opSignWinnerIcon_tr");
    gameLabel_txt = ViewParts::Find<engine::Text>(root, content + "roundInfoNode/gameNode/gameLabel_txt");
    jackpotLabel_txt = ViewParts::Find<engine::Text>(root, content + "roundInfoNode/jackpotNode/jackpotLabel_txt");
    totalwinLabel_txt = ViewParts::Find<engine::Text>(root, content + "roundInfoNode/totalwinNode/totalwinLabel_txt");
    btnNewGame_tr = ViewParts::Node(root, lose + "btnNewGame_tr");
    btnLeave_tr = ViewParts::Node(root, lose + "btnLeave_tr");
    if (engine::Canvas* canvas = RootCanvas()) canvas->planeDistance = 1.f;

    // Each layout has its own pair of buttons, but the pairs do the same two things: start a new
    // game or leave.
    auto bind = [this](engine::GameObject* node, void (GinJiesuanResult_view::*click)()) {
        ButtonWarp::BindClick(node, kButtonSound, this, click);
    };
    bind(btnBackNormalWin_tr, &GinJiesuanResult_view::OnClickBack);
    bind(btnLeaveNormalWin_tr, &GinJiesuanResult_view::OnClickLeave);
    bind(btnNewGame_tr, &GinJiesuanResult_view::OnClickNewGame);
    bind(btnLeave_tr, &GinJiesuanResult_view::OnClickLeave);
}

void GinJiesuanResult_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(GinJiesuanResult_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Cleared on each showing, because a view shown again would otherwise ignore its leave button
    // and refuse to close.
    mClosing_ = false;
    mLeft_ = false;
    // The pending type is taken once: it moves to mCurJiesuanType_, which the rest of the page
    // reads, and the pending one returns to End.
    mCurJiesuanType_ = mJiesuanType;
    mJiesuanType = eGinJiesuanResultType::End;
    // Runs before the choice below, so a page that waits hidden is already filled and ShowView
    // only has to reveal it.
    InitData(mCurJiesuanType_);
    // The round settlement may have handed over before the game over opened
    // this view: then there is no message left to wait for.
    if (mCurJiesuanType_ == eGinJiesuanResultType::OpExistWin || GinSettleHost::Get().ResultViewPosted()) {
        // Drops a registration an earlier showing may have left, so that a late message cannot run
        // ShowView a second time.
        MsgMgr::Instance().UnRegist(eMsg::eShowGinJiesuanResultView, this);
        ShowView();
        return;
    }
    MsgMgr::Instance().Regist(eMsg::eShowGinJiesuanResultView, this);
    HideOnly();
}

// Only NormalWin uses the win layout. Every other type fills the shared one, where the flag passed
// on picks between the losing and the winning texts.
void GinJiesuanResult_view::InitData(eGinJiesuanResultType type) {
    ENGINE_SLOT(GinJiesuanResult_view, InitData, type);
    const bool normalWin = type == eGinJiesuanResultType::NormalWin;
    if (normalWin) {
        if (const auto& login = RoleInfo::Instance().mLoginRsp) SetHead(headImage_img, login->playeinfo().headinfo());
        if (engine::CanvasGroup* group = GetCanvasGroup(stars_tr)) {
            group->alpha = 0.f;
            engine::Handle<engine::CanvasGroup> held(group);
            // The tween loops without end and may outlive its node, so it holds a handle and skips
            // the write once the node is gone. The light's spin below does the same.
            auto fade = engine::Tweens::Value(0.f, 1.f, 1.0, [held](float a) {
                if (engine::CanvasGroup* g = held.Get()) g->alpha = a;
            });
            // Restart jumps from 1 back to 0, so the stars fade in once a second and do not fade
            // out.
            fade.SetLoops(-1, engine::LoopType::Restart);
            SingleAnimation::Get(stars_tr).ShowAni(fade, false);
        }
        if (auto* rt = light_tr ? engine::RectTransform::Of(light_tr) : nullptr) {
            const glm::vec3 from = engine::EulerFromQuat(rt->localRotation);
            engine::Handle<engine::RectTransform> held(rt);
            auto spin = engine::Tweens::Value(from, glm::vec3(0.f, 0.f, 360.f), 3.0, [held](glm::vec3 e) {
                if (engine::RectTransform* r = held.Get()) r->localRotation = engine::QuatFromEuler(e);
            });
            // Linear easing with Restart keeps the spin even. From a z angle of 0 it turns 120
            // degrees a second, and the jump from 360 back to 0 cannot be seen.
            spin.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
            SingleAnimation::Get(light_tr).ShowAni(spin, false);
        }
    } else {
        SetNormalLoseAndSpWinViewData(type == eGinJiesuanResultType::NormalLose);
    }
    if (normalWinNode_tr) normalWinNode_tr->SetActive(normalWin);
    if (normalLostAndSpWinNode_tr) normalLostAndSpWinNode_tr->SetActive(!normalWin);
}

void GinJiesuanResult_view::SetNormalLoseAndSpWinViewData(bool isNormalLose) {
    ENGINE_SLOT(GinJiesuanResult_view, SetNormalLoseAndSpWinViewData, isNormalLose);
    SetText(titleLabel_txt, Localization::GetStr(isNormalLose ? "JS_UI_11" : "JS_UI_10"));
    SetText(contentDesLabel_txt, Localization::GetStr(isNormalLose ? "JS_UI_13" : "JS_UI_12"));
    // Stands in when the host has no result: all points and amounts read 0, and as isWin is false
    // the opponent gets the winner sign.
    const GinJiesuanResultData none;
    const GinJiesuanResultData* found = GinSettleHost::Get().GameResult();
    const GinJiesuanResultData& result = found ? *found : none;

    const LevelFormula& levels = LevelFormula::Instance();
    SetText(selfChipLabel_txt, std::to_string(result.selfTotalPoint));
    if (const auto& login = RoleInfo::Instance().mLoginRsp) {
        const common::PlayerInfo& own = login->playeinfo();
        SetText(selfCoinLabel_txt, Amount(own.gold()));
        SetPlainText(selfNameLabel_txt, GameLobby::ShowpPlayerName(own.headinfo().name(), true));
        SetHead(selfHeadImage_img, own.headinfo());
        SetText(selfLv_txt, std::to_string(levels.TranslateExp2Lv(own.exp())));
    }
    const common::PlayerInfo& op = result.opInfo;
    SetText(opChipLabel_txt, std::to_string(result.opTotalPoint));
    SetText(opCoinLabel_txt, Amount(op.gold()));
    SetPlainText(opNameLabel_txt, GameLobby::ShowpPlayerName(op.headinfo().name(), true));
    // Without head info the opponent's picture stays as the prefab has it.
    if (op.has_headinfo()) SetHead(opHeadImage_img, op.headinfo());
    SetText(opLv_txt, std::to_string(levels.TranslateExp2Lv(op.exp())));

    if (selfSignWinnerIcon_tr) selfSignWinnerIcon_tr->SetActive(result.isWin);
    if (opSignWinnerIcon_tr) opSignWinnerIcon_tr->SetActive(!result.isWin);
    // GinJiesuanResultData promises 0 after a loss for `game` and `total_win` but not for
    // `jackpot`, so the isWin test keeps a jackpot off a lost game. The widening to 64 bits
    // matters for the sum: 2,000,000,000 and 500,000,000 together exceed the 32-bit limit of
    // 2,147,483,647.
    const int64_t game = result.isWin ? result.game : 0;
    const int64_t jackpot = result.isWin ? result.jackpot : 0;
    SetText(gameLabel_txt, result.isWin ? Amount(game) : "0");
    SetText(jackpotLabel_txt, result.isWin ? Amount(jackpot) : "0");
    SetText(totalwinLabel_txt, result.isWin ? Amount(game + jackpot) : "0");
}

// Reached directly from OnShow or later from HandleMsg. The countdown starts here and not in
// OnShow, so the seconds spent hidden are not taken from the player.
void GinJiesuanResult_view::ShowView() {
    ENGINE_SLOT(GinJiesuanResult_view, ShowView);
    ShowOnly();
    gameObject()->SetActive(true);
    const GinJiesuanResultData* result = GinSettleHost::Get().GameResult();
    if (result && result->isWin) UiSound::Play(kWinSound);
    InitSurplusTime(mCurJiesuanType_);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged: the page is already active and stays usable.
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (GinSettleHost::Get().RankUpdatePending()) engine::Routines::Start(*this, OpenRankUpdateCor());
}

engine::Routine GinJiesuanResult_view::OpenRankUpdateCor() {
    ENGINE_SLOT_ROUTINE(GinJiesuanResult_view, OpenRankUpdateCor);
    // Gives the result page a second on the screen before the rank view opens.
    co_await engine::WaitSeconds(1.0);
    auto opened = UIManager::Instance().OpenView("rankUpdate_view");
    if (!opened) CustomDebug::LogWarning("failed to open rankUpdate_view: " + opened.error().message);
}

// The label sits under the leave button of the layout in use, so this depends on mCurJiesuanType_
// being set. When it returns null the countdown still runs, just without a text.
engine::Text* GinJiesuanResult_view::SurplusLabel() const {
    ENGINE_SLOT(GinJiesuanResult_view, SurplusLabel);
    engine::GameObject* button =
        mCurJiesuanType_ == eGinJiesuanResultType::NormalWin ? btnLeaveNormalWin_tr : btnLeave_tr;
    engine::GameObject* label = button ? button->Find(kSurplusLabel) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

// Can be called at any time and more than once; the flag keeps it from touching a sequence that
// was not started.
void GinJiesuanResult_view::StopSurplus() {
    ENGINE_SLOT(GinJiesuanResult_view, StopSurplus);
    if (mHasSurplus_ && surplusTween.IsActive()) surplusTween.Kill();
    mHasSurplus_ = false;
}

// For a normal win this first sets up the coin text, then for every type it starts the leave
// countdown.
void GinJiesuanResult_view::InitSurplusTime(eGinJiesuanResultType type) {
    ENGINE_SLOT(GinJiesuanResult_view, InitSurplusTime, type);
    IGinSettleHost& host = GinSettleHost::Get();
    const bool tutorial = host.IsInTutorial();
    if (type == eGinJiesuanResultType::NormalWin && normalWinCoins_txt) {
        GameLobby& lobby = GameLobby::Instance();
        const auto& login = RoleInfo::Instance().mLoginRsp;
        // The coin text starts from the player's gold, taken from RoleInfo's login data in a
        // tutorial and from the lobby's last login data otherwise. If that data is absent it
        // starts from 0.
        int64_t gold = 0;
        if (tutorial && login)
            gold = login->playeinfo().gold();
        else if (!tutorial && lobby.mlastLoginRsp)
            gold = lobby.mlastLoginRsp->playeinfo().gold();
        if (NumberShowAni* roll = NumberShowAni::Get(normalWinCoins_txt->gameObject()))
            roll->InitFromNum(Decimal::FromInt(gold));
        const GinJiesuanResultData* result = host.GameResult();
        // The coin text changes in two steps: the gold set above first, then half a second later
        // the amount won, which in a tutorial is the fixed kTutorialWin.
        engine::Routines::Start(*this,
                                ShowWinCoinCor(tutorial ? std::string(kTutorialWin) : Amount(result ? result->total_win : 0)));
    }

    // Ends a countdown left from an earlier showing, so two never run on the same page.
    StopSurplus();
    const int start = singleValue::GetInt(kSettleTimeKey);
    // Shared because `tick` is both called directly and copied into the sequence, and both must
    // count down the same number. With a start of 10 the direct call shows 9, and the nine loops
    // that follow bring it to 0 after nine seconds.
    auto count = std::make_shared<int>(start);
    engine::Handle<engine::Text> label(SurplusLabel());
    // The sequence can outlive the page, so the callback reaches the view through a handle and not
    // through `this`.
    engine::Handle<GinJiesuanResult_view> self(this);
    auto tick = [count, label, self] {
        *count = std::max(*count - 1, 0);
        if (engine::Text* t = label.Get()) t->SetText(std::to_string(*count));
        if (*count != 0) return;
        // In a tutorial the countdown's end is the last step's moment: the
        // tutorial leaves the table itself, once, after the game's result.
        if (GinSettleHost::Get().IsInTutorial())
            MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorial);
        else if (GinJiesuanResult_view* view = self.Get())
            view->OnClickLeave();
    };
    // The first tick at once, one a second after: the text reads start - 1
    // now and 0 after start - 1 seconds. A count of 1 or less leaves at once.
    tick();
    // Keeps the loop count at 1 or more. A start of 0 would otherwise pass -1, which is the
    // endless loop used for the stars and the light.
    if (start > 1 && !mLeft_) {
        surplusTween = engine::Tweens::NewSequence();
        surplusTween.AppendInterval(1.0).AppendCallback(tick).SetLoops(start - 1, engine::LoopType::Restart);
        mHasSurplus_ = true;
    }
}

// Takes the text by value because the caller's string is a temporary that is gone when the routine
// resumes after the wait.
engine::Routine GinJiesuanResult_view::ShowWinCoinCor(std::string text) {
    ENGINE_SLOT_ROUTINE(GinJiesuanResult_view, ShowWinCoinCor, text);
    co_await engine::WaitSeconds(0.5);
    SetText(normalWinCoins_txt, text);
}

// The page is told to close first, then the host enters the new game, and the ready message is
// sent only after that.
void GinJiesuanResult_view::InNewGame() {
    ENGINE_SLOT(GinJiesuanResult_view, InNewGame);
    ClosePage();
    CustomDebug::LogWarning("ginJiesuanResult_view onclickback invoke enter new game");
    IGinSettleHost& host = GinSettleHost::Get();
    host.EnterNewGame();
    common::EmptyMessage empty;
    host.SendNetMsg(eMsgId::CMD_C2S_GAME_GIN_ROLE_READY, &empty);
    host.ChangeTrusteeship();
}

void GinJiesuanResult_view::OnClickBack() {
    ENGINE_SLOT(GinJiesuanResult_view, OnClickBack);
    InNewGame();
}

void GinJiesuanResult_view::OnClickNewGame() {
    ENGINE_SLOT(GinJiesuanResult_view, OnClickNewGame);
    InNewGame();
}

// Sets mLeft_ and stops the countdown before closing. Nothing after ClosePage touches a member,
// because the view may already be gone by then.
void GinJiesuanResult_view::OnClickLeave() {
    ENGINE_SLOT(GinJiesuanResult_view, OnClickLeave);
    // The countdown's end and a click in the same moment leave once.
    if (mLeft_) return;
    mLeft_ = true;
    StopSurplus();
    ClosePage();
    GinSettleHost::Get().QuitGame(false);
}

// Starts the closing animation and leaves the real closing to its callback. mClosing_ lets only
// the first request through until the next OnShow.
void GinJiesuanResult_view::ClosePage() {
    ENGINE_SLOT(GinJiesuanResult_view, ClosePage);
    if (mClosing_) return;
    mClosing_ = true;
    // The view may be released while the animation runs, so the callback checks the handle before
    // closing.
    engine::Handle<GinJiesuanResult_view> self(this);
    auto done = [self] {
        if (GinJiesuanResult_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), done);
    // Without an animation nobody would call `done`, so the view is closed at once, inside this
    // call.
    if (!closing) done();
}

// Stops the countdown and the message first, so neither can reach the view once it is released.
// The manager is tested because at shutdown it may already be gone.
void GinJiesuanResult_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(GinJiesuanResult_view, poke::UIBase, OnRelease);
    StopSurplus();
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eShowGinJiesuanResultView, this);
    GinSettleHost::Get().ForgetGameResult();
    // The base goes last: outside a frame it frees this view with its object.
    UIBase::OnRelease();
}

bool GinJiesuanResult_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinJiesuanResult_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eShowGinJiesuanResultView) {
        // One message shows the page once: unregistering before ShowView keeps a repeat from
        // playing the opening and restarting the countdown.
        MsgMgr::Instance().UnRegist(eMsg::eShowGinJiesuanResultView, this);
        ShowView();
    }
    return false;
}

// Adds a CanvasGroup when the node has none, so a caller with a valid node can set its alpha
// without preparing the prefab.
engine::CanvasGroup* GinJiesuanResult_view::GetCanvasGroup(engine::GameObject* node) {
    ENGINE_SLOT_STATIC(GinJiesuanResult_view, GetCanvasGroup, node);
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

}  // namespace poke
