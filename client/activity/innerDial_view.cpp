/*
 * Shows the wheel's tasks on a page that slides in under the top view, with one tab for the
 * outside tasks and one for the inside tasks. DisplayShow toggles it: Open builds the page if
 * there is none and slides it in, while Hide slides it out and keeps it inactive for the next
 * Open. Building places the page at orgPosY, binds its nodes and then fills the rows. Close is the
 * real end, destroying both the page and the single instance. The page is held by a Handle, so its
 * loss is noticed and the next Open builds a new one.
 */
#include "client/activity/innerDial_view.h"

#include <string>

#include "client/activity/SpinTasks.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/table/TableSprites.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// A node that is null or has no Image is passed over. The native size is applied only when a
// sprite was loaded, so a failed load leaves the node's size alone.
void SetImage(engine::GameObject* node, const std::string& path) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(TableSprites::Load(path));
    if (image->sprite()) image->SetNativeSize();
}

}  // namespace

// Owns the one instance: Instance() creates it on demand and Close() ends it.
std::unique_ptr<innerDial_view> innerDial_view::_instance;

innerDial_view& innerDial_view::Instance() {
    ENGINE_SLOT_STATIC(innerDial_view, Instance);
    if (!_instance) _instance.reset(new innerDial_view());
    return *_instance;
}

// Unlike Instance(), this never creates: it gives null when there is no instance, so a late click
// cannot bring a new one to life.
innerDial_view* innerDial_view::Live() {
    ENGINE_SLOT_STATIC(innerDial_view, Live);
    return _instance.get();
}

// A page already being destroyed counts as no page, so callers neither animate nor reuse it.
engine::GameObject* innerDial_view::gameObject() const {
    ENGINE_SLOT(innerDial_view, gameObject);
    engine::GameObject* page = mPage.Get();
    return page && !page->IsDestroying() ? page : nullptr;
}

int32_t innerDial_view::TaskFinishCount(int index) {
    ENGINE_SLOT_STATIC(innerDial_view, TaskFinishCount, index);
    return SpinTasks::TaskFinishCount(index);
}

// isShow alone is not enough: if the page was lost while shown, the flag is still true, and the
// missing page sends the call to Open. Hide clears the flag at once, so a toggle during the slide
// out opens the page again.
void innerDial_view::DisplayShow() {
    ENGINE_SLOT(innerDial_view, DisplayShow);
    if (isShow && gameObject()) Hide();
    else Open();
}

void innerDial_view::Open() {
    ENGINE_SLOT(innerDial_view, Open);
    if (!gameObject() && !CreatePage()) return;
    isShow = true;
    // Needed for a page that an earlier Hide left inactive at the end of its slide.
    gameObject()->SetActive(true);
    SlideTo(0.f, true, false);
}

bool innerDial_view::CreatePage() {
    ENGINE_SLOT(innerDial_view, CreatePage);
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top) {
        CustomDebug::LogError("failed to open innerDial_view: no top view");
        return false;
    }
    // The child root is reused when the top view already has it and made only otherwise. If
    // neither gives a root, page stays null and the failure below is reported.
    engine::GameObject* root = top->gameObject()->Find(kRootName);
    if (!root) {
        engine::RectTransform* made = top->GetNewChildRoot(kRootName);
        root = made ? made->gameObject() : nullptr;
    }
    engine::GameObject* page = root ? UIManager::Instance().CreateUI(kRootName) : nullptr;
    if (!page) {
        CustomDebug::LogError(std::string("failed to open innerDial_view: no template ") + kTemplate);
        return false;
    }
    // Must be set before BindCom and InitData, because BindCom reaches the page through
    // gameObject().
    mPage = engine::Handle<engine::GameObject>(page);
    page->SetParent(root);
    if (auto* rt = engine::RectTransform::Of(page)) {
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = {1.f, 1.f, 1.f};
        // Anchors from corner to corner with a zero sizeDelta make the page as large as its
        // parent; only the y offset of orgPosY keeps it at the start of its slide.
        rt->anchorMin = {0.f, 0.f};
        rt->anchorMax = {1.f, 1.f};
        rt->sizeDelta = {0.f, 0.f};
        rt->anchoredPosition = {0.f, orgPosY};
        rt->localZ = 0.f;
    }
    BindCom();
    InitData();
    return true;
}

