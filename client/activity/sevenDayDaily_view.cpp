/*
 * Runs the daily sign-in window from opening to closing. OnCreate finds the widgets and registers
 * for the server's reply and the advert-ready message; OnShow builds the cards, and ShowToday
 * picks the day whose details appear. A click on either button only sends a request or starts an
 * advert: the shared state, nowSigned and curShoudSignIndex, comes from the player record through
 * ReadRecord, which runs again once ResponseGetRewards has updated that record. RefreshDataShow
 * draws the chosen day, while FreshAdmobItem swaps the advert part with its loading label.
 * OnRelease takes back the registrations and destroys the cards.
 */
#include "client/activity/sevenDayDaily_view.h"

#include <string>

#include "client/activity/sevenDaySignItem.h"
#include "client/bridge/AdMobMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Together with the view's address this forms the handler's key, so OnRelease must use the same
// string as OnCreate to take the registration back.
constexpr const char* kSignHandler = "ResponseGetRewards";
constexpr double kLoadingStep = 0.5;
constexpr double kCloseAfterSign = 0.5;
constexpr double kIconDrop = 0.2;

GameLobby* Lobby() { return GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr; }

void Show(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void sevenDayDaily_view::FindChildren() {
    ENGINE_SLOT(sevenDayDaily_view, FindChildren);
    engine::GameObject* root = gameObject();
    const std::string detail = "ViewNode_tr/bonusDetailNode/bar_darkbrown2/";
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/constNode/title_txt");
    Content_tr = ViewParts::Node(root, "ViewNode_tr/signPartNode/bar_darkbrown2/Viewport/Content_tr");
    normalNode_tr = ViewParts::Node(root, detail + "normalNode_tr");
    normalTitle_txt = ViewParts::Find<engine::Text>(root, detail + "normalNode_tr/normalTitle_txt");
    normalContent_txt = ViewParts::Find<engine::Text>(root, detail + "normalNode_tr/normalContent_txt");
    btnCollect_tr = ViewParts::Node(root, detail + "normalNode_tr/btnCollect_tr");
    normalRewardNum_txt = ViewParts::Find<engine::Text>(root, detail + "normalNode_tr/btnCollect_tr/normalRewardNum_txt");
    adsNode_tr = ViewParts::Node(root, detail + "adsNode_tr");
    adsTitle_txt = ViewParts::Find<engine::Text>(root, detail + "adsNode_tr/adsTitle_txt");
    adsContent_txt = ViewParts::Find<engine::Text>(root, detail + "adsNode_tr/adsContent_txt");
    btnMore_tr = ViewParts::Node(root, detail + "adsNode_tr/btnMore_tr");
    adsRewardNum_txt = ViewParts::Find<engine::Text>(root, detail + "adsNode_tr/btnMore_tr/adsRewardNum_txt");
    loadingAdsNode_tr = ViewParts::Node(root, detail + "loadingAdsNode_tr");
    loadingAdLabel_txt = ViewParts::Find<engine::Text>(root, detail + "loadingAdsNode_tr/loadingAdLabel_txt");
}

void sevenDayDaily_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(sevenDayDaily_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    FindChildren();
    // Callbacks hold this handle instead of a bare pointer, as they may run after the view is
    // gone; Get() then gives null and the call does nothing.
    engine::Handle<sevenDayDaily_view> self(this);
    // From creation to release: a reply to an earlier showing is still taken.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RET_SIGN_IN,
                                    NetHandler(this, kSignHandler,
                                               [self](S2CMsgData data) {
                                                   if (sevenDayDaily_view* view = self.Get()) view->ResponseGetRewards(data);
                                               }),
                                    true);
    if (btnCollect_tr) {
        btnCollect = ButtonWarp::Get(btnCollect_tr, kClickSound);
        btnCollect->onClick([self](engine::PointerEventData&, engine::GameObject*) {
            if (sevenDayDaily_view* view = self.Get()) view->OnClickCollect();
        });
    }
    if (btnMore_tr) {
        btnVideo = ButtonWarp::Get(btnMore_tr, kClickSound);
        btnVideo->onClick([self](engine::PointerEventData&, engine::GameObject*) {
            if (sevenDayDaily_view* view = self.Get()) view->OnClickVideo();
        });
    }
    if (mask_tr) ButtonWarp::BindClick(mask_tr, kClickSound, this, &sevenDayDaily_view::CloseView);
    MsgMgr::Instance().Regist(eMsg::eAdLoadDown, this);
    mSubscribed = true;
}

