/*
 * Runs a reward ladder whose steps unlock by todayboard and are marked as claimed in the bits of
 * onlinereward. The counting methods read both numbers from the login reply on each call and keep
 * no copy. A widget draws one row per step: Init wires the claim buttons, Show registers for the
 * server's answer and redraws, a click sends the step number, and ResponseGetRewards shows the
 * award and redraws again. Subclasses find their rows in InitBtns and update their gift button in
 * ShowBagAmin; InstallOnlineRewardHooks connects the ladder to the tables and the common bar.
 */
#include "client/activity/OnlineReward.h"

#include <string>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/lobby/GameLobby.h"
#include "client/malay/MalayRyButtonHosts.h"
#include "client/malay/malayRy_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/game_view.h"
#include "client/teenpatti/teenPatti_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIBase.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kReplyHandler = "ResponseGetRewards";

// Null while there is no lobby, no login reply or no annexs in it; the counting methods then
// answer 0 or false. The pointer refers into the reply, so it is fetched anew for each use and not
// stored.
const common::Annex* Annexes() {
    if (!GameLobby::HasInstance()) return nullptr;
    role::LoginRsp* rsp = GameLobby::Instance().mLoginRsp();
    if (!rsp || !rsp->playeinfo().has_annexs()) return nullptr;
    return &rsp->playeinfo().annexs();
}

bool HasLoginReply() {
    return GameLobby::HasInstance() && GameLobby::Instance().mLoginRsp() != nullptr;
}

// Answers `absent` when the table or the row is missing or the read does not complete. Nothing is
// cached here, so each call looks the row up and a missing one is logged each time.
int32_t Column(int32_t step, const char* column, int32_t absent) {
    auto table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().online_reward() : nullptr;
    int32_t value = absent;
    bool found = false;
    if (table) GuardedCall(CaughtAs::Error, "read online_reward", [&] {
            if (!table->ContainKey_int(step)) return;
            found = true;
            value = table->GetInt(step, column);
        });
    if (!found) CustomDebug::LogError("online_reward has no row " + std::to_string(step));
    return value;
}

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetShown(engine::GameObject* ob, bool show) {
    if (ob) ob->SetActive(show);
}

std::string Amount(int32_t step) {
    return NumberShow::GetShowNumber(OnlineReward::StepReward(step), true, false);
}

// The five step fields of a table view, in step order.
template <class View>
std::vector<engine::GameObject*> StepFields(View* view) {
    if (!view) return {};
    // The position in this list is the step number and also the bit number in onlinereward. A
    // missing field stays as null to keep the later ones in place, and the loops over the rows
    // skip it.
    return {ObOf(view->rewards_schedule1_tr), ObOf(view->rewards_schedule2_tr), ObOf(view->rewards_schedule3_tr),
            ObOf(view->rewards_schedule4_tr), ObOf(view->rewards_schedule5_tr)};
}

template <class View>
void TableBagAmin(View* view) {
    if (!view) return;
    if (view->Ol_rewards_schedule_txt) view->Ol_rewards_schedule_txt->SetText(OnlineReward::GetRewardsSchedule());
    view->RefGiftBagAmin();
}

}  // namespace

// ---- the ladder's state ----

int32_t OnlineReward::StepTimes(int32_t step) {
    ENGINE_SLOT_STATIC(OnlineReward, StepTimes, step);
    // An absent row can never be reached.
    return Column(step, "times", INT32_MAX);
}

int32_t OnlineReward::StepReward(int32_t step) {
    ENGINE_SLOT_STATIC(OnlineReward, StepReward, step);
    return Column(step, "reward", 0);
}

// Counts claimed steps: onlinereward 5 is binary 101, so steps 0 and 2 are claimed and the result
// is 2. Bits at kSteps and above are ignored.
int32_t OnlineReward::GetRewardsNum() {
    ENGINE_SLOT_STATIC(OnlineReward, GetRewardsNum);
    const common::Annex* annex = Annexes();
    if (!annex) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < kSteps; ++i)
        if ((annex->onlinereward() >> i) & 1) ++n;
    return n;
}

