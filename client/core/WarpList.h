/*
 * Wraps a vector whose entries are found by a caller's predicate, tested from front to back.
 * AddOrFresh and GetItem both go through GetItemIndex, so they act on the first match.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace poke {

// A list searched with a caller's predicate. Main thread only.
template <typename T>
class WarpList {
public:
    using Compare = std::function<bool(const T&)>;

    explicit WarpList(int cap = 0) {
        if (cap > 0) mItems.reserve(static_cast<size_t>(cap));
    }

    // A match is overwritten in place and keeps its position. The predicate should also match `t`
    // itself, or repeated calls append duplicates.
    void AddOrFresh(const T& t, const Compare& compare) {
        int i = GetItemIndex(compare);
        if (i >= 0) {
            mItems[static_cast<size_t>(i)] = t;
        } else {
            mItems.push_back(t);
        }
    }

    // Returns a copy, so changing it leaves the list as it was.
    std::optional<T> GetItem(const Compare& compare) const {
        int i = GetItemIndex(compare);
        if (i < 0) return std::nullopt;
        return mItems[static_cast<size_t>(i)];
    }

    int GetItemIndex(const Compare& compare) const {
        for (size_t i = 0; i < mItems.size(); ++i) {
            if (compare(mItems[i])) return static_cast<int>(i);
        }
        return -1;
    }

    // Removes every match, not just the first. After an erase the next entry moves to index i, so
    // i stays: removing 2 from 1, 2, 2, 3 erases twice at index 1.
    void RemoveItem(const Compare& compare) {
        size_t i = 0;
        while (i < mItems.size()) {
            if (compare(mItems[i])) {
                mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    std::vector<T>& GetItems() { return mItems; }
    // The index is not checked: it must be at least 0 and below Count(), so test a GetItemIndex
    // result for -1 first.
    T& operator[](int index) { return mItems[static_cast<size_t>(index)]; }
    const T& operator[](int index) const { return mItems[static_cast<size_t>(index)]; }
    void Clear() { mItems.clear(); }
    int Count() const { return static_cast<int>(mItems.size()); }

private:
    std::vector<T> mItems;
};

}  // namespace poke
