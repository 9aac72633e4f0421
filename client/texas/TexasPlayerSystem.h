#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "client/table/SystemBase.h"
#include "client/table/UIHeadBase.h"
#include "client/texas/TexasPlayerData.h"
#include "client/texas/poker_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
struct Sprite;
class Text;
}  // namespace engine

namespace poke {

class TexasData;
class TexasHeadFresh;

// What the heads take from the systems built beside them: the head parts of
// the seat's cards, bet label and automatic-play mark, the all-in flame's
// frames, and the vibration switch. An unset one shows nothing (vibration off).
struct TexasHeadHooks {
    using PartMaker = std::function<std::unique_ptr<IUIHeadBase>(TexasHeadFresh& head, bool selfHead)>;
    PartMaker cards;
    PartMaker betState;
    PartMaker robot;
    // Plays the flame's frames on the copy; returns its stop.
    std::function<std::function<void()>(engine::GameObject* flame, float seconds)> playFlame;
    std::function<bool()> vibration;

    static void Set(TexasHeadHooks hooks);
    static const TexasHeadHooks& Get();
};

// One screen seat's head: nine part slots by refresh bit, and the context of
// the refresh in progress that the parts read through the accessors.
class TexasHeadFresh : public IHeadInfo {
public:
    static constexpr int32_t mFreshImg = 1;
    static constexpr int32_t mFreshCoin = 2;
    static constexpr int32_t mFreshCard = 4;
    static constexpr int32_t mFreshBetState = 32;
    static constexpr int32_t mFreshHeadState = 64;
    static constexpr int32_t mFreshTime = 128;
    static constexpr int32_t mFreshRobot = 256;
    static constexpr int32_t mFreshAll = 63;
    static constexpr size_t kParts = 9;

    // The pending refresh request: a screen seat (-1 for all) and a parts mask.
    static inline int32_t freshUiPos = -1;
    static inline int32_t freshType = 0;

    static int32_t Remove(int32_t v, int32_t r);

    explicit TexasHeadFresh(bool selfHead);
    ~TexasHeadFresh() override;

    void Fresh(int32_t seat, int32_t mask);

    IHeadImage* HeadImg() const;
    engine::Text* CoinTxt() const;
    engine::RectTransform* CoinControl() const;
    int32_t CoinNum() const;
    std::string ID() const;
    std::string Avator() const;
    int32_t Icon() const;
    engine::Image* TurnImg() const;
    engine::Text* TurnStateTxt() const;
    engine::Text* TurnNumTxt() const;
    int32_t TurnState() const;
    int32_t TurnNum() const;
    int32_t Pos() const {
        ENGINE_SLOT(TexasHeadFresh, Pos);
        return mPos_;
    }
    const TexasPlayerRecord& Data() const {
        ENGINE_SLOT(TexasHeadFresh, Data);
        return mData_;
    }
    const poker_view::HeadUIData* HeadUi() const {
        ENGINE_SLOT(TexasHeadFresh, HeadUi);
        return mHeadUiData_;
    }

    std::array<std::unique_ptr<IUIHeadBase>, kParts> mHead_;

private:
    int32_t mPos_ = -1;
    std::string mId_;
    TexasPlayerRecord mData_;
    const poker_view::HeadUIData* mHeadUiData_ = nullptr;
    engine::Handle<engine::GameObject> mTurnState_;
};

// The fold, observer and all-in marks of a head.
class TexasHeadStateFresh : public IUIHeadBase {
public:
    explicit TexasHeadStateFresh(std::function<int32_t()> uiPos);
    void Fresh(IHeadInfo* info) override;
    void GameFold(const TexasPlayerRecord& player);
    void GameObserver(const TexasPlayerRecord& player);
    void GameAllIn(const TexasPlayerRecord& player);
    void ShowFoldAndObserver(int32_t seat, engine::RectTransform* markNode);

    static constexpr float kMarkTime = 0.5f;
    static constexpr float kFlameRise = 35.f;
    static constexpr float kFlameTime = 0.5f;

private:
    std::function<int32_t()> mUiPos_;
};

// The turn timer of a head: the ring empties over the turn and turns red at
// 80 % of it; the own head also vibrates, plays its start sound and the
// alert on one shared source.
class TurnImgShow : public IUIHeadBase {
public:
    static constexpr engine::Color colorRed{174 / 255.f, 15 / 255.f, 15 / 255.f, 0.7f};
    static constexpr engine::Color colorGreen{55 / 255.f, 205 / 255.f, 20 / 255.f, 0.7f};
    static constexpr float kWarnAt = 0.8f;
    static constexpr int32_t kAlertSound = 16;
    static constexpr int32_t kStartSound = 15;
    static constexpr const char* kAlertSource = "TurnAudioAlert";

    TurnImgShow(std::function<engine::Image*()> img, std::function<bool()> needShow, std::function<float()> timeGet,
                bool soundAndViber, std::function<void()> otherDo);
    void Fresh(IHeadInfo* info) override;
    // The alert's source, made on first use under the sound manager.
    static engine::AudioSource* AudioSource();

private:
    std::function<engine::Image*()> mImg_;
    std::function<bool()> mNeedShow_;
    std::function<float()> mTimeGet_;
    bool mSoundAndViber_ = false;
    std::function<void()> mOtherDo_;
};

// The five heads of the hold'em table, the own remaining coins and the
// street's collection of bets into the pot. Built fourth of the hand's systems.
class TexasPlayerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kHeadTemplate = "Assets/client_res/prefab/ui/texas_head.prefab";
    static constexpr int32_t kCollectSound = 53;
    static constexpr float kCollectDx = 26.f;

    ~TexasPlayerSystem() override;

    void RegistMsg() override;
    void UnRegistMsg() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;

    // False (the view refused, logged) when a head could not be made.
    bool CreatePlayerHead();
    void FreshLastGameHead();
    void FreshPlayers();
    void SetSelfRemainCoin();
    int32_t CalcTurnTotalBet() const;
    void ShowCollectBets(int32_t turnTotalBet);
    std::vector<std::pair<int32_t, engine::Handle<engine::GameObject>>> CollectPlayerStatusUis();
    static void PlayTotalAni(int32_t num, int32_t addNum);
    static std::string GetAniName(int32_t num);
    void ResetPlayerTurnData();
    void SetPlayerData(const TexasPlayerData& info);

    std::array<std::unique_ptr<TexasHeadFresh>, poker_view::kSeats> mFreshs;

private:
    TexasPlayerSystem();

    std::shared_ptr<TexasPlayerSystem*> mSelf_;
};

}  // namespace poke
