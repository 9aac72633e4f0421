#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/net/NetMgr.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/DelayedCall.h"
#include "engine/time/Engine.h"

namespace poke {

// After each lobby login, pings every login server and stores the fastest
// key for the next start. Main thread.
class ChooseBestIpConnect : public Singleton<ChooseBestIpConnect>, public IMsg {
    friend class Singleton<ChooseBestIpConnect>;

public:
    static constexpr double kStartDelaySeconds = 3.0;
    static constexpr double kPingLimitSeconds = 6.0;

    ~ChooseBestIpConnect() override;

    void Init() override;
    void ReleaseIns() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void CheckTime();
    void SetIp2Time(int ip, float time);
    // The key with the smallest score, first reported winning ties; -1 when empty.
    static int selectMin(const std::vector<std::pair<int, float>>& reported);

    const std::vector<std::pair<int, float>>& ip2Time() const {
        ENGINE_SLOT(ChooseBestIpConnect, ip2Time);
        return ip2Time_;
    }
    bool Testing() const {
        ENGINE_SLOT(ChooseBestIpConnect, Testing);
        return !mPings_.empty();
    }

private:
    ChooseBestIpConnect() = default;

    struct Ping {
        int key = 0;
        float added = 0;
        double begin = 0;
        std::shared_ptr<NetMgr::wwwRequestData> request;
    };
    void RunTest();
    void CheckDown();

    // Reported scores in report order (the order decides ties).
    std::vector<std::pair<int, float>> ip2Time_;
    int mIpCount = 0;
    std::vector<Ping> mPings_;
    engine::DelayedCall::Id mDelay_ = 0;
    engine::Engine::HookId mHook_ = 0;
};

}  // namespace poke
