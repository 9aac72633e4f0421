/*
 * Runs a tournament pop-up with three tabs whose button and texts follow the stage held in the
 * lobby's PSinfo. OnShow subscribes to four replies and then asks for the sign-up and ranking
 * data; these are stored in mSignUpInfo and mRankInfo before anything is redrawn. RefPageInfo
 * picks the layout for state 1, 2 or 3, while Update drives the countdown and repeats the ranking
 * request. In state 2 the layout comes first, and RefPolicy_txt and RefGameTimeout may then take
 * the button away, so that order matters. OnRelease ends the subscriptions.
 */
#include "client/activity/dailyPrix_view1.h"

#include <algorithm>
#include <utility>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/HeadPicture.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Each name, together with the view's address, forms the key of a subscription. Subscribe must use
// the same name to remove a handler as it did to add it.
constexpr const char* kSignUpInfoHandler = "ReSignUpInfo";
constexpr const char* kSignUpHandler = "PrixSignUp";
constexpr const char* kRewardHandler = "ReGetReward";
constexpr const char* kRankHandler = "ReRankData";

engine::Text* TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = ViewParts::Node(root, path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

// This and the helpers below accept null, so a node missing from the view costs its text or
// visibility change and nothing more.
void Put(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Shown(engine::GameObject* ob, bool show) {
    if (ob) ob->SetActive(show);
}

void ShownText(engine::Text* text, bool show) {
    if (text) text->gameObject()->SetActive(show);
}

void PutAt(engine::GameObject* root, const char* path, const std::string& value) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(value);
}

void ShownAt(engine::GameObject* root, const char* path, bool show) {
    if (engine::GameObject* node = root ? root->Find(path) : nullptr) node->SetActive(show);
}

std::string Number(int64_t value) { return NumberShow::GetShowNumber(value, true, false); }

// A server-given name, cut, then escaped so it shows as typed.
std::string ServerName(const std::string& name) {
    // Cutting after escaping could split an escape sequence and would count the added characters
    // against the name's limit.
    return CompositeFormat("{0}", {engine::RichText::Escape(dailyPrix_view1::SetDetailToSimplify(name))});
}

// The record holds wins and games played, so losses are the difference: 5 wins in 12 games show as
// 5/7.
std::string WinsAndLosses(const role::PrixRankRecord& record) {
    return CompositeFormat("<color=#d6a041>{0}</color>/<color=#e93836>{1}</color>",
                           {std::to_string(record.wintimes()), std::to_string(record.totaltimes() - record.wintimes())});
}

// A read that fails leaves the 0, so callers get a usable number and the view still opens.
int32_t SingleValue(const char* key) {
    int32_t value = 0;
    GuardedCall(CaughtAs::Error, std::string("read single_value ") + key, [&] { value = singleValue::GetInt(key); });
    return value;
}

std::shared_ptr<lua_table_interface> PrixTable() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().prix() : nullptr;
}

GameLobby* Lobby() { return GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr; }

// Without a lobby the message is dropped, and the caller is not told.
void Send(eMsgId id, const google::protobuf::Message& body) {
    if (GameLobby* lobby = Lobby()) lobby->SendNetMsg(id, &body);
}

}  // namespace

// ---- texts ----

std::string dailyPrix_view1::TranslateTimeStr_B(int64_t t) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, TranslateTimeStr_B, t);
    // A deadline already passed shows as 00:00:00 instead of negative parts.
    if (t < 0) t = 0;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // 3725 gives 01:02:05. Hours are not wrapped into days: 90000 gives 25:00:00.
    return two(t / 3600) + ":" + two((t % 3600) / 60) + ":" + two(t % 60);
}

std::string dailyPrix_view1::TranslateTimeStr(int64_t t) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, TranslateTimeStr, t);
    // The comparison is strict, so a time equal to kRedFrom is already red. RefGameTimeout uses
    // the same limit to withdraw the button, which keeps colour and button in step.
    return std::string(t > kRedFrom ? kGreenTime : kRedTime) + TranslateTimeStr_B(t) + "</color>";
}

