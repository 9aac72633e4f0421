/*
 * Keeps the order of the lobby's game buttons as a list of play methods, stored as JSON in the
 * persistent data folder, beside static lookups from a play method to its resource names. Init
 * starts from the default order and takes the file's list only if it can be read whole.
 * LobbyItemSort moves one entry and starts a routine that stores the list a frame later, with a
 * pending flag that WriteFile clears so that the next move can start another. GetOrder answers
 * with an entry's position.
 */
#include "client/lobby/views/LobbyItemOrder.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/AssetFiles.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"

namespace poke {

namespace {

std::string PlayName(PlayMethodType type) {
    switch (type) {
        case Play_TeenPatti: return "Play_TeenPatti";
        case Play_Private: return "Play_Private";
        case Play_13: return "Play_13";
        case Play_Gin: return "Play_Gin";
        case Play_Rummy500: return "Play_Rummy500";
        case Play_Pool: return "Play_Pool";
        case Play_Rummy500Tow: return "Play_Rummy500Tow";
        case Play_RedBlackFight: return "Play_RedBlackFight";
        case Play_Texas: return "Play_Texas";
        case Play_MalayRy_3: return "Play_MalayRy_3";
        case Play_MalayRy_4: return "Play_MalayRy_4";
        case Play_13Gem: return "Play_13Gem";
        case Play_PoolGem: return "Play_PoolGem";
        case Play_TeenPattiGem: return "Play_TeenPattiGem";
        case Null: return "Null";
        case Play_13PRIX: return "Play_13PRIX";
    }
    // Reached by a value that matches no case, such as a number cast to the enum; the log then
    // shows the number.
    return std::to_string(static_cast<int>(type));
}

// One frame after a move the order is stored as it then stands, so two
// moves in one frame write once, with the latest order.
engine::Routine WriteNextFrame(uint64_t generation) {
    co_await engine::NextFrame{};
    // The instance can be replaced during the frame's wait. A routine started under generation 3
    // that finds 4 stops, since the list it was meant to store is gone and Instance() would give
    // it another object.
    if (lobbyItemOrderIns::InstanceGeneration() != generation) co_return;
    // The argument has no effect on what is stored: WriteFile writes the whole list.
    lobbyItemOrderIns::Instance().WriteFile(Null);
}

}  // namespace

PlayMethodType LobbyItemTable::GetRealPlayMethodByOrder(int32_t order) {
    ENGINE_SLOT_STATIC(LobbyItemTable, GetRealPlayMethodByOrder, order);
    // The enum members by name: an order names the play method of its member.
    static const std::map<int32_t, PlayMethodType> byOrder = {
        {static_cast<int32_t>(LobbyItemShowOrder::Play_13), Play_13},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_TeenPatti), Play_TeenPatti},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_Pool), Play_Pool},
        {static_cast<int32_t>(LobbyItemShowOrder::Null), Null},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_MalayRy_4), Play_MalayRy_4},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_Texas), Play_Texas},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_Rummy500Tow), Play_Rummy500Tow},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_Gin), Play_Gin},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_Rummy500), Play_Rummy500},
        {static_cast<int32_t>(LobbyItemShowOrder::Play_RedBlackFight), Play_RedBlackFight},
    };
    auto it = byOrder.find(order);
    // An order without an entry above is taken as the play method's own number, so the result need
    // not be a named member.
    return it != byOrder.end() ? it->second : static_cast<PlayMethodType>(order);
}

std::string LobbyItemTable::EffectName(PlayMethodType type) {
    ENGINE_SLOT_STATIC(LobbyItemTable, EffectName, type);
    switch (type) {
        case Play_TeenPatti: return "lobbyItem_patti3";
        case Play_Private: return "lobbyItem_private";
        case Play_13: return "lobbyItem_13Card";
        case Play_Gin: return "lobbyItem_gin";
        case Play_Rummy500: return "lobbyItem_persian";
        case Play_Pool: return "lobbyItem_pool";
        case Play_Rummy500Tow: return "lobbyItem_rummy500";
        case Play_RedBlackFight: return "lobbyItem_redblue";
        case Play_Texas: return "lobbyItem_texas";
        // Both MalayRy types share one effect.
        case Play_MalayRy_3:
        case Play_MalayRy_4: return "lobbyItem_malay";
        // Play_13Gem, Play_PoolGem, Play_TeenPattiGem, Play_13PRIX and Null end here; the empty
        // name means there is no effect to load.
        default: return "";
    }
}

std::string LobbyItemTable::ItemSpriteName(PlayMethodType type) {
    ENGINE_SLOT_STATIC(LobbyItemTable, ItemSpriteName, type);
    switch (type) {
        case Play_TeenPatti: return "item_5";
        case Play_Private: return "item_6";
        case Play_13: return "item_1";
        case Play_Gin: return "item_2";
        case Play_Rummy500: return "item_3";
        case Play_Pool: return "item_7";
        case Play_Rummy500Tow: return "item_4";
        case Play_RedBlackFight: return "item_8";
        // Covers fewer types than EffectName: Play_Texas and both MalayRy types have an effect
        // name but get an empty sprite name here.
        default: return "";
    }
}

