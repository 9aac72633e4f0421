/*
 * Gives the private-table screens null-tolerant access to nodes, guarded reads of configuration
 * values, the box shown when a balance misses a stake's range, and panel slides. Everything is
 * static and keeps no state between calls. Missing nodes are skipped and unreadable values fall
 * back to a default or to none, so a screen can call these without checking first. MoneyBox builds
 * on ExchangeGems and Open to lead the player to the right store page.
 */
#include "client/lobby/views/PrivateTableParts.h"

#include <any>
#include <utility>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyUtil.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void PrivateTableParts::SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
    ENGINE_SLOT_STATIC_OVERLOAD(PrivateTableParts, SetText, "(GameObject,string,string)", root, path, text);
    // A null root, a wrong path and a node without a Text all end as a null Text, which the other
    // overload ignores.
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    SetText(node ? node->GetComponent<engine::Text>() : nullptr, text);
}

void PrivateTableParts::SetText(engine::Text* text, const std::string& value) {
    ENGINE_SLOT_STATIC_OVERLOAD(PrivateTableParts, SetText, "(Text,string)", text, value);
    if (text) text->SetText(value);
}

void PrivateTableParts::Show(engine::GameObject* node, bool on) {
    ENGINE_SLOT_STATIC(PrivateTableParts, Show, node, on);
    if (node) node->SetActive(on);
}

int32_t PrivateTableParts::SingleInt(const std::string& key, int32_t fallback) {
    ENGINE_SLOT_STATIC(PrivateTableParts, SingleInt, key, fallback);
    // Preset to the fallback and overwritten only after GetInt has returned, so a read that throws
    // leaves the fallback in place.
    int32_t value = fallback;
    GuardedCall(CaughtAs::Error, "read single_value " + key, [&] { value = singleValue::GetInt(key); });
    return value;
}

int32_t PrivateTableParts::GinStake(int32_t level) {
    ENGINE_SLOT_STATIC(PrivateTableParts, GinStake, level);
    int32_t value = 0;
    GuardedCall(CaughtAs::Error, "read the gin stake", [&] {
        // No script manager, no detail table, no gin row or a throwing read each leave the value
        // at 0. Level 2 reads the column "value_2". A caller cannot tell a stored 0 from a failed
        // read.
        if (!XLuaMgr::HasInstance()) return;
        auto table = XLuaMgr::Instance().detail();
        if (table && table->ContainKey_int(Play_Gin))
            value = table->GetInt(Play_Gin, "value_" + std::to_string(level));
    });
    return value;
}

std::optional<int32_t> PrivateTableParts::ExchangeGems() {
    ENGINE_SLOT_STATIC(PrivateTableParts, ExchangeGems);
    return LobbyUtil::ExchangeGems();
}

std::optional<StakeExtent> PrivateTableParts::Extent(const role::GameChipsControl& t, int32_t level) {
    ENGINE_SLOT_STATIC(PrivateTableParts, Extent, t, level);
    // The table has separate fields per level instead of a list, so a new level needs its own case
    // here. An unknown level gives none rather than a zero range, which could be mistaken for a
    // real one.
    switch (level) {
        case 0:
            return StakeExtent{t.enterfloorlv0(), t.enterceilinglv0(), t.antelv0()};
        case 1:
            return StakeExtent{t.enterfloorlv1(), t.enterceilinglv1(), t.antelv1()};
        case 2:
            return StakeExtent{t.enterfloorlv2(), t.enterceilinglv2(), t.antelv2()};
        case 3:
            return StakeExtent{t.enterfloorlv3(), t.enterceilinglv3(), t.antelv3()};
        default:
            return std::nullopt;
    }
}

void PrivateTableParts::Open(const std::string& name, const std::vector<std::any>& args) {
    ENGINE_SLOT_STATIC(PrivateTableParts, Open, name, args);
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

void PrivateTableParts::MoneyBox(bool gems, const std::string& textKey, bool shortage,
                                 std::function<void()> leave) {
    ENGINE_SLOT_STATIC(PrivateTableParts, MoneyBox, gems, textKey, shortage, leave);
    std::string label = "SHARED_18";
    // -1 means no store page. It stays so when the balance is above the ceiling, and the confirm
    // button then neither opens the store nor runs `leave`.
    int page = -1;
    if (shortage && gems) {
        label = "BUY_L_05";
        page = kBuyGems;
    } else if (shortage) {
        const common::PlayerInfo* player = GameLobby::Instance().Player();
        // For a gold shortage the gem balance picks the page. With a price of 5, a balance of 5000
        // leads to the exchange and 4999 to buying gold; a missing player or an unreadable price
        // also leads to buying. The product is taken in 64 bits, since a price above 2147483 times
        // 1000 would overflow an int32.
        const std::optional<int32_t> need = ExchangeGems();
        // The exchange's price is whole gems; the balance is in thousandths.
        const bool exchange = player && need && player->gem() >= int64_t{*need} * 1000;
        label = exchange ? "BUY_L_16" : "SHARED_16";
        page = exchange ? kGemToGold : kBuyGolds;
    }
    // `leave` is moved into the callback because the box is answered after this method has
    // returned.
    auto sure = [page, leave = std::move(leave)] {
        if (page < 0) return;
        Open("store_view", {std::any(page)});
        if (leave) leave();
    };
    UIManager::Instance().OpenMessageBox(Localization::GetStr("TIPS_LACK_GOLD_1"),
                                         Localization::GetStr(textKey), sure, Localization::GetStr(label),
                                         nullptr, "", nullptr);
}

engine::Tween PrivateTableParts::SlideTo(engine::GameObject* node, float x, float y, double seconds,
                                         engine::Ease ease) {
    ENGINE_SLOT_STATIC(PrivateTableParts, SlideTo, node, x, y, seconds, ease);
    auto* rt = node ? engine::RectTransform::Of(node) : nullptr;
    // An empty tween of the same length stands in for the slide, so a caller that chains or waits
    // on the result still gets a valid tween with its usual timing.
    if (!rt) return engine::Tweens::Empty(seconds);
    // The node can be destroyed while the slide runs, so each step looks up its transform again
    // through the handle.
    engine::Handle<engine::GameObject> ref(node);
    auto get = [ref] {
        auto* r = ref ? engine::RectTransform::Of(ref.Get()) : nullptr;
        return r ? r->anchoredPosition : glm::vec2{0.f, 0.f};
    };
    auto set = [ref](glm::vec2 p) {
        if (auto* r = ref ? engine::RectTransform::Of(ref.Get()) : nullptr) r->anchoredPosition = p;
    };
    return engine::Tweens::To(get, set, glm::vec2{x, y}, seconds).SetEase(ease).SetLink(node);
}

}  // namespace poke
