#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/table/TableDataNodes.h"

namespace poke {

// A node of the Teen Patti table data tree.
class ITeenPattiData {
public:
    virtual ~ITeenPattiData() = default;
};

// A data node with an ordered list of child nodes. The table adds none; the
// list is there for scripts that hang data of their own on it.
class TeenPattiDataNodeBase : public ITeenPattiData {
public:
    // 1 and nothing added for a missing node, else 0.
    int32_t AddData(std::shared_ptr<ITeenPattiData> node);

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
    TableDataNodes<ITeenPattiData> mDataList_;
};

}  // namespace poke
