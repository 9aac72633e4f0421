/*
 * Takes an amount from the input field, checks it against the balance and the configured limits,
 * sends the payout request and shows the server's answer in a panel. Amounts are handled as whole
 * thousandths, parsed by GetTextNumbers, so no floating point touches the money. Typing passes
 * through FilterChar, leaving the field runs CheckAmount, and submitting parses and checks the
 * text again before sending. A sent request raises the waiting mask, which PayOutResult or
 * OnRelease takes down. Local checks and server answers share one set of error codes, worded by
 * GetShowText.
 */
#include "client/store/views/withdraw_view.h"

#include <charconv>

#include "client/bridge/AndroidUtil.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/views/DokyBundle.h"
#include "client/store/views/kyc_view.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Together with the view's pointer this name is the key of the network handler. Subscribe uses it
// to register and to unregister, so both must see the same text.
constexpr const char* kReplyHandler = "PayOutResult";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits only, so it cannot fail; empty reads as 0.
int64_t ReadDigits(std::string_view digits) {
    int64_t value = 0;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Limits are configured in thousandths; they are converted to display units here before being put
// into a message.
std::string LimitText(int thousandths) {
    return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(thousandths), false, false, false);
}

// An empty value leaves the label as it is, so a detail the player has not stored keeps the text
// already there.
void SetIfGiven(engine::Text* label, const std::string& value) {
    if (label && !value.empty()) label->SetText(value);
}

}  // namespace

// The network and message managers were both given this view's pointer; this drops them if
// OnRelease never ran. After a release it does nothing.
withdraw_view::~withdraw_view() {
    Subscribe(false);
}

// Decides on one typed character: returning it accepts it, returning 0 rejects it. Digits always
// pass and a dot passes just once, so with "12.3" in the field a second dot is dropped. How many
// digits follow the dot is not limited here; GetTextNumbers cuts them.
char32_t withdraw_view::FilterChar(const std::string& text, char32_t ch) {
    ENGINE_SLOT_STATIC(withdraw_view, FilterChar, text, ch);
    if (ch >= '0' && ch <= '9') return ch;
    if (ch == '.' && text.find('.') == std::string::npos) return ch;
    return 0;
}

// Splits the text into a whole part and a fraction in thousandths, reading from the left and
// ignoring what it cannot use. "12.5" gives 12 and 500, ".5" gives 0 and 500, and "12.345" gives
// 12 and 340: extra decimals are cut, not rounded. Empty text gives zeros.
withdraw_view::Amount withdraw_view::GetTextNumbers(std::string_view text) {
    ENGINE_SLOT_STATIC(withdraw_view, GetTextNumbers, text);
    Amount out;
    // At most ten digits are taken, so the whole part stays within 9,999,999,999 and still fits 64
    // bits when scaled to thousandths.
    size_t i = 0;
    while (i < text.size() && i < 10 && IsDigit(text[i])) ++i;
    out.noFragText = std::string(text.substr(0, i));
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        while (j < text.size() && j - (i + 1) < 2 && IsDigit(text[j])) ++j;
        out.fragText = std::string(text.substr(i + 1, j - (i + 1)));
    }
    out.noFrag = ReadDigits(out.noFragText);
    // Pads the one or two decimals to three digits so that they count thousandths: "5" becomes
    // "500", while "05" becomes "050" and reads as 50. A leading zero therefore keeps its weight.
    if (!out.fragText.empty()) out.frag = ReadDigits(out.fragText + (out.fragText.size() == 1 ? "00" : "0"));
    return out;
}

// Returns 0 when the amount may be sent, otherwise a code for GetShowText. The balance is tested
// first, so an amount above both the balance and the maximum is reported as 4. With a balance of
// 50000, an entry of 60.00 is 60000 and gives 4. Without a player the balance counts as 0, so any
// positive amount fails. Amounts equal to a limit pass.
int withdraw_view::CheckNumberIsRight(int64_t thousandths) {
    ENGINE_SLOT_STATIC(withdraw_view, CheckNumberIsRight, thousandths);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    const int64_t balance = player ? player->extractablegem() : 0;
    if (thousandths > balance) return 4;
    if (thousandths < singleValue::GetInt(kMinKey)) return 6;
    if (thousandths > singleValue::GetInt(kMaxKey)) return 7;
    return 0;
}

