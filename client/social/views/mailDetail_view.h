#pragma once

#include <optional>
#include <vector>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// One mail in full: its title, its whole text and its attachments (gold and
// gem amounts with their icons), opened by a mail row with the mail as its
// argument. A pop-up: each opening builds it anew. Main thread.
class mailDetail_view : public UIBase {
public:
    static constexpr const char* kName = "mailDetail_view";
    static constexpr int kCloseSound = 40;
    static constexpr float kAwardsExtraHeight = 170.f;
    static constexpr const char* kRowPath = "ViewNode_tr/bar_common_bg1/re_item_tr";

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(mailDetail_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(mailDetail_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;

    // Title and text of the kept mail.
    void InitTxtInfo();
    // One row a shown attachment; the area shows only with a row.
    void InitAwardInfo();
    void OnClickClose();

    std::optional<role::CollcetMsg> mCurItemData;
    std::vector<engine::GameObject*> awardRows;

    engine::GameObject* bgmask_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* icon_close_tr = nullptr;
    engine::GameObject* re_item_tr = nullptr;
    engine::RectTransform* sv_tr = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* award_tr = nullptr;
    engine::GameObject* rewardContent_tr = nullptr;

private:
    bool mClosing = false;
};

}  // namespace poke
