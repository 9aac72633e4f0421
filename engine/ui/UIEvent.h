#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A widget's event: listeners added with an id and removed by it. A
// listener may add or remove listeners while the event runs; the running
// invocation calls the listeners present when it began, minus those removed
// meanwhile.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        ListenerId id = ++mNextId;
        mListeners.push_back({id, std::move(listener)});
        return id;
    }
    // False when no such listener is registered.
    bool RemoveListener(ListenerId id) {
        for (auto it = mListeners.begin(); it != mListeners.end(); ++it)
            if (it->id == id) {
                mListeners.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { mListeners.clear(); }
    size_t listenerCount() const { return mListeners.size(); }

    void Invoke(Args... args) {
        std::vector<ListenerId> ids;
        ids.reserve(mListeners.size());
        for (auto& l : mListeners) ids.push_back(l.id);
        for (ListenerId id : ids) {
            for (auto& l : mListeners)
                if (l.id == id) {
                    Listener copy = l.fn;  // the listener may remove itself while running
                    if (copy) copy(args...);
                    break;
                }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> mListeners;
    ListenerId mNextId = 0;
};

}  // namespace engine
