/*
 * Shows a gift row for one friend and sends the gift request when its button is clicked. OnEnable
 * binds the button once, while InitData fills the texts and keeps the friend's record in mCurData.
 * OnClickSend reads the receiver from that record, so InitData has to run before a click can name
 * a friend.
 */
#include "client/social/views/sendGoldsItem.h"

#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/views/friendItem.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/lobby/GameLobby.h"
#include "client/social/views/FriendsParts.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void sendGoldsItem::OnEnable() {
    ENGINE_SLOT_OVERRIDE(sendGoldsItem, engine::Component, OnEnable);
    // OnEnable runs at each activation, so the flag keeps the button from being looked up and
    // bound again. It is set before the lookup, which means a missing button is not searched for a
    // second time.
    if (mBound) return;
    mBound = true;
    btnSend = ViewParts::Node(gameObject(), "sendGoldsNode/btnSend");
    if (!btnSend) return;
    engine::Handle<sendGoldsItem> self(this);
    ButtonWarp::Get(btnSend, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
        if (sendGoldsItem* item = self.Get()) item->OnClickSend();
    });
}

void sendGoldsItem::InitData(const role::FriendList& record, engine::GameObject* parent) {
    ENGINE_SLOT(sendGoldsItem, InitData, record, parent);
    engine::GameObject* root = gameObject();
    headImage = ViewParts::Node(root, "sendGoldsNode/uimask/headImage");
    title = ViewParts::Find<engine::Text>(root, "sendGoldsNode/title");
    content = ViewParts::Find<engine::Text>(root, "sendGoldsNode/content");
    // The whole record is copied, so the row does not depend on the caller's friend list staying
    // alive until the click.
    mCurData = record;
    FriendsParts::PlaceUnder(root, parent);
    FriendsParts::SetHead(headImage, record.headinfo().icon(), record.headinfo().avator(), false);
    PrivateTableParts::SetText(title, Localization::GetStr("EMAIL_send_1"));
    // The text's first argument is the configured gift amount, the second the friend's name,
    // escaped so that markup in it is shown as plain text.
    PrivateTableParts::SetText(content, CompositeFormat(Localization::GetStr("EMAIL_send_2"),
                                                        {std::to_string(singleValue::GetInt("NUM_SEND_GOLD")),
                                                         engine::RichText::Escape(record.headinfo().name())}));
}

void sendGoldsItem::ReleaseData() {
    ENGINE_SLOT(sendGoldsItem, ReleaseData);
    // Skips a row whose destruction has already begun, so a repeated release does nothing.
    if (engine::GameObject* row = gameObject(); row && !row->IsDestroying()) row->Destroy();
}

void sendGoldsItem::OnClickSend() {
    ENGINE_SLOT(sendGoldsItem, OnClickSend);
    // Login type 0 gets a tip in place of the request, and nothing is sent.
    if (FriendsParts::LoginType() == 0) {
        TipsMessage::Open(Localization::GetStr("FRIEND_11"), friendItem::kToastSeconds);
        return;
    }
    role::GetFriendGift gift;
    // Only the friend's role id goes into the request; the amount shown in the row is not sent.
    gift.set_frole(mCurData.role());
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT, &gift);
}

}  // namespace poke
