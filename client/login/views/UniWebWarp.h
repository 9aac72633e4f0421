#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/WebView.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class UniWebView;

// One in-app web view made from a template object: shown over a rectangle's
// screen area, loading one address at a time, its page events relayed to
// the callbacks given at construction (each optional). Main thread.
class UniWebWarp {
public:
    using PageStart = std::function<void(const std::string& url)>;
    using PageFinish = std::function<void(const std::string& url, int status)>;
    using PageError = std::function<void(int code, const std::string& message)>;
    using PageClose = std::function<void()>;

    static constexpr float kShowSeconds = 0.4f;

    UniWebWarp(engine::GameObject* templateObject, engine::RectTransform* rect, PageStart pageStart,
               PageFinish pageFinish, PageError pageError, PageClose pageClose);
    ~UniWebWarp();
    UniWebWarp(const UniWebWarp&) = delete;
    UniWebWarp& operator=(const UniWebWarp&) = delete;

    void ShowUrl(const std::string& address);
    // The web view, or none once cleaned (or when it could not be made).
    engine::WebView* webView();
    void Clean();

    // The rectangle's area on screen, in pixels from the top-left corner.
    static engine::WebView::Rect ScreenArea(engine::RectTransform* rect);

private:
    // The view's handlers hold this weakly: a wrapper gone, or cleaned, hears
    // nothing more from the page.
    std::shared_ptr<UniWebWarp*> mSelf = std::make_shared<UniWebWarp*>(this);
    engine::Handle<UniWebView> mWebView;
    engine::Handle<engine::RectTransform> mSizeRt;
    PageStart mPageStart;
    PageFinish mPageFinish;
    PageError mPageError;
    PageClose mPageClose;
};

}  // namespace poke
