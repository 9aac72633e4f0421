/*
 * Keeps the mail box's rows in step with the lobby session's mail list and handles the collect
 * requests and their answers. Showing the view registers its handlers and runs RefreshDisplayList,
 * which adds the missing rows and recounts the badge; the new-mail message and successful collect
 * answers run it again. Three lists have to agree: the lobby's mails, the row handles in
 * collectCoinsList and the ids in existedCollectCoinsList. A collected mail must leave all three
 * before the next refresh, or its row would be missing or made twice.
 */
#include "client/social/views/mail_view.h"

#include <algorithm>
#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/social/views/MailText.h"
#include "client/social/views/collectGoldsItem.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Together with this it forms the key under which the net handlers are removed, so registering and
// unregistering must use the same text.
constexpr const char* kHandler = "mail_view";
constexpr const char* kContent = "contentBg/Scroll View/Viewport/collectGoldsContent_tr";
constexpr const char* kShareView = "share_view";

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

bool Contains(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

mail_view::mail_view() = default;

mail_view::~mail_view() {
    // MsgMgr is given this itself and not a handle, so the registration must not outlive the view.
    // After OnHide or OnRelease the call does nothing.
    Register(false);
}

void mail_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(mail_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    const std::string content = kContent;
    btnClose_tr = Node(root, "constNode/btnClose_tr");
    collectGoldsContent_tr = Node(root, content);
    collectGoldsNoItemNode_tr = Node(root, content + "/collectGoldsNoItemNode_tr");
    collectCoinsbtnInvite_tr = Node(root, content + "/collectGoldsNoItemNode_tr/noAccoutNode/collectCoinsbtnInvite_tr");
    btnCollectAll_tr = Node(root, "collectAllNode/btnCollectAll_tr");
    btnCollectAllRedPoint_tr = Node(root, "collectAllNode/btnCollectAll_tr/btnCollectAllRedPoint_tr");
    btnCollectAllRedPoint_txt =
        Find<engine::Text>(root, "collectAllNode/btnCollectAll_tr/btnCollectAllRedPoint_tr/btnCollectAllRedPoint_txt");
    engine::Handle<mail_view> self(this);
    if (btnClose_tr)
        EventListener::OnClick(btnClose_tr, [self] {
            if (mail_view* view = self.Get()) view->OnClickClose();
        });
    if (btnCollectAll_tr) {
        // Kept in a member because RefreshDisplayList switches the button between its normal and
        // disabled state.
        _collectAllBtn = ButtonWarp::Get(btnCollectAll_tr, kButtonSound);
        _collectAllBtn->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (mail_view* view = self.Get()) view->OnClickCollectAll();
        });
    }
    if (collectCoinsbtnInvite_tr)
        ButtonWarp::Get(collectCoinsbtnInvite_tr, kButtonSound)
            ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) {
                auto opened = UIManager::Instance().OpenView(kShareView);
                if (!opened) CustomDebug::LogError("failed to open share_view: " + opened.error().message);
            });
}

void mail_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(mail_view, poke::UIBase, OnShow, objs);
    // The base gets an empty argument list; objs is not used by this view.
    UIBase::OnShow({});
    Register(true);
    RefreshDisplayList();
}

void mail_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(mail_view, poke::UIBase, OnHide);
    Register(false);
    ReleaseRows();
    UIBase::OnHide();
}

void mail_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(mail_view, poke::UIBase, OnRelease);
    // Repeats the work of OnHide, so a release without a hide cleans up as well. After a hide,
    // Register returns at once and the row lists are already empty.
    Register(false);
    ReleaseRows();
    UIBase::OnRelease();
}

