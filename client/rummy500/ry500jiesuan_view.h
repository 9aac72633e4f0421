#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "client/rummy500/ry500jiesuanItem.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The Rummy 500 round board: a row per player with the melded and unmelded
// cards and the scores, a countdown that closes it after ten seconds, and
// the own gold's jackpot once every row has shown its cards. When the
// two-player match has ended its close opens the match result.
class ry500jiesuan_view : public UIBase {
public:
    static constexpr const char* kName = "ry500jiesuan_view";
    static constexpr const char* kTimeKey = "RUMMY_500_JIESUAN_TIME";
    static constexpr int kRows = 4;
    static constexpr int kCountdownLoops = 10;
    static constexpr int kWinSound = 18;
    static constexpr int kLostSound = 45;
    static constexpr int kJackpotWinSound = 51;
    static constexpr int kJackpotLostSound = 52;
    static constexpr int kCloseSound = 40;
    static constexpr int kButtonSound = 2;
    static constexpr glm::vec3 mTargetPos[kRows] = {
        {513.f, 145.f, 0.f}, {513.f, 0.f, 0.f}, {513.f, -145.f, 0.f}, {513.f, -290.f, 0.f}};

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;

    void InitData();
    void OnClickClose();
    void OnClickShare();
    void InitJackpotData(bool ownWin);

    // The rows' components in use, in the settlement's order.
    const std::vector<ry500jiesuanItem*>& Rows() const {
        ENGINE_SLOT(ry500jiesuan_view, Rows);
        return _monoLst;
    }
    const std::vector<int32_t>& CoinFlyRows() const {
        ENGINE_SLOT(ry500jiesuan_view, CoinFlyRows);
        return _coinFlyIdxList;
    }
    bool IsWatcher() const {
        ENGINE_SLOT(ry500jiesuan_view, IsWatcher);
        return _isWather;
    }
    bool JackpotStarted() const {
        ENGINE_SLOT(ry500jiesuan_view, JackpotStarted);
        return mJackpotStarted_;
    }

    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* btnShare_tr = nullptr;
    engine::GameObject* surplusTime_tr = nullptr;
    engine::Text* surplusTimeValue_txt = nullptr;
    std::vector<engine::GameObject*> mItemList;
    engine::GameObject* mJackpotNode = nullptr;
    engine::GameObject* mJackpotEffectNode = nullptr;
    engine::Text* mJackpotValueLabel = nullptr;
    engine::GameObject* mWinImg = nullptr;
    engine::GameObject* mLostImg = nullptr;
    engine::GameObject* mJackpotGoldsEffect = nullptr;
    engine::GameObject* goldParent = nullptr;

private:
    void CalcResultInfo();
    void StartCountdown();
    void OnRowShown(int32_t index);
    void Dispose();
    void PlayGolds(bool play);
    int CanvasOrder();
    void ShowJackpotValue(double factor);
    engine::Routine JackpotAni(bool ownWin);

    std::vector<ry500jiesuanItem*> _monoLst;
    std::map<int32_t, bool> _flyCardStateDic;
    eRY500Result mResultType = eRY500Result::eWin;
    int32_t mTotalChipValue = 0;
    bool _isWather = true;
    std::vector<int32_t> _coinFlyIdxList;
    int32_t mSurTime = 0;
    engine::Sequence mTween;
    bool mHasTween_ = false;
    bool mJackpotStarted_ = false;
    bool mDisposed_ = false;
};

}  // namespace poke
