#pragma once

#include <memory>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The in-game lucky-spin task page: an overlay on the top layer that a table
// slides in and out over the running game, with the inner-ring and the
// outer-ring tasks on two tabs. Not a managed view: one plain instance that
// loads its template under the top view's child "innerDial_view" and fills
// its rows once per page object. Main thread only.
class innerDial_view {
public:
    enum class pageType : int { inside = 0, outside = 1 };

    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/innerDial_view.prefab";
    static constexpr const char* kRootName = "innerDial_view";
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;

    static innerDial_view& Instance();
    // The instance while one exists; none otherwise.
    static innerDial_view* Live();

    // Hides a shown page, else opens it.
    void DisplayShow();
    void Open();
    void Hide();
    // Destroys the page at once, without slide or sound, and forgets the
    // instance; nothing when no page was made.
    void Close();
    void SetPage(pageType type);
    static int32_t TaskFinishCount(int index);

    engine::GameObject* gameObject() const;
    bool isShow = false;
    float orgPosY = 400.f;
    float animationTime = 0.5f;
    pageType mCurPageType = pageType::inside;
    engine::Color insideTaskColor{203.f / 255.f, 106.f / 255.f, 251.f / 255.f, 1.f};
    engine::Color outsideTaskColor{1.f, 70.f / 255.f, 130.f / 255.f, 1.f};

    engine::GameObject* btnBack_tr = nullptr;
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* btnTabInside = nullptr;
    engine::GameObject* btnTabOutside = nullptr;
    engine::GameObject* insideNode = nullptr;
    engine::GameObject* outsideNode = nullptr;
    engine::Text* insideTaskTitleDesLabel = nullptr;
    engine::Text* outsideTaskTitleDesLabel = nullptr;

private:
    innerDial_view() = default;

    bool CreatePage();
    void BindCom();
    void InitData();
    void FillPage(engine::GameObject* page, int firstRow, const engine::Color& doneColour);
    void SlideTo(float y, bool outBack, bool deactivateAtEnd);

    static std::unique_ptr<innerDial_view> _instance;
    engine::Handle<engine::GameObject> mPage;
};

}  // namespace poke
