#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/IRummyLinked.h"
#include "client/core/ICustomCache.h"
#include "client/core/IMsg.h"

namespace poke {

// The melds on a Rummy 500 table as 19 link slots: 0 to 17 the server's
// groups, 18 the undecided node that stands for laying a new meld. The own
// meld is laid at once; a server reply rebuilds a slot only when its cards
// differ from what the slot shows. Pooled: CacheInit sets slot 18 and
// subscribes, CacheDispose empties every slot and unsubscribes.
class TableGroupData : public ICustomCache, public IMsg {
public:
    static constexpr int32_t kNewGroupSlot = 18;
    static constexpr int32_t kSlotCount = 19;

    // The one record posted with every eTableShowFresh; read it during the delivery.
    struct FreshData {
        int32_t groupIdx = 0;
        std::string roleId;
    };

    TableGroupData();
    ~TableGroupData() override;

    // One meld of a server meld reply; an index outside 0 to 17 lays nothing.
    void AddOrFreshServerGroup(int32_t g, const std::vector<int32_t>& cards, const std::string& roleId);
    void AddOrFreshGroup(int32_t g, const std::vector<int32_t>& cards, const std::string& roleId);
    // Extends slot g: its cards first, then `cards` (which is changed).
    void AddOrFreshGroupWithPreOri(int32_t g, std::vector<int32_t>& cards, const std::string& roleId);
    // A new meld in the next free slot; none while slots 0 to 17 are full.
    void AddGroup(const std::vector<int32_t>& cards, const std::string& roleId);
    void RemoveGroup(int32_t g);
    void SetClientListId(int32_t g, const std::vector<int32_t>& cards);
    // Posts the slots the selection can join.
    void CalcTable(const std::vector<int32_t>* cards);
    void RstData();
    void ClearDataExcept18Linked();
    void ClearAllData();
    // Slots 0 to 17 all hold melds: no new meld can be laid.
    bool IsFull() const;

    void CacheInit() override;
    void CacheDispose() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    FreshData mFreshData;
    // Shared so the hint searches can hold the slots weakly.
    std::shared_ptr<LinkSlots> mLinks;
    int32_t mMaxIds = -1;
    std::array<uint64_t, 19> mClientLinkIds{};
    std::vector<int32_t> mBlinkTmp;

private:
    void PostFresh(int32_t g, const std::string& roleId);
    bool InSlots(int32_t g, bool withNewGroup) const;
    void Subscribe(bool on);
};

}  // namespace poke
