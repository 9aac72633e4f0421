#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The in-app web view, as a desktop has it: it records what it is asked to
// show and load, and its page events are fired by tests (or by whatever
// drives it). It loads https addresses only; anything else is refused,
// logged by scheme alone, and answered with a page error on a later frame
// (kRefusedError), so the owner closes the page instead of waiting on it.
// With a window up (SDL's video subsystem) an accepted address is also handed
// to the system browser through Application::OpenURL. Main thread.
class WebView {
public:
    static constexpr int kRefusedError = -1;

    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Rect&) const = default;
    };
    struct ShowCall {
        bool fade = false;
        int edge = 0;
        float duration = 0;
    };

    using PageStarted = std::function<void(const std::string& url)>;
    using PageFinished = std::function<void(int status, const std::string& url)>;
    using PageError = std::function<void(int code, const std::string& message)>;
    using ShouldClose = std::function<bool()>;

    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void OnPageStarted(PageStarted handler);
    void OnPageFinished(PageFinished handler);
    void OnPageErrorReceived(PageError handler);
    void OnShouldClose(ShouldClose handler);

    void SetReferenceRect(const Rect& rect);
    void UpdateFrame();
    void Show(bool fade, int edge, float duration, std::function<void()> done = {});
    // Returns whether the address was taken (https only).
    bool Load(const std::string& url);
    void CleanCache();

    // What it was asked.
    const std::vector<std::string>& LoadedUrls() const { return mLoaded; }
    int RefusedCount() const { return mRefused; }
    const std::vector<ShowCall>& ShowCalls() const { return mShows; }
    std::optional<Rect> ReferenceRect() const { return mRect; }
    int FrameUpdates() const { return mFrameUpdates; }
    int CacheCleans() const { return mCacheCleans; }

    // The page events, as the platform would fire them.
    void FirePageStarted(const std::string& url);
    void FirePageFinished(const std::string& url, int status);
    void FirePageError(int code, const std::string& message);
    // The answer of the should-close handler; true (close) without one.
    bool FireShouldClose();

    static bool IsLoadable(const std::string& url);

private:
    PageStarted mStarted;
    PageFinished mFinished;
    PageError mError;
    ShouldClose mShouldClose;
    std::vector<std::string> mLoaded;
    std::vector<ShowCall> mShows;
    std::optional<Rect> mRect;
    int mRefused = 0;
    int mFrameUpdates = 0;
    int mCacheCleans = 0;
    // Work on a later frame checks it, so a view gone meanwhile is left alone.
    std::shared_ptr<bool> mAlive;
};

}  // namespace engine
