#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/table/TableDataNodes.h"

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
        return mDataList_.template First<T>();
    }

    // Every child that is a T, in list order, into a cleared bag; 1 for a missing bag, else 0.
    template <typename T>
    int32_t GetDatas(std::vector<std::shared_ptr<T>>* bag) const {
        return mDataList_.template All<T>(bag);
    }

private:
    TableDataNodes<IMalayRyData> mDataList_;
};

}  // namespace poke
