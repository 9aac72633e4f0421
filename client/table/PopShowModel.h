#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "client/table/game_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The chat bubbles of a table: a pooled left- or right-pointing bubble at the
// speaker's seat with the message (free text masked, or a quick phrase and
// its voice in the speaker's gender), popped in, held and popped out. Shows
// until DisableChatPop; there is no way back. Main thread.
class PopShowModel {
public:
    enum class eDir : int32_t { eRight = 0, eLeft = 1 };
    // The bubble's world position for a UI seat and the speaker's role id.
    using PopPos = std::function<glm::vec3(int32_t pos, const std::string& id)>;
    // 0 male, any other value female.
    using Gender = std::function<int32_t(int32_t pos, const std::string& id)>;
    // Masks the bad words of a free text; installed by the chat's owner.
    using TextFilter = std::function<std::string(const std::string& text)>;

    static constexpr float kPopInTime = 0.5f;
    static constexpr float kHoldTime = 2.f;
    static constexpr float kPopOutTime = 0.3f;

    static void SetTextFilter(TextFilter filter);

    // `gender` may be empty: a model without voices.
    PopShowModel(PopPos getPopPos, const std::vector<eDir>& dirs, engine::RectTransform* parent, Gender gender);

    void ShowPop(const game::RoomChat& chat, int32_t pos);
    void DisableChatPop();

    static int32_t LogicPos2UIPos(int32_t selfPos, int32_t logicPos, int32_t count);
    static int32_t UIPos2LogicPos(int32_t selfPos, int32_t uiPos, int32_t count);

    // The text a bubble shows for a chat: its free text masked and cut,
    // else its phrase; empty for neither.
    static std::string BubbleText(const game::RoomChat& chat);

private:
    void Show(const game::RoomChat& chat, int32_t pos);
    void PlayVoice(const game::RoomChat& chat, int32_t pos);

    std::vector<eDir> mDirs;
    engine::Handle<engine::RectTransform> mShowParent;
    PopPos mPopWorldPos;
    Gender mGender;
    std::function<void(const game::RoomChat&, int32_t)> mPopAction;
};

// The chat-bubble model of the gin-family table view: a received chat
// becomes a bubble at its speaker's UI seat of the six-seat table, until the
// settlement board opens. Games build the bubble display and its positions.
class GameViewShowPopModel : public IGameViewFunctionModel, public IGameChatPop, public IMsg {
public:
    static constexpr int32_t kSeats = 6;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void ShowPop(const game::RoomChat& chat) override;

    // The own logic seat; -1 while the game does not seat the own role id.
    int32_t selfPos();

protected:
    virtual void InitShowPopModel(game_view* view) = 0;
    virtual glm::vec3 GetPopPoses(int32_t uiPos, const std::string& id) = 0;

    std::shared_ptr<PopShowModel> mShow;
    game_view* mView = nullptr;
    std::shared_ptr<IGameData> mGameData;
    std::vector<eMsg> mMs;

private:
    IGameData* GameData() const;
    int32_t mSelfPos_ = -1;
    bool mRegistered_ = false;
};

}  // namespace poke
