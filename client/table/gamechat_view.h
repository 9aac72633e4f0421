#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/IWebConfig.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class InputField;
class ScrollRect;
}  // namespace engine

namespace poke {

// The older table chat panel: quick phrases, a free-text line and the
// table's chat history. Players' text and names show as typed: the chat
// line is plain text and a name enters its line's format only as an argument.
class gamechat_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "gamechat_view";
    static constexpr float kShownY = 720.f;
    static constexpr float kHiddenY = 0.f;
    static constexpr double kSlideSeconds = 0.4;
    static constexpr int kClickSound = 2;

    // Where the panel sends; held weakly, so an owner that goes away takes
    // its connection with it. Nothing in the client sets it.
    static inline std::weak_ptr<IWebUserInterface> mWeb;

    // What the history reads of the open gin table: whether it is open, its
    // received chats, whether a head shows a role id, and the seated player's
    // name for a role id (none without a seat record).
    struct History {
        std::function<bool()> tableOpen;
        std::function<std::vector<game::RoomChat>()> chats;
        std::function<bool(const std::string& id)> hasHead;
        std::function<std::optional<std::string>(const std::string& id)> playerName;
    };
    static void SetHistory(History history);

    gamechat_view();
    ~gamechat_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void Close();
    void OnClickPhrase(int row);
    void OnClickSend();
    void FreshHistory();

    engine::GameObject* root_tr = nullptr;
    engine::GameObject* down_tr = nullptr;
    engine::InputField* input = nullptr;
    engine::GameObject* btnSend_tr = nullptr;
    engine::GameObject* PreContentItem_tr = nullptr;
    engine::GameObject* ContentItem_tr = nullptr;
    engine::GameObject* ChatContent_tr = nullptr;
    engine::GameObject* PreContent_tr = nullptr;

private:
    void Slide(float y, bool hideAfter);
    void Leave();
    engine::ScrollRect* ScrollAbove(engine::GameObject* content) const;

    bool mSubscribed_ = false;
};

}  // namespace poke
