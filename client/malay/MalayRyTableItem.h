#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

enum class eMalayRyTabGroupEnum : int32_t { eSequence = 0, eSet = 1, eNull = 2 };

// The key of a group: the same physical cards give the same key whatever
// their order and whatever card their jokers stand for.
class TabItemUniID {
public:
    explicit TabItemUniID(const std::vector<int32_t>& cards);

    int64_t _oneCode = 0;
    int64_t _twoCode = 0;
    int64_t _jokerCode = 0;
    std::string _ID;
};

// One group on the table (or a candidate for one): its cards in table order,
// its slot 0..23 (-1 for a trial group) and who laid this version of it.
class MalayRyTableItem {
public:
    MalayRyTableItem(std::vector<int32_t> cards, int32_t slot, std::string role);
    virtual ~MalayRyTableItem() = default;

    eMalayRyTabGroupEnum GetGroupType() const;
    int32_t GetGroupIndex() const;
    const std::string& GetRoleID() const;
    const std::string& GetUniqueKey() const;
    // A copy: callers may change it.
    std::vector<int32_t> GetDatas() const;
    const std::vector<int32_t>& Cards() const {
        ENGINE_SLOT(MalayRyTableItem, Cards);
         return _groupDatas; }
    std::vector<GinPokeData> GetPokeDatas() const;
    int32_t GetEleCount() const;
    void SetUniqueKey(const std::vector<int32_t>& cards);

    std::string _uniKey;
    int32_t _groupIndex = -1;
    std::string _nearPlayer;
    std::vector<int32_t> _groupDatas;
    eMalayRyTabGroupEnum _groupType = eMalayRyTabGroupEnum::eNull;
};

class MalayRySequence : public MalayRyTableItem {
public:
    MalayRySequence(std::vector<int32_t> cards, int32_t slot, std::string role);
    // The real suit of the first card, -1 for no cards.
    int32_t GetEleSuit() const;
};

class MalayRySet : public MalayRyTableItem {
public:
    MalayRySet(std::vector<int32_t> cards, int32_t slot, std::string role);
    // The real rank of the first card, -1 for no cards.
    int32_t GetEleRank() const;
};

using MalayRyItemPtr = std::shared_ptr<MalayRyTableItem>;

}  // namespace poke