bool OnlineReward::GetAwardIsGet(int32_t id) {
    ENGINE_SLOT_STATIC(OnlineReward, GetAwardIsGet, id);
    const common::Annex* annex = Annexes();
    // Shifting a 32-bit value by 32 or more is undefined, hence the range check; the unsigned cast
    // below lets bit 31 be read like the others.
    if (!annex || id < 0 || id > 31) return false;
    return ((static_cast<uint32_t>(annex->onlinereward()) >> id) & 1u) != 0;
}

bool OnlineReward::GetIsRewardsCanGet() {
    ENGINE_SLOT_STATIC(OnlineReward, GetIsRewardsCanGet);
    const common::Annex* annex = Annexes();
    if (!annex) return false;
    // With todayboard 10, limits of 5, 10 and 20 and step 0 alone claimed, step 1 makes this true.
    // The claimed test comes first, so a claimed step costs no table read.
    for (int32_t i = 0; i < kSteps; ++i)
        if (!GetAwardIsGet(i) && StepTimes(i) <= annex->todayboard()) return true;
    return false;
}

// Counts the steps reached, claimed or not, while GetRewardsNum counts those claimed.
int32_t OnlineReward::GetRewardsScheduleByInt() {
    ENGINE_SLOT_STATIC(OnlineReward, GetRewardsScheduleByInt);
    const common::Annex* annex = Annexes();
    if (!annex) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < kSteps; ++i)
        if (annex->todayboard() >= StepTimes(i)) ++n;
    return n;
}

// Empty before the login reply, and "0/5" when the reply has no annexs. Otherwise it gives the
// count of reached steps, coloured while something can be claimed: three reached and two of them
// claimed gives a green 3 before a plain "/5".
std::string OnlineReward::GetRewardsSchedule() {
    ENGINE_SLOT_STATIC(OnlineReward, GetRewardsSchedule);
    if (!HasLoginReply()) return {};
    if (!Annexes()) return "0/5";
    const std::string format = GetIsRewardsCanGet() ? std::string(kGreen) + "{0}" + kColorEnd + "/5" : "{0}/5";
    return CompositeFormat(format, {std::to_string(GetRewardsScheduleByInt())});
}

// Gives the binary digits, highest first, padded with zeros on the left: 6 in 5 places is 0 0 1 1
// 0. A number that needs more places is an error. A negative one is taken as its 32-bit pattern
// and so needs 32 places, and zero still needs one.
Result<std::vector<uint8_t>> OnlineReward::ToBinaryBits(int32_t integer, int32_t resultSize) {
    ENGINE_SLOT_STATIC(OnlineReward, ToBinaryBits, integer, resultSize);
    uint32_t bits = static_cast<uint32_t>(integer);
    std::vector<uint8_t> digits;
    if (bits == 0) digits.push_back(0);
    for (; bits != 0; bits >>= 1) digits.push_back(static_cast<uint8_t>(bits & 1u));
    // The negative test comes first, because the cast would turn a negative size into a huge one.
    if (resultSize < 0 || digits.size() > static_cast<size_t>(resultSize))
        return Result<std::vector<uint8_t>>::Error(kCapacityError);
    std::vector<uint8_t> result(static_cast<size_t>(resultSize), 0);
    for (size_t i = 0; i < digits.size(); ++i) result[result.size() - 1 - i] = digits[i];
    return result;
}

// ---- the widget ----

