#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/NGroupData.h"
#include "game.pb.h"

namespace poke {

using GinPokeList = std::vector<GinPokeData>;

// Base of the 13-card rule sets: meld validation, the display order of a
// selected group, the automatic grouping sent to the server and the two
// whole-hand regroupings. Keeps only scratch state; main thread only.
class GinPokeRuleBase {
public:
    GinPokeRuleBase();
    virtual ~GinPokeRuleBase() = default;

    // Judges one group in hand order; invalidCard is the removable card's value or -1.
    virtual void Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure,
                      int32_t& invalidCard) = 0;
    virtual void Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure);
    // Whole-hand regroupings; none in the base.
    virtual std::optional<std::vector<GinPokeList>> CombineCards(const GinPokeList& allCardsList,
                                                                 const std::vector<GinPokeList>& PreGroupList);
    virtual std::optional<std::vector<GinPokeList>> NewRuleCombine(const GinPokeList& allCardsList,
                                                                   const std::vector<GinPokeList>& PreGroupList);
    // Display order of a selected group; none in the base.
    virtual std::optional<GinPokeList> GroupCalc(const GinPokeList& _groupData, bool& _isInvalid);

    using CardGroupList = std::vector<std::shared_ptr<game::CardGroup>>;
    // Groups the live 13-card hand; the list is this engine's own, valid until
    // the next call. Empty when no 13-card game lives.
    virtual const CardGroupList& GetCardsGroups();
    // The same over a given hand.
    const CardGroupList& GetCardsGroupsOf(std::span<const GinPokeData> hand);

    // Spans of the last automatic grouping; scripts may read or replace them.
    std::vector<NGroupData> mGroupInfo;

    bool isSameSuit(std::span<const GinPokeData> datas) const;
    bool isSameRank(std::span<const GinPokeData> datas) const;
    static bool isUniqueSuit(std::span<const GinPokeData> datas);
    static bool isUniqueRank(std::span<const GinPokeData> datas);
    static bool isAllPureJokers(std::span<const GinPokeData> datas);
    bool Split2Jokers(std::span<const GinPokeData> datas);
    static GinPokeList& RemoveA(GinPokeList& datas);

protected:
    GinPokeList mNoJokers_;
    GinPokeList mNoJokers2_;
    GinPokeList mJokers_;
    CardGroupList mGroupsRes;
    std::vector<int32_t> tmpCards_;

private:
    // Messages kept for reuse; one still held elsewhere (a script) is left alone.
    CardGroupList mMsgPool_;
};

}  // namespace poke
