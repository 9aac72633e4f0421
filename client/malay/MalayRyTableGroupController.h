#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "client/malay/MalayRummyCalcator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace poke {

class MalayRyCardController;
class MalayRyTableItem;
class tableItemPlayerFlag;

// The view of one table slot ("tabItem_<n>"): its frame sized for the grid,
// and the finger tip that marks it as a target of the selection; a touch on
// a tipped slot plays there. Added and bound on first use. Main thread.
class MalayRyTableGroupController : public engine::Component {
public:
    // The slot's view, added and bound when it has none; none for no object.
    static MalayRyTableGroupController* Get(engine::GameObject* slot);
    // What a touch on a tipped slot does with its slot number; the table's
    // operators install it.
    static void SetStickHandler(std::function<void(int32_t)> onStick);
    // The card object of a table card value (one per value); the hand's
    // table-card source installs it. None: no card objects.
    static void SetCardSource(std::function<engine::RectTransform*(int32_t)> source);
    static engine::RectTransform* CardObject(int32_t card);

    void BindCom();
    // The frame takes the grid's scale and tweens to its size in 0.2 s.
    void FrameAni();
    // The tip on: the frame takes touches and the finger blinks every 0.5 s.
    void FreshGroupTip();
    // The tip off.
    void ReleaseTween();
    // Shown over the table on the finger layer, or parked in the slot.
    void SetFinger(bool show);
    void OnClick();

    // The slot's group became `item` with more cards: every card moves to its
    // place (0.3 s); when the last lands the flag, boom and format refreshes
    // follow. An item of another slot is refused (logged).
    void FreshGroupWhenAdd(const MalayRyTableItem& item);
    // These cards leave the slot; the rest close up. The hand takes the
    // cards that left.
    void FreshGroupWhenRemove(const std::vector<int32_t>& cards);
    // The cards move to their places on a new grid.
    void FreshGroupWhenFormatChange();
    // The place of card `index` of `count` in "cardsArea" on the current grid.
    glm::vec3 GetCardPos(int32_t index, int32_t count);
    bool IsContain(const MalayRyCardController* card) const;
    // The cards stop and lose their touch, the slot forgets them, the tip goes.
    void Dispose();

    bool IsTipped() const {
        ENGINE_SLOT(MalayRyTableGroupController, IsTipped);
        return _canStick;
    }

    // A flag of `role` over these cards, under "flagRoot"; nothing for no cards.
    void FreshPlayerFlagWhenAdd(const std::vector<int32_t>& cards, const std::string& role);
    // Every flag spans its cards again; flags left without cards go.
    void FreshAllPlayerFlags();
    // The pass of turns ended: every flag goes.
    void FreshPlayerFlagWhenRoundEnd();
    void RemoveFlagItem(tableItemPlayerFlag* flag);
    // The first flag over the card object, or none.
    tableItemPlayerFlag* GetPlayerFlagItemByCard(const engine::RectTransform* card) const;
    std::vector<engine::Handle<tableItemPlayerFlag>> _playerFlagList;

    void OnDestroy() override;

    int32_t mGroupIndex = -1;

    engine::RectTransform* _frame = nullptr;
    engine::RectTransform* _cardRoot = nullptr;
    engine::Image* _finger = nullptr;
    engine::GameObject* _flagObj = nullptr;
    int32_t _orgSiblingIndex = -1;
    std::optional<engine::Sequence> _tipTween;
    bool _handFlag = false;
    std::shared_ptr<engine::Sprite> _normalSp;
    std::shared_ptr<engine::Sprite> _downSp;
    bool _canStick = false;
    glm::vec3 _initFingerPos{-30.f, 15.f, 0.f};
    // The values shown (jokers with the card they stand for); none before the first group.
    std::optional<std::vector<int32_t>> _mDatas;
    std::vector<engine::Handle<MalayRyCardController>> mCards;
    MalayRyCardsGroupIntervalCalc _InnerPosCalc;

private:
    void SwapFinger();
    void SetFrameTouchable(bool on);
    // Moves the cards of _mDatas to their places; the last one's arrival runs `onLast`.
    // A lay replaces the one before: only the latest lay's arrival runs.
    void LayCards(bool initTable, std::function<void()> onLast);
    // The landing a lay still waits for, taken off it: a new lay of the same
    // cards (a new grid, more cards) runs it when its own cards land.
    std::function<void()> TakeLanding();

    std::function<void()> mLanding_;
    uint64_t mLays_ = 0;

    engine::Tween _frameTween;
    static inline std::function<void(int32_t)> sOnStick;
    static inline std::function<engine::RectTransform*(int32_t)> sCardSource;
};

}  // namespace poke
