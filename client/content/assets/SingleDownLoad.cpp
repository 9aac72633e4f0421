/*
 * Runs each download as a routine that sends an HTTP request, then waits frame by frame until the
 * completion marks it done. Update polls the client. On success the path's action runs first, then
 * the callbacks registered for that path; on failure the error is logged and neither is called.
 */
#include "client/content/assets/SingleDownLoad.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/routine/Routines.h"

namespace poke {

void SingleDownLoad::Awake() {
    ENGINE_SLOT_OVERRIDE(SingleDownLoad, engine::Component, Awake);
    mDownAction_.reserve(10);
    mDownState_.reserve(10);
    mDownCallBack_.reserve(10);
}

void SingleDownLoad::DownLoad(const std::string& path, DownAction downAc) {
    ENGINE_SLOT(SingleDownLoad, DownLoad, path, downAc);
    // One action is kept per path: a later call replaces it, and a download of that path already
    // under way will then call the new one.
    mDownAction_[path] = std::move(downAc);
    engine::Routines::Start(*this, DoDownLoad(path));
}

void SingleDownLoad::RegistDownCallBack(const std::string& path, const DownCallBack& down) {
    ENGINE_SLOT(SingleDownLoad, RegistDownCallBack, path, down);
    if (!down) return;
    auto& list = mDownCallBack_[path];
    // Removing an equal pointer first keeps a callback from being listed twice; registering it
    // again moves it to the end of the calling order.
    list.erase(std::remove(list.begin(), list.end(), down), list.end());
    list.push_back(down);
}

void SingleDownLoad::UnregistDownCallBack(const std::string& path, const DownCallBack& down) {
    ENGINE_SLOT(SingleDownLoad, UnregistDownCallBack, path, down);
    auto it = mDownCallBack_.find(path);
    if (it == mDownCallBack_.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), down), list.end());
}

size_t SingleDownLoad::CallBackCount(const std::string& path) const {
    ENGINE_SLOT(SingleDownLoad, CallBackCount, path);
    auto it = mDownCallBack_.find(path);
    return it == mDownCallBack_.end() ? 0 : it->second.size();
}

// The path is taken by value because the routine outlives the call that started it.
engine::Routine SingleDownLoad::DoDownLoad(std::string path) {
    ENGINE_SLOT_ROUTINE(SingleDownLoad, DoDownLoad, path);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    struct State {
        bool done = false;
        engine::HttpResult result;
    };
    auto state = std::make_shared<State>();
    // The routine alone owns the state. If it is stopped and its frame released, a late completion
    // finds the weak pointer expired and drops the result.
    std::weak_ptr<State> weak = state;
    auto request = engine::HttpRequest::Get(path, engine::Config::GetInt("content.downloadTimeout", 120));
    // Milliseconds to seconds: 20000 gives 20.0, and dividing by 1000.0 keeps fractions, so 1500
    // gives 1.5.
    request.stallSeconds = engine::Config::GetInt("content.stallTimeoutMs", 20000) / 1000.0;
    // The default, 16 << 20, is 16777216 bytes. A negative setting is raised to 0 first, as the
    // unsigned cast would otherwise turn it into a huge limit.
    request.maxBodyBytes =
        static_cast<uint64_t>(std::max(0, engine::Config::GetInt("content.downloadMaxBytes", 16 << 20)));
    mHttp->Send(std::move(request), [weak](engine::HttpResult result) {
        if (auto s = weak.lock()) {
            s->result = std::move(result);
            s->done = true;
        }
    });
    CustomDebug::LogWarning("...........download::" + path);
    while (!state->done) co_await engine::NextFrame{};
    // An HTTP error status counts as an error: its page is not the file.
    if (!state->result.Succeeded()) {
        CustomDebug::LogWarning("failed to download " + path + ": " +
                                (state->result.HasError() ? state->result.error
                                                          : "HTTP status " + std::to_string(state->result.status)));
        co_return;
    }
    // An empty action is skipped, but the callbacks below still run.
    if (auto it = mDownAction_.find(path); it != mDownAction_.end() && it->second) {
        auto action = it->second;  // the action may replace itself
        action(state->result);
    }
    if (auto it = mDownCallBack_.find(path); it != mDownCallBack_.end()) {
        // A copy, because a callback may register or unregister on this path and so change the
        // list during the loop. The copied pointers also keep the callbacks alive; one
        // unregistered midway is still called this time.
        auto callbacks = it->second;
        for (const auto& cb : callbacks)
            if (cb && *cb) (*cb)();
    }
}

void SingleDownLoad::Update() {
    ENGINE_SLOT_OVERRIDE(SingleDownLoad, engine::Component, Update);
    if (mHttp) mHttp->Poll();
}

void SingleDownLoad::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(SingleDownLoad, engine::Component, OnDestroy);
    // Routines are stopped before the client goes, so none is left waiting for a result that can
    // no longer arrive.
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
