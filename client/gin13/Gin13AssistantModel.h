#pragma once

#include <optional>
#include <string>

#include "client/table/TableInterfaces.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace poke {

class Gin13ObjectiveModel;

// The assistant switch of the table's menu, which keeps the objective panel
// expanded; the choice is one stored value for the device. Once per player
// (from level 2) a bubble points to the switch 3 s after a table opens.
class Gin13AssistantModel : public IGameViewFunctionModel {
public:
    static constexpr const char* kAssistKey = "ASSISTANTPREFS";
    static constexpr const char* kPopKeySuffix = "ASSITANTPOP";
    static constexpr const char* kPopTemplate = "Assets/client_res/prefab/ui/assistpop.prefab";
    static constexpr int32_t kAssistClick = 19;
    static constexpr int kClickSound = 2;
    static constexpr int kMinLevel = 2;
    static constexpr double kPopDelay = 3.0;
    static constexpr double kPopScaleTime = 0.3;
    static constexpr double kPopHold = 5.0;

    void Init(game_view* view) override;
    void Close() override;

    static bool HasAssist();
    void SetAssist(bool on);
    static bool HasPopOut();
    static void SetHadPopOut();
    void GetAssitPopItem();
    void LoadPopItem();
    void ShowPopItem();

    game_view* mGameView = nullptr;
    Gin13ObjectiveModel* mGin13Objective = nullptr;
    engine::Handle<engine::GameObject> mPopItem;
    std::optional<engine::Sequence> mTween;

private:
    // The stored bubble flag is per player: the own role id and the suffix.
    static std::string PopKey();
};

}  // namespace poke
