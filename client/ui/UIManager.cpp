/*
 * Builds views from templates and tracks them by type: one current normal view with a stack of
 * earlier ones, lists of pop and notice views, and a single top view. OpenView reuses a cached
 * normal view or builds a new one, then passes it to OpenNormal, OpenLayered or OpenTop. Their
 * show step calls back into GetSortOrder, so the type's counter has to be right before OnShow
 * runs. Views are held by handle and read through Present, which gives null for one that has been
 * released.
 */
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

// The name "top_view" loads Assets/client_res/prefab/ui/top_view.prefab. A failed load and an
// asset that is not JSON both end as a null cast, and so as null here.
engine::GameObject* FromAssets(const std::string& name) {
    const std::string key = "Assets/client_res/prefab/ui/" + name + ".prefab";
    auto asset = AssetManager::Instance().LoadAsset(engine::AssetType::Template, key, "");
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(asset);
    if (!json) return nullptr;
    return engine::Template::Instantiate(json->Root(), nullptr);
}

// While this is empty, CreateUI loads from the assets; once set, the source replaces that path
// entirely, with no fallback for a name it does not know.
UIManager::TemplateSource& Source() {
    static UIManager::TemplateSource source;
    return source;
}

}  // namespace

void UIManager::SetTemplateSource(TemplateSource source) {
    ENGINE_SLOT_STATIC(UIManager, SetTemplateSource, source);
    Source() = std::move(source);
}

void UIManager::Init() {
    ENGINE_SLOT_OVERRIDE(UIManager, poke::SingleBase, Init);
    Singleton<UIManager>::Init();
    auto& world = engine::World::Instance();
    // Root and camera are looked up only here, so the scene objects must exist before Init;
    // UIBase::OnCreate hands them to each view.
    mUiParent = engine::Handle<engine::GameObject>(world.FindObject("UGUI/Root"));
    if (auto* cam = world.FindObject("UGUI/UICamera"))
        mUiCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    if (!mUiParent) CustomDebug::LogWarning("UGUI/Root not found: views stay at the top level");
    // One touch at a time for the whole client.
    engine::Input::SetMultiTouchEnabled(false);
}

void UIManager::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(UIManager, poke::Singleton<poke::UIManager>, ReleaseIns);
    // Views first: their hide steps reach the manager, which must not be
    // rebuilt half-way through the logout.
    CloseAll();
    Singleton<UIManager>::ReleaseIns();
}

UIBase* UIManager::Present(const ViewRef& ref) {
    ENGINE_SLOT_STATIC(UIManager, Present, ref);
    UIBase* ui = ref.Get();
    return UIBase::IsPresent(ui) ? ui : nullptr;
}

UIBase* UIManager::CurNormalView() const {
    ENGINE_SLOT(UIManager, CurNormalView);
    return Present(mCurNormalView);
}
UIBase* UIManager::TopView() const {
    ENGINE_SLOT(UIManager, TopView);
    return Present(mTopView);
}

std::vector<UIBase*> UIManager::NormalStack() const {
    ENGINE_SLOT(UIManager, NormalStack);
    std::vector<UIBase*> out;
    // A released view comes out as a null entry, so size and positions match the stack and callers
    // must check each element.
    for (auto& r : mNormalUiStack) out.push_back(Present(r));
    return out;
}
std::vector<UIBase*> UIManager::PopViews() const {
    ENGINE_SLOT(UIManager, PopViews);
    std::vector<UIBase*> out;
    for (auto& r : mPopUiList) out.push_back(Present(r));
    return out;
}
std::vector<UIBase*> UIManager::NoticeViews() const {
    ENGINE_SLOT(UIManager, NoticeViews);
    std::vector<UIBase*> out;
    for (auto& r : mNoticeUiList) out.push_back(Present(r));
    return out;
}

// A hit means only that the name has an entry; its view may be gone, so callers still go through
// Present. The pointer leads into the cache and must not be used after an entry is added or
// erased.
UIManager::ViewRef* UIManager::FindCached(const std::string& name) {
    ENGINE_SLOT(UIManager, FindCached, name);
    for (auto& [n, ref] : mNormalViewCache)
        if (n == name) return &ref;
    return nullptr;
}

UIBase* UIManager::CachedView(const std::string& name) const {
    ENGINE_SLOT(UIManager, CachedView, name);
    for (auto& [n, ref] : mNormalViewCache)
        if (n == name) return Present(ref);
    return nullptr;
}

