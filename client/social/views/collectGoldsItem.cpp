/*
 * Takes a mail row from its first filling to its removal. InitData finds the controls, keeps a
 * copy of the mail, wires the buttons and shows what MailText reads from it. A collect tap hands
 * the mail's id to the box and changes nothing on the row itself; the collected look comes with
 * UpdateGainedState. That starts the timed removal, whose routine id in mRemoval is shared with
 * RemovalPending and OnDestroy.
 */
#include "client/social/views/collectGoldsItem.h"

#include <any>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/social/views/MailText.h"
#include "client/social/views/mail_view.h"
#include "client/table/HeadPicture.h"
#include "client/table/TableSprites.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kDetailView = "mailDetail_view";

// Waits out the collected look, then clears the box's empty panel and
// destroys the row; stopped by the row when it goes first.
engine::Routine RemoveLater(engine::Handle<collectGoldsItem> row, engine::Handle<mail_view> view) {
    co_await engine::WaitSeconds(collectGoldsItem::kRemoveSeconds);
    // Each handle is checked on its own after the wait, so the row still goes when the box is
    // already gone.
    if (mail_view* box = view.Get()) box->HideNoItemPanel();
    if (collectGoldsItem* item = row.Get()) {
        // The id is cleared before the destroy because OnDestroy stops whatever routine mRemoval
        // names, which here would be the one running this line.
        item->mRemoval = 0;
        engine::World::Instance().Destroy(item->gameObject());
    }
}

}  // namespace

void collectGoldsItem::InitData(const role::CollcetMsg& mail, engine::GameObject* content, mail_view* view) {
    ENGINE_SLOT(collectGoldsItem, InitData, mail, content, view);
    engine::GameObject* row = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    noGainedNode = Node(row, "noGainedNode");
    icon_img = Find<engine::Image>(row, "noGainedNode/mail_bar1/mail_banner2");
    noGainedTitle_txt = Find<engine::Text>(row, "noGainedNode/noGainedTitle_txt");
    noGainedContent_txt = Find<engine::Text>(row, "noGainedNode/noGainedContent_txt");
    btn_rewards = Node(row, "noGainedNode/btn_rewards");
    gainedNode = Node(row, "gainedNode");
    gainedTitle_txt = Find<engine::Text>(row, "gainedNode/gainedTitle_txt");
    details_btn = Node(row, "details_btn");
    // A copy, since the details tap and MailId read the mail long after this call has returned.
    mCurItemData = mail;
    mailView = engine::Handle<mail_view>(view);
    engine::Handle<collectGoldsItem> self(this);
    if (btn_rewards)
        ButtonWarp::Get(btn_rewards, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            // Both the row and its box are resolved at the moment of the tap; if either is gone,
            // nothing is collected.
            collectGoldsItem* item = self.Get();
            mail_view* box = item ? item->mailView.Get() : nullptr;
            if (box) box->GetReward(item->MailId());
        });
    if (details_btn)
        EventListener::OnClick(details_btn, [self] {
            collectGoldsItem* item = self.Get();
            if (!item) return;
            auto opened = UIManager::Instance().OpenView(kDetailView, false, {std::any(item->mCurItemData)});
            if (!opened) CustomDebug::LogError("failed to open " + std::string(kDetailView) + ": " + opened.error().message);
        });
    if (content) {
        row->SetParent(content);
        // Each new row goes to the front, so rows filled in the order A, B, C stand as C, B, A.
        row->SetSiblingIndex(0);
    }
    // The local transform is set after the parenting, so the row starts unscaled and unturned
    // under its new parent. The rotation is the identity quaternion, w first.
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    }
    if (noGainedNode) noGainedNode->SetActive(true);
    if (gainedNode) gainedNode->SetActive(false);
    const std::string json = GlobalGameUtil::GetJsonStr(mail);
    CustomDebug::LogWarning(json);
    CustomDebug::Log(json);

    const MailReading reading = MailText::Read(mail, MailText::Reader::Row);
    if (icon_img && !reading.icon.empty()) icon_img->SetSprite(TableSprites::Load(reading.icon));
    // This runs after the icon sprite is set, so a friend's picture goes onto the same image. When
    // the sender is not found among the friends, or the image gives no head, the icon set above
    // stays.
    if (!reading.sender.empty()) {
        // A friend's picture comes only through the one head download.
        const role::FriendList* giver = GameLobby::Instance().GetFriendItemData(reading.sender);
        IHeadImage* head = icon_img ? HeadPicture::For(icon_img->gameObject()) : nullptr;
        if (giver && head)
            AvatorSetUtil::Instance().SetImage(head, giver->headinfo().icon(), giver->headinfo().avator(), false);
    }
    if (noGainedTitle_txt && reading.title) noGainedTitle_txt->SetText(*reading.title);
    if (noGainedContent_txt && reading.text) noGainedContent_txt->SetText(*reading.text);
}

void collectGoldsItem::UpdateGainedState() {
    ENGINE_SLOT(collectGoldsItem, UpdateGainedState);
    if (noGainedNode) noGainedNode->SetActive(false);
    if (gainedNode) gainedNode->SetActive(true);
    if (gainedTitle_txt) gainedTitle_txt->SetText(Localization::GetStr("EMAIL_collect_1"));
    // A second call must not start another routine: it would overwrite the id of the first, which
    // OnDestroy could then no longer stop.
    if (mRemoval) return;
    mRemoval = engine::Routines::Start(CoroutineUtil::Instance(),
                                       RemoveLater(engine::Handle<collectGoldsItem>(this), mailView));
}

int64_t collectGoldsItem::MailId() const {
    ENGINE_SLOT(collectGoldsItem, MailId);
    return mCurItemData.id();
}

bool collectGoldsItem::RemovalPending() const {
    ENGINE_SLOT(collectGoldsItem, RemovalPending);
    // A nonzero id alone is not enough, as it can outlast a routine that ended without reaching
    // the line that clears it.
    return mRemoval != 0 && engine::Routines::IsRunning(mRemoval);
}

void collectGoldsItem::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(collectGoldsItem, engine::Component, OnDestroy);
    // The routine runs on a shared host, so it has to be stopped by hand. A row destroyed during
    // the wait thereby also cancels the call that would have hidden the box's empty panel.
    if (mRemoval) engine::Routines::Stop(mRemoval);
    mRemoval = 0;
}

}  // namespace poke