std::string dailyPrix_view1::GetRankValue(int32_t rank, int32_t previous) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, GetRankValue, rank, previous);
    // A row covers the places after the previous row's rank up to its own. With previous 3, rank 4
    // gives "4" and rank 10 gives "4-10"; previous 0 marks the first row, which shows its rank
    // alone.
    if (previous == 0 || rank - previous == 1) return std::to_string(rank);
    return std::to_string(previous + 1) + "-" + std::to_string(rank);
}

std::string dailyPrix_view1::SetDetailToSimplify(const std::string& name) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, SetDetailToSimplify, name);
    // Length is counted in UTF-16 units, not bytes, so a name in a multi-byte script is not cut
    // early. A name must be shorter than kNameUnits to stay whole; one of exactly that length
    // already takes the dots.
    if (engine::Utf8::Utf16Length(name) < static_cast<size_t>(kNameUnits)) return name;
    return engine::Utf8::TruncateUtf16(name, kNameUnits) + "...";
}

int64_t dailyPrix_view1::PrizeOf(int32_t reward1, int32_t poolGold) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, PrizeOf, reward1, poolGold);
    // reward1 is a share in ten-thousandths: 2500 of a pool of 100000 pays 25000. Working in float
    // keeps the product out of int32, which 2500 times 1000000 would overflow; the cast then drops
    // any fraction.
    const float prize = static_cast<float>(reward1) / 10000.f * static_cast<float>(poolGold);
    return static_cast<int64_t>(prize);
}

std::vector<role::PrixRankRecord> dailyPrix_view1::SortedTop(const role::PrixRankS2C& rank) {
    ENGINE_SLOT_STATIC(dailyPrix_view1, SortedTop, rank);
    // Sorts a copy, so the stored reply keeps the server's order.
    std::vector<role::PrixRankRecord> top(rank.toprank().begin(), rank.toprank().end());
    // Higher score first, then more wins, then more games: at equal scores, 4 wins stand above 3.
    // Records equal in all three keep the order the server sent, because the sort is stable.
    std::stable_sort(top.begin(), top.end(), [](const role::PrixRankRecord& a, const role::PrixRankRecord& b) {
        if (a.scores() != b.scores()) return a.scores() > b.scores();
        if (a.wintimes() != b.wintimes()) return a.wintimes() > b.wintimes();
        return a.totaltimes() > b.totaltimes();
    });
    return top;
}

int32_t dailyPrix_view1::MinChips() const {
    ENGINE_SLOT(dailyPrix_view1, MinChips);
    auto table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().detail() : nullptr;
    // The 0 stays when the table or cell cannot be read. No score of 0 or more is then below the
    // minimum, so neither the red colour nor the withdrawn button applies.
    int32_t value = 0;
    if (table) GuardedCall(CaughtAs::Error, "read details 100", [&] { value = table->GetInt(100, "min_judge_value_1"); });
    return value;
}

bool dailyPrix_view1::Signed() const {
    ENGINE_SLOT(dailyPrix_view1, Signed);
    // Also false while no sign-up reply has arrived. A caller that must tell "not signed" from
    // "not known yet" has to test mSignUpInfo itself, as RefPolicy_txt does.
    return mSignUpInfo && mSignUpInfo->issigned();
}

// ---- the view ----

