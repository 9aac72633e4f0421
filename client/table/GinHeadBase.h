#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/IndexedSet.h"
#include "client/table/TableInterfaces.h"

namespace poke {

class Gin3DPosModel;

// The base of the gin-family head controllers: which head shows which server
// seat (server seat p on UI head (p - own seat) mod 6), what each head shows,
// the private table's remove buttons, the turn timers and the turn-time
// warning. A game's controller supplies its players and its seat lookups.
class GinHeadBase : public IGameViewHead, public IMsg, public IGameViewFunctionModel {
public:
    static constexpr int kSeats = 6;
    static constexpr int kWarnSound = 16;
    static constexpr const char* kWarnSourceName = "turnover_timeaudio";

    // What the heads read above the table; the owners install it.
    struct Hooks {
        std::function<bool()> isPrivateTable;
        // Vibrates once when the vibration setting is on.
        std::function<void()> vibrate;
        // The warning source: plays a sound id once, stops.
        std::function<void(int32_t id)> playWarn;
        std::function<void()> stopWarn;
    };
    static void SetHooks(Hooks hooks);

    ~GinHeadBase() override;

    void FreshHead() override;
    void HiddenRemoveBtn() override;
    std::string GetRoleId(engine::GameObject* ob) override;
    void DisableAllHeadTimerAndOverTimeAudio() override;
    void Close() override;
    virtual void FreshOtherInfo();
    void Init(game_view* view) override;
    virtual void posHead();
    // The own record; none before the player is seated.
    virtual std::shared_ptr<WarpPlayer> SelfPlayer() = 0;
    virtual IndexedSet<std::shared_ptr<WarpPlayer>>& GetWarpPlayer() = 0;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void SetRobotState(const std::string& roleId, bool state);

    std::shared_ptr<IGameData> mGameData();
    // By server seat; empty until the first placement.
    const std::vector<std::shared_ptr<GameViewHeadInfo>>& mHeadInfos() const {
        ENGINE_SLOT(GinHeadBase, mHeadInfos);
        return mHeadInfos_;
    }
    bool isStartGame = false;

protected:
    std::shared_ptr<IGameData> mGameData_;
    game_view* mGameView_ = nullptr;
    std::vector<std::shared_ptr<GameViewHeadInfo>> mHeadInfos_;
    Gin3DPosModel* m3dPos_ = nullptr;
    std::vector<eMsg> mMs;
    bool mWarnSource_ = false;
};

}  // namespace poke
