#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/table/SystemBase.h"
#include "client/table/UIHeadBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class UIHeadGold;
class UIHeadImg;
struct AnimationCurve;

// The refresh in progress on a head.
class IFreshPlayerType : public virtual IHeadInfo {
public:
    virtual int32_t mType() = 0;
    virtual void mType(int32_t type) = 0;
};

class IHeadShake : public virtual IHeadInfo {
public:
    virtual engine::GameObject* mShakeRoot() = 0;
    // The shake's shape over 0..1; none keeps the head still.
    virtual const AnimationCurve* mAni() = 0;
    virtual glm::vec3 mInitPos() = 0;
    virtual glm::vec3 mShakeOffset() = 0;
};

class IHeadThrowGold : public virtual IHeadShake {
public:
    // The chips to throw; the thrower takes them and leaves the record empty.
    virtual CustomPerPlayerRaiseInfo* mGoldInfo() = 0;
};

class IHeadSelfThrowGold : public virtual IHeadShake {
public:
    virtual int32_t mGoldType() = 0;
    virtual void mGoldType(int32_t v) = 0;
    virtual int32_t mGoldArea() = 0;
    virtual void mGoldArea(int32_t v) = 0;
    virtual int32_t mGoldNum() = 0;
    virtual void mGoldNum(int32_t v) = 0;
};

class IHeadWinGold : public virtual IHeadInfo {
public:
    virtual engine::Text* mWinTxt() = 0;
    virtual engine::Text* mLostTxt() = 0;
    virtual int64_t mWinNum() = 0;
};

// The chip-flight request a head sends: from a world position onto an area.
struct RBFreshCoin {
    glm::vec3 beginPos{0.f};
    int32_t area = 0;
    int32_t type = 0;
    int32_t count = 0;
};

class UIHeadTool {
public:
    // The refresh argument as T; none (logged "cast type error") otherwise.
    template <typename T>
    static T* GetData(IHeadInfo* ob) {
        if (!ob) {
            CustomDebug::LogError("cast type error");
            return nullptr;
        }
        return HeadDataOf<T>(ob);
    }
    // Asks the chip flights for `count` chips of index `type` from `beginPos` onto `area`.
    static void CreateGold(int32_t area, int32_t type, int32_t count, glm::vec3 beginPos);
    // The request last sent.
    static const RBFreshCoin& mFreshCoin();
};

// The head's jolt after a throw: a new one replaces one still running.
class UIHeadShake : public IUIHeadBase {
public:
    static constexpr float kTime = 0.5f;
    void Fresh(IHeadInfo* info) override;
};

// The round's win or loss rising over the head.
class UIHeadWinGold : public IUIHeadBase {
public:
    static constexpr float kRise = 80.f;
    ~UIHeadWinGold() override;
    void Fresh(IHeadInfo* info) override;
    // "+1,500" for a win, "-1,500" for a loss.
    static std::string WinText(int64_t n);

private:
    std::optional<engine::Sequence> _mTween;
};

// The throw parts belong to the chip flights: they install their makers.
struct RedBlackHeadParts {
    using Part = std::function<std::unique_ptr<IUIHeadBase>()>;
    Part throwGold;       // slots 0-5
    Part selfThrowGold;   // slot 6
    Part otherThrowGold;  // slot 7
    static void Set(RedBlackHeadParts parts);
    static const RedBlackHeadParts& Get();
};