void dailyPrix_view1::OnCreate() {
    ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    const std::string node = "ViewNode_tr/";
    const std::string ranking = node + "ranking_page_tr/";
    maskBg_tr = ViewParts::Node(root, "maskBg_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    btnClose_tr = ViewParts::Node(root, node + "titleNode/btnClose_tr");
    tabInformation_tr = ViewParts::Node(root, node + "tabsNode/tabInformation_tr");
    tabPerformance_tr = ViewParts::Node(root, node + "tabsNode/tabPerformance_tr");
    tabSeason_tr = ViewParts::Node(root, node + "tabsNode/tabSeason_tr");
    award_page_tr = ViewParts::Node(root, node + "award_page_tr");
    jackpot_txt = TextAt(root, node + "award_page_tr/jackpot/jackpot_txt");
    number_txt = TextAt(root, node + "award_page_tr/number/number_txt");
    award_c_tr = ViewParts::Node(root, node + "award_page_tr/award/v/award_c_tr");
    help_page_tr = ViewParts::Node(root, node + "help_page_tr");
    help_tip4_txt = TextAt(root, node + "help_page_tr/sv/Viewport/con/help_tip4_txt");
    help_tip6_txt = TextAt(root, node + "help_page_tr/sv/Viewport/con/help_tip6_txt");
    help_tip8_txt = TextAt(root, node + "help_page_tr/sv/Viewport/con/help_tip8_txt");
    ranking_page_tr = ViewParts::Node(root, node + "ranking_page_tr");
    myRanking_txt = TextAt(root, ranking + "rankingInfo/myRanking_txt");
    myChip_txt = TextAt(root, ranking + "rankingInfo/myChip_txt");
    winOrLost_txt = TextAt(root, ranking + "rankingInfo/winOrLost_txt");
    mylevel_txt = TextAt(root, ranking + "rankingInfo/mylevel_txt");
    myname_txt = TextAt(root, ranking + "rankingInfo/myname_txt");
    ranking_v_tr = ViewParts::Node(root, ranking + "ranking_v_tr");
    c_rank_tr = ViewParts::Node(root, ranking + "ranking_v_tr/c_rank_tr");
    rank_item_tr = ViewParts::Node(root, ranking + "ranking_v_tr/c_rank_tr/rank_item_tr");
    ranking_tip_txt = TextAt(root, ranking + "ranking_tip_txt");
    btn_policy_tr = ViewParts::Node(root, node + "btn_policy_tr");
    btn_policy_txt = TextAt(root, node + "btn_policy_tr/btn_policy_txt");
    btn_policy_num_txt = TextAt(root, node + "btn_policy_tr/btn_policy_num_txt");
    tips_txt = TextAt(root, node + "tips_txt");
    endTime_end_txt = TextAt(root, node + "endTime_end_txt");
    endTime_txt = TextAt(root, node + "endTime_end_txt/endTime_txt");
    // The row template is copied, never shown itself.
    Shown(rank_item_tr, false);
}

void dailyPrix_view1::Subscribe(bool on) {
    ENGINE_SLOT(dailyPrix_view1, Subscribe, on);
    // A repeated call does nothing, so showing the view twice does not register twice, and
    // OnRelease may call this even when OnShow left before subscribing.
    if (on == mSubscribed) return;
    mSubscribed = on;
    struct Row {
        eMsgId id;
        const char* name;
        void (dailyPrix_view1::*handler)(const S2CMsgData&);
    };
    // One table serves both directions, so a reply added here is registered and removed under the
    // same id and name.
    const Row rows[] = {{eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP, kSignUpHandler, &dailyPrix_view1::PrixSignUp},
                        {eMsgId::CMD_S2C_ROLE_PRIX_SIGNUP_INFO, kSignUpInfoHandler, &dailyPrix_view1::ReSignUpInfo},
                        {eMsgId::CMD_S2C_ROLE_PRIX_RET_REWARD, kRewardHandler, &dailyPrix_view1::ReGetReward},
                        {eMsgId::CMD_S2C_ROLE_PRIX_RANK, kRankHandler, &dailyPrix_view1::ReRankData}};
    if (on) {
        engine::Handle<dailyPrix_view1> self(this);
        for (const Row& row : rows) {
            // Copied out because rows is local to this call, while the lambda runs later, when a
            // reply arrives.
            auto handler = row.handler;
            NetMgr::Instance().RegistHandle(row.id,
                                            NetHandler(this, row.name,
                                                       [self, handler](S2CMsgData data) {
                                                           if (dailyPrix_view1* view = self.Get()) (view->*handler)(data);
                                                       }),
                                            true);
        }
        MsgMgr::Instance().Regist(eMsg::eRefDailyPrixInfo, this);
        return;
    }
    // This branch also runs on release, when the managers may already be gone, so each is checked
    // before its Instance is asked for.
    if (!NetMgr::isRelaseIns())
        for (const Row& row : rows) NetMgr::Instance().UnRegistHandle(row.id, NetHandleKey{this, row.name});
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefDailyPrixInfo, this);
}

