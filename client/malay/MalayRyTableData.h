#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "client/malay/MalayRyRecords.h"
#include "client/malay/MalayRyTableItem.h"

namespace poke {

class MalayRyUi;

// The grid of the table, rows x columns.
enum class eTableWide : int32_t { _begin = 0, _3x3 = 9, _3x4 = 12, _4x4 = 16, _4x5 = 20, _4x6 = 24 };

// The card and frame sizes the group views use on one grid.
class MalayRyFormat {
public:
    explicit MalayRyFormat(eTableWide wide);

    // The grid for `groups` groups: up to 23 it keeps at least one free slot.
    static eTableWide WideFor(int32_t groups);

    glm::vec2 GetCardScaleRate() const;
    glm::vec2 GetFrameScaleRate() const;
    glm::vec2 GetFrameSize() const;

    glm::vec2 _cardRate{0.f, 0.f};
    glm::vec2 _frameRate{0.f, 0.f};
    glm::vec2 _frameSize{0.f, 0.f};
};

// The table's groups in slots 0..23, twice: the client copy that is shown
// (with the own play that awaits its answer) and the server copy, the table
// as the server last confirmed it. The server's copy always wins.
class MalayRyTableData {
public:
    static constexpr int32_t kSlotCount = 24;
    using Groups = std::map<int32_t, MalayRyItemPtr>;

    // Changes are queued on the owner's refresh queues.
    explicit MalayRyTableData(MalayRyUi& ui);

    // The own play: a new group at GetNewGroupIndex() or an extension's whole new list.
    void AddFreshClientGroup(int32_t slot, const std::vector<int32_t>& cards);
    // One group as the server reports it (own confirmation or a rival's play).
    // A slot outside the table or no cards changes nothing: false (logged).
    bool UpdateOrFreshServerTableDatas(const std::vector<int32_t>& cards, int32_t slot, const std::string& role,
                                       int32_t boom);
    bool UpdateOrFreshServerTableDatasWhenSuccess(const std::vector<int32_t>& cards, int32_t slot, int32_t boom);
    // The client copy goes back to the server copy.
    void UpdateOrFreshServerTableDatasWhenFail();

    const Groups& GetExistedGroups() const;
    const Groups& GetServerGroups() const;
    int32_t GetNewGroupIndex() const;
    MalayRyItemPtr GetClientTableItem(int32_t slot) const;
    static MalayRyItemPtr GetTableItem(const std::vector<int32_t>& cards, int32_t slot, const std::string& role);

    // Three cards or more standing for at most one rank.
    static bool IsSet(const std::vector<int32_t>& cards);
    // Same length and every card of a in b.
    static bool IsSame(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    // The two groups hold other cards (compared in rank order).
    static bool IsChange(const MalayRyTableItem& x, const MalayRyTableItem& y);
    // Ascending by the rank each card stands for; equal ranks keep their order.
    static void InnerSort(std::vector<int32_t>& cards);
    // The cards the client shows in the slot that the server copy does not hold yet.
    std::vector<int32_t> GetTableItemData(int32_t slot) const;
    void CheckSelfFlag(int32_t slot, const std::vector<int32_t>& added);
    void CheckSelfBoom(int32_t boom, const std::vector<int32_t>& added);

    // Whether the card object of a plain card value is still flying onto the
    // table; set by the card source. None: no card moves.
    std::function<bool(int32_t)> mIsCardMoving;

    int32_t _newGroupIndex = 0;
    Groups mClientDatas;
    Groups mServerDatas;

private:
    bool IsMoving(int32_t card) const;
    void QueueGroup(const MalayRyItemPtr& item, FreshTableItemData::eFreshEnum kind, std::optional<std::vector<int32_t>> old);

    MalayRyUi& mUi_;
};

}  // namespace poke
