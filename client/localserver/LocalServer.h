#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/core/Singleton.h"
#include "client/localserver/LocalServerData.h"
#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/TweenTimer.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The replay server: plays a replay script back to the live game code, one
// item at a time on a 1/30 s tick. An item is delivered once the player's
// game has sent its client message, or its wait after it was reached; each
// delivery is followed by at least one tick before the next item starts.
// Loaded scripts stay unchanged: every playback rewrites fresh copies of the
// recorded bodies. Main thread only.
class LocalServer : public Singleton<LocalServer> {
    friend class Singleton<LocalServer>;

public:
    static constexpr double kTickSeconds = 0.033333335;

    ~LocalServer() override;
    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(LocalServer, poke::Singleton<poke::LocalServer>, ReleaseIns);
        StopPlayback();
        Singleton<LocalServer>::ReleaseIns();
    }

    // The library `LocalServer` for scripts: Instance() with BeginGuid,
    // ClientSend and Init, and NewWeb(owner), a plain substitute connection
    // whose owner is a table answering OnConnectSuc.
    static void OpenLuaLibrary(engine::LuaState& state);

    // Plays the script loaded under `type`, loading `dataPath` (below the
    // script folder) first when there is none: 0 when playback started, 1
    // when the script could not be loaded (logged; a running playback goes on).
    int BeginGuid(int type, const std::string& dataPath);
    // The player's game sent `ms`; only the latest unconsumed id is kept.
    void ClientSend(eMsgId ms);

    bool IsPlaying() const {
        ENGINE_SLOT(LocalServer, IsPlaying);
        return mFrameTween.IsRunning();
    }
    eMsgId mClientCurrentSend() const {
        ENGINE_SLOT(LocalServer, mClientCurrentSend);
        return mClientCurrentSend_;
    }

private:
    LocalServer() = default;

    std::shared_ptr<const LocalServerData> Load(const std::string& dataPath);
    void Tick();
    void StartItem();
    void Deliver(const MsgData& item);
    void DeliverAndAdvance(const MsgData& item);
    // Ends the playback and whatever of it is pending.
    void StopPlayback();

    std::map<int, std::shared_ptr<const LocalServerData>> mDatas;
    std::shared_ptr<const LocalServerData> mServerData;
    size_t mStarIdx = 0;
    std::optional<size_t> mPreIdx;
    engine::TweenTimer mFrameTween;
    eMsgId mClientCurrentSend_ = eMsgId::None;
    // The started client-triggered item, as rewritten for this player.
    std::optional<MsgData> mServerItemFrame;
    // The pending delivery of a started time-triggered item.
    uint64_t mItemDelay = 0;
    // Counts playbacks, so a delivery knows whether its playback still runs.
    uint64_t mPlayback = 0;
};

}  // namespace poke