void innerDial_view::BindCom() {
    ENGINE_SLOT(innerDial_view, BindCom);
    engine::GameObject* page = gameObject();
    btnBack_tr = ViewParts::Node(page, "back_tr");
    btnTabInside = ViewParts::Node(page, "mainNode/btnTabInside");
    btnTabOutside = ViewParts::Node(page, "mainNode/btnTabOutside");
    btnClose = ViewParts::Node(page, "mainNode/btnClose");
    insideNode = ViewParts::Node(page, "mainNode/inside_tr");
    outsideNode = ViewParts::Node(page, "mainNode/outside_tr");
    insideTaskTitleDesLabel = ViewParts::Find<engine::Text>(insideNode, "titleDesLabel");
    outsideTaskTitleDesLabel = ViewParts::Find<engine::Text>(outsideNode, "titleDesLabel");
    // The clicks reach whichever instance is live when they come.
    for (engine::GameObject* node : {btnBack_tr, btnClose})
        if (node) EventListener::OnClick(node, [] {
                if (innerDial_view* view = Live()) view->Hide();
            });
    // The click captures only the page type and looks up the live instance when it runs. A click
    // on the tab already shown changes nothing.
    auto tab = [](engine::GameObject* node, pageType type) {
        if (!node) return;
        ButtonWarp::Get(node, kClickSound)->SetClickFunc([type](engine::PointerEventData&, engine::GameObject*) {
            innerDial_view* view = Live();
            if (view && view->mCurPageType != type) view->SetPage(type);
        });
    };
    tab(btnTabInside, pageType::inside);
    tab(btnTabOutside, pageType::outside);
}

void innerDial_view::InitData() {
    ENGINE_SLOT(innerDial_view, InitData);
    if (outsideTaskTitleDesLabel) outsideTaskTitleDesLabel->SetText(Localization::GetStr("LUCKY_SPIN_02"));
    if (insideTaskTitleDesLabel) insideTaskTitleDesLabel->SetText(Localization::GetStr("LUCKY_SPIN_03"));
    FillPage(outsideNode, 1, outsideTaskColor);
    // Rows are numbered from 1 through both pages: the outside page takes 1 to kOuterRows and the
    // inside page starts at the next one.
    FillPage(insideNode, 1 + SpinTasks::kOuterRows, insideTaskColor);
    // Called directly because the tab handler ignores the current type, yet a new page still needs
    // its tabs and nodes set to match it.
    SetPage(mCurPageType);
}

void innerDial_view::FillPage(engine::GameObject* page, int firstRow, const engine::Color& doneColour) {
    ENGINE_SLOT(innerDial_view, FillPage, page, firstRow, doneColour);
    if (!page) return;
    for (int i = 0; i < SpinTasks::kOuterRows; ++i) {
        engine::GameObject* item = ViewParts::Node(page, "item_" + std::to_string(i));
        if (!item) continue;
        const int row = firstRow + i;
        // Three numberings meet here: items and progress indexes count from 0, rows from 1. On the
        // outside page item_0 is row 1 with progress index 0; on the inside page item_0 is row 1 +
        // kOuterRows with progress index kOuterRows.
        const int32_t progress = TaskFinishCount(row - 1);
        const bool done = SpinTasks::IsDone(row, progress);
        if (engine::GameObject* finish = item->Find("finishNode")) finish->SetActive(done);
        if (engine::GameObject* notFinish = item->Find("notFinishNode")) {
            notFinish->SetActive(!done);
            // The task icon sits on the unfinished node, so it is loaded only while that node is
            // visible.
            if (!done) SetImage(notFinish, SpinTasks::IconPath(SpinTasks::Icon(row)));
        }
        const engine::Color colour = done ? doneColour : kGrey;
        if (auto* text = ViewParts::Find<engine::Text>(item, "conditionDesLabel")) {
            text->SetText(SpinTasks::TaskText(row));
            text->SetColor(colour);
        }
        if (auto* text = ViewParts::Find<engine::Text>(item, "progressLabel")) {
            text->SetText(SpinTasks::ProgressText(row, progress));
            text->SetColor(colour);
        }
    }
}

