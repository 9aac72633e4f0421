#pragma once

#include <memory>
#include <string>

#include "client/core/Singleton.h"
#include "client/core/singleValue_interface.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The named integer constants of the configuration (table `single_value`),
// bound when the instance is made; released at logout and bound again on
// next use.
class singleValue : public Singleton<singleValue> {
    friend class Singleton<singleValue>;

public:
    void Init() override;

    static int GetInt(const std::string& key) {
        ENGINE_SLOT_STATIC(singleValue, GetInt, key);
        return Instance().GetIntIns(key);
    }
    // Column "value" of row `key`; -1 when the table is not bound.
    int GetIntIns(const std::string& key);

    std::shared_ptr<singleValue_interface> mLua_;

private:
    singleValue() = default;
};

}  // namespace poke
