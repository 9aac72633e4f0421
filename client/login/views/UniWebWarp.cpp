/*
 * Copies a template object, puts a web view on the copy and relays its page events to the owner's
 * callbacks. The constructor does the wiring, ShowUrl places the view over the target rectangle
 * and loads an address, and Clean drops the handle to the view. That handle is the shared state:
 * once it is empty, loading does nothing and page events are no longer relayed.
 */
#include "client/login/views/UniWebWarp.h"

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/login/views/UniWebView.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"

namespace poke {

UniWebWarp::UniWebWarp(engine::GameObject* templateObject, engine::RectTransform* rect, PageStart pageStart,
                       PageFinish pageFinish, PageError pageError, PageClose pageClose)
    : mSizeRt(rect),
      mPageStart(std::move(pageStart)),
      mPageFinish(std::move(pageFinish)),
      mPageError(std::move(pageError)),
      mPageClose(std::move(pageClose)) {
    ENGINE_SLOT_CTOR(UniWebWarp, templateObject, rect, mPageStart, mPageFinish, mPageError, mPageClose);
    // Both early returns leave mWebView empty, so the wrapper still exists but webView() gives
    // null and ShowUrl does nothing. An owner need not check whether the view was made.
    if (!templateObject) {
        CustomDebug::LogError("failed to make the web view: no template object");
        return;
    }
    engine::GameObject* copy = engine::ObjectCopy::Copy(*templateObject, templateObject->parent());
    if (!copy) return;
    // A copy carries the drawn parts only; the web view is made anew on it.
    UniWebView* holder = copy->GetComponent<UniWebView>();
    if (!holder) holder = copy->AddComponent<UniWebView>();
    copy->SetActive(true);
    mWebView = engine::Handle<UniWebView>(holder);
    engine::WebView& view = holder->view();
    // The handlers belong to the web view and can outlive this wrapper. They hold only a weak link
    // to mSelf, which dies with the wrapper, so a late event finds nothing instead of a dangling
    // pointer.
    std::weak_ptr<UniWebWarp*> self = mSelf;
    // The wrapper while it is there and still holds its page.
    auto live = [self]() -> UniWebWarp* {
        auto held = self.lock();
        return held && (*held)->mWebView ? *held : nullptr;
    };
    view.OnPageStarted([live](const std::string& url) {
        if (UniWebWarp* w = live(); w && w->mPageStart) w->mPageStart(url);
    });
    view.OnPageFinished([live](int status, const std::string& url) {
        if (UniWebWarp* w = live(); w && w->mPageFinish) w->mPageFinish(url, status);
    });
    view.OnPageErrorReceived([live](int code, const std::string& message) {
        if (UniWebWarp* w = live(); w && w->mPageError) w->mPageError(code, message);
    });
    // Clean runs before the owner is told, so the owner's own close path finds the handle empty
    // and does not clean twice. Nothing touches the wrapper after mPageClose, which may lead the
    // owner to drop it.
    view.OnShouldClose([live] {
        UniWebWarp* w = live();
        if (!w) return true;
        w->Clean();
        if (w->mPageClose) w->mPageClose();
        return true;
    });
}

UniWebWarp::~UniWebWarp() = default;

engine::WebView::Rect UniWebWarp::ScreenArea(engine::RectTransform* rect) {
    ENGINE_SLOT_STATIC(UniWebWarp, ScreenArea, rect);
    if (!rect) return {0.f, 0.f, static_cast<float>(engine::UIScreen::width()), static_cast<float>(engine::UIScreen::height())};
    const engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    // The search starts at the rectangle's own object and stops at the nearest canvas above it.
    // That canvas's root then decides the camera, which stays null for an overlay canvas or when
    // there is none.
    for (engine::GameObject* go = rect->gameObject(); go && !canvas; go = go->parent())
        canvas = go->GetComponent<engine::Canvas>();
    if (engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr) {
        root->UpdateRootTransform();
        if (root->renderMode != engine::RenderMode::ScreenSpaceOverlay) camera = root->worldCamera.Get();
    }
    const auto corners = rect->GetWorldCorners();
    // The bounds start inside out, so the first corner that maps replaces both. Corners that
    // cannot be mapped are skipped and the box covers the rest.
    glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    bool mapped = false;
    for (const glm::vec3& c : corners) {
        const auto p = engine::RectTransformUtility::WorldToScreenPoint(camera, c);
        if (!p) continue;
        mapped = true;
        lo = glm::min(lo, *p);
        hi = glm::max(hi, *p);
    }
    // A camera that cannot place the area: the page takes the whole screen.
    if (!mapped) return ScreenArea(nullptr);
    // Screen points count up from the bottom; the web view's frame from the top.
    const float screenHeight = static_cast<float>(engine::UIScreen::height());
    // With a screen 1080 high and corners from (100, 200) to (500, 600), the top is 1080 - 600 =
    // 480, giving {100, 480, 400, 400}.
    return {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

void UniWebWarp::ShowUrl(const std::string& address) {
    ENGINE_SLOT(UniWebWarp, ShowUrl, address);
    engine::WebView* view = webView();
    if (!view) return;
    // The area is measured again on each load, so a rectangle that moved or a screen that changed
    // size since the last page is followed.
    view->SetReferenceRect(ScreenArea(mSizeRt.Get()));
    CustomDebug::Log("webView show");
    view->Show(false, 0, kShowSeconds);
    view->Load(address);
}

engine::WebView* UniWebWarp::webView() {
    ENGINE_SLOT(UniWebWarp, webView);
    UniWebView* holder = mWebView.Get();
    return holder ? &holder->view() : nullptr;
}

// Calling it again is harmless: the second call finds no view and only empties an empty handle.
void UniWebWarp::Clean() {
    ENGINE_SLOT(UniWebWarp, Clean);
    if (engine::WebView* view = webView()) view->CleanCache();
    mWebView = engine::Handle<UniWebView>();
}

}  // namespace poke
