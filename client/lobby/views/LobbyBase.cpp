/*
 * Runs the real-money lobby screen. The view finds its nodes in the template and passes its life
 * cycle on to a LobbyBase, which wires the buttons, listens for messages and refreshes the head,
 * the red points and the buy button. The nodes have to be found before the LobbyBase is set up,
 * because it reads them straight from the view. Registration for messages is paired with
 * OnRelease, which the LobbyBase destructor calls as well.
 */
#include "client/lobby/views/LobbyBase.h"

#include <memory>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/ShopHost.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/ui/ViewParts.h"
#include "client/content/update/loading_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// RegistMsg and OnRelease both walk this list, so what is registered is also unregistered. A
// message added here needs its own case in HandleMsg, or it falls to the default there.
const eMsg kLobbyBaseMsgs[] = {eMsg::eRefreshHeadInfo, eMsg::eFreshRedPoint, eMsg::eRefreshLobbyMailFunctionRedPoint,
                               eMsg::eResponseAudit};

void Bind(engine::GameObject* node, std::function<void()> click) { LobbyViewCommon::Bind(node, std::move(click)); }

}  // namespace

// ---- the host views ----

lobby_view_real::lobby_view_real(LobbyRealPaths paths) : mPaths(paths) {
    ENGINE_SLOT_CTOR(lobby_view_real, paths);
}

// Defined here, where LobbyBase is a complete type, as the unique_ptr needs in order to delete it.
lobby_view_real::~lobby_view_real() = default;

// The variants pass string literals because the base keeps bare pointers and reads them later, in
// FindChildren; a temporary string would be gone by then.
lobby_view_real1::lobby_view_real1()
    : lobby_view_real({"AlphaEvent_tr/HeadInfo/headImage_img", "AlphaEvent_tr/HeadInfo/roleInfoRedPoint_tr"}) {
    ENGINE_SLOT_CTOR(lobby_view_real1);
}
lobby_view_real2::lobby_view_real2()
    : lobby_view_real({"AlphaEvent_tr/HeadInfo/headImage_img", "AlphaEvent_tr/HeadInfo/roleInfoRedPoint_tr"}) {
    ENGINE_SLOT_CTOR(lobby_view_real2);
}
lobby_view_real3::lobby_view_real3()
    : lobby_view_real({"AlphaEvent_tr/HeadInfo/headMask/Image/headImage_img",
                       "AlphaEvent_tr/HeadInfo/roleInfoRedPoint_tr"}) {
    ENGINE_SLOT_CTOR(lobby_view_real3);
}
// The one variant with its red point under headLv; its picture sits under _mask where variants 3
// and 5 have Image.
lobby_view_real4::lobby_view_real4()
    : lobby_view_real({"AlphaEvent_tr/HeadInfo/headMask/_mask/headImage_img",
                       "AlphaEvent_tr/HeadInfo/headLv/roleInfoRedPoint_tr"}) {
    ENGINE_SLOT_CTOR(lobby_view_real4);
}
lobby_view_real5::lobby_view_real5()
    : lobby_view_real({"AlphaEvent_tr/HeadInfo/headMask/Image/headImage_img",
                       "AlphaEvent_tr/HeadInfo/roleInfoRedPoint_tr"}) {
    ENGINE_SLOT_CTOR(lobby_view_real5);
}

void lobby_view_real::FindChildren() {
    ENGINE_SLOT(lobby_view_real, FindChildren);
    engine::GameObject* root = gameObject();
    AlphaEvent_tr = ViewParts::Node(root, "AlphaEvent_tr");
    dim_tr = ViewParts::Node(root, "AlphaEvent_tr/dim_tr");
    buychip_tr = ViewParts::Node(root, "AlphaEvent_tr/buychip_tr");
    headGemLabel_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headGem/headGemLabel_txt");
    headCoinLabel_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt");
    // The name is optional: not every template shows it.
    if (engine::GameObject* name = root->Find("AlphaEvent_tr/HeadInfo/headName_txt"))
        headName_txt = name->GetComponent<engine::Text>();
    headImage_img = ViewParts::Node(root, mPaths.headImage);
    roleInfoRedPoint_tr = ViewParts::Node(root, mPaths.roleInfoRedPoint);
    headLv_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headLv/headLv_txt");
    ItemsContainer_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr");
    _13card_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr/_13card_tr");
    _3Patti_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr/_3Patti_tr");
    _Pool_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr/_Pool_tr");
    btnFriends_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnFriends_tr");
    btnMail_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnMail_tr");
    mailRedPoint_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnMail_tr/mailRedPoint_tr");
    mailNum_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/menuNode/btnMail_tr/mailRedPoint_tr/mailNum_txt");
    btnHelp_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnHelp_tr");
    btnSetting_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnSetting_tr");
}

