#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class UniWebWarp;

// An in-app web page with a history one step deep: back returns to the first
// page, back on the first page closes, and any page error closes. The
// owner's callbacks are each optional. Main thread.
class WebViewFunction {
public:
    using ViewClose = std::function<void()>;
    using PageErrorAction = std::function<void(int code, const std::string& message)>;
    using StartAction = std::function<void(const std::string& url)>;
    using FinishAction = std::function<void(const std::string& url, int status)>;

    WebViewFunction(std::string address, engine::GameObject* templateObject, engine::RectTransform* rect,
                    ViewClose viewClose, PageErrorAction pageError, StartAction startAction,
                    FinishAction finishAction);
    ~WebViewFunction();
    WebViewFunction(const WebViewFunction&) = delete;
    WebViewFunction& operator=(const WebViewFunction&) = delete;

    void Show();
    void GoBackPage();
    // Closes the page; the owner's close action runs even when it was closed already.
    void Clean();

    void PageStart(const std::string& address);
    void PageFinish(const std::string& address, int status);
    void PageError(int code, const std::string& message);
    void PageClose();

    std::string mInitUrl;
    std::string mTopUrl;
    engine::Handle<engine::GameObject> mUniWebOb;
    engine::Handle<engine::RectTransform> mSizeRt;
    ViewClose mViewClose;
    PageErrorAction mPageError;
    StartAction mStartAction;
    FinishAction mFinishAction;
    std::unique_ptr<UniWebWarp> mWebWarp;
};

}  // namespace poke