void UIManager::StoreCached(const std::string& name, UIBase* ui) {
    ENGINE_SLOT(UIManager, StoreCached, name, ui);
    if (auto* ref = FindCached(name)) {
        *ref = ViewRef(ui);
        return;
    }
    mNormalViewCache.emplace_back(name, ViewRef(ui));
}

engine::GameObject* UIManager::CreateUI(const std::string& _uiName) {
    ENGINE_SLOT(UIManager, CreateUI, _uiName);
    engine::GameObject* go = Source() ? Source()(_uiName) : FromAssets(_uiName);
    // The name matters beyond display: UIBase looks up the create and hide actions by it.
    if (go) go->SetName(_uiName);
    return go;
}

Result<UIBase*> UIManager::OpenView(const std::string& _uiName, bool isLua, const ViewArgs& objs) {
    ENGINE_SLOT(UIManager, OpenView, _uiName, isLua, objs);
    // Lua views share one class, the prefix plus "UILua"; any other view has a class of its own,
    // the prefix plus its name.
    const std::string className = std::string(mConstPrefix) + (isLua ? "UILua" : _uiName);
    // Only normal views enter the cache, so opening a pop or notice view again builds another
    // instance.
    if (auto* ref = FindCached(_uiName); ref && Present(*ref)) {
        UIBase* ui = Present(*ref);
        OpenNormal(ui, _uiName, &objs);
        return ui;
    }
    // Checked before the template is built, so an unknown class leaves no object behind in the
    // scene.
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
        // Filing the view has just adjusted the counter of its type, and this second show takes
        // the view's final order from it.
        ui->OnShow(objs);
        return ui;
    }
    switch (ui->GetViewType()) {
        case ViewType::Pop:
            // Remembered before the show, so a show step that asks for GetHorseView gets this
            // instance and does not open another.
            if (_uiName == mHorseViewName) mHorseView = ViewRef(ui);
            OpenLayered(ui, ViewType::Pop, objs, true);
            return ui;
        case ViewType::Notice:
            OpenLayered(ui, ViewType::Notice, objs, true);
            return ui;
        case ViewType::Top:
            OpenTop(ui, objs, true);
            // The held top view is returned, not `ui`: if one was open already, OpenTop has
            // released the new instance.
            return Present(mTopView);
        default:
            OpenNormal(ui, _uiName, &objs);
            return ui;
    }
}

// With `objs` null the show step is left out (a Lua view shows itself).
void UIManager::OpenNormal(UIBase* ui, const std::string& name, const ViewArgs* objs) {
    ENGINE_SLOT(UIManager, OpenNormal, ui, name, objs);
    UIBase* current = Present(mCurNormalView);
    // Opening the current view again does nothing: no second show step, and the new arguments are
    // not delivered.
    if (ui == current) return;
    auto it = std::find_if(mNormalUiStack.begin(), mNormalUiStack.end(),
                           [&](const ViewRef& r) { return r.Get() == ui; });
    // A view coming back from the stack is taken out first, or it would be both current and
    // waiting under itself.
    if (it != mNormalUiStack.end()) mNormalUiStack.erase(it);
    if (ui->IsFullScreenView() && current && current->IsAutoDisable()) {
        current->OnHide();
        // The hidden view gives its step back. With a step of 10 and the counter at 20, hiding
        // brings it to 10 and the new view's show step draws 20 again; had the old view stayed
        // visible, the new one would draw 30.
        mCurNormalSort -= mIntervalOrder;
    }
    if (current) mNormalUiStack.push_back(ViewRef(current));
    mCurNormalSort = std::max(mCurNormalSort, static_cast<int>(ViewType::Normal));
    // During the show step mCurNormalView is still the previous view, and a newly built view is
    // not in the cache yet.
    if (objs) ui->OnShow(*objs);
    mCurNormalView = ViewRef(ui);
    StoreCached(name, ui);
}

