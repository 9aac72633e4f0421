#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Result.h"
#include "client/core/Singleton.h"
#include "client/ui/UIBase.h"
#include "client/ui/ViewType.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace poke {

class comPopWindow_view;

// Opens, hides and closes views by name on their four layers, hands out
// sort orders, and carries the back key and the hide-all/recover pair.
// Main thread only.
class UIManager : public Singleton<UIManager> {
    friend class Singleton<UIManager>;

public:
    using Action = std::function<void()>;
    using BoxAction = std::function<void(comPopWindow_view*)>;
    // Builds the scene object of a view's template under `parent` (inactive
    // or not), or nullptr when there is no template of that name.
    using TemplateSource = std::function<engine::GameObject*(const std::string& name)>;

    static constexpr int mIntervalOrder = 20;
    static constexpr const char* mConstPrefix = "poke.";
    static constexpr const char* mHorseViewName = "horseLamp_view";

    // A view class under its template name ("poke." + name).
    template <class T>
    static void RegisterView(const std::string& name) {
        engine::ComponentRegistry::Register<T>(std::string(mConstPrefix) + name);
    }
    // Where templates come from; the asset manager by default.
    static void SetTemplateSource(TemplateSource source);

    void Init() override;
    void ReleaseIns() override;

    // Opens the named view; an unknown name or a missing template is an error
    // and no layer takes the view.
    Result<UIBase*> OpenView(const std::string& _uiName, bool isLua = false, const ViewArgs& objs = {});
    void HideView(const std::string& _uiName, UIBase* _ui = nullptr);
    void CloseView(const std::string& _uiName, UIBase* _ui = nullptr);
    void CloseAll();
    void HideAll();
    void RecoverAllWhenCancelInvite();
    void RecoverAllWhenEnterGame();
    void BackBefore();

    UIBase* GetTopView();
    UIBase* GetHorseView();
    int GetSortOrder(ViewType _classType);
    engine::GameObject* CreateUI(const std::string& _uiName);
    void ExcuteStackUIAction(eStackUIEvent _type, const std::string& _name);
    void SetLuaViewType(ViewType viewType, UIBase* _ui, const std::string& _uiName);

    void OpenMessageBox(const std::string& title_str, const std::string& content_str, Action sure_action,
                        const std::string& btnSure_str, Action cancel_action,
                        const std::string& btnCancel_str, Action close_action);
    void OpenMessageBoxExtention(const std::string& title_str, const std::string& content_str,
                                 Action sure_action, const std::string& btnSure_str, Action cancel_action,
                                 const std::string& btnCancel_str, Action close_action, BoxAction show_ac,
                                 BoxAction close_ac);

    engine::GameObject* UiParent() const {
        ENGINE_SLOT(UIManager, UiParent);
        return mUiParent.Get();
    }
    engine::Camera* UiCamera() const {
        ENGINE_SLOT(UIManager, UiCamera);
        return mUiCamera.Get();
    }

    // What the manager holds, absent views read as nullptr.
    UIBase* CurNormalView() const;
    UIBase* TopView() const;
    std::vector<UIBase*> NormalStack() const;  // bottom first
    std::vector<UIBase*> PopViews() const;
    std::vector<UIBase*> NoticeViews() const;
    UIBase* CachedView(const std::string& name) const;
    int CurNormalSort() const {
        ENGINE_SLOT(UIManager, CurNormalSort);
        return mCurNormalSort;
    }

private:
    UIManager() = default;
    using ViewRef = engine::Handle<UIBase>;

    static UIBase* Present(const ViewRef& ref);
    void OpenNormal(UIBase* ui, const std::string& name, const ViewArgs* objs);
    void OpenLayered(UIBase* ui, ViewType type, const ViewArgs& objs, bool show);
    void OpenTop(UIBase* ui, const ViewArgs& objs, bool show);
    void HideOrCloseView(const std::string& name, UIBase* ui, bool isClose);
    bool ClosePopOrNotice(std::vector<ViewRef>& list, UIBase* ui);
    ViewRef* FindCached(const std::string& name);
    void StoreCached(const std::string& name, UIBase* ui);

    std::vector<std::pair<std::string, ViewRef>> mNormalViewCache;
    std::vector<ViewRef> mNormalUiStack;
    ViewRef mCurNormalView;
    std::vector<ViewRef> mPopUiList;
    std::vector<ViewRef> mNoticeUiList;
    ViewRef mTopView;
    ViewRef mHorseView;
    int mCurNormalSort = 0;
    int mCurPopSort = 0;
    int mCurNoticeSort = 0;
    int mCurTopSort = 0;
    engine::Handle<engine::GameObject> mUiParent;
    engine::Handle<engine::Camera> mUiCamera;
    std::vector<ViewRef> hideUiList;
};

}  // namespace poke
