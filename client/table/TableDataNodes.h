#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace poke {

// The ordered child list of a game's table data node: each game's node base
// keeps one of these under its own, patchable operations.
template <typename Node>
class TableDataNodes {
public:
    // 1 and nothing added for a missing node, else 0.
    int32_t Add(std::shared_ptr<Node> node) {
        if (!node) return 1;
        mNodes_.push_back(std::move(node));
        return 0;
    }

    // The first child that is a T, or none.
    template <typename T>
    std::shared_ptr<T> First() const {
        for (const auto& node : mNodes_) {
            if (auto found = std::dynamic_pointer_cast<T>(node)) return found;
        }
        return nullptr;
    }

    // Every child that is a T, in list order, into a cleared bag; 1 for a missing bag, else 0.
    template <typename T>
    int32_t All(std::vector<std::shared_ptr<T>>* bag) const {
        if (bag == nullptr) return 1;
        bag->clear();
        for (const auto& node : mNodes_) {
            if (auto found = std::dynamic_pointer_cast<T>(node)) bag->push_back(std::move(found));
        }
        return 0;
    }

private:
    std::vector<std::shared_ptr<Node>> mNodes_;
};

}  // namespace poke