void sevenDayDaily_view::ReadRecord() {
    ENGINE_SLOT(sevenDayDaily_view, ReadRecord);
    GameLobby* lobby = Lobby();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    // sendtype is true while today's sign-in is still open, so nowSigned is its opposite. With no
    // player the view counts day 1 as already taken, which leaves both buttons disabled.
    nowSigned = player ? !player->annexs().sendtype() : true;
    curShoudSignIndex = player ? player->annexs().sevenday() : 1;
}

void sevenDayDaily_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(sevenDayDaily_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // A view shown again after closing has to be able to close once more; CloseView returns at
    // once while this is set.
    mClosing = false;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    GameLobby* lobby = Lobby();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    // The name is the player's own text: shown as it stands, inside the client's format.
    const std::string name = player ? player->headinfo().name() : "";
    SetText(title_txt, CompositeFormat(Localization::GetStr("DAY_BON_01"), {engine::RichText::Escape(name)}));
    // A showing without a release in between starts from fresh cards.
    ReleaseItems();
    ReadRecord();
    engine::Handle<sevenDayDaily_view> self(this);
    for (int index = 0; index < kDays; ++index) {
        engine::GameObject* made = engine::Template::Instantiate(dayItemPath, nullptr);
        if (!made) {
            CustomDebug::LogError(std::string("failed to show a sign-in day: no template ") + dayItemPath);
            // The other days use the same template path, so the loop stops instead of repeating
            // the failure.
            break;
        }
        auto* item = made->AddComponent<sevenDaySignItem>();
        item->InitData(Content_tr, index, curShoudSignIndex, nowSigned);
        if (EventListener* relay = EventListener::get(made))
            relay->onClick = [self](engine::PointerEventData&, engine::GameObject* clicked) {
                if (sevenDayDaily_view* view = self.Get()) view->OnClickDay(clicked);
            };
        sevenDaySignItemList.push_back(item);
    }
    // Comes after the loop because it needs the finished list: its size bounds the next day, and
    // the frame is set on each card.
    ShowToday(true);
}

void sevenDayDaily_view::ShowToday(bool refreshAdvert) {
    ENGINE_SLOT(sevenDayDaily_view, ShowToday, refreshAdvert);
    if (nowSigned) {
        // Days count from 1. With seven cards and day 3 taken, 3 < 7 shows day 4; with day 7
        // taken, 7 < 7 fails and day 7 stays.
        RefreshDataShow(curShoudSignIndex < static_cast<int>(sevenDaySignItemList.size()) ? curShoudSignIndex + 1
                                                                                           : curShoudSignIndex,
                        false);
        return;
    }
    if (refreshAdvert) FreshAdmobItem();
    RefreshDataShow(curShoudSignIndex, true);
}

// Shows one day's rewards and frames its card. The loading node appears only for a day that can be
// taken while no advert is ready; a day that cannot be taken shows the advert node even without an
// advert, with its button disabled.
void sevenDayDaily_view::RefreshDataShow(int index, bool canbeGain) {
    ENGINE_SLOT(sevenDayDaily_view, RefreshDataShow, index, canbeGain);
    const bool loaded = AdMobMgr::Instance().isLoaded();
    Show(loadingAdsNode_tr, canbeGain && !loaded);
    Show(adsNode_tr, !canbeGain || loaded);
    for (sevenDaySignItem* item : sevenDaySignItemList) item->SetFrameShow(item->selfIndex == index);
    int64_t reward = 0;
    // An unknown day leaves both amounts blank instead of showing 0. A row holding 500 gives 500
    // for the plain reward and 1000 for the advert, before number formatting.
    const bool known = sevenDaySignItem::DayReward(index, reward);
    SetText(normalRewardNum_txt, known ? NumberShow::GetShowNumber(reward, true, false) : "");
    SetText(adsRewardNum_txt, known ? NumberShow::GetShowNumber(reward * 2, true, false) : "");
    const auto state = canbeGain ? ButtonWarp::eNormal : ButtonWarp::eDisable;
    if (btnCollect) btnCollect->SetBtnState(state);
    if (btnVideo) btnVideo->SetBtnState(state);
}

