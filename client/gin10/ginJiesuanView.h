#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/gin10/GinJiesuanData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// One laid-off card: the object dealt into the giver's deadwood, and a copy
// of it that stands as its placeholder in the receiving meld.
class FixCardDataItem {
public:
    FixCardDataItem(engine::RectTransform* orgIns, engine::GameObject* copyParent, int32_t groupIndex, int32_t dir,
                    eJieSuanCardSource source);

    engine::Handle<engine::RectTransform> mOrgIns;
    engine::Handle<engine::RectTransform> mIns;
    int32_t mGroupIndex = 0;
    int32_t mDir = 0;
    eJieSuanCardSource mCardSource = eJieSuanCardSource::Ownself;

    int32_t GetGroupIndex() const {
        ENGINE_SLOT(FixCardDataItem, GetGroupIndex);
        return mGroupIndex;
    }
    int32_t GetInsertDir() const {
        ENGINE_SLOT(FixCardDataItem, GetInsertDir);
        return mDir;
    }
    eJieSuanCardSource GetCardSource() const {
        ENGINE_SLOT(FixCardDataItem, GetCardSource);
        return mCardSource;
    }
};

// One card on the board: a card object, its dimming cover, and what it
// stands for in the lay-offs.
class JieSuanCardItem {
public:
    static constexpr engine::Color maskColor{0.f, 0.f, 0.f, 0.6f};
    static constexpr float kShowScale = 0.6f;

    JieSuanCardItem() { ENGINE_SLOT_CTOR_OVERLOAD(JieSuanCardItem, "()"); }
    JieSuanCardItem(engine::RectTransform* ins, std::shared_ptr<FixCardDataItem> fix);

    engine::Handle<engine::RectTransform> mIns;
    engine::Handle<engine::Image> mMask;
    std::shared_ptr<FixCardDataItem> mFixCardData;
    int32_t mFixCardIndex = -1;

    bool IsFixCard() const {
        ENGINE_SLOT(JieSuanCardItem, IsFixCard);
        return mFixCardData != nullptr;
    }
    bool IsCommonData(const FixCardDataItem* item) const {
        ENGINE_SLOT(JieSuanCardItem, IsCommonData, item);
        return mFixCardData && mFixCardData.get() == item;
    }
    void SetLocalPos(glm::vec2 position);
    void SetLocalScale(glm::vec3 scale);
    void SetLocalRotation(glm::quat rotation);
    void SetCardGrayEffect();
    void HideCard();
    void ShowCard();
    void SetFixCardIndex(int32_t index) {
        ENGINE_SLOT(JieSuanCardItem, SetFixCardIndex, index);
        mFixCardIndex = index;
    }
    int32_t GetFixCardIndex() const {
        ENGINE_SLOT(JieSuanCardItem, GetFixCardIndex);
        return mFixCardIndex;
    }
    // A new object showing the same card under the same parent, at the same
    // sibling index, place and scale, unturned; none without a card object.
    engine::RectTransform* CopyCardItem() const;
};

// The settlement of one 10-card gin round on the table: both hands dealt
// into their rows, the lay-offs flown, the round points carried to the
// winner's head, the gin bonus, the jackpot, then the next-round countdown
// or the hand-over to the game result. Added at run time to its template's
// object; one chain of routines and tweens, stopped by the release.
class ginJiesuanView : public engine::Component, public IMsg {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/ginJiesuanView.prefab";

    // Scoring constants, in the template's local units.
    static constexpr glm::vec3 mOwnPointOrgPos{-459.5f, -172.f, 0.f};
    static constexpr glm::vec3 mOpPointOrgPos{-459.5f, 105.5f, 0.f};
    static constexpr float mInitOffest = 40.f;
    static constexpr glm::vec3 mMergePointPos{-465.f, -40.f, 0.f};
    static constexpr glm::vec3 mOwnPointTargetPos{561.f, -115.f, 0.f};
    static constexpr glm::vec3 mOpPointTargetPos{561.f, 42.f, 0.f};
    static constexpr float pointFirAniTime = 0.375f;
    static constexpr float pointSecAniTime = 0.375f;
    static constexpr float pointThrAniTime = 0.75f;
    static constexpr float pointFlyOffest = 100.f;
    static constexpr int32_t mSinRoundSurTime = 5;
    static constexpr int32_t kGinBonus = 25;

