#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/IMsg.h"
#include "client/core/Result.h"
#include "client/core/Singleton.h"
#include "client/net/protocol/MsgId.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class GinPokeMono;
class ITutorialOverlay;
class UIBase;
class tutorialItem;

// The first-game tutorials: a whole game on the live table against the
// in-process Lua server of its type, while the manager walks the steps of
// the type's step file. A step begins, shows when its waiting point comes,
// and ends on TriggerTutorial (the games and the overlay call it once the
// player did what the step asks); the next one begins 0.5 s later. After the
// last step the tutorial is reported finished and its game is left. Types:
// 0 13-card rummy, 1 gin rummy, 2 Rummy 500, 3 Malay rummy. Main thread only.
class tutorialManager : public Singleton<tutorialManager>, public IMsg {
    friend class Singleton<tutorialManager>;

public:
    static constexpr const char* kOverlayView = "noviceGuide_view";
    static constexpr int32_t kNoTutorial = -1;

    // What the walk reaches beside itself. Unset fields use the client's own
    // (the lobby connection, the 13-card controller, the scene); the games
    // this client lacks have nothing unless a field is set.
    struct Hooks {
        // A report on the lobby connection.
        std::function<void(eMsgId, const google::protobuf::Message&)> sendLobby;
        // The step request on the game connection of tutorial type `type`.
        std::function<void(int32_t type, eMsgId, const google::protobuf::Message&)> sendGame;
        // Leaves the game of tutorial type `type` (the end of a tutorial).
        std::function<void(int32_t type)> leaveGame;
        // A card object of the table for a card value: (tutorial type, step
        // kind, value). Unset: the 13-card and gin hand's card view.
        std::function<engine::RectTransform*(int32_t type, guideType kind, int32_t value)> findCard;
        // A scene object by its path. Unset: the scene's own look-up.
        std::function<engine::GameObject*(const std::string& path)> findObject;
        // Shows or hides a table view's chat, emoji and dial buttons (the
        // view as the game posted it with eGetGameViewIns).
        std::function<void(int32_t type, const std::any& view, bool show)> setBottomIcons;
        // Arms the group guide of a hand other than the gin family's
        // (Rummy 500, Malay rummy): the cards to select.
        std::function<void(int32_t type, const std::vector<engine::GameObject*>& cards)> guideGroup;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    // Step files and Lua servers by type; empty for an unknown type.
    static std::string StepFileOf(int32_t type);
    static std::string ServerNameOf(int32_t type);

    ~tutorialManager() override;

    bool IsInTutorial() const {
        ENGINE_SLOT(tutorialManager, IsInTutorial);
        return mIsTutorial;
    }
    // Set the type first, then enter the game, which connects to the
    // tutorial server because the tutorial runs.
    void MarkTutorialBegin();
    // Opens the overlay, reads the step file of the type and starts the first step.
    void InitData();
    // The current step is done: end it and begin the next one after the pause.
    // Nothing outside a tutorial.
    void TriggerTutorial();
    // Ends the tutorial at once and leaves its game.
    void ReleaseInsData();
    // True when `record` is the very last record of the step list.
    bool IsLastTutorialItem(const GuideLocalData& record) const;
    // The step's input filter: only these objects with this event kind, plus
    // the overlay's always-live buttons.
    void SetRespondEventTarget(const std::vector<engine::GameObject*>& targets, guideEventType kind);

    // Card text to the card record (no wild-joker rank) and to the card value;
    // malformed text is logged and not a card.
    static Result<GinPokeData> ParseCardString(std::string_view text);
    static Result<int32_t> GetCardValue(std::string_view text);

    // The scene object at `path` and the card object of card text for the
    // running type and a step kind; none (logged by the caller) when absent.
    engine::GameObject* FindObject(const std::string& path) const;
    engine::RectTransform* FindCard(std::string_view cardText, guideType kind) const;
    // The 13-card and gin hand's (or open pile's) card view of card text.
    GinPokeMono* FindHandCard(std::string_view cardText) const;

    // A report on the lobby connection, and the request for the tutorial
    // server's next scripted part on the running type's game connection.
    void ReportToLobby(eMsgId ms, const google::protobuf::Message& body);
    void SendStepRequest();

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    ITutorialOverlay* mTutorialView() const {
        ENGINE_SLOT(tutorialManager, mTutorialView);
        return mTutorialView_;
    }
    tutorialItem* mCurTutorialItem() const {
        ENGINE_SLOT(tutorialManager, mCurTutorialItem);
        return mCurTutorialItem_.get();
    }
    int32_t mCurTutorialIndex() const {
        ENGINE_SLOT(tutorialManager, mCurTutorialIndex);
        return mCurTutorialIndex_;
    }
    const std::vector<std::shared_ptr<const GuideLocalData>>& guideLocalDataItemList() const {
        ENGINE_SLOT(tutorialManager, guideLocalDataItemList);
        return guideLocalDataItemList_;
    }

    // -1 or the tutorial type; set by the first-game offer before MarkTutorialBegin.
    int32_t mTutorialType = kNoTutorial;
    // Seconds between one step's end and the next one's begin, and the tips' fade time.
    float mTutorialItemAnimationTime = 0.5f;
    // The object a click step waits for; the guarded buttons read and clear it.
    engine::ObjectRef NormalClickEventButton;
    std::string tutorialFilePath;

private:
    tutorialManager() = default;

    // The step list of the step file; empty (logged) when it cannot be read.
    std::vector<std::shared_ptr<const GuideLocalData>> ReadTutorialFile();
    std::shared_ptr<const GuideLocalData> GetTutorialItemData(int32_t index) const;
    void UpdateTutorial();
    void Subscribe(bool on);
    void LeaveGame(int32_t type);

    // Shared, so a step whose End releases the tutorial outlives that call.
    std::shared_ptr<tutorialItem> mCurTutorialItem_;
    std::vector<std::shared_ptr<const GuideLocalData>> guideLocalDataItemList_;
    int32_t mCurTutorialIndex_ = -1;
    ITutorialOverlay* mTutorialView_ = nullptr;
    engine::Handle<UIBase> mOverlayView;
    bool mIsTutorial = false;
    bool mSubscribed = false;
    bool mReleasing = false;
    // Counts walks, so a pause that ends after a release starts nothing.
    uint64_t mWalk = 0;
};

}  // namespace poke