void dailyPrix_view1::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    mClosing = false;
    GameLobby* lobby = Lobby();
    if (!lobby || !lobby->PSinfo) {
        // Nothing to show: close on the first frame, outside the opening.
        CustomDebug::LogWarning("dailyPrix_view1 closed: the lobby has no tournament state");
        // Update does the closing on its next run. Setting mClosing as well makes OnClickClose
        // ignore clicks until then, and returning here means nothing is subscribed or sent.
        mCloseAtOnce = true;
        mClosing = true;
        return;
    }
    // Must come before the two requests below, or a reply could arrive with no handler to take it.
    Subscribe(true);
    InitHelp();
    // PSinfo is already at hand, so the countdown can be drawn without waiting for a reply.
    ShowDailyPrixTime();
    engine::Handle<dailyPrix_view1> self(this);
    const std::pair<engine::GameObject*, int> tabs[] = {
        {tabInformation_tr, 1}, {tabPerformance_tr, 2}, {tabSeason_tr, 3}};
    for (const auto& entry : tabs) {
        // The lambda captures this copy by value, since the tabs array ends with OnShow and the
        // clicks come later.
        const int tag = entry.second;
        if (entry.first)
            ButtonWarp::Get(entry.first, kClickSound)->SetClickFunc([self, tag](engine::PointerEventData&, engine::GameObject*) {
                if (dailyPrix_view1* view = self.Get()) view->SetTabTag(tag);
            });
    }
    for (engine::GameObject* closer : {btnClose_tr, maskBg_tr})
        if (closer) EventListener::OnClick(closer, [self] {
                if (dailyPrix_view1* view = self.Get()) view->OnClickClose();
            });
    // The button gets its action later, from the stage methods, once the stage and the sign-up
    // state are known.
    if (btn_policy_tr) mBitButton = ButtonWarp::Get(btn_policy_tr, kClickSound);
    SendSignUpInfo();
    SendRank();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void dailyPrix_view1::OnRelease() {
    ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, OnRelease);
    // Handlers go first, so no reply is delivered to a view that is being taken down.
    Subscribe(false);
    if (TableCardSingleGet::HasInstance()) TableCardSingleGet::Instance().ReleaseAllCard();
    UIBase::OnRelease();
}

void dailyPrix_view1::Update() {
    ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, Update);
    if (mCloseAtOnce) {
        // Cleared before the close, because CloseView may release this view; the return then keeps
        // the rest of Update from touching it.
        mCloseAtOnce = false;
        UIManager::Instance().CloseView(kName, this);
        return;
    }
    const float dt = static_cast<float>(engine::Time::deltaTime());
    mulOneTime += dt;
    mul60 += dt;
    if (mulOneTime >= targetOneTime) {
        // Any time beyond the target is dropped, not carried over. The countdown does not drift
        // for it, because ShowDailyPrixTime works out the remaining time afresh from the server
        // clock.
        mulOneTime = 0.f;
        ShowDailyPrixTime();
    }
    if (mul60 >= time60) {
        // Keeps the ranking current while the view stays open; the first request was already sent
        // by OnShow.
        mul60 = 0.f;
        SendRank();
    }
}

bool dailyPrix_view1::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(dailyPrix_view1, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eRefDailyPrixInfo) return false;
    CustomDebug::LogWarning("PRIX更新新的报名赛信息");
    // Redraws at once from the new PSinfo with the sign-up data already held. The requests below
    // then bring fresh data, and ReSignUpInfo redraws the page again.
    RefPageInfo();
    ShowDailyPrixTime();
    SendSignUpInfo();
    SendRank();
    // False is returned for the handled message as well as for the others.
    return false;
}

void dailyPrix_view1::SendSignUpInfo() {
    ENGINE_SLOT(dailyPrix_view1, SendSignUpInfo);
    role::PrixSignUpInfoC2S ask;
    ask.set_gametype(kGameType);
    Send(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP_INFO, ask);
}

void dailyPrix_view1::SendRank() {
    ENGINE_SLOT(dailyPrix_view1, SendRank);
    role::PrixRankC2S ask;
    ask.set_gametype(kGameType);
    Send(eMsgId::CMD_C2S_ROLE_PRIX_RANK, ask);
}

void dailyPrix_view1::InitHelp() {
    ENGINE_SLOT(dailyPrix_view1, InitHelp);
    Put(help_tip4_txt,
        CompositeFormat(Localization::GetStr("PRIX_RULE_4"), {std::to_string(SingleValue("REGISTRATION_FEE"))}));
    Put(help_tip6_txt,
        CompositeFormat(Localization::GetStr("PRIX_RULE_6"), {std::to_string(SingleValue("LIMIT_OF_NJMBER"))}));
    Put(help_tip8_txt, CompositeFormat(Localization::GetStr("PRIX_RULE_8"),
                                       {std::to_string(SingleValue("INITIAL_CHIPS")), std::to_string(MinChips())}));
}