void mail_view::Register(bool on) {
    ENGINE_SLOT(mail_view, Register, on);
    // mRegistered makes repeated calls harmless: only a real change from off to on, or back,
    // reaches the managers.
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        engine::Handle<mail_view> self(this);
        // Turns a member function into a net handler that looks the view up through its handle at
        // each answer, so an answer for a destroyed view is dropped.
        auto route = [self](void (mail_view::*handle)(const S2CMsgData&)) {
            return [self, handle](S2CMsgData d) {
                if (mail_view* view = self.Get()) (view->*handle)(d);
            };
        };
        NetMgr& net = NetMgr::Instance();
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD,
                         NetHandler(this, kHandler, route(&mail_view::OnCollectOneResult)), true);
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD,
                         NetHandler(this, kHandler, route(&mail_view::OnCollectAllResult)), true);
        MsgMgr::Instance().Regist(eMsg::eRefreshMailCollectCoins, this);
        return;
    }
    // This part can run from the destructor, perhaps while the client shuts down. Both managers
    // are therefore asked whether they still exist before Instance() is used.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefreshMailCollectCoins, this);
    if (NetMgr::isRelaseIns()) return;
    for (eMsgId id : {eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD, eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD})
        NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, kHandler});
}

bool mail_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(mail_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eRefreshMailCollectCoins) RefreshDisplayList();
    // The result is false whether or not the message was the one handled here.
    return false;
}

void mail_view::ReleaseRows() {
    ENGINE_SLOT(mail_view, ReleaseRows);
    // Goes by the children of the content node and not by collectCoinsList, since collected rows
    // have left that list but may still be on screen. The component test spares other children,
    // such as the no-item node.
    if (collectGoldsContent_tr)
        for (engine::GameObject* child : collectGoldsContent_tr->children())
            if (child->GetComponent<collectGoldsItem>()) engine::World::Instance().Destroy(child);
    collectCoinsList.clear();
    existedCollectCoinsList.clear();
}

// Can be called at any time: mails that already have a row are skipped, and rows are only added
// here, never removed.
void mail_view::RefreshDisplayList() {
    ENGINE_SLOT(mail_view, RefreshDisplayList);
    GameLobby& lobby = GameLobby::Instance();
    // The button follows the whole lobby list, unlisted mails included, while the badge below
    // leaves those out.
    if (_collectAllBtn)
        _collectAllBtn->SetBtnState(lobby.collectCoinsList.empty() ? ButtonWarp::eDisable : ButtonWarp::eNormal);
    HideNoItemPanel();
    int32_t unlisted = 0;
    for (const role::CollcetMsg& mail : lobby.collectCoinsList) {
        if (!MailText::IsListed(mail)) {
            ++unlisted;
            continue;
        }
        // Without this check each refresh would add another row for a mail already shown.
        if (Contains(existedCollectCoinsList, mail.id())) continue;
        engine::GameObject* row = engine::Template::Instantiate(collectGoldsItem::kTemplate, nullptr);
        if (!row) {
            CustomDebug::LogError(std::string("failed to make a mail row: no template ") + collectGoldsItem::kTemplate);
            break;
        }
        auto* item = row->AddComponent<collectGoldsItem>();
        // The row was instantiated without a parent; InitData receives the content node and this
        // view along with the mail.
        item->InitData(mail, collectGoldsContent_tr, this);
        collectCoinsList.emplace_back(item);
        existedCollectCoinsList.push_back(mail.id());
    }
    // With 5 mails in the lobby, 2 of them unlisted, n is 3 and the badge reads "3". At 0 the
    // badge is hidden and its old text stays unseen.
    const int32_t n = static_cast<int32_t>(lobby.collectCoinsList.size()) - unlisted;
    Show(btnCollectAllRedPoint_tr, n >= 1);
    if (n >= 1 && btnCollectAllRedPoint_txt) btnCollectAllRedPoint_txt->SetText(std::to_string(n));
    collectCoinsTipsNum = n;
}

void mail_view::GetReward(int64_t mailId) {
    ENGINE_SLOT(mail_view, GetReward, mailId);
    role::GetColloeRewad ask;
    ask.set_mailid(mailId);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_DOLLOE_REWAD, &ask);
    // OnCollectOneResult takes the mail's id from here, not from the answer.
    mCurCollectItemId = mailId;
}

void mail_view::OnClickCollectAll() {
    ENGINE_SLOT(mail_view, OnClickCollectAll);
    // Tests the view's own rows, so with no uncollected row no request goes out.
    if (collectCoinsList.empty()) return;
    role::GetClickCoreward ask;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_CLICK_COREWARD, &ask);
}