void OnlineReward::Init(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineReward, Init, mGameView_);
    mGameView = engine::Handle<UIBase>(mGameView_);
    // Has to run before RewardRows, since the subclasses fill their rows in it.
    InitBtns(mGameView_);
    std::vector<engine::GameObject*>& rows = RewardRows();
    // If the click handler outlives the widget, the handle gives null and nothing is sent.
    engine::Handle<OnlineReward> self(this);
    std::string lacking;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* row = rows[i];
        if (!row) continue;
        if (engine::GameObject* amount = row->Find("rewards_get/rewards_get"))
            if (auto* text = amount->GetComponent<engine::Text>()) text->SetText(Amount(static_cast<int32_t>(i)));
        engine::GameObject* get = row->Find("rewards_get");
        if (!get) {
            lacking += (lacking.empty() ? "" : ", ") + row->name();
            continue;
        }
        const int32_t step = static_cast<int32_t>(i);
        std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(get, kClickSound);
        btn->SetClickFunc([self, step](engine::PointerEventData&, engine::GameObject*) {
            if (OnlineReward* widget = self.Get()) widget->SendClaim(step);
        });
        AddBtn(std::move(btn), row);
    }
    // One line for the window: its rows stay as the template draws them.
    if (!lacking.empty()) CustomDebug::LogError("online reward rows without rewards_get: " + lacking);
}

// Keyed by the row, which is how SetRewardsState finds the button again. A second button for the
// same row is not stored; the first one stays.
void OnlineReward::AddBtn(std::shared_ptr<ButtonWarp> btn, engine::GameObject* obj) {
    ENGINE_SLOT(OnlineReward, AddBtn, btn, obj);
    if (mButtons_.empty()) mButtons_.reserve(20);
    mButtons_.try_emplace(obj, std::move(btn));
}

// Sends the number and changes nothing locally; the row is redrawn when the answer arrives in
// ResponseGetRewards.
void OnlineReward::SendClaim(int32_t step) {
    ENGINE_SLOT(OnlineReward, SendClaim, step);
    if (!GameLobby::HasInstance()) return;
    role::OnlineReward claim;
    claim.set_num(step);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_ONLINE_REWARD, &claim);
}

// The object that Show and Hide switch. The bar's widget overrides it because its window is a
// child of the object it sits on.
engine::GameObject* OnlineReward::WindowObject() {
    ENGINE_SLOT(OnlineReward, WindowObject);
    return gameObject();
}

void OnlineReward::Listen(bool on) {
    ENGINE_SLOT(OnlineReward, Listen, on);
    if (on == mListening) return;
    mListening = on;
    if (on) {
        engine::Handle<OnlineReward> self(this);
        // Single registration: of several shown widgets the last one shown hears the replies.
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_ONLINE_REWARD,
                                        NetHandler(this, kReplyHandler,
                                                   [self](S2CMsgData data) {
                                                       if (OnlineReward* widget = self.Get())
                                                           widget->ResponseGetRewards(data);
                                                   }),
                                        true);
        return;
    }
    // mListening is already false here, so leaving early still counts as not listening. The key
    // below has to match the owner and name given at registration.
    if (NetMgr::isRelaseIns()) return;
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_ONLINE_REWARD, NetHandleKey{this, kReplyHandler});
}

void OnlineReward::Show() {
    ENGINE_SLOT(OnlineReward, Show);
    SetShown(WindowObject(), true);
    Listen(true);
    // The widget hears no replies while hidden, so its rows are redrawn on each showing.
    RefOlRewards();
}

void OnlineReward::Hide() {
    ENGINE_SLOT(OnlineReward, Hide);
    SetShown(WindowObject(), false);
    Listen(false);
}

void OnlineReward::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(OnlineReward, engine::Component, OnDestroy);
    // Covers a widget destroyed while still shown; after a Hide this does nothing.
    Listen(false);
}

void OnlineReward::RefOlRewards() {
    ENGINE_SLOT(OnlineReward, RefOlRewards);
    const common::Annex* annex = Annexes();
    const int32_t a = annex ? annex->todayboard() : 0;
    std::vector<engine::GameObject*>& rows = RewardRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* row = rows[i];
        if (!row) continue;
        const int32_t step = static_cast<int32_t>(i);
        const int32_t b = StepTimes(step);
        const std::string format = Localization::GetStr("GV_26");
        // The shown progress stops at the limit. With a limit of 5, a count of 3 gives a green 3
        // and a plain 5. A count of 7 gives 5 and 5, with the colour opened in the first argument
        // and closed in the second, so the text between them is coloured too.
        const std::string progress =
            a < b ? CompositeFormat(format, {std::string(kGreen) + std::to_string(a) + kColorEnd, std::to_string(b)})
                  : CompositeFormat(format, {std::string(kGreen) + std::to_string(b), std::to_string(b) + kColorEnd});
        if (engine::GameObject* node = row->Find("rewards_schedule"))
            if (auto* text = node->GetComponent<engine::Text>()) text->SetText(progress);
        // The claimed bit counts once the limit is reached; below it the row shows as not reached
        // whatever the bit says.
        const int32_t state = a < b ? kStateNotReached : (GetAwardIsGet(step) ? kStateClaimed : kStateClaimable);
        SetRewardsState(row, state);
    }
    ShowBagAmin();
}

