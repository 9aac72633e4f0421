#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/MsgId.h"
#include "client/ui/UIBase.h"
#include "client/ui/widgets/GroupBtns.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace poke {

// A click throttle on the real-time clock: a click is taken when at least
// `interval` seconds have passed since the last one taken (the last starts at
// 0, the start of the app).
struct ChatClickThrottle {
    // Before any click: the first one always passes, even at the clock's start.
    double last = -std::numeric_limits<double>::infinity();
    bool Accept(double interval);
};

// The table's chat side panel: tabs of quick phrases, emoji and paid animated
// emoji. What it sends goes through the sender the entered game installs, so
// the panel never knows the connection.
class gamechat_view_v1 : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "gamechat_view_v1";
    static constexpr float ClickInterTime = 1.5f;
    // Anchored x of the panel slid in and out.
    static constexpr float kInX = 0.f;
    static constexpr float kOutX = 468.f;
    static constexpr int kClickSound = 2;

    static constexpr const char* kPhrasesOn = "Assets/client_res/ui_atlas/cards/copy00_chat_left_y.asset";
    static constexpr const char* kPhrasesOff = "Assets/client_res/ui_atlas/cards/copy00_chat_left_n.asset";
    static constexpr const char* kEmojiOn = "Assets/client_res/ui_atlas/cards/chat_c_y.asset";
    static constexpr const char* kEmojiOff = "Assets/client_res/ui_atlas/cards/chat_c_n.asset";
    static constexpr const char* kAnimojiOn = "Assets/client_res/ui_atlas/cards/copy00_chat_right_y.asset";
    static constexpr const char* kAnimojiOff = "Assets/client_res/ui_atlas/cards/copy00_chat_right_n.asset";

    // The current game's sender (wire id, message); each game sets it when
    // its table starts. Unset, nothing is sent.
    using Sender = std::function<void(eMsgId id, const google::protobuf::Message& message)>;
    static inline Sender mWeb;

    // What the panel asks of the subsystems above the table: the player's
    // gold (the login reply's by default), the in-game store on its gold page,
    // whether to confirm an animated emoji's price (unless the stored setting
    // "emojiCostWarn" is 1, by default) and the price confirmation itself
    // (emoji row, message, the send to run on confirm; unset, the table's
    // buyemoji_view_v1 asks).
    struct Hooks {
        std::function<int64_t()> playerGold;
        std::function<void()> openGoldStore;
        std::function<bool()> isShowEmojiCost;
        std::function<void(int emoji, const std::string& message, std::function<void()> send)> confirmEmojiCost;
    };
    static void SetHooks(Hooks hooks);
    static bool IsShowEmojiCost();

    gamechat_view_v1();
    ~gamechat_view_v1() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void FindParts();
    void InitTabs();
    void InitPhrase();
    void InitEmoji();
    void InitAnimoji();
    void FreshAnimoji();
    // Hides the list on show and activates `list`; nothing when it is on show.
    void ShowList(engine::GameObject* list);

    void OnClickPhrase(int row);
    void OnClickEmoji(int key);
    void OnClickAnimoji(int key);
    void SendAnimoji();

    void SlideIn();
    void SlideOut();

    engine::GameObject* mCurrentShow() const {
        ENGINE_SLOT(gamechat_view_v1, mCurrentShow);
        return mCurrentShow_;
    }
    int mCurrentClickEmoji() const {
        ENGINE_SLOT(gamechat_view_v1, mCurrentClickEmoji);
        return mCurrentClickEmoji_;
    }
    IGroupBtn* SelectedTab() const {
        ENGINE_SLOT(gamechat_view_v1, SelectedTab);
        return mChatGrountBtns_.current();
    }
    IGroupBtn* SelectedPhrase() const {
        ENGINE_SLOT(gamechat_view_v1, SelectedPhrase);
        return mPhraseGroups.current();
    }

    engine::GameObject* backTouch_tr = nullptr;
    engine::GameObject* ChatRoot_tr = nullptr;
    engine::Image* Phrases_img = nullptr;
    engine::Text* Phrases_txt = nullptr;
    engine::Image* Emoji_img = nullptr;
    engine::Text* Emoji_txt = nullptr;
    engine::Image* Animoji_img = nullptr;
    engine::Text* Animoji_txt = nullptr;
    engine::GameObject* PhraseItem_tr = nullptr;
    engine::Text* item_txt = nullptr;
    engine::GameObject* phrasesScroll_tr = nullptr;
    engine::GameObject* phrasesScrollcontent_tr = nullptr;
    engine::GameObject* emojiItem_tr = nullptr;
    engine::GameObject* emojiScroll_tr = nullptr;
    engine::GameObject* emojiScrollContent_tr = nullptr;
    engine::GameObject* animojiItem_tr = nullptr;
    engine::GameObject* animojiScroll_tr = nullptr;
    engine::GameObject* animojiScrollContent_tr = nullptr;

private:
    void Send(eMsgId id, const google::protobuf::Message& message);
    engine::ScrollRect* ScrollOf(engine::GameObject* scroll) const;

    GroupBtns mChatGrountBtns_;
    GroupBtns mPhraseGroups;
    bool mInitPhase_ = false;
    bool mInitEmoji_ = false;
    bool mInitAnimoji_ = false;
    engine::GameObject* mCurrentShow_ = nullptr;
    int mCurrentClickEmoji_ = -1;
    ChatClickThrottle mPhraseClick_;
    ChatClickThrottle mEmojiClick_;
    ChatClickThrottle mAnimojiClick_;
    bool mSubscribed_ = false;
};

}  // namespace poke
