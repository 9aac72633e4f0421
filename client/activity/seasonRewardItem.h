#pragma once

#include <memory>

#include "client/lobby/SeasonManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class seasonRankHead;

// The reward row of one season level: its badge, its box's gold, its state
// and the collect button, which asks the server for the box. The reply is
// the profile's season tab's. Attached to a row object.
class seasonRewardItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/seasonRewardItem.prefab";
    static constexpr int kClickSound = 2;

    // The row on `ob`, added (and bound) on first use; null for null.
    static seasonRewardItem* Get(engine::GameObject* ob);

    void BindCom();
    // A level the season table lacks stops the fill with a log line, before
    // anything is written.
    void InitData(int levelId, eSeasonRewardState state);
    // States outside the three leave the row as it is.
    void UpdateState(eSeasonRewardState state);
    void OnClickGetReward();

    seasonRankHead* _rankHead = nullptr;
    engine::Text* _goldsLabel = nullptr;
    engine::GameObject* _btnCollect = nullptr;
    engine::Text* _stateLabel = nullptr;
    int mRankId = -1;
};

}  // namespace poke