    // Card constants.
    static constexpr float mCardScaleShowRate = 0.6f;
    static constexpr float mGroupDistance = 20.f;
    static constexpr float mCardDistance = 40.f;
    static constexpr float mSingleCardAniTime = 0.225f;
    static constexpr float mFlyFirstTime = 0.6f;
    static constexpr float mFlySecondTime = 0.375f;
    static constexpr glm::vec3 kOpCardStart{300.f, 500.f, 0.f};
    static constexpr float kFixScale = 1.5f;

    static constexpr int kDealSound = 11;
    static constexpr int kFlySound = 42;
    static constexpr int kRowSound = 12;
    static constexpr int kGinLostSound = 230;
    static constexpr int kJackpotWinSound = 51;
    static constexpr int kJackpotLoseSound = 52;
    static constexpr int kCloseSound = 40;
    static constexpr int kButtonSound = 2;

    // Loads the template under `parent` and starts the settlement of `data`;
    // none (logged) when the template cannot be made.
    static ginJiesuanView* Open(engine::GameObject* parent, const ginJiesuanData& data);

    void InitData(const ginJiesuanData& data);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void OnDestroy() override;

    void InitChipPointData(bool isWin);
    void OnClickClose();
    void OnClickShare();

    // --- layout (template units; x of a card's centre, rows centred on 0) ---
    struct RowLayout {
        float width = 0.f;
        float step = 0.f;
    };
    // Melds of the given card counts side by side, `mGroupDistance` apart,
    // cards `mCardDistance` apart. An empty meld takes no room.
    static float MeldRowWidth(const std::vector<int32_t>& meldSizes, float cardWidth);
    static float MeldCardX(const std::vector<int32_t>& meldSizes, int32_t groupIndex, int32_t cardIndex,
                           float cardWidth);
    // A row of `count` cards in an area `areaWidth` wide: the natural step,
    // shrunk so that the row fills a narrower area.
    static RowLayout DeadwoodRow(int32_t count, float areaWidth, float cardWidth);
    static float DeadwoodCardX(int32_t index, RowLayout row, float cardWidth);

    // --- state, for the table centre and tests ---
    const std::vector<std::vector<JieSuanCardItem>>& SelfMelds() const {
        ENGINE_SLOT(ginJiesuanView, SelfMelds);
        return mSelfMeldGroup;
    }
    const std::vector<std::vector<JieSuanCardItem>>& OpMelds() const {
        ENGINE_SLOT(ginJiesuanView, OpMelds);
        return mOpMeldGroup;
    }
    const std::vector<JieSuanCardItem>& SelfDeadwood() const {
        ENGINE_SLOT(ginJiesuanView, SelfDeadwood);
        return mSelfDeadwoodGroup;
    }
    const std::vector<JieSuanCardItem>& OpDeadwood() const {
        ENGINE_SLOT(ginJiesuanView, OpDeadwood);
        return mOpDeadwoodGroup;
    }
    const std::vector<std::shared_ptr<FixCardDataItem>>& FixCards() const {
        ENGINE_SLOT(ginJiesuanView, FixCards);
        return mFixDataGroup;
    }
    // The copies flown into the lay-off row, in flight order.
    std::vector<engine::RectTransform*> FlownCards() const;
    int32_t JackpotAmount() const {
        ENGINE_SLOT(ginJiesuanView, JackpotAmount);
        return mTotalChipValue;
    }
    float CardWidth() const {
        ENGINE_SLOT(ginJiesuanView, CardWidth);
        return mCardWidth;
    }
    bool Released() const {
        ENGINE_SLOT(ginJiesuanView, Released);
        return mReleased_;
    }

