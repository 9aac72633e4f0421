#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

enum class eRY500Result : int32_t { eWin = 0, eLost = 1, eDraw = 2, eDrop = 3 };

// One row of the round board: the player's head, name and result badge,
// the melded and unmelded cards rising into their groups, each group's score
// badge, and the deal's score, the running score and the gold. Reports once
// when its cards have all been shown.
class ry500jiesuanItem : public engine::Component {
public:
    static constexpr float _orgY = -80.f;
    static constexpr float _maxInterval = 50.f;
    static constexpr float _orgFactor = 0.5f;
    static constexpr float _groupOffest = 3.f;
    static constexpr float _groupInterval = 50.f;
    static constexpr float _groupRangeOffest = 20.f;
    static constexpr float _singleTime = 0.25f;
    // The hand card's width at the table: the card pool's reset size.
    static constexpr float kHandCardWidth = 105.f;

    // The component on `row`, added on first use.
    static ry500jiesuanItem* Get(engine::GameObject* row);

    // Spacing of w melded and l unmelded cards in a group area `areaWidth`
    // wide beside a score node `scoreWidth` wide.
    struct Spacing {
        float step = 0.f;
        float winContent = 0.f;
        float lostContent = 0.f;
        float winBg = 0.f;
        float lostBg = 0.f;
    };
    static Spacing CalcRealData(int32_t w, int32_t l, float areaWidth, float scoreWidth, float cardWidth);

    void InitData(const game::PersianRummySettleItem& item, int32_t index, std::function<void(int32_t)> callback,
                  bool twoPlayer);
    // Kills the row's pending tweens.
    void Dispose();
    void OnDestroy() override;

    int32_t mIndex = -1;
    float _cardWidth = kHandCardWidth * _orgFactor;
    Spacing mSpacing;
    bool _winAniEnd = false;
    bool _lostAniEnd = false;

    engine::Image* itemBg = nullptr;
    engine::Image* itemLine = nullptr;
    engine::GameObject* headImg = nullptr;
    engine::Image* result = nullptr;
    engine::Text* playerName = nullptr;
    engine::RectTransform* groupAreaNode = nullptr;
    engine::RectTransform* winNode = nullptr;
    engine::RectTransform* lostNode = nullptr;
    engine::Text* winGold = nullptr;

private:
    void Bind();
    void SetBackground(const game::PersianRummySettleItem& item);
    void SetHead(const game::PersianRummySettleItem& item, bool twoPlayer);
    void InitTotalResult(const game::PersianRummySettleItem& item, bool twoPlayer);
    void InitCardsContent(const game::PersianRummySettleItem& item);
    void LayGroup(engine::RectTransform* group, const google::protobuf::RepeatedField<int32_t>& cards,
                  float contentWidth, int32_t score, bool melded);
    void InitGroupTransform(int32_t w, int32_t l);
    void GroupDone(bool melded);
    void CheckFinished();

    bool mBound_ = false;
    bool mReported_ = false;
    int32_t mWinCount_ = 0;
    int32_t mLostCount_ = 0;
    std::function<void(int32_t)> mflyAniEnd;
    std::vector<engine::TweenBase> _delayTweens;
};

}  // namespace poke