void mail_view::OnClickClose() {
    ENGINE_SLOT(mail_view, OnClickClose);
    // Nothing after this call touches the view's members. The message then has the lobby's mail
    // red point refreshed.
    UIManager::Instance().CloseView(kName);
    UiSound::Play(kCloseSound);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
}

void mail_view::HideNoItemPanel() {
    ENGINE_SLOT(mail_view, HideNoItemPanel);
    Show(collectGoldsNoItemNode_tr, false);
}

void mail_view::OnCollectOneResult(const S2CMsgData& data) {
    ENGINE_SLOT(mail_view, OnCollectOneResult, data);
    auto reply = MsgCodec::Decode<role::RetColloeRewad>(data.ms, data.ob.Span());
    if (!reply) CustomDebug::LogError("failed to read the mail's collect answer: " + reply.error().message);
    // An unreadable answer and a refusal end alike: a toast, with the rows and lists left as they
    // were. Testing reply first keeps an empty result from being read.
    if (!reply || !reply->success()) {
        TipsMessage::Open("get reward failed !!!", kToastSeconds);
        return;
    }
    const int64_t id = mCurCollectItemId;
    // Sorts the handles into those to keep and the collected one, which is switched to its gained
    // look but not destroyed here. Handles whose row is already gone are dropped on the way.
    std::vector<engine::Handle<collectGoldsItem>> kept;
    for (auto& row : collectCoinsList) {
        collectGoldsItem* item = row.Get();
        if (item && item->MailId() == id)
            item->UpdateGainedState();
        else if (item)
            kept.push_back(row);
    }
    collectCoinsList = std::move(kept);
    std::erase(existedCollectCoinsList, id);
    // The mail must leave the lobby list before the refresh. With its id already erased from
    // existedCollectCoinsList, the refresh would otherwise give it a fresh row.
    std::erase_if(GameLobby::Instance().collectCoinsList, [id](const role::CollcetMsg& m) { return m.id() == id; });
    RefreshDisplayList();
}

void mail_view::OnCollectAllResult(const S2CMsgData& data) {
    ENGINE_SLOT(mail_view, OnCollectAllResult, data);
    auto reply = MsgCodec::Decode<role::RetClickCoreward>(data.ms, data.ob.Span());
    if (!reply) CustomDebug::LogError("failed to read the collect-all answer: " + reply.error().message);
    if (!reply || !reply->success()) {
        TipsMessage::Open("get rewards failed !!!", kToastSeconds);
        return;
    }
    // The rows get their gained look first, because clearing the list drops the only handles to
    // them.
    for (auto& row : collectCoinsList)
        if (collectGoldsItem* item = row.Get()) item->UpdateGainedState();
    collectCoinsList.clear();
    existedCollectCoinsList.clear();
    GameLobby::Instance().collectCoinsList.clear();
    HideNoItemPanel();
    // With the lobby list now empty, this adds no rows, disables the collect-all button, hides the
    // badge and sets collectCoinsTipsNum to 0.
    RefreshDisplayList();
    const int32_t gold = reply->chipreward(), gems = reply->gemreward();
    // The text depends on which rewards came: 500 gold with 2 gems takes EMAIL_REWARD_4, 500 gold
    // alone EMAIL_REWARD_2 and 2 gems alone EMAIL_REWARD_3. With neither, no box opens.
    std::string text;
    if (gold >= 1 && gems >= 1)
        text = CompositeFormat(Localization::GetStr("EMAIL_REWARD_4"), {MailText::GoldAmount(gold), MailText::GemAmount(gems)});
    else if (gold > 0 && gems == 0)
        text = CompositeFormat(Localization::GetStr("EMAIL_REWARD_2"), {MailText::GoldAmount(gold)});
    else if (gold == 0 && gems > 0)
        text = CompositeFormat(Localization::GetStr("EMAIL_REWARD_3"), {MailText::GemAmount(gems)});
    else
        return;
    UIManager::Instance().OpenMessageBox(Localization::GetStr("EMAIL_REWARD_1"), text, [] {},
                                         Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
}

}  // namespace poke
