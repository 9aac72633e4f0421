#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"

namespace poke {

// A stack of idle objects of one type; the last released is handed out first.
// Main thread only.
template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    std::unique_ptr<T> Get() {
        std::unique_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        } else {
            element = std::make_unique<T>();
            ++mCountAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::unique_ptr<T> element) {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.back().get() == element.get()) {
            CustomDebug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            // The stack already owns it; this second owner must not free it.
            (void)element.release();
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    int countAll() const { return mCountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return mCountAll - countInactive(); }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int mCountAll = 0;
};

}  // namespace poke