void UIManager::OpenLayered(UIBase* ui, ViewType type, const ViewArgs& objs, bool show) {
    ENGINE_SLOT(UIManager, OpenLayered, ui, type, objs, show);
    auto& list = type == ViewType::Pop ? mPopUiList : mNoticeUiList;
    int& sort = type == ViewType::Pop ? mCurPopSort : mCurNoticeSort;
    // The counter is worked out anew from the views still open. With a type value of 1000 and open
    // views at 1001 and 1003 it becomes 1003, and the new view draws 1004; with none open it would
    // draw 1001.
    sort = static_cast<int>(type);
    for (auto& r : list)
        if (UIBase* open = Present(r)) sort = std::max(sort, open->GetSortingOrder());
    if (show) ui->OnShow(objs);
    list.push_back(ViewRef(ui));
}

void UIManager::OpenTop(UIBase* ui, const ViewArgs& objs, bool show) {
    ENGINE_SLOT(UIManager, OpenTop, ui, objs, show);
    UIBase* top = Present(mTopView);
    if (!top) {
        // Held before the show, so a call to GetTopView from within the show step finds it and
        // does not open a second one.
        mTopView = ViewRef(ui);
        top = ui;
    } else if (top != ui) {
        // A second instance would stay in the scene for good, unseen.
        ui->OnRelease();
    }
    // There is a single top view, so its counter starts from the type's value at each opening and
    // does not climb.
    mCurTopSort = static_cast<int>(ViewType::Top);
    if (show) top->OnShow(objs);
}

void UIManager::SetLuaViewType(ViewType viewType, UIBase* _ui, const std::string& _uiName) {
    ENGINE_SLOT(UIManager, SetLuaViewType, viewType, _ui, _uiName);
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
            // Null arguments leave out the show step, which OpenView runs itself after this call.
            OpenNormal(_ui, _uiName, nullptr);
            break;
    }
}

// Not a plain getter: each call advances the counter, by one for pop, notice and top views and by
// mIntervalOrder for normal ones.
int UIManager::GetSortOrder(ViewType _classType) {
    ENGINE_SLOT(UIManager, GetSortOrder, _classType);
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
    ENGINE_SLOT(UIManager, HideView, _uiName, _ui);
    HideOrCloseView(_uiName, _ui, false);
}
void UIManager::CloseView(const std::string& _uiName, UIBase* _ui) {
    ENGINE_SLOT(UIManager, CloseView, _uiName, _ui);
    HideOrCloseView(_uiName, _ui, true);
}

bool UIManager::ClosePopOrNotice(std::vector<ViewRef>& list, UIBase* ui) {
    ENGINE_SLOT(UIManager, ClosePopOrNotice, list, ui);
    auto it = std::find_if(list.begin(), list.end(), [&](const ViewRef& r) { return r.Get() == ui; });
    if (it == list.end()) return false;
    // Taken off the list before the hide step, so a hide action that closes the same view again
    // finds nothing and cannot release it twice.
    list.erase(it);
    if (UIBase::IsPresent(ui)) {
        ui->OnHide();
        ui->OnRelease();
    }
    return true;
}