// ---- the countdown and the stages ----

void dailyPrix_view1::ShowDailyPrixTime() {
    ENGINE_SLOT(dailyPrix_view1, ShowDailyPrixTime);
    GameLobby* lobby = Lobby();
    if (!lobby || !lobby->PSinfo) return;
    // Both values are in seconds on the server's clock, so the device's own clock plays no part:
    // an end of 5000 at server time 4700 leaves 300, shown as 00:05:00.
    const int64_t remaining = lobby->PSinfo->endsec() - static_cast<int64_t>(lobby->ServerTime());
    if (remaining <= 0) {
        Put(endTime_txt, TranslateTimeStr(0));
        // Called at zero too, since in state 2 this is what takes the button away when the time is
        // up.
        RefGameTimeout(0);
        return;
    }
    Put(endTime_end_txt, Localization::GetStr(lobby->PSinfo->state() == 1 ? "PRIX_OTHER_6" : "PRIX_OTHER_3"));
    RefGameTimeout(remaining);
    Put(endTime_txt, TranslateTimeStr(remaining));
}

void dailyPrix_view1::RefGameTimeout(int64_t t) {
    ENGINE_SLOT(dailyPrix_view1, RefGameTimeout, t);
    GameLobby* lobby = Lobby();
    // Goes on only in state 2 with kRedFrom seconds or fewer left; otherwise the button and tip
    // stay as the stage methods set them.
    if (t > kRedFrom || !lobby || !lobby->PSinfo || lobby->PSinfo->state() != 2) return;
    Put(tips_txt, Localization::GetStr("PRIX_TIPS_11"));
    ShownText(tips_txt, true);
    Shown(btn_policy_tr, false);
    // Overwrites the tip set above for a player who has not signed up, so it has to come after it.
    if (!Signed()) Put(tips_txt, Localization::GetStr("PRIX_TIPS_8"));
}

void dailyPrix_view1::RefPageInfo() {
    ENGINE_SLOT(dailyPrix_view1, RefPageInfo);
    GameLobby* lobby = Lobby();
    if (!lobby || !lobby->PSinfo) return;
    // A state other than 1, 2 or 3 leaves the page as it is.
    switch (lobby->PSinfo->state()) {
        case 1: InitApplicationStage(); return;
        case 2: InitGameStage(); return;
        case 3: InitAcceptAwStage(); return;
        default: return;
    }
}

void dailyPrix_view1::InitApplicationStage() {
    ENGINE_SLOT(dailyPrix_view1, InitApplicationStage);
    // Before the reply, Signed would say false, and a player already registered would be offered
    // the sign-up button again.
    if (!mSignUpInfo) return;
    SetTabTag(1);
    const bool isSigned = Signed();
    Put(btn_policy_txt, Localization::GetStr(isSigned ? "PRIX_BUTTON_2" : "PRIX_BUTTON_1"));
    const int32_t fee = SingleValue("REGISTRATION_FEE");
    Put(btn_policy_num_txt, Number(fee));
    // Fee and button show for an unsigned player and the tip for a signed one, so the two sets
    // swap on the same flag.
    ShownText(btn_policy_num_txt, !isSigned);
    Shown(btn_policy_tr, !isSigned);
    Put(tips_txt, Localization::GetStr("PRIX_TIPS_7"));
    ShownText(tips_txt, isSigned);
    if (!mBitButton) return;
    // The fee is captured by value and the lobby looked up on each click, so the gold is compared
    // as it stands then. The lambda holds no pointer to the view and needs no handle.
    mBitButton->SetClickFunc([fee](engine::PointerEventData&, engine::GameObject*) {
        GameLobby* lobby = Lobby();
        const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
        // A missing player is treated like one with too little gold: the toast opens and no
        // request is sent. Gold equal to the fee is enough.
        if (!player || player->gold() < fee) {
            TipsMessage::Open(Localization::GetStr("PRIX_TIPS_6"), kToastSeconds);
            return;
        }
        role::PrixSignUpC2S ask;
        ask.set_gametype(kGameType);
        Send(eMsgId::CMD_C2S_ROLE_PRIX_SIGNUP, ask);
    });
}

