#pragma once

#include <cstdint>
#include <string>

#include "client/table/TableInterfaces.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace poke {

// The tournament table's countdown: during the last three minutes of the
// daily tournament the view's countdown text shows the time left.
class countdownModel : public IGameViewFunctionModel {
public:
    static constexpr double kTick = 0.1;
    static constexpr int64_t kShowBelow = 181;

    ~countdownModel() override;

    void Init(game_view* view) override;
    void Close() override;
    void BeginTimeDown();
    void ShowDailyPrixTime();
    static std::string TranslateTimeStr(int32_t seconds);

    game_view* mGameView = nullptr;
    engine::Text* countdown_txt = nullptr;

private:
    engine::Tween mTick_;
};

}  // namespace poke
