#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/table/TableDataNodes.h"

namespace poke {

// A node of the Rummy 500 table data tree.
class IRummy500Data {
public:
    virtual ~IRummy500Data() = default;
};

// A data node with an ordered list of child nodes. The table itself adds
// none; the list is there for scripts that hang data of their own on it.
class Rummy500DataNodeBase : public IRummy500Data {
public:
    // 1 and nothing added for a missing node, else 0.
    int32_t AddData(std::shared_ptr<IRummy500Data> node);

    // The first child that is a T, or none.
    template <typename T>
    std::shared_ptr<T> GetData() const {
        return mDatas_.template First<T>();
    }

    // Every child that is a T, in list order, into a cleared bag; 1 for a missing bag, else 0.
    template <typename T>
    int32_t GetDatas(std::vector<std::shared_ptr<T>>* bag) const {
        return mDatas_.template All<T>(bag);
    }

private:
    TableDataNodes<IRummy500Data> mDatas_;
};

}  // namespace poke