void dailyPrix_view1::InitGameStage() {
    ENGINE_SLOT(dailyPrix_view1, InitGameStage);
    SetTabTag(3);
    Put(btn_policy_txt, Localization::GetStr("PRIX_BUTTON_2"));
    ShownText(btn_policy_num_txt, false);
    Shown(ranking_v_tr, true);
    ShownText(ranking_tip_txt, false);
    Shown(btn_policy_tr, true);
    ShownText(tips_txt, false);
    if (mBitButton) mBitButton->SetBtnState(ButtonWarp::eNormal);
    // Has to follow the lines that show the button and hide the tip, because it reverses both for
    // a player who is unsigned or short of chips.
    RefPolicy_txt();
    engine::Handle<dailyPrix_view1> self(this);
    // A plain click, without the wrapper's sound.
    if (btn_policy_tr) EventListener::OnClick(btn_policy_tr, [self] {
            dailyPrix_view1* view = self.Get();
            if (!view) return;
            // Read at the click, not when the button was set up, as a later reply may have changed
            // the answer.
            if (view->Signed())
                GinEntryUtil::enter13PRIX();
            else
                view->OnClickClose();
        });
    // Runs last so that, near the deadline, RefGameTimeout can withdraw the button shown above at
    // once instead of on the next countdown tick.
    ShowDailyPrixTime();
}

void dailyPrix_view1::InitAcceptAwStage() {
    ENGINE_SLOT(dailyPrix_view1, InitAcceptAwStage);
    SetTabTag(1);
    Put(btn_policy_txt, Localization::GetStr("PRIX_BUTTON_3"));
    ShownText(btn_policy_num_txt, true);
    Shown(ranking_v_tr, true);
    ShownText(ranking_tip_txt, false);
    GameLobby* lobby = Lobby();
    // Without a reward in PSinfo the label keeps the text it had. ReGetReward zeroes the reward
    // before calling this method, so the amount then reads as 0.
    if (lobby && lobby->PSinfo && lobby->PSinfo->has_reward())
        Put(btn_policy_num_txt, Number(lobby->PSinfo->reward().rewardnum()));
    if (!mBitButton) return;
    mBitButton->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) {
        role::PrixGetRewardC2S ask;
        ask.set_gametype(kGameType);
        Send(eMsgId::CMD_C2S_ROLE_PRIX_GET_REWARD, ask);
    });
}

void dailyPrix_view1::RefPolicy_txt() {
    ENGINE_SLOT(dailyPrix_view1, RefPolicy_txt);
    GameLobby* lobby = Lobby();
    if (!lobby || !lobby->PSinfo || lobby->PSinfo->state() != 2) return;
    // Tests for a reply first, so a player whose sign-up state is still unknown is not told that
    // they missed it.
    if (mSignUpInfo && !mSignUpInfo->issigned()) {
        Put(tips_txt, Localization::GetStr("PRIX_TIPS_8"));
        ShownText(tips_txt, true);
        Shown(btn_policy_tr, false);
        return;
    }
    // A player without a record of their own in the ranking keeps the button. With a minimum of
    // 500, a score of 499 loses it and 500 keeps it.
    if (mRankInfo && mRankInfo->has_myrank() && mRankInfo->myrank().scores() < MinChips()) {
        Shown(btn_policy_tr, false);
        Put(tips_txt, Localization::GetStr("PRIX_BUTTON_7"));
        ShownText(tips_txt, true);
    }
}

void dailyPrix_view1::SetTabTag(int tag) {
    ENGINE_SLOT(dailyPrix_view1, SetTabTag, tag);
    const std::pair<engine::GameObject*, int> tabs[] = {
        {tabInformation_tr, 1}, {tabPerformance_tr, 2}, {tabSeason_tr, 3}};
    // Marks and pages follow the same tag, so one tab and its page show at a time; a tag outside 1
    // to 3 would hide all three pages.
    for (auto [tab, k] : tabs) ShownAt(tab, "choose", k == tag);
    Shown(award_page_tr, tag == 1);
    Shown(help_page_tr, tag == 2);
    Shown(ranking_page_tr, tag == 3);
}

// ---- the replies ----

