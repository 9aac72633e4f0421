#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// A stake level's entry range and ante from a stake table.
struct StakeExtent {
    int32_t floor = 0;
    int32_t ceiling = 0;
    int32_t ante = 0;
};

// What the private-table screens share: texts and nodes by path, the
// configuration values they read, the money box and the panel slides.
class PrivateTableParts {
public:
    // The store's pages.
    static constexpr int kBuyGolds = 0;
    static constexpr int kBuyGems = 1;
    static constexpr int kGemToGold = 2;

    static void SetText(engine::GameObject* root, const std::string& path, const std::string& text);
    static void SetText(engine::Text* text, const std::string& value);
    static void Show(engine::GameObject* node, bool on);
    // The integer `key` of single_value; `fallback` when it cannot be read.
    static int32_t SingleInt(const std::string& key, int32_t fallback);
    // The gin stake value of `level` (details row of gin, "value_<level>"); 0 when unreadable.
    static int32_t GinStake(int32_t level);
    // Gems (thousandths as stored) the gem-to-gold page asks for; none when unreadable.
    static std::optional<int32_t> ExchangeGems();
    // The level's range and ante; none outside 0..3.
    static std::optional<StakeExtent> Extent(const role::GameChipsControl& table, int32_t level);
    // Opens a view by name; failures are logged.
    static void Open(const std::string& name, const std::vector<std::any>& args);
    // The money box of a stake check: `gems` judges the gem balance, `shortage`
    // a balance below the floor (else above the ceiling). `leave` runs after
    // the store opens.
    static void MoneyBox(bool gems, const std::string& textKey, bool shortage, std::function<void()> leave);
    // Slides the anchored position of `node` to `to` (only the given axes).
    static engine::Tween SlideTo(engine::GameObject* node, float x, float y, double seconds,
                                 engine::Ease ease);
};

}  // namespace poke