void sevenDayDaily_view::OnClickDay(engine::GameObject* item) {
    ENGINE_SLOT(sevenDayDaily_view, OnClickDay, item);
    if (!item) return;
    const std::string& name = item->name();
    const size_t mark = name.rfind('_');
    // InitData names the cards "Item_" plus a zero-based index. For "Item_3" the mark is at 4, the
    // digit gives p = 3 and so day 4. Only one digit is read, which is enough for indexes 0 to 6;
    // a name without a digit after its last underscore is ignored.
    if (mark == std::string::npos || mark + 1 >= name.size() || name[mark + 1] < '0' || name[mark + 1] > '9') return;
    const int p = name[mark + 1] - '0';
    // Another day can be looked at but not taken: the buttons work only when the clicked day is
    // today's and is still open.
    RefreshDataShow(p + 1, !nowSigned && p + 1 == curShoudSignIndex);
}

void sevenDayDaily_view::FreshAdmobItem() {
    ENGINE_SLOT(sevenDayDaily_view, FreshAdmobItem);
    if (AdMobMgr::Instance().isLoaded()) {
        StopLoadingLabel();
        Show(loadingAdsNode_tr, false);
        Show(adsNode_tr, true);
        return;
    }
    Show(adsNode_tr, false);
    Show(loadingAdsNode_tr, true);
    // When called again while the label runs, as the advert message may do, this keeps the running
    // sequence; a second one would advance the same mLoadingStep and the dots would skip.
    if (_loadingAdTween != 0 && engine::Tweens::IsActive(_loadingAdTween)) return;
    mLoadingStep = 0;
    engine::Handle<sevenDayDaily_view> self(this);
    // The wait comes first, so the label keeps its earlier text for one interval. Then steps 0 to
    // 3 add no dot, one, two and three, and step 4 starts over since 4 % 4 = 0; a full round lasts
    // four intervals of 0.5, or 2.
    _loadingAdTween = engine::Tweens::NewSequence()
                          .AppendInterval(kLoadingStep)
                          .AppendCallback([self] {
                              sevenDayDaily_view* view = self.Get();
                              if (!view) return;
                              static const char* const kDots[] = {"", " .", " ..", " ..."};
                              SetText(view->loadingAdLabel_txt,
                                      Localization::GetStr("DAY_BON_13") + kDots[view->mLoadingStep % 4]);
                              ++view->mLoadingStep;
                          })
                          .SetLoops(-1)
                          .SetLink(gameObject())
                          .id();
}

void sevenDayDaily_view::StopLoadingLabel() {
    ENGINE_SLOT(sevenDayDaily_view, StopLoadingLabel);
    if (_loadingAdTween != 0) engine::Tweens::Kill(_loadingAdTween);
    _loadingAdTween = 0;
}

bool sevenDayDaily_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(sevenDayDaily_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eAdLoadDown) FreshAdmobItem();
    return false;
}

void sevenDayDaily_view::OnClickCollect() {
    ENGINE_SLOT(sevenDayDaily_view, OnClickCollect);
    if (GameLobby* lobby = Lobby()) {
        role::GetSignIn ask;
        ask.set_video(false);
        lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_SIGN_IN, &ask);
    }
}

