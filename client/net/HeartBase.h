#pragma once

#include <memory>

#include "client/net/HeartCore.h"
#include "client/net/IHeart.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/DelayedCall.h"
#include "engine/scene/Component.h"

namespace poke {

class WebSocketConnect;

// The heartbeat component on a socket object: starts the beat thread's
// shared state and turns a long application pause into a failed connection.
class HeartBase : public engine::Component, public IHeart {
public:
    static constexpr double kPauseLimitSeconds = 2.0;

    void SetWebSocketConnect(WebSocketConnect* connect) override;
    void HeartCycle(const ThreadPara& ob) override;
    void HeartCallBack(const S2CMsgData& obj) override;

    void SetSession(uint32_t v);
    uint32_t GetSession();
    void SimuHeartBreak();
    // Asks the connection to reconnect; not called by the client itself.
    void SessionUnEqual();
    static double GetUtcTime() {
        ENGINE_SLOT_STATIC(HeartBase, GetUtcTime);
        return HeartCore::GetUtcTime();
    }

    const std::shared_ptr<HeartCore>& Core() const {
        ENGINE_SLOT(HeartBase, Core);
        return mCore_;
    }
    double CumulatedPause() const {
        ENGINE_SLOT(HeartBase, CumulatedPause);
        return mCumuTime_;
    }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    // Which beat this heartbeat sends, and whether it measures the round trip.
    virtual eMsgId BeatId() const = 0;
    virtual bool MeasuresQuality() const = 0;

private:
    WebSocketConnect* mWeb_ = nullptr;
    std::weak_ptr<void> mWebAlive_;
    std::shared_ptr<HeartCore> mCore_;
    engine::DelayedCall::Id mApplicationPauseReconnect_ = 0;
    double mPauseTime_ = 0;
    double mCumuTime_ = 0;
};

// The lobby connection's heartbeat.
class LobbyHeart : public HeartBase {
protected:
    eMsgId BeatId() const override {
        ENGINE_SLOT(LobbyHeart, BeatId);
        return eMsgId::CMD_C2S_ROLE_KEEPALIVE;
    }
    bool MeasuresQuality() const override {
        ENGINE_SLOT(LobbyHeart, MeasuresQuality);
        return false;
    }
};

// A game connection's heartbeat; its round trip sets the table's network quality.
class GameHeart : public HeartBase {
public:
    static eNetQuality GetQuality(double span) {
        ENGINE_SLOT_STATIC(GameHeart, GetQuality, span);
        return HeartCore::GetQuality(span);
    }

protected:
    eMsgId BeatId() const override {
        ENGINE_SLOT(GameHeart, BeatId);
        return eMsgId::CMD_C2S_GAME_KEEPALIVE;
    }
    bool MeasuresQuality() const override {
        ENGINE_SLOT(GameHeart, MeasuresQuality);
        return true;
    }
};

}  // namespace poke