// Words both the codes of CheckNumberIsRight (4, 6 and 7) and the server's return codes, so a
// number must mean the same on both sides. Codes 6 to 9 insert the configured limit they refer to.
// Code 10 appends the server's own text, and an unknown code appears as its number after the
// general message.
std::string withdraw_view::GetShowText(int error, const std::string& extraErrorInfo) {
    ENGINE_SLOT_STATIC(withdraw_view, GetShowText, error, extraErrorInfo);
    auto limit = [](const char* textKey, const char* valueKey) {
        return CompositeFormat(Localization::GetStr(textKey), {LimitText(singleValue::GetInt(valueKey))});
    };
    switch (error) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return Localization::GetStr("REAL_WALLET_TIPS_" + std::to_string(error));
        case 6:
            return limit("REAL_WALLET_TIPS_6", kMinKey);
        case 7:
            return limit("REAL_WALLET_TIPS_7", kMaxKey);
        case 8:
            return limit("REAL_WALLET_TIPS_8", kDailyKey);
        case 9:
            return limit("REAL_WALLET_TIPS_9", kDaily2Key);
        case 10:
            return Localization::GetStr("REAL_GV_03") + "10" + ":" + extraErrorInfo;
        default:
            return Localization::GetStr("REAL_GV_03") + std::to_string(error);
    }
}

void withdraw_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(withdraw_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    using T = engine::Text;
    Back_tr = Node(root, "Back_tr");
    haveMoney_txt = Find<T>(root, "Text (1)/haveMoney_txt");
    amount_txt = Find<T>(root, "withdraw_money/amount_txt");
    minTip_txt = Find<T>(root, "withdraw_money/minTip_txt");
    phone_txt = Find<T>(root, "phone/phone_txt");
    banknum_txt = Find<T>(root, "banknum/banknum_txt");
    bankInfoname_txt = Find<T>(root, "bankInfoname/bankInfoname_txt");
    bankInfocode_txt = Find<T>(root, "bankInfocode/bankInfocode_txt");
    email_txt = Find<T>(root, "email/email_txt");
    mHyperText_ = Find<HyperLinkText>(root, "hyperText_tr");
    mInputAmount_ = Find<engine::InputField>(root, "inputAmount_tr");
    submit_tr = Node(root, "submit_tr");
    errorTip_txt = Find<T>(root, "errorTip_txt");
    warning_tr = Node(root, "warning/warning_tr");
    rechargedBack_tr = Node(root, "warning/warning_tr/rechargedBack_tr");
    title_txt = Find<T>(root, "warning/warning_tr/content/title_txt");
    min_txt = Find<T>(root, "warning/warning_tr/content/min_txt");
    complete_tr = Node(root, "warning/warning_tr/content/complete_tr");
    // The server's texts show as they stand.
    if (min_txt) min_txt->SetSupportRichText(false);

    // Callbacks below that need the view hold this handle and look the view up when they run, so
    // one that fires after the view is gone does nothing.
    engine::Handle<withdraw_view> self(this);
    if (mInputAmount_) {
        mInputAmount_->SetContentType(engine::InputField::ContentType::DecimalNumber);
        mInputAmount_->SetCharacterLimit(kMaxAmountChars);
        // Needs no view: the filter is static and depends just on the text and the typed
        // character.
        mInputAmount_->onValidateInput = [](const std::string& text, char32_t ch) { return FilterChar(text, ch); };
        mInputAmount_->onEndEdit.AddListener([self](const std::string& text) {
            if (withdraw_view* v = self.Get()) v->CheckAmount(text);
        });
    }
    if (mHyperText_) {
        mHyperText_->SetText(Localization::GetStr("REAL_WALLET_WITHDRAW_35"));
        mHyperText_->SetOnHrefClick([](const std::string& target) {
            CustomDebug::Log("withdraw: link " + target);
            auto opened = UIManager::Instance().OpenView(kyc_view::kName);
            if (!opened) CustomDebug::LogWarning("failed to open kyc_view: " + opened.error().message);
        });
    }
    // Runs once the labels are found, since it writes to them.
    InitInfo();
    if (Back_tr)
        ButtonWarp::Get(Back_tr, kButtonSound)
            ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) { UIManager::Instance().CloseView(kName); });
    ButtonWarp::BindClick(complete_tr, kButtonSound, this, &withdraw_view::HideResult);
    ButtonWarp::BindClick(rechargedBack_tr, kButtonSound, this, &withdraw_view::HideResult);
    ButtonWarp::BindClick(submit_tr, kButtonSound, this, &withdraw_view::SubmitBtnOnClick);
    // Comes last, when the nodes are in place, because an answer or a balance push writes to them.
    Subscribe(true);
}