    engine::GameObject* mOpMeldAreaNode = nullptr;
    engine::GameObject* mOpDeadwoodAreaNode = nullptr;
    engine::GameObject* mSelfMeldAreaNode = nullptr;
    engine::GameObject* mSelfDeadwoodAreaNode = nullptr;
    engine::GameObject* mFixCardAreaNode = nullptr;
    engine::GameObject* mOpChipPoint = nullptr;
    engine::GameObject* mOwnChipPoint = nullptr;
    engine::GameObject* mOwnGinEffect = nullptr;
    engine::GameObject* mOpGinEffect = nullptr;
    engine::GameObject* mNextRoundNode = nullptr;
    engine::Text* mNextRoundSurTimeLabel = nullptr;
    engine::GameObject* mJackpotNode = nullptr;
    engine::GameObject* mJackpotEffectNode = nullptr;
    engine::Text* mJackpotValueLabel = nullptr;
    engine::GameObject* mJackpotGoldsEffect = nullptr;
    engine::GameObject* mBtnClose = nullptr;
    engine::GameObject* mBtnShare = nullptr;
    engine::GameObject* opHeadNode = nullptr;
    engine::GameObject* ownHeadNode = nullptr;

private:
    struct fixCardAniDataItem {
        JieSuanCardItem* mBeginItem = nullptr;
        JieSuanCardItem* mMidItem = nullptr;
        engine::GameObject* mMidParent = nullptr;
    };

    void BindCom();
    void InitJieSuanCardsData(const ginJiesuanData& data);
    void InitLocalData(const ginJiesuanData& data);
    void InitShow();
    void InitShowArea(bool isSelf);
    void InitDeadwoodArea(bool isSelf);
    void InitFixCardsAniData();
    void InitGinEffectData();
    void JiesuanEffectEnd();
    void InitJackpotData(bool ownWin);
    void InitJieSuanResult();
    void RefreshTutorialState();
    void InitSurplusTimeData();
    void ReleaseData();

    engine::Routine ShowAreaAni(bool isSelf);
    engine::Routine DeadwoodAni(bool isSelf);
    engine::Routine FixCardAni(std::vector<fixCardAniDataItem> list);
    engine::Routine ChipPointAni(bool isWin);
    engine::Routine GinEffectAni(bool isWin, bool isJieSuan);
    engine::Routine JackpotAni(bool ownWin);
    engine::Routine NextRoundSurplusAni();

    // Deals one card object from its place to `target` in its new area.
    void DealCard(JieSuanCardItem& item, engine::GameObject* area, bool opponent, glm::vec2 target);
    std::function<float(float)> Curve(size_t index) const;
    void SetHeadValue(bool own, int32_t value);
    int32_t WinnerTotal() const;
    int32_t CanvasOrder() const;

    std::vector<std::vector<JieSuanCardItem>> mSelfMeldGroup;
    std::vector<std::vector<JieSuanCardItem>> mOpMeldGroup;
    std::vector<JieSuanCardItem> mSelfDeadwoodGroup;
    std::vector<JieSuanCardItem> mOpDeadwoodGroup;
    std::vector<std::shared_ptr<FixCardDataItem>> mFixDataGroup;
    std::vector<engine::Handle<engine::RectTransform>> mFlown_;
    bool mSelfAniFin = false;
    bool mOpAniFin = false;

    bool mIsJieSuan = false;
    bool mIsWin = false;
    bool mIsGin = false;
    bool mIsRoundEnd = false;
    int32_t mOwnPointValue = 0;
    int32_t mOpPointValue = 0;
    int32_t mOwnTotalPointValue = 0;
    int32_t mOpTotalPointValue = 0;
    int32_t mTotalChipValue = 0;
    float mCardWidth = 0.f;
    bool mReleased_ = false;
    bool mStarted_ = false;
};

}  // namespace poke