// The name is tried first, among the cached normal views; then `ui` among pop and notice views;
// with no `ui`, the top view by its name. isClose makes a difference only for cached views: the
// others are released on a hide as well.
void UIManager::HideOrCloseView(const std::string& name, UIBase* ui, bool isClose) {
    ENGINE_SLOT(UIManager, HideOrCloseView, name, ui, isClose);
    if (ViewRef* cached = FindCached(name)) {
        // Read before the erase below, after which `cached` no longer points at this entry.
        UIBase* item = Present(*cached);
        if (isClose) {
            auto it = std::find_if(mNormalViewCache.begin(), mNormalViewCache.end(),
                                   [&](const auto& e) { return e.first == name; });
            mNormalViewCache.erase(it);
        }
        if (!item) return;
        if (item == Present(mCurNormalView)) {
            // Asked before OnRelease, which may destroy the view at once.
            const bool fullScreen = item->IsFullScreenView();
            item->OnHide();
            if (isClose) item->OnRelease();
            // Gives back the step this view drew. With a step of 10, closing a full-screen view at
            // 20 brings the counter to 10, and the view shown again beneath it draws 20. If the
            // closed view at 30 only covered part of the screen, the one below was never hidden
            // and keeps its 20, which the counter now matches.
            mCurNormalSort -= mIntervalOrder;
            UIBase* p = nullptr;
            if (!mNormalUiStack.empty()) {
                p = Present(mNormalUiStack.back());
                mNormalUiStack.pop_back();
            }
            // The view returns with empty arguments, so its show step must cope without the ones
            // it was first opened with.
            if (fullScreen && p && p->IsAutoDisable()) p->OnShow({});
            mCurNormalView = ViewRef(p);
            return;
        }
        for (auto it = mNormalUiStack.rbegin(); it != mNormalUiStack.rend(); ++it) {
            if (it->Get() != item) continue;
            // Turns the reverse iterator into a forward one for the same element: in a stack A, B,
            // C with `it` at B, std::next(it) is at A and its base() is B. The erase invalidates
            // `it`, so the loop must end here.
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
        // Both lists are searched because the type is not passed in; a list that does not hold the
        // view is left unchanged.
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
    ENGINE_SLOT(UIManager, CloseAll);
    MsgMgr::Instance().SendMsg(0, eMsg::eCloseAllUI);
    // Everything is moved into locals before any view is hidden. Hide steps may call back into
    // this manager, and would otherwise change the lists while they are being walked.
    ViewRef top = mTopView;
    auto pops = std::move(mPopUiList);
    auto notices = std::move(mNoticeUiList);
    auto cache = std::move(mNormalViewCache);
    // A moved-from container has no promised content, so each is cleared explicitly.
    mPopUiList.clear();
    mNoticeUiList.clear();
    mNormalViewCache.clear();
    mTopView.Reset();
    // The next opening lifts these again: OpenNormal through std::max, OpenLayered and OpenTop by
    // assigning the type's value.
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
    ENGINE_SLOT(UIManager, HideAll);
    hideUiList.clear();
    auto hide = [&](const ViewRef& r) {
        UIBase* ui = Present(r);
        // Views that were already hidden are not recorded, so a recovery does not bring them up.
        // HideOnly leaves isHide alone, so a second HideAll without a recovery records the same
        // views again.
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
    ENGINE_SLOT(UIManager, RecoverAllWhenCancelInvite);
    for (auto& r : hideUiList)
        if (UIBase* ui = Present(r)) ui->ShowOnly();
    hideUiList.clear();
}

void UIManager::RecoverAllWhenEnterGame() {
    ENGINE_SLOT(UIManager, RecoverAllWhenEnterGame);
    // Nothing is shown again on this path: the views are about to be released.
    hideUiList.clear();
    CloseAll();
}

void UIManager::BackBefore() {
    ENGINE_SLOT(UIManager, BackBefore);
    UIBase* chosen = nullptr;
    // Pop views come before notice views, then the current normal view, then the stack; within a
    // list the last one added is taken. The chosen view decides what going back means, and the
    // base version closes it.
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
    ENGINE_SLOT(UIManager, GetTopView);
    if (UIBase* top = Present(mTopView)) return top;
    auto opened = OpenView(kTopViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    // Read back from mTopView, which OpenView fills only if the view reports the Top type;
    // otherwise this is null.
    return Present(mTopView);
}

UIBase* UIManager::GetHorseView() {
    ENGINE_SLOT(UIManager, GetHorseView);
    if (UIBase* horse = Present(mHorseView)) return horse;
    auto opened = OpenView(mHorseViewName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    // mHorseView is filled in OpenView's pop branch, so this stays null if the view is of another
    // type.
    return Present(mHorseView);
}

void UIManager::ExcuteStackUIAction(eStackUIEvent _type, const std::string& _name) {
    ENGINE_SLOT(UIManager, ExcuteStackUIAction, _type, _name);
    StackUIManager::Instance().RunCalls(_type, _name);
}

void UIManager::OpenMessageBox(const std::string& title_str, const std::string& content_str,
                               Action sure_action, const std::string& btnSure_str, Action cancel_action,
                               const std::string& btnCancel_str, Action close_action) {
    ENGINE_SLOT(UIManager, OpenMessageBox, title_str, content_str, sure_action, btnSure_str, cancel_action, btnCancel_str, close_action);
    // The box receives its arguments by position, and std::any gives a value back only under its
    // exact stored type: std::string for the texts, Action for the callbacks, even empty ones.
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
    ENGINE_SLOT(UIManager, OpenMessageBoxExtention, title_str, content_str, sure_action, btnSure_str, cancel_action, btnCancel_str, close_action, show_ac, close_ac);
    // The first seven positions match OpenMessageBox; the two extra actions follow at indexes 7
    // and 8, so the size, 7 or 9, tells the two forms apart.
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