// Draws one of three states: claimed shows rewards_induce in place of the button, and the other
// two show the button, disabled or enabled.
void OnlineReward::SetRewardsState(engine::GameObject* parent, int32_t stateId) {
    ENGINE_SLOT(OnlineReward, SetRewardsState, parent, stateId);
    if (!parent) return;
    engine::GameObject* induce = parent->Find("rewards_induce");
    auto found = mButtons_.find(parent);
    ButtonWarp* btn = found == mButtons_.end() ? nullptr : found->second.get();
    engine::GameObject* get = btn ? btn->mOb() : parent->Find("rewards_get");
    if (stateId == kStateClaimed) {
        SetShown(induce, true);
        SetShown(get, false);
        return;
    }
    SetShown(induce, false);
    SetShown(get, true);
    if (btn) btn->SetBtnState(stateId == kStateNotReached ? ButtonWarp::eDisable : ButtonWarp::eNormal);
}

// The reply names the step that was paid. This method does not set the step's bit itself; the rows
// are redrawn from what the login reply holds at that moment.
void OnlineReward::ResponseGetRewards(const S2CMsgData& obj) {
    ENGINE_SLOT(OnlineReward, ResponseGetRewards, obj);
    auto decoded = MsgCodec::Decode<role::ReOnlineReward>(obj.ms, obj.ob.Span());
    if (!decoded) return;
    const int32_t num = decoded->num();
    // A step the ladder does not have pays nothing on screen, as -1 does.
    if (num < 0 || num >= kSteps) {
        if (num != -1) CustomDebug::LogWarning("online reward reply names step " + std::to_string(num) + ": ignored");
        return;
    }
    const std::string amount = Amount(num);
    AwardBox box;
    box.mType = AwardBox::eRewardType::Gold;
    box.mDescribe = CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount});
    box.mCoinTex = amount;
    GameLobby::ShowAward(std::move(box));
    // Taken before the redraw and the message, since a receiver may destroy this widget; the
    // pointer is asked for again before it is used.
    engine::Handle<OnlineReward> self(this);
    RefOlRewards();
    MsgMgr::Instance().SendMsg(0, eMsg::eRefOlRewardBtnState);
    OnlineReward* widget = self.Get();
    if (widget && !GetIsRewardsCanGet()) widget->Hide();
}

// ---- the common bar's widget ----

std::vector<engine::GameObject*>& OnlineRewardCommon::RewardRows() {
    ENGINE_SLOT_OVERRIDE(OnlineRewardCommon, poke::OnlineReward, RewardRows);
    return TranseTmp;
}

engine::GameObject* OnlineRewardCommon::WindowObject() {
    ENGINE_SLOT_OVERRIDE(OnlineRewardCommon, poke::OnlineReward, WindowObject);
    // The button on the bar is looked up under the same root but outside this window, so hiding
    // the window leaves it alone.
    return _mContent;
}

