#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace poke {

// A node of the Malay table data tree.
class IMalayRyData {
public:
    virtual ~IMalayRyData() = default;
};

// A data node with an ordered list of child nodes. The table adds none; the
// node is the base of the table data.
class MalayRyDataNodeBase : public IMalayRyData {
public:
    // 1 and nothing added for a missing node, else 0.
    int32_t AddData(std::shared_ptr<IMalayRyData> data);

    // The first child that is a T, or none.
    template <typename T>
    std::shared_ptr<T> GetData() const {
        for (const auto& node : mDataList_) {
            if (auto found = std::dynamic_pointer_cast<T>(node)) return found;
        }
        return nullptr;
    }

    // Every child that is a T, in list order, into a cleared bag; 1 for a missing bag, else 0.
    template <typename T>
    int32_t GetDatas(std::vector<std::shared_ptr<T>>* bag) const {
        if (bag == nullptr) return 1;
        bag->clear();
        for (const auto& node : mDataList_) {
            if (auto found = std::dynamic_pointer_cast<T>(node)) bag->push_back(std::move(found));
        }
        return 0;
    }

private:
    std::vector<std::shared_ptr<IMalayRyData>> mDataList_;
};

}  // namespace poke
