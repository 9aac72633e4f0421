#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace poke {

// A list kept sorted by a comparison: a new element goes in front of the
// first element for which compare(new, element) is negative and behind every
// element for which it is zero or positive. Main thread only.
template <typename T>
class BenarySearchList {
public:
    using Compare = std::function<int32_t(const T& left, const T& right)>;

    BenarySearchList(int capacity, Compare compare) : mCompare_(std::move(compare)) {
        if (capacity > 0) mList_.reserve(static_cast<size_t>(capacity));
    }

    int Count() const { return static_cast<int>(mList_.size()); }
    const T& operator[](int index) const { return mList_[static_cast<size_t>(index)]; }
    const T& Last() const { return mList_.back(); }

    void Add(const T& item) {
        if (mList_.empty()) {
            mList_.push_back(item);
            return;
        }
        int lo = 0;
        int hi = Count() - 1;
        while (lo != hi) {
            int mid = (lo + hi) / 2;
            if (mCompare_(item, mList_[static_cast<size_t>(mid)]) < 0) {
                hi = std::max(lo, mid - 1);
            } else {
                lo = std::min(hi, mid + 1);
            }
        }
        int pos = mCompare_(item, mList_[static_cast<size_t>(lo)]) >= 0 ? lo + 1 : lo;
        mList_.insert(mList_.begin() + pos, item);
    }

    // Removes the last element (highest position) the test accepts.
    bool Remove(const std::function<bool(const T&)>& test) {
        for (size_t i = mList_.size(); i-- > 0;) {
            if (test(mList_[i])) {
                mList_.erase(mList_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void RemoveAt(int position) { mList_.erase(mList_.begin() + position); }
    void Clear() { mList_.clear(); }

private:
    std::vector<T> mList_;
    Compare mCompare_;
};

}  // namespace poke
