#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class CardController;
class ICalcMidder;
enum class eCardScaleType;

// What the fan reaches of the tutorial, which sits above the games: set by
// the tutorial's owner; unset, no tutorial runs.
struct FanTutorialHooks {
    std::function<bool()> isInTutorial;
    std::function<void()> triggerTutorial;
};

// The own hand at a Rummy 500 table: the client order of the hand model laid
// along an arc around the view's hand root, its sort, selection, drag to
// reorder and the lock right after a take from the discard pile. Main thread.
class CardsControlManager : public Singleton<CardsControlManager>, public IMsg {
    friend class Singleton<CardsControlManager>;

public:
    static constexpr float kRadius = 1550.f;
    static constexpr float kTotalDegree = 0.62831855f;
    static constexpr int32_t kCardsRange = 11;
    static constexpr float kFixedCardInterval = 0.06f;
    // How far above the arc a dragged card rides.
    static constexpr float kDragLift = 30.f;

    static void SetTutorialHooks(FanTutorialHooks hooks);
    static const FanTutorialHooks& TutorialHooks();

    ~CardsControlManager() override;

    void Initialize();
    void Dispose();
    bool HandleMsg(int32_t sender, eMsg id, const std::any& extra) override;

    void RefreshCardList();
    void Sort();
    // World slot of `index` in a fan of `count`; notes that fan's step and begin.
    void GetOrgPosAndRot(int32_t index, int32_t count, glm::vec3& pos, glm::quat& rot);
    // The same slot in the hand root's local space.
    glm::vec3 LocalSlot(int32_t index) const;
    void ResetCardsScale();
    void AddCardToSelectedList(CardController* card);
    void RemoveCardFromSelectedList(CardController* card);
    // Refilled on each call; read it before the next one.
    const std::vector<int32_t>& GetSelectedCardsOrgDataList();
    void SetChoseCard(CardController* card);
    CardController* GetChoseCard() const;
    void FreshHandCardsTip(const std::vector<int32_t>& values);
    void FreshHandCardsWhenPickFromDisArea();
    void FreshTipsWhenPickCardFromDiscardArea(int32_t v);
    void TipCardFromDisArea(int32_t v);
    void RstAllHandCards();
    void RstData();
    void SetGuideGroupEvent(const std::optional<std::vector<engine::GameObject*>>& objects);
    const std::optional<std::vector<engine::Handle<CardController>>>& GetTutorialGroupCardsList() const {
        ENGINE_SLOT(CardsControlManager, GetTutorialGroupCardsList);
        return tutorialGroupCardsList;
    }
    std::vector<engine::Handle<CardController>>& GetTutorialGroupCardsListForCompare() {
        ENGINE_SLOT(CardsControlManager, GetTutorialGroupCardsListForCompare);
        return tutorialGroupCardListForCompare;
    }
    CardController* GetCard(int32_t value) const;
    float Radius() const {
        ENGINE_SLOT(CardsControlManager, Radius);
         return _radius; }

    void UpdateCardBegion();
    void UpdateTargetCard();
    void UpdateCardEnd();
    void UpdateCardScaleWhenDrag();

    // The pile card a selection step is bound to: set right after the own
    // take from the discard pile, none for any other step.
    static std::optional<int32_t> TakenPileCard(const ICalcMidder* step);
    // The open table view's hand root, none without a view.
    static engine::RectTransform* HandRoot();
    // Step and begin angle of a fan of n cards.
    void CalcDegrees(int32_t n);

    const std::vector<engine::Handle<CardController>>& CardsList() const {
        ENGINE_SLOT_OVERLOAD(CardsControlManager, CardsList, "() const");
         return mCardsList; }
    std::vector<engine::Handle<CardController>>& CardsList() {
        ENGINE_SLOT_OVERLOAD(CardsControlManager, CardsList, "()");
         return mCardsList; }
    float CardIntervalDegree() const {
        ENGINE_SLOT(CardsControlManager, CardIntervalDegree);
         return _cardIntervalDegree; }
    float BeginDegree() const {
        ENGINE_SLOT(CardsControlManager, BeginDegree);
         return _beginDegree; }
    bool SortBySuit() const {
        ENGINE_SLOT(CardsControlManager, SortBySuit);
         return _sortBySuit; }

    float mCardWidth = 105.f;

private:
    CardsControlManager();
    void Collect(std::vector<CardController*>& out, const std::vector<engine::Handle<CardController>>& from) const;

    std::vector<engine::Handle<CardController>> mCardsList;
    std::vector<engine::Handle<CardController>> mSelectedCardsList;
    engine::Handle<CardController> mCurChoseCard;
    float _radius = kRadius;
    float _totalDegree = kTotalDegree;
    float _cardIntervalDegree = kFixedCardInterval;
    float _beginDegree = 0.f;
    int32_t _cardsRange = kCardsRange;
    float _fixedCardInterval = kFixedCardInterval;
    bool _sortBySuit = false;
    std::vector<int32_t> _intList;
    std::optional<std::vector<engine::Handle<CardController>>> tutorialGroupCardsList;
    std::vector<engine::Handle<CardController>> tutorialGroupCardListForCompare;
};

}  // namespace poke
