#include "client/store/views/award_view.h"

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/store/views/StoreTables.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void award_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    icon_img = ViewParts::Find<engine::Image>(root, "ViewNode_tr/icon_img");
    describe_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/describe_txt");
    coin_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/coin_txt");
    btnSure_tr = ViewParts::Node(root, "ViewNode_tr/btnSure_tr");
    for (engine::GameObject* node : {mask_tr, btnSure_tr})
        if (node) ButtonWarp::BindClick(node, kClickSound, this, &award_view::OnClickClose);
}

void award_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(award_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    InitData();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void award_view::InitData() {
    ENGINE_SLOT(award_view, InitData);
    mClosing = false;
    const AwardBox& box = GameLobby::AwardData();
    StoreTables::SetIcon(icon_img, box.mType == AwardBox::eRewardType::Gold ? kGoldIcon : kGemIcon);
    if (describe_txt) describe_txt->SetText(box.mDescribe);
    if (coin_txt) coin_txt->SetText(box.mCoinTex);
}

void award_view::OnClickClose() {
    ENGINE_SLOT(award_view, OnClickClose);
    if (mClosing) return;
    mClosing = true;
    engine::Handle<award_view> self(this);
    auto done = [self] {
        if (award_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), done);
}

}  // namespace poke