void dailyPrix_view1::ReSignUpInfo(const S2CMsgData& data) {
    ENGINE_SLOT(dailyPrix_view1, ReSignUpInfo, data);
    auto decoded = MsgCodec::Decode<role::PrixSignUpInfoS2C>(data.ms, data.ob.Span());
    // A reply that cannot be decoded leaves the earlier sign-up data and the page untouched.
    if (!decoded) return;
    mSignUpInfo = std::move(decoded.value());
    // Needs mSignUpInfo stored first, since InitApplicationStage returns without it.
    RefPageInfo();
    InitData();
}

void dailyPrix_view1::InitData() {
    ENGINE_SLOT(dailyPrix_view1, InitData);
    if (!mSignUpInfo) return;
    auto table = PrixTable();
    // The number of prize rows comes from the node's children, not from the table. Table keys
    // start at 1 and children at 0, hence k - 1 below.
    const size_t rows = award_c_tr ? award_c_tr->childCount() : 0;
    // Holds the rank of the last row filled, from which the next row's range starts: ranks 1, 2, 3
    // and 10 read "1", "2", "3" and "4-10". A hidden row does not change it.
    int32_t previous = 0;
    for (size_t k = 1; k <= rows; ++k) {
        engine::GameObject* child = award_c_tr->GetChild(k - 1);
        bool has = false;
        int32_t rank = 0, reward1 = 0;
        if (table) GuardedCall(CaughtAs::Error, "read prix", [&] {
                if (!table->ContainKey_int(static_cast<int>(k))) return;
                rank = table->GetInt(static_cast<int>(k), "rank");
                reward1 = table->GetInt(static_cast<int>(k), "reward_1");
                // Set last, so a read that fails halfway leaves it false and the row is hidden
                // rather than shown with partial values.
                has = true;
            });
        if (!has) {
            // A prize row the table does not price stays hidden.
            CustomDebug::LogError("prix has no row " + std::to_string(k) + ": its prize row is hidden");
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        PutAt(child, "ranking_bg/ranking_text", GetRankValue(rank, previous));
        PutAt(child, "aw_bg/aw_value", Number(PrizeOf(reward1, mSignUpInfo->poolgold())));
        previous = rank;
    }
    Put(jackpot_txt, Number(mSignUpInfo->poolgold()));
    Put(number_txt, Number(mSignUpInfo->signupnum()));
}

void dailyPrix_view1::PrixSignUp(const S2CMsgData& data) {
    ENGINE_SLOT(dailyPrix_view1, PrixSignUp, data);
    auto decoded = MsgCodec::Decode<role::PrixSignUpS2C>(data.ms, data.ob.Span());
    // A refused sign-up, with a non-zero result, opens no message box and leaves the page as it
    // was.
    if (!decoded || decoded->result() != 0) return;
    GameLobby* lobby = Lobby();
    // Without tournament state this is 0, and TranslateTimeStr_B raises a negative value to 0, so
    // the message shows 00:00:00 in both cases.
    const int64_t remaining =
        lobby && lobby->PSinfo ? lobby->PSinfo->endsec() - static_cast<int64_t>(lobby->ServerTime()) : 0;
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("PRIX_TIPS_18"),
        CompositeFormat(Localization::GetStr("PRIX_TIPS_19"), {TranslateTimeStr_B(remaining)}), [] {},
        Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
    // The page is not switched to "signed" here. It asks the server again, and the answer redraws
    // the button and tip through ReSignUpInfo.
    SendSignUpInfo();
}

void dailyPrix_view1::ReGetReward(const S2CMsgData& data) {
    ENGINE_SLOT(dailyPrix_view1, ReGetReward, data);
    auto decoded = MsgCodec::Decode<role::PrixGetRewardS2C>(data.ms, data.ob.Span());
    if (!decoded) return;
    const std::string amount = Number(decoded->gold());
    AwardBox box;
    box.mType = AwardBox::eRewardType::Gold;
    box.mDescribe = CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount});
    box.mCoinTex = amount;
    // Taken before ShowAward, because the view may be gone when that call returns; from there on
    // the code uses the checked pointer, not this.
    engine::Handle<dailyPrix_view1> self(this);
    GameLobby::ShowAward(std::move(box));
    dailyPrix_view1* view = self.Get();
    if (!view) return;
    if (GameLobby* lobby = Lobby(); lobby && lobby->PSinfo) {
        // A zero reward replaces the collected one in the shared lobby state, so the redraw below,
        // and a later opening that still finds this state, show 0 instead of the old amount.
        role::PrixRewardInfo none;
        none.set_rewardtype(0);
        none.set_rewardnum(0);
        *lobby->PSinfo->mutable_reward() = none;
    }
    view->InitAcceptAwStage();
}

