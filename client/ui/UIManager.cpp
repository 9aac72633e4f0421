#include "client/ui/UIManager.h"

#include <algorithm>
#include <memory>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/ui/StackUIManager.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"

namespace poke {

namespace {

const std::string kTopViewName = "top_view";
const std::string kMessageBoxName = "comPopWindow_view";

engine::GameObject* FromAssets(const std::string& name) {
    const std::string key = "Assets/client_res/prefab/ui/" + name + ".prefab";
    auto asset = AssetManager::Instance().LoadAsset(engine::AssetType::Template, key, "");
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    if (!json) return nullptr;
    return engine::Template::Instantiate(json->Root(), nullptr);
}

UIManager::TemplateSource& Source() {
    static UIManager::TemplateSource source;
    return source;
}

}  // namespace

void UIManager::SetTemplateSource(TemplateSource source) {
    ENGINE_PATCH("UIManager.SetTemplateSource", ([](poke::UIManager::TemplateSource a0_) -> decltype(auto) {
                     return poke::UIManager::SetTemplateSource(std::move(a0_));
                 }),
                 source);
    Source() = std::move(source);
}

void UIManager::Init() {
    ENGINE_PATCH_OVERRIDE(
        "UIManager.Init", ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::Init(); }),
        ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::SingleBase::Init(); }), *this);
    Singleton<UIManager>::Init();
    auto& world = engine::World::Instance();
    mUiParent = engine::Handle<engine::GameObject>(world.FindObject("UGUI/Root"));
    if (auto* cam = world.FindObject("UGUI/UICamera"))
        mUiCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    if (!mUiParent) CustomDebug::LogWarning("UGUI/Root not found: views stay at the top level");
    // One touch at a time for the whole client.
    engine::Input::SetMultiTouchEnabled(false);
}

void UIManager::ReleaseIns() {
    ENGINE_PATCH_OVERRIDE("UIManager.ReleaseIns", ([](poke::UIManager& s_) -> decltype(auto) {
                              return s_.poke::UIManager::ReleaseIns();
                          }),
                          ([](poke::UIManager& s_) -> decltype(auto) {
                              return s_.poke::Singleton<poke::UIManager>::ReleaseIns();
                          }),
                          *this);
    // Views first: their hide steps reach the manager, which must not be
    // rebuilt half-way through the logout.
    CloseAll();
    Singleton<UIManager>::ReleaseIns();
}

UIBase* UIManager::Present(const ViewRef& ref) {
    ENGINE_PATCH("UIManager.Present", ([](const poke::UIManager::ViewRef& a0_) -> decltype(auto) {
                     return poke::UIManager::Present(a0_);
                 }),
                 ref);
    UIBase* ui = ref.Get();
    return UIBase::IsPresent(ui) ? ui : nullptr;
}

UIBase* UIManager::CurNormalView() const {
    ENGINE_PATCH("UIManager.CurNormalView", ([](const poke::UIManager& s_) -> decltype(auto) {
                     return s_.poke::UIManager::CurNormalView();
                 }),
                 *this);
    return Present(mCurNormalView);
}
UIBase* UIManager::TopView() const {
    ENGINE_PATCH("UIManager.TopView",
                 ([](const poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::TopView(); }),
                 *this);
    return Present(mTopView);
}

std::vector<UIBase*> UIManager::NormalStack() const {
    ENGINE_PATCH("UIManager.NormalStack", ([](const poke::UIManager& s_) -> decltype(auto) {
                     return s_.poke::UIManager::NormalStack();
                 }),
                 *this);
    std::vector<UIBase*> out;
    for (auto& r : mNormalUiStack) out.push_back(Present(r));
    return out;
}
std::vector<UIBase*> UIManager::PopViews() const {
    ENGINE_PATCH("UIManager.PopViews",
                 ([](const poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::PopViews(); }),
                 *this);
    std::vector<UIBase*> out;
    for (auto& r : mPopUiList) out.push_back(Present(r));
    return out;
}
std::vector<UIBase*> UIManager::NoticeViews() const {
    ENGINE_PATCH("UIManager.NoticeViews", ([](const poke::UIManager& s_) -> decltype(auto) {
                     return s_.poke::UIManager::NoticeViews();
                 }),
                 *this);
    std::vector<UIBase*> out;
    for (auto& r : mNoticeUiList) out.push_back(Present(r));
    return out;
}

UIManager::ViewRef* UIManager::FindCached(const std::string& name) {
    ENGINE_PATCH("UIManager.FindCached", ([](poke::UIManager& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::UIManager::FindCached(a0_);
                 }),
                 *this, name);
    for (auto& [n, ref] : mNormalViewCache)
        if (n == name) return &ref;
    return nullptr;
}