std::string LobbyItemTable::FirstBeginKey(PlayMethodType type) {
    ENGINE_SLOT_STATIC(LobbyItemTable, FirstBeginKey, type);
    switch (type) {
        case Play_13: return "mFirstBeginKey_13Rummy";
        case Play_Gin: return "mFirstBeginKey_10Rummy";
        case Play_Rummy500: return "mFirstBeginKey_Ry500";
        // Only the three types above have a key, so a caller has to treat the empty string as no
        // key and not look it up.
        default: return "";
    }
}

std::vector<PlayMethodType> lobbyItemOrderIns::DefaultOrder() {
    ENGINE_SLOT_STATIC(lobbyItemOrderIns, DefaultOrder);
    // The position in this list is the order GetOrder reports. A type left out, such as
    // Play_Texas, is unknown to GetOrder and LobbyItemSort unless the stored file names it.
    return {Play_Private, Play_Rummy500, Play_13, Play_Gin, Play_TeenPatti, Play_Pool, Play_Rummy500Tow,
            Play_RedBlackFight};
}

void lobbyItemOrderIns::Init() {
    ENGINE_SLOT_OVERRIDE(lobbyItemOrderIns, poke::SingleBase, Init);
    _filePath = engine::Paths::PersistentDataPath() + kFileName;
    // Set before the file is read, so that each early return below leaves a usable order.
    mRealOrderSorts = DefaultOrder();
    auto text = engine::AssetFiles::ReadFile(_filePath);
    // A missing file, as on a first start, is passed over without a log; a file with unusable
    // content is logged below.
    if (!text) return;
    // A damaged or foreign file is no order: the default stands.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // Parsing with exceptions off yields a discarded value for bad text. The tests run from left
    // to right, so the key is looked up only in an object and the array test only sees a key that
    // exists.
    if (json.is_discarded() || !json.is_object() || !json.contains("mRealOrderSorts") ||
        !json["mRealOrderSorts"].is_array()) {
        CustomDebug::LogWarning("failed to read the lobby item order: " + _filePath + " holds no order");
        return;
    }
    // Collected apart from the member, so that a bad entry drops the whole file: with [1, 2, "x"]
    // the default order stands, not a list of two.
    std::vector<PlayMethodType> order;
    for (const auto& item : json["mRealOrderSorts"]) {
        if (!item.is_number_integer()) {
            CustomDebug::LogWarning("failed to read the lobby item order: an entry is not a number");
            return;
        }
        order.push_back(static_cast<PlayMethodType>(item.get<int32_t>()));
    }
    mRealOrderSorts = std::move(order);
}

void lobbyItemOrderIns::LobbyItemSort(PlayMethodType type) {
    ENGINE_SLOT(lobbyItemOrderIns, LobbyItemSort, type);
    auto it = std::find(mRealOrderSorts.begin(), mRealOrderSorts.end(), type);
    if (it == mRealOrderSorts.end()) {
        CustomDebug::LogError("init lobby item failed !!!");
    } else {
        // Erased before the insert, so the moved entry is not in the list twice and the target
        // position counts the others only.
        mRealOrderSorts.erase(it);
        // Limited to the size after the erase, as inserting beyond the end is undefined. Of eight
        // entries seven are left, so the position is at most 7, which appends.
        const size_t at = std::min<size_t>(kMoveTo, mRealOrderSorts.size());
        mRealOrderSorts.insert(mRealOrderSorts.begin() + static_cast<std::ptrdiff_t>(at), type);
    }
    // Also reached when the type was not found; the list is then stored unchanged.
    if (mWritePending_) return;
    mWritePending_ = true;
    engine::Routines::Start(CoroutineUtil::Instance(), WriteNextFrame(InstanceGeneration()));
}

void lobbyItemOrderIns::WriteFile(PlayMethodType type) {
    ENGINE_SLOT(lobbyItemOrderIns, WriteFile, type);
    // Cleared before the write, so a failed write does not block later ones: the next move starts
    // a new attempt.
    mWritePending_ = false;
    nlohmann::json numbers = nlohmann::json::array();
    // Stored as the enum's numbers, which is what Init reads back. Renumbering PlayMethodType
    // would change the meaning of files already written.
    for (PlayMethodType t : mRealOrderSorts) numbers.push_back(static_cast<int32_t>(t));
    const nlohmann::json record = {{"mRealOrderSorts", numbers}};
    // Through a temporary file: a crash mid-write leaves the old order whole.
    auto written = engine::AssetFiles::WriteFileAtomic(_filePath, record.dump(4));
    if (!written) CustomDebug::LogError("failed to store the lobby item order: " + written.error().message);
}

// Gives the index of the first match, or -1 with an error logged. In the default order
// Play_Private is 0 and Play_13 is 2. A caller has to test for -1 before using the result as an
// index.
int32_t lobbyItemOrderIns::GetOrder(PlayMethodType type) const {
    ENGINE_SLOT(lobbyItemOrderIns, GetOrder, type);
    for (size_t i = 0; i < mRealOrderSorts.size(); ++i)
        if (mRealOrderSorts[i] == type) return static_cast<int32_t>(i);
    CustomDebug::LogError("no contain the type : " + PlayName(type));
    return -1;
}

}  // namespace poke
