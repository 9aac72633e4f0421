#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/table/UIHeadBase.h"

namespace engine {
class RectTransform;
}

namespace poke {

// The money of a head fed by its data record: a new player's amount is shown
// at once, the same player's rolls to the new amount.
class UIHeadGold : public IUIHeadBase {
public:
    void Fresh(IHeadInfo* info) override;

    // Shows `amount` for `roleId` on `goldText`; `lastRoleId` is the role id
    // last shown there, updated.
    static void FreshMoney(engine::Text* goldText, const std::string& roleId, int32_t amount, std::string& lastRoleId);

    std::string mRoleId_;
};

// The money of a head fed by getters; the holder is hidden while the seat is empty.
class UIHeadGoldV1 : public IUIHeadBase {
public:
    UIHeadGoldV1(std::function<std::string()> getRoleId, std::function<engine::Text*()> getGoldText,
                 std::function<engine::RectTransform*()> getHolder, std::function<int32_t()> getAmount);

    void Fresh(IHeadInfo* info) override;

    std::string preRoleId;

private:
    std::function<std::string()> mGetRoleId_;
    std::function<engine::Text*()> mGetGoldText_;
    std::function<engine::RectTransform*()> mGetHolder_;
    std::function<int32_t()> mGetAmount_;
};

// The money of a head written at once, never rolling.
class UIHeadGoldOnlyAdd : public IUIHeadBase {
public:
    void Fresh(IHeadInfo* info) override;
};

}  // namespace poke