UIBase* UIManager::CachedView(const std::string& name) const {
    ENGINE_PATCH("UIManager.CachedView",
                 ([](const poke::UIManager& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::UIManager::CachedView(a0_);
                 }),
                 *this, name);
    for (auto& [n, ref] : mNormalViewCache)
        if (n == name) return Present(ref);
    return nullptr;
}

void UIManager::StoreCached(const std::string& name, UIBase* ui) {
    ENGINE_PATCH("UIManager.StoreCached",
                 ([](poke::UIManager& s_, const std::string& a0_, poke::UIBase* a1_) -> decltype(auto) {
                     return s_.poke::UIManager::StoreCached(a0_, a1_);
                 }),
                 *this, name, ui);
    if (auto* ref = FindCached(name)) {
        *ref = ViewRef(ui);
        return;
    }
    mNormalViewCache.emplace_back(name, ViewRef(ui));
}

engine::GameObject* UIManager::CreateUI(const std::string& _uiName) {
    ENGINE_PATCH("UIManager.CreateUI", ([](poke::UIManager& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::UIManager::CreateUI(a0_);
                 }),
                 *this, _uiName);
    engine::GameObject* go = Source() ? Source()(_uiName) : FromAssets(_uiName);
    if (go) go->SetName(_uiName);
    return go;
}

Result<UIBase*> UIManager::OpenView(const std::string& _uiName, bool isLua, const ViewArgs& objs) {
    ENGINE_PATCH("UIManager.OpenView",
                 ([](poke::UIManager& s_, const std::string& a0_, bool a1_, const poke::ViewArgs& a2_)
                      -> decltype(auto) { return s_.poke::UIManager::OpenView(a0_, a1_, a2_); }),
                 *this, _uiName, isLua, objs);
    const std::string className = std::string(mConstPrefix) + (isLua ? "UILua" : _uiName);
    if (auto* ref = FindCached(_uiName); ref && Present(*ref)) {
        UIBase* ui = Present(*ref);
        OpenNormal(ui, _uiName, &objs);
        return ui;
    }
    if (!engine::ComponentRegistry::IsRegistered(className))
        return Result<UIBase*>::Error("failed to open view " + _uiName + ": no view class " + className);
    engine::GameObject* go = CreateUI(_uiName);
    if (!go) return Result<UIBase*>::Error("failed to open view " + _uiName + ": no template");
    // Built inactive; the show step activates it.
    go->SetActive(false);
    auto* ui = dynamic_cast<UIBase*>(go->AddComponent(className));
    if (!ui) {
        go->Destroy();
        return Result<UIBase*>::Error("failed to open view " + _uiName + ": " + className + " is not a view");
    }
    ui->SetViewName(_uiName);
    if (isLua) {
        ui->OnShow(objs);
        SetLuaViewType(ui->GetViewType(), ui, _uiName);
        ui->OnShow(objs);
        return ui;
    }
    switch (ui->GetViewType()) {
        case ViewType::Pop:
            if (_uiName == mHorseViewName) mHorseView = ViewRef(ui);
            OpenLayered(ui, ViewType::Pop, objs, true);
            return ui;
        case ViewType::Notice:
            OpenLayered(ui, ViewType::Notice, objs, true);
            return ui;
        case ViewType::Top:
            OpenTop(ui, objs, true);
            return Present(mTopView);
        default:
            OpenNormal(ui, _uiName, &objs);
            return ui;
    }
}

// With `objs` null the show step is left out (a Lua view shows itself).
void UIManager::OpenNormal(UIBase* ui, const std::string& name, const ViewArgs* objs) {
    ENGINE_PATCH("UIManager.OpenNormal",
                 ([](poke::UIManager& s_, poke::UIBase* a0_, const std::string& a1_,
                     const poke::ViewArgs* a2_) -> decltype(auto) {
                     return s_.poke::UIManager::OpenNormal(a0_, a1_, a2_);
                 }),
                 *this, ui, name, objs);
    UIBase* current = Present(mCurNormalView);
    if (ui == current) return;
    auto it = std::find_if(mNormalUiStack.begin(), mNormalUiStack.end(),
                           [&](const ViewRef& r) { return r.Get() == ui; });
    if (it != mNormalUiStack.end()) mNormalUiStack.erase(it);
    if (ui->IsFullScreenView() && current && current->IsAutoDisable()) {
        current->OnHide();
        mCurNormalSort -= mIntervalOrder;
    }
    if (current) mNormalUiStack.push_back(ViewRef(current));
    mCurNormalSort = std::max(mCurNormalSort, static_cast<int>(ViewType::Normal));
    if (objs) ui->OnShow(*objs);
    mCurNormalView = ViewRef(ui);
    StoreCached(name, ui);
}

