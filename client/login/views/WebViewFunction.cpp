/*
 * Runs one web page for an owner and remembers which address is on top. Show builds a fresh
 * wrapper and loads the first address, page events then update mTopUrl before reaching the owner,
 * and GoBackPage compares that address with the first one to choose between going back and
 * closing. User back, page error and Clean all end in PageClose.
 */
#include "client/login/views/WebViewFunction.h"

#include <utility>

#include "client/login/views/UniWebWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

WebViewFunction::WebViewFunction(std::string address, engine::GameObject* templateObject,
                                 engine::RectTransform* rect, ViewClose viewClose, PageErrorAction pageError,
                                 StartAction startAction, FinishAction finishAction)
    : mInitUrl(std::move(address)),
      mTopUrl(mInitUrl),
      mUniWebOb(templateObject),
      mSizeRt(rect),
      mViewClose(std::move(viewClose)),
      mPageError(std::move(pageError)),
      mStartAction(std::move(startAction)),
      mFinishAction(std::move(finishAction)) {
    ENGINE_SLOT_CTOR(WebViewFunction, mInitUrl, templateObject, rect, mViewClose, mPageError, mStartAction, mFinishAction);
}

WebViewFunction::~WebViewFunction() = default;

void WebViewFunction::Show() {
    ENGINE_SLOT(WebViewFunction, Show);
    // The callbacks capture this object's address, which is why the class must not be copied.
    mWebWarp = std::make_unique<UniWebWarp>(
        mUniWebOb.Get(), mSizeRt.Get(), [this](const std::string& url) { PageStart(url); },
        [this](const std::string& url, int status) { PageFinish(url, status); },
        [this](int code, const std::string& message) { PageError(code, message); }, [this] { PageClose(); });
    if (engine::WebView* view = mWebWarp->webView()) view->UpdateFrame();
    mWebWarp->ShowUrl(mInitUrl);
}

void WebViewFunction::GoBackPage() {
    ENGINE_SLOT(WebViewFunction, GoBackPage);
    // With first page A and a link followed to B, the first back reloads A and the second closes.
    // mTopUrl is set to A at once, without waiting for the page to start, so a quick second back
    // already closes.
    if (mTopUrl == mInitUrl) {
        PageClose();
        return;
    }
    if (mWebWarp) mWebWarp->ShowUrl(mInitUrl);
    mTopUrl = mInitUrl;
}

void WebViewFunction::Clean() {
    ENGINE_SLOT(WebViewFunction, Clean);
    PageClose();
}

void WebViewFunction::PageStart(const std::string& address) {
    ENGINE_SLOT(WebViewFunction, PageStart, address);
    mTopUrl = address;
    if (mStartAction) mStartAction(address);
}

void WebViewFunction::PageFinish(const std::string& address, int status) {
    ENGINE_SLOT(WebViewFunction, PageFinish, address, status);
    mTopUrl = address;
    if (mFinishAction) mFinishAction(address, status);
}

// The owner hears of an error twice, in this order: the error action with its code, then the close
// action.
void WebViewFunction::PageError(int code, const std::string& message) {
    ENGINE_SLOT(WebViewFunction, PageError, code, message);
    if (mPageError) mPageError(code, message);
    PageClose();
}

// Also reached from the wrapper's own close event, after the wrapper has cleaned itself. The Clean
// here then has nothing left to do, and the owner's close action still runs.
void WebViewFunction::PageClose() {
    ENGINE_SLOT(WebViewFunction, PageClose);
    if (mWebWarp) mWebWarp->Clean();
    if (mViewClose) mViewClose();
}

}  // namespace poke
