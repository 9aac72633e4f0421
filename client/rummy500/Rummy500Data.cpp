/*
 * Answers questions about seats, turns and trusteeship from the table's records, and finds the
 * current table for its callers. Seat lookups scan the player records by role id, and the head
 * lookup builds on the slot they return. The trusteeship list is filled in bulk from the player
 * records and then changed by single messages. The table itself is reached through a weak cache
 * over the global registry, so the cache keeps no table alive.
 */
#include "client/rummy500/Rummy500Data.h"

#include <algorithm>

#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Hint.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::weak_ptr<Rummy500Data> Rummy500DataUtil::sCache_;

Rummy500Data::Rummy500Data()
    : mSelfId(RoleInfo::Instance().mSelfId()), mTableGroupData(NewTypePool<TableGroupData>::Get()) {
    ENGINE_SLOT_CTOR(Rummy500Data);
    // Made with the first table and kept: it subscribes before the table's
    // systems, so its handlers run first.
    Rummy500Hint::Instance();
}

Rummy500Data::~Rummy500Data() = default;

int32_t Rummy500Data::getGlobalDataKey() {
    ENGINE_SLOT(Rummy500Data, getGlobalDataKey);
     return static_cast<int32_t>(eGlobalData::eRummy500); }

int32_t Rummy500Data::getPosIndex(const std::string& id) const {
    ENGINE_SLOT(Rummy500Data, getPosIndex, id);
    for (const auto& [slot, record] : mPlayers.GetPlayers()) {
        if (record->mPlayer.info().roleid() == id) return record->mPos;
    }
    return -1;
}

engine::ObjectRef Rummy500Data::GetHeadObjByRoleId(const std::string& roleId) const {
    ENGINE_SLOT(Rummy500Data, GetHeadObjByRoleId, roleId);
    const int32_t slot = getPosIndex(roleId);
    // Stops here for an unseated role, so -1 is never compared with a head's UiId.
    if (slot < 0) return {};
    for (const auto& head : mHeadUis) {
        if (head && head->UiId() == slot) return head->UiOb();
    }
    return {};
}

bool Rummy500Data::IsCanBeOperator() const {
    ENGINE_SLOT(Rummy500Data, IsCanBeOperator);
    const HintActiveData& flags = mExData.mHintActiveData();
    return flags._isOwnTurn && flags._isPickCard;
}

// Shares the own-turn test with IsCanBeOperator and differs only in the draw flag, so at most one
// of the two holds, and neither does out of turn.
bool Rummy500Data::IsCanBePack() const {
    ENGINE_SLOT(Rummy500Data, IsCanBePack);
    const HintActiveData& flags = mExData.mHintActiveData();
    return flags._isOwnTurn && !flags._isPickCard;
}

bool Rummy500Data::GetPlayerIsTrusteeship(const std::string& id) const {
    ENGINE_SLOT(Rummy500Data, GetPlayerIsTrusteeship, id);
    return std::any_of(trusteeShipList.begin(), trusteeShipList.end(),
                       [&](const game::S2CChangeTrusteeShip& e) { return e.roleid() == id; });
}

void Rummy500Data::InitPlayerIsTrusteeship() {
    ENGINE_SLOT(Rummy500Data, InitPlayerIsTrusteeship);
    for (const auto& [slot, record] : mPlayers.GetPlayers()) {
        const common::PlayerInfo& info = record->mPlayer.info();
        // Searched anew for each player, because the push_back or erase of an earlier pass may
        // have invalidated the iterator.
        auto it = std::find_if(trusteeShipList.begin(), trusteeShipList.end(),
                               [&](const game::S2CChangeTrusteeShip& e) { return e.roleid() == info.roleid(); });
        if (info.trusteeship() && it == trusteeShipList.end()) {
            game::S2CChangeTrusteeShip entry;
            entry.set_roleid(info.roleid());
            entry.set_state(true);
            trusteeShipList.push_back(std::move(entry));
        } else if (!info.trusteeship() && it != trusteeShipList.end()) {
            trusteeShipList.erase(it);
        }
    }
}

void Rummy500Data::RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg) {
    ENGINE_SLOT(Rummy500Data, RefPlayerIsTrusteeship, msg);
    auto it = std::find_if(trusteeShipList.begin(), trusteeShipList.end(),
                           [&](const game::S2CChangeTrusteeShip& e) { return e.roleid() == msg.roleid(); });
    // An entry is not added twice: a repeated true changes nothing, and false erases it. False for
    // a role with no entry is ignored below.
    if (it != trusteeShipList.end()) {
        if (!msg.state()) trusteeShipList.erase(it);
        return;
    }
    if (msg.state()) trusteeShipList.push_back(msg);
}

void Rummy500Data::RemoveHintData(const std::vector<int32_t>& list) {
    ENGINE_SLOT(Rummy500Data, RemoveHintData, list);
    if (!mHintData) return;
    for (auto it = mHintData->begin(); it != mHintData->end(); ++it) {
        if (*it && IsSame(list, **it)) {
            mHintData->erase(it);
            // Leaves at once, since the erase has invalidated the loop's iterator.
            return;
        }
    }
}

bool Rummy500Data::IsSame(const std::vector<int32_t>& list0, const std::vector<int32_t>& list1) {
    ENGINE_SLOT_STATIC(Rummy500Data, IsSame, list0, list1);
    // Order is irrelevant: {3, 1, 2} matches {1, 2, 3}, while {1, 2} against {1, 2, 3} fails on
    // size alone.
    if (list0.size() != list1.size()) return false;
    return std::all_of(list0.begin(), list0.end(),
                       [&](int32_t v) { return std::find(list1.begin(), list1.end(), v) != list1.end(); });
}

void Rummy500Data::RstData() {
    ENGINE_SLOT(Rummy500Data, RstData);
    mTableRemainCardsNum = 0;
    mIsPlayStage = false;
    mHandCardsData.RstData();
    mDisCardsData.RstData();
    if (mTableGroupData) mTableGroupData->RstData();
    mPlayers.RstPlayersData();
    mUiData.RstUIData();
    mRummy500TowData.ResetData();
    if (TableCardSingleGet::HasInstance()) TableCardSingleGet::Instance().ReleaseAllCard();
}

Rummy500Data* Rummy500DataUtil::mData() {
    ENGINE_SLOT_STATIC(Rummy500DataUtil, mData);
     // The temporary shared pointer ends with this call, so the raw pointer is valid only while
     // another owner, such as the registry, holds the table.
     return Shared().get(); }

std::shared_ptr<Rummy500Data> Rummy500DataUtil::Shared() {
    ENGINE_SLOT_STATIC(Rummy500DataUtil, Shared);
    // A table destroyed since the last call fails to lock, and the registry is asked again. When
    // that yields null the cache stays empty, so later calls repeat the lookup until a table is
    // there.
    if (auto cached = sCache_.lock()) return cached;
    if (!GlobalData::HasInstance()) return nullptr;
    auto stored = GlobalData::GetData<Rummy500Data>(eGlobalData::eRummy500);
    sCache_ = stored;
    return stored;
}

// Needed when the registry's item is replaced while something still holds the old table: the weak
// cache would otherwise go on locking to the old one.
void Rummy500DataUtil::ClearData() {
    ENGINE_SLOT_STATIC(Rummy500DataUtil, ClearData);
     sCache_.reset(); }

}  // namespace poke