void UIManager::OpenLayered(UIBase* ui, ViewType type, const ViewArgs& objs, bool show) {
    ENGINE_PATCH(
        "UIManager.OpenLayered",
        ([](poke::UIManager& s_, poke::UIBase* a0_, poke::ViewType a1_, const poke::ViewArgs& a2_,
            bool a3_) -> decltype(auto) { return s_.poke::UIManager::OpenLayered(a0_, a1_, a2_, a3_); }),
        *this, ui, type, objs, show);
    auto& list = type == ViewType::Pop ? mPopUiList : mNoticeUiList;
    int& sort = type == ViewType::Pop ? mCurPopSort : mCurNoticeSort;
    sort = static_cast<int>(type);
    for (auto& r : list)
        if (UIBase* open = Present(r)) sort = std::max(sort, open->GetSortingOrder());
    if (show) ui->OnShow(objs);
    list.push_back(ViewRef(ui));
}

void UIManager::OpenTop(UIBase* ui, const ViewArgs& objs, bool show) {
    ENGINE_PATCH("UIManager.OpenTop",
                 ([](poke::UIManager& s_, poke::UIBase* a0_, const poke::ViewArgs& a1_,
                     bool a2_) -> decltype(auto) { return s_.poke::UIManager::OpenTop(a0_, a1_, a2_); }),
                 *this, ui, objs, show);
    UIBase* top = Present(mTopView);
    if (!top) {
        mTopView = ViewRef(ui);
        top = ui;
    } else if (top != ui) {
        // A second instance would stay in the scene for good, unseen.
        ui->OnRelease();
    }
    mCurTopSort = static_cast<int>(ViewType::Top);
    if (show) top->OnShow(objs);
}

void UIManager::SetLuaViewType(ViewType viewType, UIBase* _ui, const std::string& _uiName) {
    ENGINE_PATCH("UIManager.SetLuaViewType",
                 ([](poke::UIManager& s_, poke::ViewType a0_, poke::UIBase* a1_, const std::string& a2_)
                      -> decltype(auto) { return s_.poke::UIManager::SetLuaViewType(a0_, a1_, a2_); }),
                 *this, viewType, _ui, _uiName);
    if (!_ui) return;
    switch (viewType) {
        case ViewType::Pop:
        case ViewType::Notice:
            OpenLayered(_ui, viewType, {}, false);
            break;
        case ViewType::Top:
            if (!Present(mTopView)) mTopView = ViewRef(_ui);
            mCurTopSort = static_cast<int>(ViewType::Top);
            break;
        default:
            OpenNormal(_ui, _uiName, nullptr);
            break;
    }
}

int UIManager::GetSortOrder(ViewType _classType) {
    ENGINE_PATCH("UIManager.GetSortOrder", ([](poke::UIManager& s_, poke::ViewType a0_) -> decltype(auto) {
                     return s_.poke::UIManager::GetSortOrder(a0_);
                 }),
                 *this, _classType);
    switch (_classType) {
        case ViewType::Pop:
            return ++mCurPopSort;
        case ViewType::Notice:
            return ++mCurNoticeSort;
        case ViewType::Top:
            return ++mCurTopSort;
        default:
            return mCurNormalSort += mIntervalOrder;
    }
}

void UIManager::HideView(const std::string& _uiName, UIBase* _ui) {
    ENGINE_PATCH("UIManager.HideView",
                 ([](poke::UIManager& s_, const std::string& a0_, poke::UIBase* a1_) -> decltype(auto) {
                     return s_.poke::UIManager::HideView(a0_, a1_);
                 }),
                 *this, _uiName, _ui);
    HideOrCloseView(_uiName, _ui, false);
}
void UIManager::CloseView(const std::string& _uiName, UIBase* _ui) {
    ENGINE_PATCH("UIManager.CloseView",
                 ([](poke::UIManager& s_, const std::string& a0_, poke::UIBase* a1_) -> decltype(auto) {
                     return s_.poke::UIManager::CloseView(a0_, a1_);
                 }),
                 *this, _uiName, _ui);
    HideOrCloseView(_uiName, _ui, true);
}