void withdraw_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(withdraw_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Clears a result panel left from an earlier showing and picks up details that may have
    // changed since, such as after the KYC form.
    InitInfo();
}

void withdraw_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(withdraw_view, poke::UIBase, OnRelease);
    // The view may close while an answer is still awaited. After Subscribe(false) PayOutResult can
    // no longer take the mask down, so it is removed here.
    MsgHideView::SetShow(hideId, hideId, false);
    Subscribe(false);
    // The same group that ShowState and the submit checks hand to DoWarning, dealt with while the
    // error label still belongs to a live view.
    mAction_.DoAllAction(kWarnGroup);
    if (mTween) engine::Tweens::Kill(mTween);
    mTween = 0;
    UIBase::OnRelease();
}

void withdraw_view::Subscribe(bool on) {
    ENGINE_SLOT(withdraw_view, Subscribe, on);
    // Each change of state acts once, so OnRelease followed by the destructor unregisters a single
    // time.
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        engine::Handle<withdraw_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_REQUEST_PAY,
                                        NetHandler(this, kReplyHandler,
                                                   [self](S2CMsgData d) {
                                                       if (withdraw_view* v = self.Get()) v->PayOutResult(d);
                                                   }),
                                        true);
        MsgMgr::Instance().Regist(eMsg::eRefreshHeadInfo, this);
        return;
    }
    // Each manager is checked separately, since at shutdown either may already be gone when the
    // view is destroyed.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_REQUEST_PAY, NetHandleKey{this, kReplyHandler});
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRefreshHeadInfo, this);
}

bool withdraw_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(withdraw_view, HandleMsg, sender, ms, extra);
    (void)sender;
    (void)extra;
    // The server's balance push follows every answered withdrawal: it refills the amounts but leaves the
    // result panel, so the player sees the answer.
    if (ms == eMsg::eRefreshHeadInfo) FillAmounts();
    return false;
}

void withdraw_view::InitInfo() {
    ENGINE_SLOT(withdraw_view, InitInfo);
    HideResult();
    FillAmounts();
}

// Rewrites the labels without touching the result panel or the typed amount, which lets HandleMsg
// call it at any moment. Without a player the balance shows as 0 and the personal details are left
// alone.
void withdraw_view::FillAmounts() {
    ENGINE_SLOT(withdraw_view, FillAmounts);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    if (haveMoney_txt) haveMoney_txt->SetText(DokyBundle::GetText(player ? player->extractablegem() : 0));
    // The minimum is shown in whole units: a configured 100000 thousandths appears as 100.
    if (minTip_txt)
        minTip_txt->SetText(CompositeFormat(Localization::GetStr("REAL_WALLET_WITHDRAW_31"),
                                            {std::to_string(singleValue::GetInt(kMinKey) / 1000)}));
    if (!player) return;
    const common::Annex& stored = player->annexs();
    SetIfGiven(phone_txt, stored.phone());
    SetIfGiven(email_txt, stored.mail());
    SetIfGiven(banknum_txt, stored.accountnum());
    SetIfGiven(bankInfoname_txt, stored.holdername());
    SetIfGiven(bankInfocode_txt, stored.ifsccode());
}

void withdraw_view::HideResult() {
    ENGINE_SLOT(withdraw_view, HideResult);
    if (warning_tr) warning_tr->SetActive(false);
}

// Runs when editing ends and rewrites the entry in a fixed form with two decimals: "7" becomes
// "7.00", "12.5" becomes "12.50" and "007" becomes "7.00". An entry worth nothing, such as "0.0",
// is cleared without a warning. A bad amount is just reported here; SubmitBtnOnClick is what stops
// it from being sent.
void withdraw_view::CheckAmount(const std::string& text) {
    ENGINE_SLOT(withdraw_view, CheckAmount, text);
    if (text.empty() || !mInputAmount_) return;
    const Amount amount = GetTextNumbers(text);
    if (amount.noFrag == 0 && amount.frag == 0) {
        mInputAmount_->SetText("");
        return;
    }
    // fragText holds the digits as typed and frag their value in thousandths, so the text is what
    // gets padded to two places: "5" turns into "50", not "500".
    std::string fraction = amount.frag == 0 ? std::string("00") : amount.fragText;
    if (fraction.size() == 1) fraction += "0";
    mInputAmount_->SetText(std::to_string(amount.noFrag) + "." + fraction);
    // Checks the text read back from the field, so the warning refers to what the player now sees.
    ShowState(CheckNumberIsRight(GetTextNumbers(mInputAmount_->text()).Thousandths()));
}

