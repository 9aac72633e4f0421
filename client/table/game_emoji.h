#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/lua_table_interface.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace poke {

class IWebUserInterface;

// The table's emoji panel: slides in and out, with a tab of static emoji
// that anyone may send and a tab of animated emoji that must be owned; a
// click sends the emoji to the table, or opens the emoji purchase for one
// not owned. One panel, made on first use under the top view; never closed
// through the view manager, only slid out. Main thread only.
class game_emoji : public engine::Component, public IMsg {
public:
    static constexpr const char* kTemplate = "game_emoji";
    static constexpr const char* kRootName = "emoji_root";
    static constexpr const char* kBuyView = "buyemoji_view";
    static constexpr int kClickSound = 2;
    static constexpr float kShownY = 0.f;
    static constexpr float kHiddenY = 314.f;
    static constexpr double kSlideTime = 0.3;
    static constexpr double kFirstBuildWait = 0.1;

    // What the panel reads of the layers above it; each is asked afresh.
    // The emoji tables by name ("emoji", "animation_emoji"); by default the
    // configuration's.
    using TableSource = std::function<std::shared_ptr<lua_table_interface>(const std::string& name)>;
    // The animated emoji the player owns; none before the lobby has the list.
    using OwnedSource = std::function<std::optional<std::vector<int32_t>>()>;
    // Opens the emoji purchase with `id` preselected; by default opens the
    // purchase view by name.
    using BuyOpener = std::function<void(int32_t id)>;
    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& key)>;
    static void SetTableSource(TableSource source);
    static void SetOwnedSource(OwnedSource source);
    static void SetBuyOpener(BuyOpener opener);
    static void SetSpriteLoader(SpriteLoader loader);

    static game_emoji* Instance();
    static void HideEmoji();
    // The connection the emoji are sent on; held weakly, so a game that has
    // ended sends nothing.
    static std::shared_ptr<IWebUserInterface> mWeb();
    static void mWeb(const std::shared_ptr<IWebUserInterface>& web);

    void Awake() override;
    void OnDestroy() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void DisplayEmoji();
    void Show();
    void Hide();
    void ShowDynamic();
    void ShowStatic();
    void FreshDynamicItems();

    void OnStaticClick(int32_t id);
    void OnDynamicClick(int32_t id);

    bool mInitDown_ = false;
    bool mIsShow_ = false;

    engine::GameObject* staticItem_tr = nullptr;
    engine::GameObject* dynamicItem_tr = nullptr;
    engine::GameObject* root_tr = nullptr;
    engine::GameObject* DynBtn_tr = nullptr;
    engine::GameObject* StaticBtn_tr = nullptr;
    engine::GameObject* BtnUp_tr = nullptr;
    engine::GameObject* staticScroll_tr = nullptr;
    engine::GameObject* staticContent_tr = nullptr;
    engine::GameObject* dynamicScroll_tr = nullptr;
    engine::GameObject* dynamicContent_tr = nullptr;
    engine::GameObject* btnUp_img = nullptr;
    engine::GameObject* btnDown_img = nullptr;

private:
    void FindParts();
    void InitLists();
    void SlideTo(float y, double wait, bool hideAtEnd);
    void SelectTab(bool dynamic);

    static inline engine::Handle<game_emoji> mInstance__;
};

}  // namespace poke
