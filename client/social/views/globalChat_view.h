#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/social/globalChatDataItem.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace poke {

class globalChatItem;

// The chat panel that slides in from the left: the world chat in the lobby
// and at public tables, world and table tabs at a private table. It lists
// the lines the lobby session collected, sends the player's lines under the
// level, cool-down and colour rules, offers four text colours (three paid)
// and takes one typed command, "@gm <kind> <amount>". Closing only hides it.
class globalChat_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "globalChat_view";
    static constexpr int kClickSound = 2;
    static constexpr float kToastSeconds = 5.f;
    static constexpr size_t kMaxUnits = 80;
    static constexpr double kCoolDownSeconds = 5.0;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr float kShownX = 36.f;
    static constexpr const char* kSpriteFolder = "Assets/client_res/ui_atlas/lobby/";
    static constexpr const char* kFormatToast = "its a fault farmat !!!";
    static constexpr const char* kGainToast = "gain success";

    enum class chatType : int { Lobby = 0, Table = 1 };
    enum class innerChatType : int { lobby = 0, table = 1, Null = 2 };
    enum eChatColor : int { eWhite = 0, eBlue = 1, eGreen = 2, ePurple = 3 };
    enum gmType : int { coins = 0, gems = 1, exp = 2, roomtime = 3 };

    globalChat_view();
    ~globalChat_view() override;

    // Beside the lobby or the table, never hiding them nor hidden by a full-screen view.
    bool IsFullScreenView() override;
    bool IsAutoDisable() override;
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // The mode by the table in play; the sample scenes may set it instead.
    static chatType CurrentMode();
    static inline std::optional<chatType> sSceneMode;
    void SetInnerShow(innerChatType tab);
    void RefreshLobbyChat(const std::deque<globalChatDataItem>& lines, engine::GameObject* content);
    void RefreshTableChat();
    // Whether the player reads older lines: the content is away from its bottom.
    static bool IsDraging(engine::GameObject* content);
    void JumpToBottom(chatType mode, innerChatType tab);

    // The input field's end of editing.
    void OnEndEdit(const std::string& typed);
    // True when the text was a grant command (handled, nothing else to do).
    bool AnalysisGMCommder(const std::string& text);
    void OnGainReply(const S2CMsgData& data);

    void OpenColorChoice();
    void SetChatColor(int color, bool initial);
    // The gold a paid colour needs, as its buttons show it: 10000 reads "10k".
    static std::string CostLabel(int64_t cost);

    void OnBackTap();
    void SlideOut();

    bool isInit = false;
    chatType mCurChatType = chatType::Lobby;
    innerChatType mCurInnerChatType = innerChatType::Null;
    size_t mContainerCap = 50;
    bool canSendLobbyMsg = true;
    double mtime = 0.0;
    std::vector<engine::Handle<globalChatItem>> lobbyItemList;
    std::vector<engine::Handle<globalChatItem>> tableItemList;
    std::vector<engine::Handle<globalChatItem>> itemCache;
    engine::Color mLobbyContentLabelColor{229.f / 255.f, 220.f / 255.f, 217.f / 255.f, 1.f};
    engine::Color mTableContentLabelColor{70.f / 255.f, 190.f / 255.f, 207.f / 255.f, 1.f};
    glm::vec2 viewInitPos{-400.f, 0.f};
    std::array<engine::GameObject*, 4> _colorBtns{};
    std::array<std::shared_ptr<engine::Sprite>, 4> _colorSps{};
    int _curChatColorEnum = eWhite;
    engine::InputField* mInput = nullptr;

    engine::GameObject* mask_tr = nullptr;
    engine::GameObject* viewport_tr = nullptr;
    engine::GameObject* innerChatNode_tr = nullptr;
    engine::GameObject* tabLobbyNormal_tr = nullptr;
    engine::GameObject* tabLobbyChoose_tr = nullptr;
    engine::GameObject* tabTableNormal_tr = nullptr;
    engine::GameObject* tabTableChoose_tr = nullptr;
    engine::GameObject* innerLobbyChatZone_tr = nullptr;
    engine::GameObject* innerLobbyChatContent_tr = nullptr;
    engine::GameObject* innerTableChatZone_tr = nullptr;
    engine::GameObject* innerTableChatContent_tr = nullptr;
    engine::GameObject* lobbyChatNode_tr = nullptr;
    engine::GameObject* lobbyChatZone_tr = nullptr;
    engine::GameObject* lobbyChatContent_tr = nullptr;
    engine::GameObject* selectArea_tr = nullptr;
    engine::GameObject* curColorArea_tr = nullptr;

private:
    void Register(bool on);
    void ArrangeNodes();
    void AppendPending();
    // The world list's content of the current mode.
    engine::GameObject* WorldContent() const;
    void AppendRows(const std::deque<globalChatDataItem>& lines, engine::GameObject* content,
                    std::vector<engine::Handle<globalChatItem>>& shown, engine::Color color, bool tableLine);
    globalChatItem* TakeRow();
    void SendLine(const std::string& text);
    void Slide(float x, bool linear);
    engine::Routine BottomAfterTwoFrames(engine::Handle<engine::ScrollRect> zone);
    void ReleaseRows();

    bool mRegistered_ = false;
    bool mSliding_ = false;
};

}  // namespace poke
