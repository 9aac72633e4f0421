#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/ui/ICustomAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

namespace poke {

class red_black_view;

// The vs opening on the view's gameBeginAniNode_tr: the blue and red banners
// slide in, the vs effect plays, both banners pulse once, and the node goes.
class RedBlackFightBeginAni : public ICustomAni {
public:
    static constexpr float _firstTime = 0.85f;
    static constexpr float _secondTime = 0.166f;
    static constexpr float _threeTime = 0.042f;
    static constexpr float _fourTime = 0.167f;
    static constexpr float _vsBeginTime = 0.6f;
    static constexpr float _endTime = 1.85f;
    static constexpr float _blueTargetX = -90.f;
    static constexpr float _redTargetX = 0.f;
    static constexpr int32_t kVsSound = 65;
    static constexpr const char* kVsClip = "newanimation";

    explicit RedBlackFightBeginAni(engine::GameObject* gameBeginAniNode);
    ~RedBlackFightBeginAni() override;

    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // The node and the vs part hidden, the effect cleared.
    void EndAni() override;

private:
    void InitDataBefore();
    void VsEffectShow();
    void ClearData();

    engine::Handle<engine::GameObject> _node;
    engine::Handle<engine::GameObject> _redPart;
    engine::Handle<engine::GameObject> _blackPart;
    engine::Handle<engine::GameObject> _vsPart;
    engine::Handle<engine::SkeletonAnimation> _vsEffect;
    std::optional<engine::Sequence> _tween;
};

// The deal of the six face-down cards from the middle of their row to their
// slots, alternating blue and red.
class RedBlackFightDispatchCardsAni : public ICustomAni {
public:
    static constexpr int32_t kCardSound = 11;
    static constexpr std::array<float, 6> _moveTimeLst{0.3f, 0.3f, 0.2f, 0.2f, 0.1f, 0.1f};
    static constexpr std::array<float, 6> _delayTimeLst{0.f, 0.3f, 0.6f, 0.8f, 1.0f, 1.1f};
    // Card i of the deal is the view's card kDealOrder[i].
    static constexpr std::array<int32_t, 6> kDealOrder{0, 5, 1, 4, 2, 3};

    explicit RedBlackFightDispatchCardsAni(const red_black_view& view);
    ~RedBlackFightDispatchCardsAni() override;

    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // The moves stopped and every card at its slot; shown or hidden as it was.
    void EndAni() override;

private:
    void InitDataBefore();
    void ClearData();

    std::array<engine::Handle<engine::RectTransform>, 6> _cardsLst;
    std::array<float, 6> _cardsPosLst{};
    float _cardY = 0.f;
    std::vector<engine::Tween> _tweens;
};

// Both hands turned face up, blue first, each ending with its hand-type
// effect and voice.
class RedBlackFightOpenResultAni : public ICustomAni {
public:
    static constexpr float _flipTime = 0.5f;
    static constexpr float _scaleTime = 0.25f;
    static constexpr float _showResultTime = 0.3f;
    static constexpr float _biggerFator = 1.5f;
    static constexpr float _orgFactor = 1.f;
    static constexpr float _restTurn = 180.f;
    static constexpr int32_t kFlipSound = 10;
    static constexpr float kEffectScale = 60.f;
    static constexpr const char* kEffectFolder = "Assets/client_res/prefab/effect/";
    // The voices of HighCard..Set.
    static constexpr std::array<int32_t, 6> kTypeSounds{214, 215, 216, 217, 218, 219};

    RedBlackFightOpenResultAni(const RedBlackReslutData& blueHand, const RedBlackReslutData& redHand);
    ~RedBlackFightOpenResultAni() override;

    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // Every card at scale 1, resting turned 180°; effects already made stay.
    void EndAni() override;

    // One hand's time: every card's turn, the last one's grow and shrink, a pause.
    float GetSingleAniTime(const RedBlackReslutData& hand) const;
    // The effect template of a hand type; none outside HighCard..Set.
    static std::optional<std::string> EffectPath(int32_t type);

private:
    void SingleCardGroupAni(const RedBlackReslutData& hand, float lead);
    void SingleCardItemAni(const engine::Handle<engine::GameObject>& card,
                           const engine::Handle<engine::GameObject>& anchor, int32_t type, int32_t index, bool isLast,
                           float lead);
    static void ResultEffect(int32_t type, const engine::Handle<engine::GameObject>& anchor);
    void ForceFreshResult();
    void ClearTween();

    RedBlackReslutData mCardsLst0;
    RedBlackReslutData mCardsLst1;
    std::vector<engine::Sequence> _tweens;
};

// The winning frames flash three times and end transparent.
class RedBlackFightFrameLightAni : public ICustomAni {
public:
    static constexpr float _singleTime = 0.5f;
    static constexpr int32_t _loopNum = 6;
    static constexpr int32_t kRedWinSound = 212;
    static constexpr int32_t kBlueWinSound = 213;

    RedBlackFightFrameLightAni(const std::vector<engine::Handle<engine::GameObject>>& frames, bool isRedWin);
    ~RedBlackFightFrameLightAni() override;

    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // The fades stopped and every frame transparent.
    void EndAni() override;

private:
    void ClearData();

    std::vector<engine::Handle<engine::CanvasGroup>> _tipFrames;
    bool _redWin = false;
    std::vector<engine::Tween> _tweens;
};

// The settle's cards on the view's six card images.
class RedBlackCardFaces {
public:
    // Whether a value is a card of the table's deck: a suit card with a
    // painted picture; jokers and values past the codec's card bits are not.
    static bool InDeck(int32_t value);
    // Image i takes card i's face; a missing card (-1), one outside the deck
    // or one whose picture does not load shows the card's back as its face,
    // so the opening never turns up a wrong or empty card.
    static void Set(const red_black_view& view, const std::vector<int32_t>& cards);
};

}  // namespace poke