void OnlineRewardCommon::InitBtns(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineRewardCommon, InitBtns, mGameView_);
    engine::GameObject* root = gameObject();
    _mContent = root->Find("Ol_rewards_win_tr");
    TranseTmp.clear();
    TranseTmp.reserve(kSteps);
    // The names count from 1 and the list from 0, so rewards_schedule1_tr is step 0.
    for (int i = 1; i <= kSteps; ++i)
        TranseTmp.push_back(root->Find("Ol_rewards_win_tr/rewards_schedule" + std::to_string(i) + "_tr"));
    BtnTr = root->Find("btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr");
    engine::GameObject* txt = BtnTr ? BtnTr->Find("Ol_rewards_schedule_txt") : nullptr;
    ShowTxt = txt ? txt->GetComponent<engine::Text>() : nullptr;
    // The tween loops without end, so one from an earlier call is stopped before its handle is
    // replaced; otherwise two would scale the button.
    if (BtnPunch.IsActive()) BtnPunch.Kill();
    BtnPunch = engine::Tween();
    if (auto* rt = BtnTr ? engine::RectTransform::Of(BtnTr) : nullptr) {
        engine::Handle<engine::RectTransform> box(rt);
        BtnPunch = engine::Tweens::Punch([box] { return box ? box->localScale : glm::vec3(1.f); },
                                         [box](glm::vec3 s) {
                                             if (box) box->localScale = s;
                                         },
                                         glm::vec3(0.3f), 3.5, 3, 0.5)
                       .SetEase(engine::Ease::InQuad)
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetLink(BtnTr);
        BtnPunch.Pause();
    }
    RefGiftBagAmin();
}

void OnlineRewardCommon::RefGiftBagAmin() {
    ENGINE_SLOT_STATIC(OnlineRewardCommon, RefGiftBagAmin);
    if (!BtnPunch.IsActive()) return;
    if (GetIsRewardsCanGet()) {
        BtnPunch.Play();
        return;
    }
    BtnPunch.Pause();
    // The pause can catch the button in mid-punch, so the scale is put back to 1.
    if (auto* rt = BtnTr ? engine::RectTransform::Of(BtnTr) : nullptr) rt->localScale = glm::vec3(1.f);
}

void OnlineRewardCommon::ShowBagAmin() {
    ENGINE_SLOT(OnlineRewardCommon, ShowBagAmin);
    if (ShowTxt) ShowTxt->SetText(GetRewardsSchedule());
    RefGiftBagAmin();
}

void OnlineRewardCommon::Show() {
    ENGINE_SLOT_OVERRIDE(OnlineRewardCommon, poke::OnlineReward, Show);
    OnlineReward::Show();
}

void OnlineRewardCommon::Hide() {
    ENGINE_SLOT_OVERRIDE(OnlineRewardCommon, poke::OnlineReward, Hide);
    OnlineReward::Hide();
}

// ---- the table views' widgets ----

void OnlineRewardCurrent::InitBtns(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineRewardCurrent, InitBtns, mGameView_);
    // For a view of another type the cast gives null and StepFields an empty list, so the widget
    // has no rows to draw.
    mRewardsBtn = StepFields(dynamic_cast<game_view*>(mGameView_));
}

void OnlineRewardCurrent::ShowBagAmin() {
    ENGINE_SLOT(OnlineRewardCurrent, ShowBagAmin);
    TableBagAmin(dynamic_cast<game_view*>(mGameView.Get()));
}

void OnlineRewardRummy500::InitBtns(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineRewardRummy500, InitBtns, mGameView_);
    mRewardsBtn = StepFields(dynamic_cast<rummy500_view*>(mGameView_));
}

void OnlineRewardRummy500::ShowBagAmin() {
    ENGINE_SLOT(OnlineRewardRummy500, ShowBagAmin);
    TableBagAmin(dynamic_cast<rummy500_view*>(mGameView.Get()));
}

void OnlineRewardMalayRy::InitBtns(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineRewardMalayRy, InitBtns, mGameView_);
    mRewardsBtn = StepFields(dynamic_cast<malayRy_view*>(mGameView_));
}

void OnlineRewardMalayRy::ShowBagAmin() {
    ENGINE_SLOT(OnlineRewardMalayRy, ShowBagAmin);
    TableBagAmin(dynamic_cast<malayRy_view*>(mGameView.Get()));
}

void OnlineRewardTeenPatti::InitBtns(UIBase* mGameView_) {
    ENGINE_SLOT(OnlineRewardTeenPatti, InitBtns, mGameView_);
    mRewardsBtn = StepFields(dynamic_cast<teenPatti_view*>(mGameView_));
}

