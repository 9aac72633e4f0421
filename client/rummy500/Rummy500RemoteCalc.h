#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/table/HintCardFrameCal.h"
#include "client/table/SystemBase.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Answers the server's robot meld requests: the hand-card hint search over
// the robot's cards (and the pile's, when allowed) against the table's
// melds, the first combination, the lowest slot it joins (the new meld
// last) and the joker meaning that slot offers.
class Rummy500RemoteCalc : public SystemBase {
public:
    ~Rummy500RemoteCalc() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // Starts the search; a request still searching is dropped unanswered.
    void CalcAi(const game::AiS2CStickCards& request);
    // The cards' names, for log lines.
    static std::string GetCardInfo(const std::vector<int32_t>& handCards);

    const engine::Handle<HintCardFrameCal>& Runner() const {
        ENGINE_SLOT(Rummy500RemoteCalc, Runner);
         return mCal_; }

protected:
    Rummy500RemoteCalc();
    friend class SystemBase;

private:
    void Answer(int32_t onlyMessageID);
    void DropRunner();
    static RummySeleData& AiSelect();
    static const std::shared_ptr<CardLists>& HintRes();

    engine::Handle<HintCardFrameCal> mCal_;
};

}  // namespace poke