// The advert manager decides when, or whether, the callback runs, so the lobby is looked up at
// that moment and not captured from here. The request differs from OnClickCollect's only in the
// video flag.
void sevenDayDaily_view::OnClickVideo() {
    ENGINE_SLOT(sevenDayDaily_view, OnClickVideo);
    // The reward was earned by watching, so it is asked for even if the window went meanwhile.
    AdMobMgr::Instance().PlayAdmob([] {
        if (GameLobby* lobby = Lobby()) {
            role::GetSignIn ask;
            ask.set_video(true);
            lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_SIGN_IN, &ask);
        }
    });
}

void sevenDayDaily_view::ResponseGetRewards(const S2CMsgData& data) {
    ENGINE_SLOT(sevenDayDaily_view, ResponseGetRewards, data);
    auto decoded = MsgCodec::Decode<role::RetSignIn>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Zero means success here, despite the field's name. Any other value leaves the record, the
    // cards and the window unchanged, as does a reply that cannot be decoded.
    if (decoded->success() != 0) {
        CustomDebug::LogError("game over");
        return;
    }
    GameLobby* lobby = Lobby();
    // Goes before ReadRecord, which derives nowSigned from this flag, and before the close, since
    // CloseView would otherwise report the day as still open.
    if (common::PlayerInfo* player = lobby ? lobby->Player() : nullptr) player->mutable_annexs()->set_sendtype(false);
    ReadRecord();
    for (sevenDaySignItem* item : sevenDaySignItemList) item->RefreshData(curShoudSignIndex, nowSigned);
    ShowToday(false);
    engine::Handle<sevenDayDaily_view> self(this);
    // The window stays for a moment before closing. If the player closes it first, mClosing makes
    // this later CloseView do nothing.
    engine::Tweens::Empty(kCloseAfterSign).SetLink(gameObject()).OnComplete([self] {
        if (sevenDayDaily_view* view = self.Get()) view->CloseView();
    });
    const std::string amount = NumberShow::GetShowNumber(decoded->golds(), true, false);
    GameLobby::ShowAward({AwardBox::eRewardType::Gold,
                          CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount}), amount});
}

void sevenDayDaily_view::CloseView() {
    ENGINE_SLOT(sevenDayDaily_view, CloseView);
    if (mClosing) return;
    mClosing = true;
    GameLobby* lobby = Lobby();
    if (const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr; player && player->annexs().sendtype()) {
        role::HallOnclick report;
        report.set_onclicktype(kCloseReport);
        lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    }
    UiSound::Play(kCloseSound);
    engine::Handle<sevenDayDaily_view> self(this);
    // Clearing up by name goes on even if the view is already gone; the handle guards only the
    // call that needs the view itself.
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (sevenDayDaily_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
        StackUIManager::Instance().RemoveUi(kName);
        engine::GameObject* lowered = icon.Get();
        if (!lowered) return;
        engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(lowered));
        const float from = rt ? rt.Get()->anchoredPosition.y : 0.f;
        engine::Tween drop = engine::Tweens::Value(from, 0.f, kIconDrop, [rt](float y) {
            if (auto* r = rt.Get()) r->anchoredPosition.y = y;
        });
        drop.SetLink(lowered);
        SingleAnimation::Get(lowered).ShowAni(drop, false);
    });
}

void sevenDayDaily_view::ReleaseItems() {
    ENGINE_SLOT(sevenDayDaily_view, ReleaseItems);
    // The list holds bare pointers to components on objects that Release destroys, so it is
    // emptied right after.
    for (sevenDaySignItem* item : sevenDaySignItemList) item->Release();
    sevenDaySignItemList.clear();
}

void sevenDayDaily_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(sevenDayDaily_view, poke::UIBase, OnRelease);
    ReleaseItems();
    StopLoadingLabel();
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RET_SIGN_IN, NetHandleKey{this, kSignHandler});
    // The flag keeps a release from taking back a subscription that was not made or was already
    // taken back.
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eAdLoadDown, this);
    mSubscribed = false;
    UIBase::OnRelease();
}

}  // namespace poke
