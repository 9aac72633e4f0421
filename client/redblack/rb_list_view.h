#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "client/core/IMsg.h"
#include "client/redblack/RBPlayerListModel.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The other-players list: opened by the others' head, filled when the
// server's list arrives (top winner and richest marked, then NO.3 onward),
// one row every 0.03 s. A further list replaces every row. Main thread.
class rb_list_view : public UIBase, public IMsg {
public:
    static constexpr const char* kViewName = "rb_list_view";
    static constexpr int32_t kClickSound = 3;
    static constexpr float kOpenDelay = 0.1f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kTextureUseSeconds = 100.f;

    static void Register();

    ~rb_list_view() override;
    // A pop-up over the table: the table stays the current screen, and the
    // back key closes the list before it leaves the table.
    ViewType GetViewType() override;
    bool IsFullScreenView() override;
    void OnCreate() override;
    void OnRelease() override;
    // Every message it is sent is reported as consumed.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void ShowInfos();
    void RemoveAllItems();
    // Row `row` copied from the template under the list and filled.
    void CreateOneItem(const RBListRow& row);
    void CloseSelf();
    bool Building() const;

    engine::RectTransform* back_tr = nullptr;
    engine::RectTransform* Root_tr = nullptr;
    engine::RectTransform* close_tr = nullptr;
    engine::RectTransform* item_tr = nullptr;
    engine::Text* rank_txt = nullptr;
    engine::Text* bet_txt = nullptr;
    engine::Text* win_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Text* name_txt = nullptr;
    engine::Image* head_img = nullptr;
    engine::RectTransform* SVContent_tr = nullptr;

private:
    void FindParts();
    void PlayOpen();
    void HookClicks();
    void StopRows();

    std::optional<engine::Sequence> mTween;
    RBPlayerListModel mModel_;
    bool mSubscribed_ = false;
};

}  // namespace poke
