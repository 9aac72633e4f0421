#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/localserver/rummy500/TestServerTypes.h"
#include "client/table/HintCardFrameCal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke::testServer {

// The robot seat of the test server. Each turn it draws from the stock
// 1-3 s after the turn is announced, lays at most the first meld hint the
// hand-card search finds against the client table's melds (the lowest slot
// that takes it, 2-4 s later), then discards its last card (2-4 s after its
// meld, 3-5 s after a search without one). Without the client's table data
// it lays nothing. Main thread only.
class RummyAi : public engine::Component {
public:
    struct Data {
        eMsgId mMs{};
        Body mOb;
    };

    static constexpr float kPickMin = 1.f, kPickMax = 3.f;
    static constexpr float kStickMin = 2.f, kStickMax = 4.f;
    static constexpr float kNoHintMin = 3.f, kNoHintMax = 5.f;

    RummyAi();

    // A robot on a new scene object "rummy500Ai_" + id.
    static engine::Handle<RummyAi> CreateAi(const std::string& id);
    // The shared hint runner, made again when its object is gone.
    static HintCardFrameCal* mFrameCal();

    void RecMessage(const std::string& id, eMsgId ms, Body ob);
    void Update() override;

    void HandleBeginMsg(const std::string& id, eMsgId ms, const Body& ob);
    void HandleTurn(const std::string& id, eMsgId ms, const Body& ob);
    void HandlePickCard(const std::string& id, eMsgId ms, const Body& ob);
    void HandleGroup(const std::string& id, eMsgId ms, const Body& ob);
    void HandleDisCard(const std::string& id, eMsgId ms, const Body& ob);

    std::string mId_;
    std::vector<Data> mMsgs_;
    std::map<eMsgId, MsgHandler> mHandleDic_;
    // Plain cards.
    std::vector<int32_t> mCards_;

private:
    // The search has ended: lay the first hint, or discard.
    void Decide();
    void RequestDiscardAfter(float min, float max);
    void RemoveCard(int32_t card);
    // Runs `call` after a random delay in [min, max] s while this robot lives.
    void After(float min, float max, std::function<void()> call);

    static RummySeleData& mAiSelect_();
    static const std::shared_ptr<CardLists>& mHintRes();
    // Set when this turn's search had no table melds to search against.
    bool mNoTable_ = false;
};

}  // namespace poke::testServer
