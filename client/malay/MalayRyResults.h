/*
 * Groups candidate items under the index of their target group, in a flat vector searched from the
 * front. Walking Entries therefore meets the indexes in the order Add first saw them, which a
 * sorted map would not keep.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "client/malay/MalayRyTableItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Candidates by target group index, the indexes in order of first insertion.
class MalayRyResults {
public:
    using Entry = std::pair<int32_t, std::vector<MalayRyItemPtr>>;

    void Add(int32_t index, MalayRyItemPtr item) {
        ENGINE_SLOT(MalayRyResults, Add, index, item);
        for (auto& [key, list] : mEntries_) {
            if (key == index) {
                list.push_back(std::move(item));
                return;
            }
        }
        // First item for this index: adding under 5, 2 and 5 again leaves two entries, 5 with two
        // items and then 2 with one.
        mEntries_.push_back({index, {std::move(item)}});
    }
    // None for an index without candidates.
    const std::vector<MalayRyItemPtr>* Find(int32_t index) const {
        ENGINE_SLOT(MalayRyResults, Find, index);
        for (const auto& [key, list] : mEntries_) {
            // The result points into mEntries_, so a later Add may invalidate it and clear does;
            // use it before either.
            if (key == index) return &list;
        }
        return nullptr;
    }
    const std::vector<Entry>& Entries() const {
        ENGINE_SLOT(MalayRyResults, Entries);
         return mEntries_; }
    size_t size() const {
        ENGINE_SLOT(MalayRyResults, size);
         return mEntries_.size(); }
    bool empty() const {
        ENGINE_SLOT(MalayRyResults, empty);
         return mEntries_.empty(); }
    void clear() {
        ENGINE_SLOT(MalayRyResults, clear);
         mEntries_.clear(); }

private:
    std::vector<Entry> mEntries_;
};

}  // namespace poke
