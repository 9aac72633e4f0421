#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/cards/GinPokeData.h"
#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"

namespace poke {

class CardOperator;
class GinPokeMono;
class ICardOperator;
class ThrowCardRange;

// The own hand as a fan: the cards stand on an arc of radius 1550 round
// the hand container's origin, slot 0 at 108° and the last slot at 72°,
// each turned so that its top points away from the centre. Owns one
// CardOperator per card, the card being dragged, the selection, the scale
// rules and the tutorials' discard gate; reaches the game through
// ICardOperator. Layouts only set targets: each card glides on its own
// timer. Positions are local to the hand container. Main thread.
class CardOperatorManager : public Singleton<CardOperatorManager>, public IMsg {
    friend class Singleton<CardOperatorManager>;

public:
    using CardOp = std::shared_ptr<CardOperator>;
    struct Pose {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };

    static constexpr float kRadius = 1550.f;
    static constexpr float kSpanDegrees = 36.f;
    static constexpr float kFirstDegrees = 108.f;

    void Init() override;
    void ReleaseIns() override;
    ~CardOperatorManager() override;

    void IntervalDistance(float distance);
    float IntervalDistance() const;
    void mOperCenter(ICardOperator* center);
    ICardOperator* mOperCenter() const;

    void InitCardsData(const std::vector<GinPokeMono*>& cards, std::shared_ptr<ThrowCardRange> discardSou);
    void ClearAll();
    void RefreshCardList(const std::vector<GinPokeMono*>& sortList, GinPokeMono* pickCard);
    void AddCard(GinPokeMono* card);
    void Remove(GinPokeMono* card);
    void ResetCardPositon();
    // Sets the held step for a fan of cardCount cards and gives slot index.
    Pose GetOrgPosAndRot(int32_t index, int32_t cardCount);
    std::vector<GinPokeMono*> CardObjects() const;
    CardOp GetCardOperator(const GinPokeMono* card) const;

    // Drag support.
    void SetChooseCard(const CardOp& card);
    CardOp GetChooseCard() const;
    void UpdateCardBegion();
    void UpdateTargetCard(bool outof);
    void UpdateCardScaleWhenDrag(bool outof);
    void UpdateCardEnd();
    bool IsCanBeDiscard() const;

    float Radius() const;
    const std::vector<CardOp>& CardsList() const;
    ThrowCardRange* DiscardSource() const;
    float CardIntervalDegree() const;
    float CardOrgRadian() const;
    float OrgWidth() const;
    glm::vec3 OrgFirstPos() const;
    float OrgHeight() const;
    const std::vector<CardOp>& SelectedCardList() const;
    bool IsMyPokeTime() const;

    // Selection.
    void UpdateScaleWhenClick(const CardOp& card);
    void UpdateScaleFactorWhenClick(const CardOp& card);
    void ResetCardScale();
    void ClearSelectedList();
    std::vector<GinPokeData> GetSelectedCardDataList() const;
    int32_t GetSelectedCardsCount() const;
    void DiscardCardFromHandCards();
    // Told the number of selected cards after each change of the selection
    // (the 13-card table shows its group button in its sort button's place
    // while cards to group are selected); none to stop.
    static void SetSelectionWatcher(std::function<void(int32_t)> watcher);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Tutorial hooks.
    void SetGuideMoveEvent(GinPokeMono* card, int32_t targetIndex);
    GinPokeMono* GetGuideMoveEventCard() const;
    int32_t GetGuideMoveEventTargetIndex() const;
    void SetGuideGroupEvent(const std::optional<std::vector<GinPokeMono*>>& cards);
    const std::optional<std::vector<CardOp>>& GetTutorialGroupCardsList() const;
    std::vector<CardOp>& GetTutorialGroupCardsListForCompare();

    // End of round.
    void CardGameOver();
    void CloseAllCardsTimer();
    void MaskAllCardsAction();

    bool IsCommonOperatorAndGroupData(const std::vector<GinPokeData>& sortedGroupData,
                                      const std::vector<GinPokeData>& templateDatas) const;

    // The pose of slot i with the held step; the fan centre's angle measure
    // used by the group bars (2π − atan(x / y)).
    Pose SlotPose(int32_t index) const;
    static float CardRadians(glm::vec3 localPos);

private:
    CardOperatorManager();
    // Sets the step for n cards; false (step kept) for a fan of one or none.
    bool SetStepFor(size_t count);
    // Slot i of a fan of `count` cards: a lone card stands upright at the top.
    Pose LayoutPose(int32_t index, size_t count) const;
    static void SetDrawOrder(const CardOp& card, int32_t order);
    void SelectionChanged() const;

    ICardOperator* mOperCenter_ = nullptr;
    std::vector<CardOp> cardsList;
    std::vector<CardOp> selectedCardsList;
    glm::vec3 orgFirstPos{0.f};
    float orgHeight = 0.f;
    float orgWidth = 0.f;
    float intervalDistance = 70.f;
    float _radius = kRadius;
    float _cardIntervalDegree = 0.f;
    float _cardOrgRadians = 0.f;
    glm::vec2 initFactor{1.f, 1.f};
    glm::vec2 relativeFactor{1.1f, 1.1f};
    glm::vec2 chooseFactor{1.2f, 1.2f};
    bool isMyPokeTime = true;
    CardOp curChooseCard;
    std::shared_ptr<ThrowCardRange> discardSource;
    engine::Handle<GinPokeMono> tutorialHandleCard;
    int32_t tutorialTargetPosIndex = -1;
    std::optional<std::vector<CardOp>> tutorialGroupCardsList;
    std::vector<CardOp> tutorialGroupCardListForCompare;
    bool isCanBeDiscardCard = true;
    bool mSubscribed = false;
};

}  // namespace poke
