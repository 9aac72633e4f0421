#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class MalayRyCardController;

// What the hand reaches of the tutorial, which sits above the games: set by
// the tutorial's owner; unset, no tutorial runs.
struct MalayRyHandTutorialHooks {
    std::function<bool()> isInTutorial;
    std::function<void()> triggerTutorial;
};

// The own hand row: a flat row of face-up cards, laid from the shown hand
// list, with the selection, the sort and the tip points. Outlives rounds.
class MalayRyHandCardsManager : public Singleton<MalayRyHandCardsManager>, public IMsg {
    friend class Singleton<MalayRyHandCardsManager>;

public:
    using CardRef = engine::Handle<MalayRyCardController>;

    ~MalayRyHandCardsManager() override;

    static void SetTutorialHooks(MalayRyHandTutorialHooks hooks);
    static const MalayRyHandTutorialHooks& TutorialHooks();

    // The row's parent, handCardsArea_tr of the table view (none: nothing is laid).
    void SetHandCardsArea(engine::RectTransform* area);
    engine::RectTransform* HandCardsArea() const;

    void RefreshCardList();
    glm::vec3 GetCardPos(int32_t index, int32_t count, float totalWidth) const;
    // The caller lays the row out afterwards.
    void Sort();
    void ResetCardsState();
    void AddCardToSelectedList(MalayRyCardController* card);
    void RemoveCardFromSelectedList(MalayRyCardController* card);
    // Reused by the next call: copy it to keep it.
    const std::vector<int32_t>& GetSelectedCardsOrgDataList();
    int32_t GetSelectedCardsListCount() const;
    MalayRyCardController* GetCard(int32_t value) const;

    void FreshHandCardsByTipsData(const std::vector<int32_t>& item);
    void FreshHandCardsTip(const std::vector<int32_t>& cards);
    // Cuts the values of `cards` to their plain cards in place.
    void FreshHandCardsTipPoint(std::vector<int32_t>& cards);
    void FreshAllHandCardsTipPoint();
    // Cuts the values of `cards` to their plain cards in place.
    void ResetHandCardsTipPointWithoutGroup(std::vector<int32_t>& cards);
    void SetHandCardsDisable();

    // None clears the step's marks.
    void SetGuideGroupEvent(const std::optional<std::vector<engine::GameObject*>>& cards);
    const std::optional<std::vector<CardRef>>& GetTutorialGroupCardsList() const;
    std::vector<CardRef>& GetTutorialGroupCardsListForCompare();

    void RstData();
    void Initialize();
    void Dispose();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    const std::vector<CardRef>& CardsList() const {
        ENGINE_SLOT(MalayRyHandCardsManager, CardsList);
         return mCardsList; }
    const std::vector<CardRef>& SelectedList() const {
        ENGINE_SLOT(MalayRyHandCardsManager, SelectedList);
         return mSelectedCardsList; }
    bool SortBySuit() const {
        ENGINE_SLOT(MalayRyHandCardsManager, SortBySuit);
         return _sortBySuit; }

    std::vector<CardRef> mCardsList;
    std::vector<CardRef> mSelectedCardsList;
    float _cardInterval = 90.87f;
    bool _sortBySuit = false;
    float mCardWidth = 105.f;
    std::vector<int32_t> _intList;
    float _showAreaOffest = 10.f;
    int32_t _showAreaEleRange = 8;
    std::optional<std::vector<CardRef>> tutorialGroupCardsList;
    std::vector<CardRef> tutorialGroupCardListForCompare;

private:
    MalayRyHandCardsManager();
    engine::Handle<engine::RectTransform> mArea_;
};

// The Malay card source of Malay's own code: releases first take the card
// controller off the object.
class MalayRyOwnCardSingleGet : public MalayRyCardSingleGet {
public:
    void ResetOb(engine::GameObject* ob) override;
    // The object showing `v` now, none when there is none (nothing is made).
    engine::GameObject* Held(int32_t v) const;
};

// The one way the hand, the table views and the tutorial reach the Malay card
// objects; every object goes back to the pool when old data is cleared or the
// table view closes.
class MalayRyTableCardSingleGet : public Singleton<MalayRyTableCardSingleGet>, public ICardSingleGet, public IMsg {
    friend class Singleton<MalayRyTableCardSingleGet>;

public:
    ~MalayRyTableCardSingleGet() override;
    engine::GameObject* GetSingleCard(int32_t v, InitAction ac) override;
    void ReleaseCard(int32_t v) override;
    void ReleaseAllCard() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // Whether the card object of plain value `v` is flying or being laid; no
    // object, or no source yet, moves nothing. The round's table asks this.
    static bool IsCardMoving(int32_t v);

    std::unique_ptr<MalayRyCardSingleGet> mGet_;

private:
    MalayRyTableCardSingleGet();
};

}  // namespace poke
