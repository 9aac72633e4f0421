/*
 * Holds the app's quit flag, pause flag, listeners and address opener in a single static object
 * that the methods below share. A quit takes two steps: Quit only raises a flag, and DeliverQuit
 * later calls the listeners on its caller's thread. SetPaused calls its listeners directly. An
 * address must pass IsAllowedUrl before OpenURL gives it to the installed opener or, when none is
 * set, to a spawned xdg-open.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

// Only quitRequested is atomic and only recorded has a mutex; the other fields rely on being used
// from one thread.
struct AppState {
    std::atomic<bool> quitRequested{false};
    bool quitDelivered = false;
    bool paused = false;
    // Shared by both listener lists, so an id names one listener at most and RemoveListener needs
    // no kind.
    int nextId = 1;
    std::vector<std::pair<int, Application::Listener>> quitListeners;
    std::vector<std::pair<int, Application::PauseListener>> pauseListeners;
    Application::UrlOpener opener;
    std::mutex recordMutex;
    std::vector<std::string> recorded;
};

AppState& State() {
    static AppState state;
    return state;
}

std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

// xdg-open with an argument vector (no shell); the child is reaped on a
// detached thread so no zombie stays behind.
bool SpawnOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself, so errno is not consulted.
    const int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Fail("open the address", "xdg-open could not be started");
        return false;
    }
    // The pid is captured by value because this function returns before the child ends. True
    // therefore means started; the exit status is not looked at.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested.load(); }

void Application::DeliverQuit() {
    auto& state = State();
    if (!state.quitRequested || state.quitDelivered) return;
    // Set before the listeners run, so a listener that calls DeliverQuit again returns at once
    // instead of recursing.
    state.quitDelivered = true;
    const auto listeners = state.quitListeners;  // a listener may add or remove
    for (const auto& [id, listener] : listeners) listener();
}

void Application::SetPaused(bool paused) {
    auto& state = State();
    if (state.paused == paused) return;
    state.paused = paused;
    // Iterating a copy keeps the loop valid when a listener changes the list; one removed during
    // the loop is still called this time.
    const auto listeners = state.pauseListeners;
    for (const auto& [id, listener] : listeners) listener(paused);
}

bool Application::IsPaused() { return State().paused; }

int Application::AddQuitListener(Listener listener) {
    const int id = State().nextId++;
    State().quitListeners.emplace_back(id, std::move(listener));
    return id;
}

int Application::AddPauseListener(PauseListener listener) {
    const int id = State().nextId++;
    State().pauseListeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveListener(int id) {
    std::erase_if(State().quitListeners, [id](const auto& p) { return p.first == id; });
    std::erase_if(State().pauseListeners, [id](const auto& p) { return p.first == id; });
}

bool Application::IsAllowedUrl(const std::string& url) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed
    // and be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    const std::string scheme = SchemeOf(url);
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "mailto";
}

bool Application::OpenURL(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        // The address itself may carry private data; the scheme is enough to tell why.
        Log::Fail("open an address with scheme \"" + SchemeOf(url) + "\"",
                  "only http, https, market and mailto addresses are opened");
        return false;
    }
    auto& state = State();
    return state.opener ? state.opener(url) : SpawnOpener(url);
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Application::UseUrlRecorder() {
    {
        std::lock_guard lock(State().recordMutex);
        State().recorded.clear();
    }
    SetUrlOpener([](const std::string& url) {
        std::lock_guard lock(State().recordMutex);
        State().recorded.push_back(url);
        return true;
    });
}

std::vector<std::string> Application::RecordedUrls() {
    std::lock_guard lock(State().recordMutex);
    return State().recorded;
}

// Listeners, the opener and the recorded addresses stay; clearing both quit flags lets a later
// Quit be delivered again.
void Application::ResetState() {
    auto& state = State();
    state.quitRequested = false;
    state.quitDelivered = false;
    state.paused = false;
}

}  // namespace engine
