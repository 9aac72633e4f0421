#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/gin13/IGuidNode.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

class GuidNodeBase;

// What the four one-off hints of a 13-card table share: the hint template
// laid over the table view (made when a hint first needs it), its parts, and
// the running flag with the hint that set it, so one hint never ends or
// hides another's.
class GuidBoard {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/guid_node.prefab";

    // Makes the template's instance under the table view's firstView_tr, on
    // top of its siblings, once; later calls do nothing while it exists.
    void AddGuideNode(game_view* view);
    void InitGuidGraphic();
    // Where `reference` shows on screen, at the screen depth of `own`.
    glm::vec3 world2world(glm::vec3 reference, glm::vec3 own) const;

    bool mIsDoingGuid() const {
        ENGINE_SLOT(GuidBoard, mIsDoingGuid);
        return mRunner != nullptr;
    }
    const GuidNodeBase* Runner() const {
        ENGINE_SLOT(GuidBoard, Runner);
        return mRunner;
    }
    void SetRunner(const GuidNodeBase* node) {
        ENGINE_SLOT(GuidBoard, SetRunner, node);
        mRunner = node;
    }

    engine::Handle<engine::GameObject> mOb_;
    engine::Handle<engine::RectTransform> mLeftArrow, mRightArrow, mDescribeRoot, mHand;
    engine::Handle<engine::Text> mDescribe;

private:
    const GuidNodeBase* mRunner = nullptr;
};

// One hint: it listens on the bus from Init, shows once when its moment
// comes and, once it has run to its end, stores its key so that it never
// shows again on this device. The declaring phase ends every hint and stops
// them all listening until the table view is built again.
class GuidNodeBase : public IGuidNode, public IMsg, public std::enable_shared_from_this<GuidNodeBase> {
public:
    explicit GuidNodeBase(std::shared_ptr<GuidBoard> board) : mBoard(std::move(board)) {
        ENGINE_SLOT_CTOR(GuidNodeBase, mBoard);
    }

    virtual std::string mPlayerPref_() const = 0;
    virtual void RegistMsg();
    virtual void UnregistMsg();
    void Close() override;
    void Init(GuidHelper& helper) override;
    virtual void BeginGuid();
    virtual void EndGuidAction();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Shown at scale 1, hidden at scale 0.
    static void EnableUI(engine::RectTransform* rect, bool enable);
    engine::Tween DoDescribeAni();
    bool isCanNotDoingGuid() const;
    void EndGuid();
    bool isDone() const;

    bool IsShowing() const {
        ENGINE_SLOT(GuidNodeBase, IsShowing);
        return static_cast<bool>(mEndAction_);
    }
    GuidBoard& Board() const {
        ENGINE_SLOT(GuidNodeBase, Board);
        return *mBoard;
    }

protected:
    game_view* View() const;
    // Hides the part and ends its animation.
    static void HidePart(engine::RectTransform* rect);
    void Subscribe(std::initializer_list<eMsg> ids, bool on);
    // Ends this hint later, if it still exists then.
    std::function<void()> Ender();

    GuidHelper* mHelper_ = nullptr;
    std::function<void()> mEndAction_;
    std::shared_ptr<GuidBoard> mBoard;
    bool mListening_ = false;
};

// At the start of the own turn: arrows over the closed and the open pile.
class GuidPickCard : public GuidNodeBase {
public:
    static constexpr const char* kKey = "GUIDEPICKCARD";
    using GuidNodeBase::GuidNodeBase;
    std::string mPlayerPref_() const override {
        ENGINE_SLOT(GuidPickCard, mPlayerPref_);
        return kKey;
    }
    void RegistMsg() override;
    void UnregistMsg() override;
    void BeginGuid() override;
    void EndGuidAction() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    static bool isSelfTurn();

private:
    void PointAt(engine::RectTransform* arrow, engine::RectTransform* over);
};

// Right after the own pick: a hand sliding the new card into the fan.
class GuidMoveCard : public GuidNodeBase {
public:
    static constexpr const char* kKey = "GUIDEMOVECARD";
    static constexpr double kLife = 3.0;
    using GuidNodeBase::GuidNodeBase;
    std::string mPlayerPref_() const override {
        ENGINE_SLOT(GuidMoveCard, mPlayerPref_);
        return kKey;
    }
    void RegistMsg() override;
    void UnregistMsg() override;
    void BeginGuid() override;
    void EndGuidAction() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    glm::vec3 GetCardPos(int32_t index, engine::RectTransform* parent, glm::vec3 own);
};

// When the own turn's timer warns: a hand lifting the card to throw.
class GuidThrowCard : public GuidNodeBase {
public:
    static constexpr const char* kKey = "GUIDTHROWCARD";
    static constexpr double kLife = 3.1;
    using GuidNodeBase::GuidNodeBase;
    std::string mPlayerPref_() const override {
        ENGINE_SLOT(GuidThrowCard, mPlayerPref_);
        return kKey;
    }
    void RegistMsg() override;
    void UnregistMsg() override;
    void BeginGuid() override;
    void EndGuidAction() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
};

// While the declare banner shows: a line saying the hand can be declared.
class GuidGin : public GuidNodeBase {
public:
    static constexpr const char* kKey = "GUIDGIN";
    using GuidNodeBase::GuidNodeBase;
    std::string mPlayerPref_() const override {
        ENGINE_SLOT(GuidGin, mPlayerPref_);
        return kKey;
    }
    void RegistMsg() override;
    void UnregistMsg() override;
    void BeginGuid() override;
    void EndGuidAction() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // Hides the description, only while this hint holds the running flag.
    void DisableDescribeRoot();

private:
    std::function<void()> mDisableAc_;
};

// The four hints of one table view, sharing one board: pick, move, throw, declare.
Gin13GuidModel::Nodes MakeGuidNodes();

}  // namespace poke
