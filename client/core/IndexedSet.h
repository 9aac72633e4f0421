#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "client/core/Result.h"

namespace poke {

// A list paired with an item-to-index map: Contains, IndexOf, Remove and
// AddUnique take constant time; a removal moves the last item into the gap,
// so order is not kept. Walk it by index with Count and the item get.
// Main thread only.
template <typename T, typename Hash = std::hash<T>>
class IndexedSet {
public:
    explicit IndexedSet(int count = 0) {
        if (count > 0) {
            m_List.reserve(static_cast<size_t>(count));
            m_Dictionary.reserve(static_cast<size_t>(count));
        }
    }

    void Add(const T& item) { (void)AddUnique(item); }

    bool AddUnique(const T& item) {
        if (m_Dictionary.count(item)) return false;
        m_List.push_back(item);
        m_Dictionary.emplace(item, static_cast<int>(m_List.size()) - 1);
        return true;
    }

    bool Remove(const T& item) {
        auto it = m_Dictionary.find(item);
        if (it == m_Dictionary.end()) return false;
        RemoveAt(it->second);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) return;
        m_Dictionary.erase(m_List[static_cast<size_t>(index)]);
        const int last = Count() - 1;
        if (index != last) {
            m_List[static_cast<size_t>(index)] = std::move(m_List[static_cast<size_t>(last)]);
            m_Dictionary[m_List[static_cast<size_t>(index)]] = index;
        }
        m_List.pop_back();
    }

    bool Contains(const T& item) const { return m_Dictionary.count(item) != 0; }

    int IndexOf(const T& item) const {
        auto it = m_Dictionary.find(item);
        return it == m_Dictionary.end() ? -1 : it->second;
    }

    int Count() const { return static_cast<int>(m_List.size()); }
    bool IsReadOnly() const { return false; }

    void Clear() {
        m_List.clear();
        m_Dictionary.clear();
    }

    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        const size_t need = static_cast<size_t>(arrayIndex) + m_List.size();
        if (array.size() < need) array.resize(need);
        std::copy(m_List.begin(), m_List.end(), array.begin() + arrayIndex);
    }

    const T& operator[](int index) const { return m_List[static_cast<size_t>(index)]; }
    const T& getItem(int index) const { return m_List[static_cast<size_t>(index)]; }

    // The value must not be held at another index (callers keep to this).
    void setItem(int index, const T& value) {
        m_Dictionary.erase(m_List[static_cast<size_t>(index)]);
        m_List[static_cast<size_t>(index)] = value;
        m_Dictionary[value] = index;
    }

    void RemoveAll(const std::function<bool(const T&)>& match) {
        int i = 0;
        while (i < Count()) {
            if (match(m_List[static_cast<size_t>(i)])) {
                // The former last item now stands here; test it too.
                Remove(T(m_List[static_cast<size_t>(i)]));
            } else {
                ++i;
            }
        }
    }

    int Find(const std::function<bool(const T&)>& match) const {
        for (int i = 0; i < Count(); ++i) {
            if (match(m_List[static_cast<size_t>(i)])) return i;
        }
        return -1;
    }

    // `less` is a strict ordering.
    void Sort(const std::function<bool(const T&, const T&)>& less) {
        std::stable_sort(m_List.begin(), m_List.end(), less);
        for (int i = 0; i < Count(); ++i) m_Dictionary[m_List[static_cast<size_t>(i)]] = i;
    }

    // The set keeps no order to insert into.
    Result<void> Insert(int, const T&) {
        return Result<void>::Error(
            "Random Insertion is semantically invalid, since this structure does not guarantee ordering.");
    }

private:
    std::vector<T> m_List;
    std::unordered_map<T, int, Hash> m_Dictionary;
};

}  // namespace poke
