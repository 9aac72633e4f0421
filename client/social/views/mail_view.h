#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class collectGoldsItem;

// The mail box: a row for every listed mail of the lobby session, newest on
// top, collected one by one or all at once. While shown it takes the two
// collect answers (12356, 12364) and the lobby's new-mail message (1054).
// Main thread.
class mail_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "mail_view";
    static constexpr int kButtonSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr float kToastSeconds = 5.f;

    mail_view();
    ~mail_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Adds a row for every listed mail not shown yet and recounts the badge.
    void RefreshDisplayList();
    // Asks for one mail's reward.
    void GetReward(int64_t mailId);
    void OnClickCollectAll();
    void OnClickClose();
    void HideNoItemPanel();
    void OnCollectOneResult(const S2CMsgData& data);
    void OnCollectAllResult(const S2CMsgData& data);

    std::vector<engine::Handle<collectGoldsItem>> collectCoinsList;
    std::vector<int64_t> existedCollectCoinsList;
    int64_t mCurCollectItemId = -1;
    int32_t collectCoinsTipsNum = -1;
    std::shared_ptr<ButtonWarp> _collectAllBtn;

    engine::GameObject* btnClose_tr = nullptr;
    engine::GameObject* collectGoldsContent_tr = nullptr;
    engine::GameObject* collectGoldsNoItemNode_tr = nullptr;
    engine::GameObject* collectCoinsbtnInvite_tr = nullptr;
    engine::GameObject* btnCollectAll_tr = nullptr;
    engine::GameObject* btnCollectAllRedPoint_tr = nullptr;
    engine::Text* btnCollectAllRedPoint_txt = nullptr;

private:
    void Register(bool on);
    // Destroys every row, those still showing their collected look too.
    void ReleaseRows();

    bool mRegistered = false;
};

}  // namespace poke