bool UIManager::ClosePopOrNotice(std::vector<ViewRef>& list, UIBase* ui) {
    ENGINE_PATCH("UIManager.ClosePopOrNotice",
                 ([](poke::UIManager& s_, std::vector<ViewRef>& a0_, poke::UIBase* a1_) -> decltype(auto) {
                     return s_.poke::UIManager::ClosePopOrNotice(a0_, a1_);
                 }),
                 *this, list, ui);
    auto it = std::find_if(list.begin(), list.end(), [&](const ViewRef& r) { return r.Get() == ui; });
    if (it == list.end()) return false;
    list.erase(it);
    if (UIBase::IsPresent(ui)) {
        ui->OnHide();
        ui->OnRelease();
    }
    return true;
}

void UIManager::HideOrCloseView(const std::string& name, UIBase* ui, bool isClose) {
    ENGINE_PATCH(
        "UIManager.HideOrCloseView",
        ([](poke::UIManager& s_, const std::string& a0_, poke::UIBase* a1_, bool a2_) -> decltype(auto) {
            return s_.poke::UIManager::HideOrCloseView(a0_, a1_, a2_);
        }),
        *this, name, ui, isClose);
    if (ViewRef* cached = FindCached(name)) {
        UIBase* item = Present(*cached);
        if (isClose) {
            auto it = std::find_if(mNormalViewCache.begin(), mNormalViewCache.end(),
                                   [&](const auto& e) { return e.first == name; });
            mNormalViewCache.erase(it);
        }
        if (!item) return;
        if (item == Present(mCurNormalView)) {
            const bool fullScreen = item->IsFullScreenView();
            item->OnHide();
            if (isClose) item->OnRelease();
            mCurNormalSort -= mIntervalOrder;
            UIBase* p = nullptr;
            if (!mNormalUiStack.empty()) {
                p = Present(mNormalUiStack.back());
                mNormalUiStack.pop_back();
            }
            if (fullScreen && p && p->IsAutoDisable()) p->OnShow({});
            mCurNormalView = ViewRef(p);
            return;
        }
        for (auto it = mNormalUiStack.rbegin(); it != mNormalUiStack.rend(); ++it) {
            if (it->Get() != item) continue;
            mNormalUiStack.erase(std::next(it).base());
            item->OnHide();
            if (isClose) item->OnRelease();
            return;
        }
        // Hidden earlier and held by nothing else: closing it releases it too.
        if (isClose) item->OnRelease();
        return;
    }
    if (ui) {
        ClosePopOrNotice(mPopUiList, ui);
        ClosePopOrNotice(mNoticeUiList, ui);
        return;
    }
    if (name == kTopViewName) {
        if (UIBase* top = Present(mTopView)) {
            top->OnHide();
            top->OnRelease();
        }
        mTopView.Reset();
    }
}

void UIManager::CloseAll() {
    ENGINE_PATCH("UIManager.CloseAll",
                 ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::CloseAll(); }),
                 *this);
    MsgMgr::Instance().SendMsg(0, eMsg::eCloseAllUI);
    ViewRef top = mTopView;
    auto pops = std::move(mPopUiList);
    auto notices = std::move(mNoticeUiList);
    auto cache = std::move(mNormalViewCache);
    mPopUiList.clear();
    mNoticeUiList.clear();
    mNormalViewCache.clear();
    mTopView.Reset();
    mCurTopSort = mCurNormalSort = mCurPopSort = -1;
    auto release = [](const ViewRef& r) {
        if (UIBase* ui = Present(r)) {
            ui->OnHide();
            ui->OnRelease();
        }
    };
    release(top);
    for (auto& r : pops) release(r);
    for (auto& r : notices) release(r);
    for (auto& [name, r] : cache) release(r);
}

void UIManager::HideAll() {
    ENGINE_PATCH("UIManager.HideAll",
                 ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::HideAll(); }),
                 *this);
    hideUiList.clear();
    auto hide = [&](const ViewRef& r) {
        UIBase* ui = Present(r);
        if (!ui || ui->isHide) return;
        ui->HideOnly();
        hideUiList.push_back(r);
    };
    hide(mTopView);
    for (auto& r : mPopUiList) hide(r);
    for (auto& r : mNoticeUiList) hide(r);
    for (auto& [name, r] : mNormalViewCache) hide(r);
}

void UIManager::RecoverAllWhenCancelInvite() {
    ENGINE_PATCH("UIManager.RecoverAllWhenCancelInvite", ([](poke::UIManager& s_) -> decltype(auto) {
                     return s_.poke::UIManager::RecoverAllWhenCancelInvite();
                 }),
                 *this);
    for (auto& r : hideUiList)
        if (UIBase* ui = Present(r)) ui->ShowOnly();
    hideUiList.clear();
}