void dailyPrix_view1::ReRankData(const S2CMsgData& data) {
    ENGINE_SLOT(dailyPrix_view1, ReRankData, data);
    auto decoded = MsgCodec::Decode<role::PrixRankS2C>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Stored before both redraws, which read it: RefRankInfo fills the ranking, then RefPolicy_txt
    // checks the player's chips against the minimum.
    mRankInfo = std::move(decoded.value());
    RefRankInfo();
    RefPolicy_txt();
}

void dailyPrix_view1::RefRankInfo() {
    ENGINE_SLOT(dailyPrix_view1, RefRankInfo);
    if (!mRankInfo) return;
    const int32_t minChips = MinChips();
    // Scores below the minimum turn red, on the same comparison that makes RefPolicy_txt withdraw
    // the button.
    auto chips = [minChips](int32_t scores) {
        const std::string shown = Number(scores);
        return scores < minChips ? "<color=#ff3b3b>" + shown + "</color>" : shown;
    };
    if (mRankInfo->has_myrank()) {
        const role::PrixRankRecord& mine = mRankInfo->myrank();
        // -1 means no place yet; the label then keeps its text, as it does for a player who is not
        // signed up.
        if (mine.rankno() != -1 && Signed()) Put(myRanking_txt, std::to_string(mine.rankno()));
        Put(winOrLost_txt, WinsAndLosses(mine));
        Put(myChip_txt, chips(mine.scores()));
        Put(mylevel_txt, "lv" + std::to_string(mine.lv()));
        Put(myname_txt, ServerName(mine.name()));
    }
    // Comes after the player's own figures, so these are filled even when the list or its row
    // template is missing.
    if (!c_rank_tr || !rank_item_tr) return;
    const std::vector<role::PrixRankRecord> top = SortedTop(*mRankInfo);
    const std::string self = RoleInfo::HasInstance() ? RoleInfo::Instance().mSelfId() : std::string();
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "item" + std::to_string(i);
        // Rows are found again by name, so the first reply creates item0, item1 and so on, and
        // later replies refill them instead of adding more.
        engine::GameObject* row = c_rank_tr->Find(name);
        if (!row) {
            row = engine::ObjectCopy::Copy(*rank_item_tr, c_rank_tr);
            if (!row) continue;
            row->SetName(name);
        }
        row->SetActive(true);
        PutAt(row, "sort_num", std::to_string(i + 1));
        // The list has kRows places however many records came: with 3 records, rows 0 to 2 are
        // filled and the rest show their "invalid" part.
        if (static_cast<size_t>(i) >= top.size()) {
            ShownAt(row, "valid", false);
            ShownAt(row, "invalid", true);
            ShownAt(row, "point_show", false);
            continue;
        }
        const role::PrixRankRecord& record = top[static_cast<size_t>(i)];
        ShownAt(row, "valid", true);
        ShownAt(row, "invalid", false);
        // The empty test matters when no role is known, as an empty id would otherwise match a
        // record whose role is empty.
        ShownAt(row, "point_show", !self.empty() && record.role() == self);
        if (engine::GameObject* head = row->Find("valid/headMask/head"))
            if (IHeadImage* picture = HeadPicture::For(head))
                AvatorSetUtil::Instance().SetImage(picture, record.icon(), record.avator(), false);
        PutAt(row, "valid/lv_value", "lv" + std::to_string(record.lv()));
        PutAt(row, "valid/icon_value", Number(record.scores()));
        PutAt(row, "valid/result_value", WinsAndLosses(record));
        PutAt(row, "valid/name_value", ServerName(record.name()));
    }
}

void dailyPrix_view1::OnClickClose() {
    ENGINE_SLOT(dailyPrix_view1, OnClickClose);
    if (mClosing) return;
    // Set before the sound and the animation, so a double click plays and closes once.
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<dailyPrix_view1> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        // The view may have been released before the callback runs; an empty handle then skips the
        // close.
        if (dailyPrix_view1* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