void withdraw_view::ShowState(int state) {
    ENGINE_SLOT(withdraw_view, ShowState, state);
    if (state == 0) return;
    DokyBundle::DoWarning(errorTip_txt, GetShowText(state, ""), mAction_, 0, kWarnGroup);
}

void withdraw_view::SubmitBtnOnClick() {
    ENGINE_SLOT(withdraw_view, SubmitBtnOnClick);
    // While the guard is up a click yields a toast and nothing is sent, so a double tap cannot ask
    // for two payouts.
    if (limtClickTag) {
        AndroidUtil::Instance().ShowToast(Localization::GetStr("REAL_TIPS_WITHDRAW_06"));
        CustomDebug::LogWarning("withdraw: a second submit within the guard time");
        return;
    }
    // Raised before the input is checked, so a rejected amount also starts the guard time.
    limtClickTag = true;
    engine::Handle<withdraw_view> self(this);
    // Only one guard timer may run; an older one left alive could lower the guard too early.
    if (mTween) engine::Tweens::Kill(mTween);
    mTween = engine::Tweens::DelayedCall(
        limtClickTime,
        [self] {
            if (withdraw_view* v = self.Get()) {
                v->limtClickTag = false;
                v->mTween = 0;
            }
        },
        false, engine::Handle<engine::GameObject>(gameObject()));
    // Parses the field afresh instead of relying on CheckAmount, whose warning does not block a
    // submit.
    const std::string text = mInputAmount_ ? mInputAmount_->text() : std::string();
    if (text.empty()) {
        DokyBundle::DoWarning(errorTip_txt, Localization::GetStr("REAL_WALLET_ADDCASH_11"), mAction_, 0, kWarnGroup);
        return;
    }
    const Amount amount = GetTextNumbers(text);
    // Checked in 64 bits first: what passes is at most the balance, an int32.
    const int state = CheckNumberIsRight(amount.Thousandths());
    if (state != 0) return ShowState(state);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    role::RequestPayOut ask;
    ask.set_payamount(static_cast<int32_t>(amount.Thousandths()));
    // Phone and mail come from the stored player record, not from the labels, which may still show
    // placeholder text. A missing mail goes out empty.
    ask.set_phonenumber(player ? player->annexs().phone() : std::string());
    ask.set_email(player ? player->annexs().mail() : std::string());
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_REQUEST_PAY, &ask);
    CustomDebug::Log("withdraw: asked for " + std::to_string(amount.Thousandths()) + " thousandths");
    // Blocks input until the answer arrives. The ids must match those used in PayOutResult and
    // OnRelease, or the mask would stay up.
    MsgHideView::SetShow(hideId, hideId, true);
}

// Ends the wait started by a submit. Every path takes the mask down, also when the answer cannot
// be read, so the player is never left locked. The amounts are not changed here; they follow with
// the balance push in HandleMsg.
void withdraw_view::PayOutResult(const S2CMsgData& data) {
    ENGINE_SLOT(withdraw_view, PayOutResult, data);
    auto decoded = MsgCodec::Decode<role::ResponsePayOut>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError("withdraw: the answer could not be read; nothing changes");
        MsgHideView::SetShow(hideId, hideId, false);
        return;
    }
    GlobalGameUtil::PrintJson(*decoded);
    MsgHideView::SetShow(hideId, hideId, false);
    // An answer without its code says nothing about the withdrawal: never show it as paid out.
    if (!decoded->has_retcode()) {
        CustomDebug::LogError("withdraw: the answer carries no code; nothing changes");
        return;
    }
    // Zero means accepted; any other code is a refusal and goes through GetShowText, with errmsg
    // used for code 10.
    const bool refused = decoded->retcode() != 0;
    const std::string title = Localization::GetStr(refused ? "REAL_TIPS_1" : "REAL_ADDMONEY_1");
    const std::string message = refused ? GetShowText(decoded->retcode(), decoded->errmsg())
                                        : Localization::GetStr("REAL_TIPS_WITHDRAW_01");
    if (title_txt) title_txt->SetText(title);
    if (min_txt) min_txt->SetText(message);
    if (warning_tr) warning_tr->SetActive(true);
}

}  // namespace poke