void UIManager::RecoverAllWhenEnterGame() {
    ENGINE_PATCH("UIManager.RecoverAllWhenEnterGame", ([](poke::UIManager& s_) -> decltype(auto) {
                     return s_.poke::UIManager::RecoverAllWhenEnterGame();
                 }),
                 *this);
    hideUiList.clear();
    CloseAll();
}

void UIManager::BackBefore() {
    ENGINE_PATCH("UIManager.BackBefore",
                 ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::BackBefore(); }),
                 *this);
    UIBase* chosen = nullptr;
    if (!mPopUiList.empty()) {
        chosen = Present(mPopUiList.back());
    } else if (!mNoticeUiList.empty()) {
        chosen = Present(mNoticeUiList.back());
    } else if (UIBase* current = Present(mCurNormalView)) {
        chosen = current;
    } else if (!mNormalUiStack.empty()) {
        chosen = Present(mNormalUiStack.back());
        mNormalUiStack.pop_back();
    }
    if (chosen) chosen->BackBefore();
}

UIBase* UIManager::GetTopView() {
    ENGINE_PATCH("UIManager.GetTopView",
                 ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::GetTopView(); }),
                 *this);
    if (UIBase* top = Present(mTopView)) return top;
    auto opened = OpenView(kTopViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return Present(mTopView);
}

UIBase* UIManager::GetHorseView() {
    ENGINE_PATCH("UIManager.GetHorseView",
                 ([](poke::UIManager& s_) -> decltype(auto) { return s_.poke::UIManager::GetHorseView(); }),
                 *this);
    if (UIBase* horse = Present(mHorseView)) return horse;
    auto opened = OpenView(mHorseViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return Present(mHorseView);
}

void UIManager::ExcuteStackUIAction(eStackUIEvent _type, const std::string& _name) {
    ENGINE_PATCH("UIManager.ExcuteStackUIAction",
                 ([](poke::UIManager& s_, poke::eStackUIEvent a0_, const std::string& a1_) -> decltype(auto) {
                     return s_.poke::UIManager::ExcuteStackUIAction(a0_, a1_);
                 }),
                 *this, _type, _name);
    StackUIManager::Instance().RunCalls(_type, _name);
}

void UIManager::OpenMessageBox(const std::string& title_str, const std::string& content_str,
                               Action sure_action, const std::string& btnSure_str, Action cancel_action,
                               const std::string& btnCancel_str, Action close_action) {
    ENGINE_PATCH("UIManager.OpenMessageBox",
                 ([](poke::UIManager& s_, const std::string& a0_, const std::string& a1_,
                     poke::UIManager::Action a2_, const std::string& a3_, poke::UIManager::Action a4_,
                     const std::string& a5_, poke::UIManager::Action a6_) -> decltype(auto) {
                     return s_.poke::UIManager::OpenMessageBox(a0_, a1_, std::move(a2_), a3_, std::move(a4_),
                                                               a5_, std::move(a6_));
                 }),
                 *this, title_str, content_str, sure_action, btnSure_str, cancel_action, btnCancel_str,
                 close_action);
    ViewArgs args{title_str,
                  content_str,
                  std::move(sure_action),
                  btnSure_str,
                  std::move(cancel_action),
                  btnCancel_str,
                  std::move(close_action)};
    auto opened = OpenView(kMessageBoxName, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void UIManager::OpenMessageBoxExtention(const std::string& title_str, const std::string& content_str,
                                        Action sure_action, const std::string& btnSure_str,
                                        Action cancel_action, const std::string& btnCancel_str,
                                        Action close_action, BoxAction show_ac, BoxAction close_ac) {
    ENGINE_PATCH("UIManager.OpenMessageBoxExtention",
                 ([](poke::UIManager& s_, const std::string& a0_, const std::string& a1_,
                     poke::UIManager::Action a2_, const std::string& a3_, poke::UIManager::Action a4_,
                     const std::string& a5_, poke::UIManager::Action a6_, poke::UIManager::BoxAction a7_,
                     poke::UIManager::BoxAction a8_) -> decltype(auto) {
                     return s_.poke::UIManager::OpenMessageBoxExtention(a0_, a1_, std::move(a2_), a3_,
                                                                        std::move(a4_), a5_, std::move(a6_),
                                                                        std::move(a7_), std::move(a8_));
                 }),
                 *this, title_str, content_str, sure_action, btnSure_str, cancel_action, btnCancel_str,
                 close_action, show_ac, close_ac);
    ViewArgs args{title_str,
                  content_str,
                  std::move(sure_action),
                  btnSure_str,
                  std::move(cancel_action),
                  btnCancel_str,
                  std::move(close_action),
                  std::move(show_ac),
                  std::move(close_ac)};
    auto opened = OpenView(kMessageBoxName, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke
