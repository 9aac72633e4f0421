#pragma once

#include <memory>
#include <vector>

#include "client/lobby/SeasonManager.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "game.pb.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace poke {

class rankUpdate_view;

// One showing of a season change: the old level's badge, stars, name and
// score bar, animated into the new level. Made by the pop-up for the change
// it shows; its sequence lives on the pop-up's object.
class RankUpdateBase {
public:
    static constexpr int kStarGainedSound = 63;
    static constexpr int kStarLostSound = 64;
    static constexpr float kStarFromScale = 6.f;

    RankUpdateBase(rankUpdate_view* view, bool isUp);
    virtual ~RankUpdateBase() = default;
    RankUpdateBase(const RankUpdateBase&) = delete;
    RankUpdateBase& operator=(const RankUpdateBase&) = delete;

    virtual void Work(const game::SeasonInfoUpdateData& data);
    // Stops the running sequence and clears the pending change.
    virtual void EndWork();

    void SetRewardsCoins(int n);
    void SetRankSprite(eSeasonRank rank);
    void SetStaticStars(int n);
    void SetRankText(eSeasonRank rank, int stars);

    engine::Handle<rankUpdate_view> _rankUpdateView;
    bool _isUp = false;
    std::vector<engine::GameObject*> _starsLst;
    engine::CanvasGroup* _rankHeadAlp = nullptr;
    engine::Image* _rankImg = nullptr;
    engine::Text* _rankDes = nullptr;
    engine::Slider* _inteProgress = nullptr;
    engine::Image* _inteProgressImg = nullptr;
    engine::Text* _inteLabel = nullptr;
    engine::Text* _inteUpdateLabel = nullptr;
    engine::Text* _rewardsTipLabel = nullptr;

protected:
    // The old level as the advance and star showings start from it.
    void InitDataBefore(const game::SeasonInfoUpdateData& data);
    // The change text, the score text and bar, the badge fully shown.
    void ShowScores(int change, int score, int target);
    // The stars that change: grown in from large with 63 when up, 64 when down;
    // each scales to `endScale` over `seconds` beside the sequence.
    void StarEffect(const std::vector<int>& stars, float endScale, double seconds);
    // Kills the running sequence and forgets it.
    void KillTween();
    // A new sequence tied to the pop-up's object, kept as the running one.
    engine::Sequence NewTween();
    // The last step of every sequence: close the pop-up when it still stands.
    void AppendClose(engine::Sequence& seq, double wait);

    engine::Sequence _tween;
};

// Ranks differ: the badge fades to the new rank, the stars fill or empty, the name follows.
class RankUpdateAdvenceUpdate : public RankUpdateBase {
public:
    RankUpdateAdvenceUpdate(rankUpdate_view* view, bool isUp);
    void Work(const game::SeasonInfoUpdateData& data) override;
    void EndWork() override;

    double _firstWaitTime = 0.5, _firstTime = 0.3, _secondTime = 0.2, _threeTime = 0.5, _fourTime = 0.5,
           _endTime = 1;
};

// Same rank, stars differ: only the gained or lost stars move.
class RankUpdateStarUpdate : public RankUpdateBase {
public:
    RankUpdateStarUpdate(rankUpdate_view* view, bool isUp);
    void Work(const game::SeasonInfoUpdateData& data) override;
    void EndWork() override;

    double _firstWaitTime = 0.5, _firstTime = 0.5, _secondTime = 0.3, _threeTime = 0.2, _fourTime = 0.5,
           _endTime = 1;
};

// Same rank and stars: the score counts to the new one.
class RankUpdateNormalUpdate : public RankUpdateBase {
public:
    RankUpdateNormalUpdate(rankUpdate_view* view, bool isUp);
    void Work(const game::SeasonInfoUpdateData& data) override;
    void EndWork() override;
    void InitDataBefore(eSeasonRank rank, int stars, int change, int score, int target);

    double _firstWaitTime = 0.5, _firstTime = 0.5, _secondTime = 0.5, _endTime = 1;
    int _curId = -1;
};

// The season change pop-up a table opens after its round: it shows the
// pending change of the season service, closes itself when the showing ends
// and clears the change. Hidden or closed from outside, the showing stops and
// the change is cleared too. Without a change, or with one naming a level the
// season table lacks, it logs and closes at once.
class rankUpdate_view : public UIBase {
public:
    static constexpr const char* kName = "rankUpdate_view";

    // A pending change whose level moved.
    static bool IsOpenRankUpdateView();

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

    void ClosePage();

    engine::GameObject *maskUI_tr = nullptr, *ViewNode_tr = nullptr, *seasonRankHead_tr = nullptr,
                       *starsListNode_tr = nullptr, *integralSlider_tr = nullptr;
    engine::Text *rankDesLabel_txt = nullptr, *integralDetailDes_txt = nullptr, *updateLabel_txt = nullptr,
                 *rewardsTips_txt = nullptr;
    std::unique_ptr<RankUpdateBase> _curUpdateItem;

private:
    // The showing for the change, or none (logged) when a level is unknown.
    std::unique_ptr<RankUpdateBase> HandleData(const game::SeasonInfoUpdateData& data);
    void StopWork();

    bool mClosing = false;
    bool mCloseAtOnce = false;
};

}  // namespace poke
