#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "client/core/CustomDebug.h"
#include "client/core/IGlobalData.h"
#include "client/core/Singleton.h"
#include "client/core/TypeName.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The data objects that the modules of a running game share, each under a
// small integer key. Released at logout, which drops every item at once;
// a closing table drops its own items one by one. Main thread only.
class GlobalData : public Singleton<GlobalData> {
    friend class Singleton<GlobalData>;

public:
    // Stores data under its own key, replacing any item there.
    void AddOrFreshGlobalData(const std::shared_ptr<IGlobalData>& data);
    // The same store; 0 when stored, -1 for none.
    int SetData(const std::shared_ptr<IGlobalData>& data);

    std::shared_ptr<IGlobalData> GetData(int32_t key) const;

    // Drops the item under key; with `only`, only when that very item is
    // stored there, so a released owner never drops its successor's item.
    // True when an item went.
    bool Remove(int32_t key, const IGlobalData* only = nullptr);

    template <typename T>
    std::shared_ptr<T> GetData(int32_t key) const {
        return std::dynamic_pointer_cast<T>(GetData(key));
    }

    template <typename T>
    static std::shared_ptr<T> GetData(eGlobalData key) {
        return Instance().template GetData<T>(static_cast<int32_t>(key));
    }

    // The item under key, made on demand with T's parameterless constructor.
    template <typename T>
    std::shared_ptr<T> GetSingleData(int32_t key) {
        std::shared_ptr<IGlobalData> item = GetData(key);
        bool made = false;
        if (!item) {
            item = std::make_shared<T>();
            made = true;
        }
        if (item->getGlobalDataKey() == key) {
            if (made) mGlobalData_[key] = item;
            return std::dynamic_pointer_cast<T>(item);
        }
        CustomDebug::LogError("对应的T:" + SimpleTypeName(typeid(T)) + "，getKey() != " + std::to_string(key));
        return nullptr;
    }

    size_t Count() const {
        ENGINE_SLOT(GlobalData, Count);
        return mGlobalData_.size();
    }

private:
    GlobalData() {
        ENGINE_SLOT_CTOR(GlobalData);
        mGlobalData_.reserve(50);
    }
    std::unordered_map<int32_t, std::shared_ptr<IGlobalData>> mGlobalData_;
};

}  // namespace poke
