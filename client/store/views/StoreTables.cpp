/*
 * Gives the store screens one place to read product tables, balances and the login type, and to
 * set icons, lay out lists and show a purchase's reward. A table lookup goes to the test source
 * when one is set and otherwise to the Lua configuration; that source is the only state kept here.
 * Missing tables, rows, players or nodes lead to empty results, zeros or no action, so callers
 * need to check what they get.
 */
#include "client/store/views/StoreTables.h"

#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/CompositeFormat.h"
#include "client/ui/NumberShow.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/table/TableSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// An empty function means that no test source is set.
StoreTables::Source& TestSource() {
    static StoreTables::Source source;
    return source;
}

}  // namespace

std::shared_ptr<lua_table_interface> StoreTables::Table(const std::string& name) {
    ENGINE_SLOT_STATIC(StoreTables, Table, name);
    std::shared_ptr<lua_table_interface> table;
    // A set source replaces the configuration entirely: if it returns no table for a name, the Lua
    // tables are not tried.
    if (TestSource()) {
        table = TestSource()(name);
    } else if (XLuaMgr::HasInstance()) {
        XLuaMgr& lua = XLuaMgr::Instance();
        if (name == kGold) table = lua.buy_gold();
        else if (name == kGems) table = lua.buying_diamonds();
        else if (name == kExchange) table = lua.exchange_gold();
    }
    // Reached for an unknown name as well as for a configuration that is not loaded; both log and
    // return null.
    if (!table) CustomDebug::LogError("failed to read the store table " + name + ": not loaded");
    return table;
}

std::string StoreTables::ProductId(const std::shared_ptr<lua_table_interface>& table, int key) {
    ENGINE_SLOT_STATIC(StoreTables, ProductId, table, key);
    if (!table || !table->ContainKey_int(key)) return {};
    return table->GetStr(key, "purchase_tiers");
}

int64_t StoreTables::GoldBalance() {
    ENGINE_SLOT_STATIC(StoreTables, GoldBalance);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    return player ? int64_t{player->gold()} : 0;
}

int64_t StoreTables::GemBalance() {
    ENGINE_SLOT_STATIC(StoreTables, GemBalance);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    return player ? int64_t{player->gem()} : 0;
}

bool StoreTables::IsGuest() {
    ENGINE_SLOT_STATIC(StoreTables, IsGuest);
    // With no login host the answer is false, so "not a guest" does not prove that somebody is
    // logged in.
    ILobbyLogin* login = LobbyHosts::Login();
    return login && login->LoginType() == 0;
}

void StoreTables::SetIcon(engine::Image* image, const std::string& key) {
    ENGINE_SLOT_STATIC(StoreTables, SetIcon, image, key);
    if (!image) return;
    image->SetSprite(TableSprites::Load(key));
    // The size comes from the sprite, so without one the image keeps the size it had.
    if (image->sprite()) image->SetNativeSize();
}

// Walks the rows with a running offset that starts at the leading padding. Example, downwards with
// top 10, bottom 10, spacing 5 and two rows 100 high: the rows land at y -10 and -115, and the
// content becomes 215 + 10 = 225 high.
void StoreTables::StackRows(engine::GameObject* content, bool across, float spacing, Padding padding) {
    ENGINE_SLOT_STATIC(StoreTables, StackRows, content, across, spacing, padding);
    auto* box = content ? engine::RectTransform::Of(content) : nullptr;
    if (!box) return;
    const float left = padding.left, right = padding.right, top = padding.top, bottom = padding.bottom;
    float run = across ? left : top;
    int placed = 0;
    for (engine::GameObject* row : content->children()) {
        auto* rt = engine::RectTransform::Of(row);
        // A row being destroyed can still be among the children; skipping it before the count
        // keeps it from leaving a gap or an extra spacing.
        if (!rt || row->IsDestroying()) continue;
        if (placed++ > 0) run += spacing;
        if (across) {
            // Anchors and pivot are set before the position, because anchoredPosition is measured
            // from them. Here the row's left edge sits at the offset, centred vertically.
            rt->anchorMin = rt->anchorMax = {0.f, 0.5f};
            rt->pivot = {0.f, 0.5f};
            rt->anchoredPosition = {run, 0.f};
            run += rt->sizeDelta.x;
        } else {
            rt->anchorMin = rt->anchorMax = {0.5f, 1.f};
            rt->pivot = {0.5f, 1.f};
            rt->anchoredPosition = {0.f, -run};
            run += rt->sizeDelta.y;
        }
    }
    // Only the stacking axis is resized. With no rows placed, it shrinks to the two paddings.
    if (across) box->sizeDelta.x = run + right;
    else box->sizeDelta.y = run + bottom;
}

void StoreTables::SetSourceForTests(Source source) { TestSource() = std::move(source); }

void StoreTables::ShowPurchaseAward(AwardBox::eRewardType type, int64_t amount) {
    ENGINE_SLOT_STATIC(StoreTables, ShowPurchaseAward, type, amount);
    const std::string number = NumberShow::GetShowNumber(amount, true, false);
    // Any type other than Gem gets the gold text.
    const char* key = type == AwardBox::eRewardType::Gem ? "SETTINGS_INVITE_CODE_7" : "SETTINGS_INVITE_CODE_6";
    GameLobby::ShowAward({type, CompositeFormat(Localization::GetStr(key), {number}), number});
}

}  // namespace poke
