/*
 * Records what its owner asks of a web view and relays page events to the handlers the owner has
 * set. Load lets IsLoadable decide: an accepted address is recorded, a refused one is counted and
 * answered later. That answer and the done callback of Show both wait in LaterFrame with a weak
 * reference to mAlive, and are skipped once the view is destroyed.
 */
#include "engine/device/WebView.h"

#include <SDL.h>

#include <cctype>

#include "engine/device/LaterFrame.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

}  // namespace

WebView::WebView() : mAlive(std::make_shared<bool>(true)) {}

WebView::~WebView() { *mAlive = false; }

void WebView::OnPageStarted(PageStarted handler) { mStarted = std::move(handler); }
void WebView::OnPageFinished(PageFinished handler) { mFinished = std::move(handler); }
void WebView::OnPageErrorReceived(PageError handler) { mError = std::move(handler); }
void WebView::OnShouldClose(ShouldClose handler) { mShouldClose = std::move(handler); }

void WebView::SetReferenceRect(const Rect& rect) { mRect = rect; }
void WebView::UpdateFrame() { ++mFrameUpdates; }

void WebView::Show(bool fade, int edge, float duration, std::function<void()> done) {
    mShows.push_back({fade, edge, duration});
    if (done) {
        std::weak_ptr<bool> alive = mAlive;
        LaterFrame::Post([alive, done = std::move(done)] {
            if (auto a = alive.lock(); a && *a) done();
        });
    }
}

bool WebView::IsLoadable(const std::string& url) {
    // The cast keeps bytes above 0x7f from turning negative where char is signed and being refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return SchemeOf(url) == "https" && url.size() > 8;
}

bool WebView::Load(const std::string& url) {
    if (!IsLoadable(url)) {
        ++mRefused;
        // The address may carry an order or a session: the scheme says enough.
        Log::Fail("load a page with scheme \"" + SchemeOf(url) + "\" in the web view",
                  "only https addresses are loaded");
        std::weak_ptr<bool> alive = mAlive;
        LaterFrame::Post([this, alive] {
            if (auto a = alive.lock(); a && *a) FirePageError(kRefusedError, "only https addresses are loaded");
        });
        return false;
    }
    mLoaded.push_back(url);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) Application::OpenURL(url);
    return true;
}

void WebView::CleanCache() { ++mCacheCleans; }

void WebView::FirePageStarted(const std::string& url) {
    if (mStarted) mStarted(url);
}

void WebView::FirePageFinished(const std::string& url, int status) {
    if (mFinished) mFinished(status, url);
}

void WebView::FirePageError(int code, const std::string& message) {
    if (mError) mError(code, message);
}

bool WebView::FireShouldClose() { return mShouldClose ? mShouldClose() : true; }

}  // namespace engine
