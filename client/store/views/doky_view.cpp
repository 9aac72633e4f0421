/*
 * Binds the parts of the web page panel, wraps the page in a WebViewFunction built from the static
 * url and shows it after a short delay. The statics are the opener's input, so title and url must
 * be set before OnCreate reads them. The back button, the page's own close action and the recharge
 * message all end in ClosePage, which mClosing lets through once. The callbacks hold a Handle, so
 * one that fires late finds no view and does nothing.
 */
#include "client/store/views/doky_view.h"

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/login/views/WebViewFunction.h"
#include "client/store/views/DokyDataUtil.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

std::optional<std::string> doky_view::title;
std::string doky_view::url;
bool doky_view::IsRunBack = false;

namespace {

// The scheme of an address, for a log line that must not carry the address itself.
std::string SchemeOf(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon > 16) return "no scheme";
    return address.substr(0, colon);
}

}  // namespace

doky_view::~doky_view() {
    // Covers a view destroyed without OnRelease. After OnRelease the flag is false, so the
    // listener is not removed twice.
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshStoreWhenRechargeGem, this);
}

void doky_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(doky_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Node;
    Back_tr = Node(root, "Back_tr");
    if (engine::GameObject* size = Node(root, "Size_tr")) Size_tr = engine::RectTransform::Of(size);
    if (engine::GameObject* holder = Node(root, "webView"); holder && holder->childCount() > 0)
        mWebTemplate = holder->GetChild(0);
    if (!mWebTemplate) CustomDebug::LogError("failed to find the web view template under webView");
    title_txt = ViewParts::Find<engine::Text>(root, "title_txt");

    engine::Handle<doky_view> self(this);
    mWeb_ = std::make_unique<WebViewFunction>(
        url, mWebTemplate, Size_tr,
        [self] {
            if (doky_view* v = self.Get()) v->ClosePage();
        },
        nullptr,
        [self](const std::string& address) {
            if (doky_view* v = self.Get()) v->PageStarted(address);
        },
        nullptr);
    if (title_txt) title_txt->SetText(title ? *title : Localization::GetStr(kDefaultTitleKey));
    if (Back_tr) {
        ButtonWarp::Get(Back_tr, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            doky_view* v = self.Get();
            if (!v) return;
            // IsRunBack is read at the click, not at creation, so a change made while the view is
            // open counts from the next press.
            if (IsRunBack && v->mWeb_) {
                v->mWeb_->GoBackPage();
            } else {
                v->ClosePage();
            }
        });
    }
    MsgMgr::Instance().Regist(eMsg::eFreshStoreWhenRechargeGem, this);
    mSubscribed = true;
    mTween_ = engine::Tweens::NewSequence();
    mTween_.AppendInterval(kShowDelay).AppendCallback([self] {
        if (doky_view* v = self.Get(); v && v->mWeb_) v->mWeb_->Show();
    });
    mTween_.SetLink(root);
}

void doky_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(doky_view, poke::UIBase, OnRelease);
    // The page's close action runs during the clean; the view is already on its way out.
    mClosing = true;
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshStoreWhenRechargeGem, this);
    mSubscribed = false;
    if (mWeb_) mWeb_->Clean();
    if (mTween_.IsActive()) mTween_.Kill();
    // Last: outside a frame this component goes with its object.
    UIBase::OnRelease();
}

bool doky_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(doky_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshStoreWhenRechargeGem) ClosePage();
    return false;
}

void doky_view::ClosePage() {
    ENGINE_SLOT(doky_view, ClosePage);
    if (mClosing) return;
    // Set before CloseView, because the release cleans the page and its close action comes back
    // into this method.
    mClosing = true;
    UIManager::Instance().CloseView(kName, this);
}

void doky_view::PageStarted(const std::string& address) {
    ENGINE_SLOT(doky_view, PageStarted, address);
    if (DokyDataUtil::IsHttps(address)) return;
    CustomDebug::LogWarning("web page closed: a page started on a " + SchemeOf(address) + " address");
    // Nothing closes the view directly here: the clean runs the page's close action, which calls
    // ClosePage.
    if (mWeb_) mWeb_->Clean();
}

}  // namespace poke