// The head of slots 0 to 6.
class redBlackPlayer : public IUIHeadBase,
                       public IHeadImgData,
                       public IHeadGoldData,
                       public IFreshPlayerType,
                       public IHeadThrowGold,
                       public IHeadSelfThrowGold,
                       public IHeadWinGold {
public:
    static constexpr int32_t eImg = 1;
    static constexpr int32_t eCoin = 2;
    static constexpr int32_t eThrowGold = 4;
    static constexpr int32_t eShowWin = 8;

    redBlackPlayer(int32_t idx, glm::vec3 shakeOffset, std::unique_ptr<IUIHeadBase> throwGold);
    ~redBlackPlayer() override;

    void Fresh(IHeadInfo* info) override;
    void SetThrowGold(std::unique_ptr<IUIHeadBase> part);
    bool HasThrowGold() const;
    const RBHeadData& Shown() const;

    std::string mID() override;
    void mID(const std::string& id) override;
    IHeadImage* mImg() override;
    bool mEmpty() override;
    int32_t mIcon() override;
    std::string mAvator() override;
    engine::Text* mGoldText() override;
    int32_t mGold() override;
    int32_t mType() override;
    void mType(int32_t type) override;
    engine::GameObject* mShakeRoot() override;
    const AnimationCurve* mAni() override;
    glm::vec3 mInitPos() override;
    glm::vec3 mShakeOffset() override;
    CustomPerPlayerRaiseInfo* mGoldInfo() override;
    int32_t mGoldType() override;
    void mGoldType(int32_t v) override;
    int32_t mGoldArea() override;
    void mGoldArea(int32_t v) override;
    int32_t mGoldNum() override;
    void mGoldNum(int32_t v) override;
    engine::Text* mWinTxt() override;
    engine::Text* mLostTxt() override;
    int64_t mWinNum() override;

    int32_t mIdx;

private:
    RBHeadUIData* UiData() const;
    std::shared_ptr<RBHeadData> mDatas_;
    int32_t mType_ = 0;
    glm::vec3 mShakeOffset_;
    int32_t mGoldType_ = 0, mGoldArea_ = 0, mGoldNum_ = 0;
    std::unique_ptr<UIHeadImg> mImgFresh;
    std::unique_ptr<UIHeadGold> mCoinFresh;
    std::unique_ptr<IUIHeadBase> mThrowGold;
    std::unique_ptr<UIHeadWinGold> mWinGold;
};

// Slot 7: a node of the view that throws every other player's chips.
class redBlackOtherPlayer : public IUIHeadBase, public IFreshPlayerType, public IHeadThrowGold, public IRoleId {
public:
    redBlackOtherPlayer(engine::GameObject* root, std::unique_ptr<IUIHeadBase> throwGold);
    void Fresh(IHeadInfo* info) override;
    std::string mID() override;
    void mID(const std::string& id) override;
    int32_t mType() override;
    void mType(int32_t type) override;
    engine::GameObject* mShakeRoot() override;
    const AnimationCurve* mAni() override;
    glm::vec3 mInitPos() override;
    glm::vec3 mShakeOffset() override;
    CustomPerPlayerRaiseInfo* mGoldInfo() override;

private:
    std::unique_ptr<IUIHeadBase> _mThrowGold;
    engine::Handle<engine::GameObject> mRoot;
    glm::vec3 mInitPos_{0.f};
    int32_t mType_ = 0;
};

// The heads: built on the view's creation, refreshed on eFreshPlayer.
class RedBlackFightPlayerSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kHeadTemplate = "Assets/client_res/prefab/ui/rb_head.prefab";
    static constexpr float kListedScale = 0.78f;

    ~RedBlackFightPlayerSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CreatePlayer();
    void FreshPlayers(const RBPlayerFreshData& request);
    // A slot's anchor in the view: slots 0-5 the listed heads, 6 the own, 7 the others'.
    static engine::GameObject* HeadAnchor(int32_t slot);
    // The view's first curve, which shapes the shake.
    static const AnimationCurve* ShakeCurve();
    // A listed slot's head loses its thrower (the own player also sits there) or gets a new one.
    static void SwitchThrower(RedBlackFightPlayer& players, int32_t slot, bool throws);
    // The anchors of slots 0 to 6 open their player's profile; slot 7 takes no clicks.
    static void RegistHead();
    // The profile of the player in the clicked head's slot; nothing for an empty slot.
    static void HeadClick(engine::GameObject* node);
    static constexpr int32_t kClickSound = 2;
    // The shared request the win texts fill before each refresh they post.
    static inline RBPlayerFreshData mPlayerFreshData;

protected:
    RedBlackFightPlayerSystem();

private:
    void CreateSinglePlayer(engine::GameObject* anchor, int32_t slot);
    std::array<eMsg, 2> mMs_{eMsg::eGameViewCreate, eMsg::eFreshPlayer};
    bool mSubscribed_ = false;
};

}  // namespace poke
