#pragma once

#include <any>
#include <string>
#include <vector>

#include "client/ui/ViewType.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace poke {

// The open arguments of a view, read by each view in its own way.
using ViewArgs = std::vector<std::any>;

// Base of every view: a component on the root of a view template. The view
// manager builds, shows, hides and releases it; nobody else constructs one.
class UIBase : public engine::Component {
public:
    bool isInit = false;
    bool isHide = false;

    virtual bool IsFullScreenView();
    virtual void OnCreate();
    virtual void OnShow(const ViewArgs& objs);
    virtual void OnHide();
    virtual void OnRelease();
    virtual void SetChildSortingOrder(int rootOrder);
    virtual ViewType GetViewType();
    virtual bool IsAutoDisable();
    virtual void BackBefore();

    void SetSortOrder();
    void ShowOnly();
    void HideOnly();
    int GetSortingOrder();

    // The view's name: its class name without the prefix, and its template's name.
    const std::string& ViewName() const {
        ENGINE_SLOT(UIBase, ViewName);
        return mViewName;
    }
    void SetViewName(std::string name) {
        ENGINE_SLOT(UIBase, SetViewName, name);
        mViewName = std::move(name);
    }

    // Present: not released and its object not on its way out.
    static bool IsPresent(const UIBase* view);

    // The distance of the UI plane from the table camera, which every view
    // canvas takes; the table scene sets it once it knows its scene data.
    static void SetUiPlaneDistance(float distance);
    static float UiPlaneDistance();

protected:
    engine::Canvas* RootCanvas();

private:
    std::string mViewName;
};

}  // namespace poke
