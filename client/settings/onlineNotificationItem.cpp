/*
 * Fills and drives one friend row: InitData copies the friend record, looks up the child nodes by
 * path and paints head, level, gold and name. It has to run before the getters, which read the
 * record or the nodes it stores. There is no separate flag for the chosen state: a click reads the
 * check mark node's own active flag through GetSeted and writes the opposite through
 * SetChooseIconState.
 */
#include "client/settings/onlineNotificationItem.h"

#include <cstdint>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/core/role/LevelFormula.h"
#include "client/table/HeadPicture.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int kButtonSound = 2;

}  // namespace

void onlineNotificationItem::InitData(engine::GameObject* parent, setting_view* view, const role::FriendList& info,
                                      bool isShowMask, bool _isSeted) {
    ENGINE_SLOT(onlineNotificationItem, InitData, parent, view, info, isShowMask, _isSeted);
    engine::GameObject* row = gameObject();
    // Kept by value, so GetName and GetRoleId still answer after the caller's list has changed.
    roleInfo = info;
    mView = view;
    if (parent) row->SetParent(parent);
    // Reset after SetParent, so local values left over from the move are overwritten.
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    }
    using ViewParts::Find;
    using ViewParts::Node;
    headImage = Node(row, "headInfo/mask/headImage");
    mask_tr = Node(row, "mask_tr");
    lv_txt = Find<engine::Text>(row, "headInfo/icon_star/lv_txt");
    coins_txt = Find<engine::Text>(row, "headInfo/icon_coin/coins_txt");
    nameLabel = Find<engine::Text>(row, "headInfo/nameLabel");
    btnadd = Node(row, "headInfo/btnadd");
    Checkmark = Node(row, "headInfo/btnadd/Checkmark");
    // The click holds a handle instead of `this`: one that arrives after the row is gone finds
    // null and does nothing.
    engine::Handle<onlineNotificationItem> self(this);
    if (btnadd)
        ButtonWarp::Get(btnadd, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (onlineNotificationItem* item = self.Get()) item->SetChooseIconState(!item->GetSeted());
        });
    // Other players' pictures come only through the one head download.
    if (IHeadImage* picture = HeadPicture::For(headImage))
        AvatorSetUtil::Instance().SetImage(picture, info.headinfo().icon(), info.headinfo().avator(), false);
    if (mask_tr) mask_tr->SetActive(isShowMask);
    if (lv_txt) lv_txt->SetText(std::to_string(LevelFormula::Instance().TranslateExp2Lv(info.exp())));
    // Gold is narrowed to 32 signed bits before it is widened, so 4294967295 would reach the
    // formatter as -1.
    if (coins_txt)
        coins_txt->SetText(NumberShow::GetShowNumber(static_cast<int64_t>(static_cast<int32_t>(info.gold())), true, false));
    // Shown as plain text: a name is the player's own words.
    if (nameLabel) {
        nameLabel->SetSupportRichText(false);
        nameLabel->SetText(SetDetailToSimplify(info.headinfo().name()));
    }
    // Comes after the lookup because it needs Checkmark; without that node GetSeted keeps
    // answering false.
    SetChooseIconState(_isSeted);
}

std::string onlineNotificationItem::GetName() const {
    ENGINE_SLOT(onlineNotificationItem, GetName);
    return roleInfo.headinfo().name();
}

std::string onlineNotificationItem::GetRoleId() const {
    ENGINE_SLOT(onlineNotificationItem, GetRoleId);
    return roleInfo.role();
}

bool onlineNotificationItem::GetSeted() const {
    ENGINE_SLOT(onlineNotificationItem, GetSeted);
    return Checkmark && Checkmark->activeSelf();
}

void onlineNotificationItem::SetChooseIconState(bool on) {
    ENGINE_SLOT(onlineNotificationItem, SetChooseIconState, on);
    if (Checkmark) Checkmark->SetActive(on);
}

std::string onlineNotificationItem::SetDetailToSimplify(const std::string& name) {
    ENGINE_SLOT_STATIC(onlineNotificationItem, SetDetailToSimplify, name);
    if (engine::Utf8::Utf16Length(name) <= kNameWhole) return name;
    return engine::Utf8::TruncateUtf16(name, kNameCut) + "...";
}

void onlineNotificationItem::ReleaseData() {
    ENGINE_SLOT(onlineNotificationItem, ReleaseData);
    // The whole row object goes, this component with it, so a caller must drop its pointers to the
    // item.
    engine::World::Instance().Destroy(gameObject());
}

}  // namespace poke