void OnlineRewardTeenPatti::ShowBagAmin() {
    ENGINE_SLOT(OnlineRewardTeenPatti, ShowBagAmin);
    TableBagAmin(dynamic_cast<teenPatti_view*>(mGameView.Get()));
}

}  // namespace poke

namespace poke {

namespace {

// Adds the widget to `host` once, initialised with `view`.
template <class Widget>
Widget* Attached(engine::GameObject* host, UIBase* view) {
    if (!host) return nullptr;
    // A widget already there is returned as it is: Init does not run again, so its buttons are not
    // wired twice, and the view passed in this time is not used.
    if (auto* widget = host->GetComponent<Widget>()) return widget;
    auto* widget = host->AddComponent<Widget>();
    widget->Init(view);
    return widget;
}

template <class Widget>
void ShowOrHide(Widget* widget, bool show) {
    if (!widget) return;
    if (show)
        widget->Show();
    else
        widget->Hide();
}

}  // namespace

void InstallOnlineRewardHooks() {
    ENGINE_SLOT_STATIC(poke, InstallOnlineRewardHooks);
    // Each group of hooks here is fetched, changed and set back, so fields filled in by other code
    // are kept.
    game_view::Hooks table = game_view::GetHooks();
    table.canClaimOnlineReward = &OnlineReward::GetIsRewardsCanGet;
    game_view::SetHooks(std::move(table));

    GameCommonBtn::Hooks bar = GameCommonBtn::GetHooks();
    bar.rewardsNum = [] { return static_cast<int>(OnlineReward::GetRewardsNum()); };
    bar.rewardsSchedule = &OnlineReward::GetRewardsSchedule;
    // The bar's widget gets no view, as its InitBtns finds the nodes under the root. Both closures
    // hold a handle and do nothing once the widget is destroyed.
    bar.addOnlineReward = [](engine::GameObject* root) {
        engine::Handle<OnlineRewardCommon> widget(Attached<OnlineRewardCommon>(root, nullptr));
        return GameCommonBtn::OnlineRewardPanel{[widget] {
                                                    if (auto* w = widget.Get()) w->Show();
                                                },
                                                [widget] {
                                                    if (auto* w = widget.Get()) w->Hide();
                                                }};
    };
    GameCommonBtn::SetHooks(std::move(bar));

    rummy500_view::SetRewardCheck(&OnlineReward::GetIsRewardsCanGet);
    rummy500_view::RewardWidget rummy = rummy500_view::GetRewardWidget();
    rummy.schedule = &OnlineReward::GetRewardsSchedule;
    rummy.taken = &OnlineReward::GetRewardsNum;
    // The widget is attached to the window object on the first call, even if that call asks to
    // hide.
    rummy.window = [](rummy500_view* view, bool show) {
        engine::GameObject* window = view ? ObOf(view->Ol_rewards_win_tr) : nullptr;
        ShowOrHide(Attached<OnlineRewardRummy500>(window, view), show);
    };
    rummy500_view::SetRewardWidget(std::move(rummy));

    malayRy_view::SetRewardCheck(&OnlineReward::GetIsRewardsCanGet);
    MalayRyButtonHosts malay = MalayRyButtonHosts::Get();
    malay.rewardsSchedule = &OnlineReward::GetRewardsSchedule;
    malay.rewardsNum = &OnlineReward::GetRewardsNum;
    malay.rewardWindow = [](malayRy_view* view, bool show) {
        // Without a view or a window field, Attached gives null and ShowOrHide does nothing.
        engine::GameObject* window = view ? ObOf(view->Ol_rewards_win_tr) : nullptr;
        ShowOrHide(Attached<OnlineRewardMalayRy>(window, view), show);
    };
    MalayRyButtonHosts::Set(std::move(malay));

    // The Teen Patti table attaches no widget; its gift box still follows the ladder.
    teenPatti_view::SetRewardCheck(&OnlineReward::GetIsRewardsCanGet);
}

}  // namespace poke