void lobby_view_real::OnCreate() {
    ENGINE_SLOT_OVERRIDE(lobby_view_real, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    FindChildren();
    // The LobbyBase gets a plain pointer back to this view. That holds because the view owns it,
    // so it cannot outlive the view.
    _lobbyBase = std::make_unique<LobbyBase>(this);
    _lobbyBase->OnCreate();
}

void lobby_view_real::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(lobby_view_real, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Before OnCreate there is no logic to pass the call to, hence the null test here and in the
    // other forwards.
    if (_lobbyBase) _lobbyBase->OnShow();
}

void lobby_view_real::OnHide() {
    ENGINE_SLOT_OVERRIDE(lobby_view_real, poke::UIBase, OnHide);
    UIBase::OnHide();
    if (_lobbyBase) _lobbyBase->OnHide();
}

void lobby_view_real::OnRelease() {
    ENGINE_SLOT_OVERRIDE(lobby_view_real, poke::UIBase, OnRelease);
    // This ends the message registration only; the LobbyBase object itself lives until the view is
    // destroyed.
    if (_lobbyBase) _lobbyBase->OnRelease();
    // Last: outside a frame the base destroys this component at once.
    UIBase::OnRelease();
}

// UIBase::BackBefore is not called, so the base's own handling of back does not run for this
// screen.
void lobby_view_real::BackBefore() {
    ENGINE_SLOT_OVERRIDE(lobby_view_real, poke::UIBase, BackBefore);
    // The real-money lobby is the bottom of the session: back asks to quit.
    if (_lobbyBase) _lobbyBase->OnBackBefore();
}

// ---- the logic ----

LobbyBase::LobbyBase(lobby_view_real* view) : mView(view) {
    ENGINE_SLOT_CTOR(LobbyBase, view);
}

// Covers a view that is destroyed without OnRelease: the message manager would otherwise keep a
// pointer to a dead object. After a normal release the mSubscribed flag makes this second call do
// nothing.
LobbyBase::~LobbyBase() { OnRelease(); }

void LobbyBase::OnCreate() {
    ENGINE_SLOT(LobbyBase, OnCreate);
    loading_view::DestroyScreen();
    BindCom();
    RegistEvent();
    // Last, so that HandleMsg can be reached only once the fade group and the buttons are set.
    RegistMsg();
}

void LobbyBase::BindCom() {
    ENGINE_SLOT(LobbyBase, BindCom);
    // Every variant shares the host class, so the children are read from the
    // host whatever name the lobby type gives.
    _totalAlpCom = LobbyViewCommon::GroupOf(mView->AlphaEvent_tr);
    // The audit state may be known before this screen exists, so it is applied at once; an answer
    // that comes later arrives as eResponseAudit and applies it again.
    ApplyAudit();
}

void LobbyBase::RegistEvent() {
    ENGINE_SLOT(LobbyBase, RegistEvent);
    // The only handler here that captures this, so it depends on the LobbyBase being alive when
    // the button is clicked. The others capture nothing.
    Bind(mView->buychip_tr, [this] { OnClickBuy(); });
    Bind(mView->btnMail_tr, [] { LobbyViewHosts::Open("mail_view"); });
    Bind(mView->btnHelp_tr, [] { LobbyViewHosts::Open("help_view"); });
    Bind(mView->btnSetting_tr, [] { LobbyViewHosts::Open("setting_view"); });
    Bind(mView->headImage_img, [] { LobbyViewCommon::OpenOwnProfile(); });
    Bind(mView->btnFriends_tr, [] { LobbyViewHosts::Open("friends_view"); });
    // Straight to the stakes: the real-money lobby makes no first-game offer.
    Bind(mView->_13card_tr, [] { LobbyEntry::OpenStakeChoice(Play_13); });
    Bind(mView->_3Patti_tr, [] { LobbyEntry::OpenStakeChoice(Play_TeenPatti); });
    Bind(mView->_Pool_tr, [] { LobbyEntry::OpenStakeChoice(Play_Pool); });
}

void LobbyBase::RegistMsg() {
    ENGINE_SLOT(LobbyBase, RegistMsg);
    // A repeated call does not register this object twice. OnRelease clears the flag, after which
    // it can register again.
    if (mSubscribed) return;
    mSubscribed = true;
    for (eMsg ms : kLobbyBaseMsgs) MsgMgr::Instance().Regist(ms, this);
}

void LobbyBase::OnShow() {
    ENGINE_SLOT(LobbyBase, OnShow);
    RefreshHeadInfo();
    // The previous tween is passed in and the result takes its place, so that OnHide has the
    // latest one to kill.
    _uiShowAni = LobbyViewCommon::Fade(_totalAlpCom, _uiShowAni, 1.f, 0.5);
    RefreshRedPoints();
}

void LobbyBase::OnHide() {
    ENGINE_SLOT(LobbyBase, OnHide);
    // Killed before alpha is set: a fade still running would write over the value.
    _uiShowAni.Kill(false);
    // 1, not 0: the real-money lobby does not fade in again on its next show.
    if (_totalAlpCom) _totalAlpCom->alpha = 1.f;
}

void LobbyBase::OnRelease() {
    ENGINE_SLOT(LobbyBase, OnRelease);
    if (!mSubscribed) return;
    mSubscribed = false;
    // The manager may already be gone when this object is released, and then there is no
    // registration left to undo.
    if (MsgMgr::HasInstance())
        for (eMsg ms : kLobbyBaseMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

void LobbyBase::OnBackBefore() {
    ENGINE_SLOT(LobbyBase, OnBackBefore);
    // Without a message box, back does nothing here. The first callback quits the application; the
    // null one gives the other choice no action of its own.
    if (AndroidBackMessageBox* box = AndroidBackMessageBox::Instance())
        box->SetDataWithLocalKey("QUIT_GAME_01", "QUIT_GAME_02", "SHARED_9", "SHARED_10",
                                 [] { engine::Application::Quit(); }, nullptr);
}

void LobbyBase::RefreshHeadInfo() {
    ENGINE_SLOT(LobbyBase, RefreshHeadInfo);
    LobbyViewCommon::ShowHeadInfo({mView->headCoinLabel_txt, mView->headGemLabel_txt, mView->headLv_txt,
                                   mView->headName_txt, mView->headImage_img},
                                  LobbyViewCommon::GemForm::Money);
}

void LobbyBase::RefreshRedPoints() {
    ENGINE_SLOT(LobbyBase, RefreshRedPoints);
    // The point shows while the count is above 0 and is hidden again at 0. A template without the
    // node is passed over.
    if (mView->mailRedPoint_tr) mView->mailRedPoint_tr->SetActive(LobbyViewCommon::GetMailRedPointNum() > 0);
    if (mView->roleInfoRedPoint_tr)
        mView->roleInfoRedPoint_tr->SetActive(LobbyViewCommon::IsRedPoint_RankAdvanceReward());
}

void LobbyBase::ApplyAudit() {
    ENGINE_SLOT(LobbyBase, ApplyAudit);
    // Returns early unless the audit flag is set, so this method only switches the audit picture
    // on; it does not put the template's own picture back.
    if (!GameLobby::HasInstance() || !GameLobby::Instance().mIsRemandCase || !mView->buychip_tr) return;
    auto* image = mView->buychip_tr->GetComponent<engine::Image>();
    auto sprite = LobbyViewHosts::LoadSprite(kAuditSprite);
    // Both are checked before anything changes: if the sprite cannot be loaded, the button keeps
    // the picture of its template instead of going blank.
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    // After SetSprite, because the native size is taken from the sprite in place.
    image->SetNativeSize();
}

void LobbyBase::OnClickBuy() {
    ENGINE_SLOT(LobbyBase, OnClickBuy);
    // Read at the click and not when the button is bound, so an audit answer that arrives while
    // the lobby is open decides where the next click leads. Without an installed store the wallet
    // branch only logs.
    const bool audit = GameLobby::HasInstance() && GameLobby::Instance().mIsRemandCase;
    if (audit) LobbyViewHosts::Open("store_view");
    else if (ILobbyShop* shop = ShopHost::Shop("open the wallet")) shop->OpenWallet();
}

// eRefreshHeadInfo and eFreshRedPoint return false and the rest return true, including messages
// without a case. The result goes back to the caller of the handler, so a new case has to choose
// it on purpose.
bool LobbyBase::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(LobbyBase, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eRefreshHeadInfo: RefreshHeadInfo(); return false;
        case eMsg::eFreshRedPoint:
            // Only the head's point is refreshed here; the mail point has its own message below.
            if (mView->roleInfoRedPoint_tr)
                mView->roleInfoRedPoint_tr->SetActive(LobbyViewCommon::IsRedPoint_RankAdvanceReward());
            return false;
        case eMsg::eRefreshLobbyMailFunctionRedPoint:
            if (mView->mailRedPoint_tr) mView->mailRedPoint_tr->SetActive(LobbyViewCommon::GetMailRedPointNum() > 0);
            return true;
        case eMsg::eResponseAudit: ApplyAudit(); return true;
        default: return true;
    }
}

}  // namespace poke
