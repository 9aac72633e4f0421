#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/Singleton.h"
#include "client/table/CardGroupBar.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenTimer.h"
#include "game.pb.h"

namespace engine {
class RectTransform;
}

namespace poke {

class CardOperator;
class GinPokeRuleBase;

// The groups of the own hand, each a bar under its run of fan cards, kept
// only while the game asks for them (ICardOperator::mIsNeedGroup): built
// from the hand, following picks, discards and drags, re-sorted and
// regrouped on request and turned into the groups sent to the server.
// Main thread.
class CardGroupManager : public Singleton<CardGroupManager> {
    friend class Singleton<CardGroupManager>;

public:
    using Bar = std::shared_ptr<CardGroupBar>;
    static constexpr const char* kBarTemplate = "Assets/client_res/prefab/ui/cardgroup_bar.prefab";

    void ReleaseIns() override;
    ~CardGroupManager() override;

    // The meld tests of the bars; the game's rule engine. Unset: the
    // 13-card rules.
    void SetRules(std::shared_ptr<GinPokeRuleBase> rules);
    GinPokeRuleBase& Rules();

    void InitGroupData(const std::vector<GinPokeData>& cardsPokeDataList, engine::RectTransform* barParent);
    Bar CreateGroupBar(std::shared_ptr<std::vector<GinPokeData>> cardDataList, GroupPosType groupPosType);
    void RegistrBarUpdateTimer();
    int32_t GetCardGroupIndex(const GinPokeData& card) const;
    void AddCard(const GinPokeData& card);
    void RemoveCard(const GinPokeData& card);
    void Grouping();
    void GroupsSort();
    void GroupsSort_NewVer();
    void RefreshGroupList();
    void RemoveInvailGroups();
    void RefreshGroupType();
    void RefreshGroupRangeRadians();
    void RefreshGroupRange();
    void DragUpdate();
    void DragEndUpdateWhenInvailArea(const CardOperator* cardOp);
    bool IsChooseCardOutOfGroup() const;
    void IsChooseCardOutOfGroup(bool out);
    // None while the game keeps no groups; the same list every call.
    const std::vector<game::CardGroup>* GetCardGroupsOrgData();
    std::vector<GinPokeData> GetGroupsListSortedData() const;
    int32_t GetGroupsCount() const;
    const std::vector<Bar>& CardGroupList() const;
    void DestroyAll();
    bool IsTickRunning() const;

private:
    CardGroupManager() = default;
    // Cuts cards into maximal runs of one suit; the run at the end is Last,
    // one at index 0 First unless `firstTaken`, the others Mid.
    void AppendSuitRuns(const std::vector<GinPokeData>& cards, bool firstTaken, std::vector<Bar>& out);
    void FinishReorder(const char* what);

    std::vector<Bar> cardGroupsList;
    std::shared_ptr<std::vector<GinPokeData>> cardsDataList;
    engine::Handle<engine::RectTransform> parentRoot;
    bool isChooseCardOutOfGroup = false;
    std::vector<game::CardGroup> resultList;
    engine::TweenTimer barTimer;
    std::shared_ptr<GinPokeRuleBase> mRules_;
};

}  // namespace poke