void innerDial_view::SetPage(pageType type) {
    ENGINE_SLOT(innerDial_view, SetPage, type);
    const bool inside = type == pageType::inside;
    // The sprites change as a pair: pj_btn11 with pj_btn22 while the inside page is shown, pj_btn1
    // with pj_btn2 for the outside page.
    SetImage(btnTabInside, inside ? "Assets/client_res/ui_atlas/cards/pj_btn11.asset"
                                  : "Assets/client_res/ui_atlas/cards/pj_btn1.asset");
    SetImage(btnTabOutside, inside ? "Assets/client_res/ui_atlas/cards/pj_btn22.asset"
                                   : "Assets/client_res/ui_atlas/cards/pj_btn2.asset");
    if (insideNode) insideNode->SetActive(inside);
    if (outsideNode) outsideNode->SetActive(!inside);
    mCurPageType = type;
}

// Moves the page from its present y to the given one, so a slide reversed halfway goes on from
// where the page stands. The tween's callbacks hold Handles and do nothing once their object is
// gone.
void innerDial_view::SlideTo(float y, bool outBack, bool deactivateAtEnd) {
    ENGINE_SLOT(innerDial_view, SlideTo, y, outBack, deactivateAtEnd);
    engine::GameObject* page = gameObject();
    auto* rt = page ? engine::RectTransform::Of(page) : nullptr;
    if (!rt) return;
    engine::Handle<engine::RectTransform> ref(rt);
    engine::Tween move = engine::Tweens::To([ref] { return ref ? ref.Get()->anchoredPosition.y : 0.f; },
                                            [ref](float v) {
                                                if (auto* r = ref.Get()) r->anchoredPosition.y = v;
                                            },
                                            y, animationTime);
    if (outBack) move.SetEase(engine::Ease::OutBack);
    move.SetLink(page);
    // Deactivation hangs on completion. When Open interrupts a slide out, the old tween is stopped
    // uncompleted and this callback does not switch off the page just reopened.
    if (deactivateAtEnd) {
        engine::Handle<engine::GameObject> held(page);
        move.OnComplete([held] {
            if (engine::GameObject* p = held.Get()) p->SetActive(false);
        });
    }
    // A new slide stops the one still running without completing it.
    SingleAnimation::Get(page).ShowAni(move, false);
}

void innerDial_view::Hide() {
    ENGINE_SLOT(innerDial_view, Hide);
    if (!gameObject()) return;
    UiSound::Play(kCloseSound);
    isShow = false;
    SlideTo(orgPosY, false, true);
}

// With no page this returns early and the instance stays. Otherwise the running slide is cleared
// before its page is destroyed.
void innerDial_view::Close() {
    ENGINE_SLOT(innerDial_view, Close);
    engine::GameObject* page = gameObject();
    if (!page) return;
    SingleAnimation::Get(page).ClearAni(false);
    page->Destroy();
    mPage = nullptr;
    if (_instance.get() == this) {
        // Moving the pointer out empties _instance first, so Live() already gives null while the
        // destructor runs. The object is deleted at the end of this block, so no member may be
        // touched after it.
        std::unique_ptr<innerDial_view> ending = std::move(_instance);
    }
}

}  // namespace poke
