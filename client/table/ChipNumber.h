#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/core/IGlobalData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class game_view;

// Ties a 3D chip pile to its amount label: the label stays on the table's UI
// plane just under the pile as the UI camera sees it. Main thread.
class ChipNumber : public engine::Component {
public:
    // Activates both, binds a new ChipNumber on `ui` and hides both.
    static ChipNumber* CreateChipNumber(engine::GameObject* chip, engine::GameObject* ui, game_view* view);
    void CreateNumber(engine::GameObject* chip, game_view* view);

    engine::GameObject* mChip() const {
        ENGINE_SLOT(ChipNumber, mChip);
         return mChip_.Get(); }
    // Pile first, then label: full scale or none.
    void mEnable(bool enable);
    // The amount: gem thousandths at a gem table, whole gold elsewhere.
    void mNum(int32_t num);
    void EnableNumber(bool enable);
    // The pile's drop-in, unstarted so callers can append to it.
    engine::Sequence GetShowSeq();
    void ShowEffect();
    void ShowAniDown();
    void DestroyChip();

    void LateUpdate() override;

    // The play method of the game being played (the lobby installs it).
    using PlayMethodSource = std::function<int32_t()>;
    static void SetPlayMethodSource(PlayMethodSource source);
    static constexpr int32_t kPlay13Gem = 11;
    static constexpr int32_t kPlayPoolGem = 12;

    engine::Text* mText() const {
        ENGINE_SLOT(ChipNumber, mText);
         return mText_.Get(); }

private:
    engine::Handle<engine::GameObject> mChip_;
    engine::Handle<engine::Camera> mCam_;
    engine::Handle<engine::Text> mText_;
};

// The chip piles of the current deal, shared by the desk-chip models and the
// end-of-round effect (global data key 6).
class Chip3dInfo : public IGlobalData {
public:
    Chip3dInfo() {
        ENGINE_SLOT_CTOR(Chip3dInfo);
         mEachChips.reserve(6); }
    int32_t getGlobalDataKey() override;

    std::vector<engine::Handle<ChipNumber>> mEachChips;
    engine::Handle<ChipNumber> mDropNum;
};

}  // namespace poke
