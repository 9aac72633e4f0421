#include "client/store/views/kyc_view.h"

#include <regex>

#include "client/bridge/AndroidUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/views/DokyBundle.h"
#include "client/store/views/doky_view.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Config.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kReplyHandler = "ChangePhoneOrMailCallBack";

using IF = engine::InputField;

// Compiled once, on first use.
const std::regex& EbanPattern() {
    static const std::regex pattern(R"(^\d{6,20}$)", std::regex::ECMAScript);
    return pattern;
}
const std::regex& BahnPattern() {
    static const std::regex pattern(R"(^[a-zA-Z ]+$)", std::regex::ECMAScript);
    return pattern;
}
const std::regex& PhonePattern() {
    static const std::regex pattern(R"([0-9]{10})", std::regex::ECMAScript);
    return pattern;
}
const std::regex& MailPattern() {
    static const std::regex pattern(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@([A-Za-z0-9]+(?:-[A-Za-z0-9]+)?\.)+[A-Za-z0-9]+(?:-[A-Za-z0-9]+)?$)",
        std::regex::ECMAScript);
    return pattern;
}

common::Annex* StoredDetails() {
    common::PlayerInfo* player = GameLobby::Instance().Player();
    return player ? player->mutable_annexs() : nullptr;
}

void Setup(IF* field, IF::CharacterValidation validation, int limit, IF::ContentType type) {
    if (!field) return;
    field->SetCharacterValidation(validation);
    field->SetCharacterLimit(limit);
    field->SetContentType(type);
}

std::string TextOf(const IF* field) {
    return field ? field->text() : std::string();
}

bool IsHttps(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i]) return false;
    }
    return true;
}

std::string SchemeOf(const std::string& address) {
    const size_t colon = address.find(':');
    return colon == std::string::npos ? std::string("(none)") : address.substr(0, colon);
}

}  // namespace

bool kyc_view::CheckEBAN(const std::string& text) {
    ENGINE_SLOT_STATIC(kyc_view, CheckEBAN, text);
    return std::regex_match(text, EbanPattern());
}

bool kyc_view::CheckBAHN(const std::string& text) {
    ENGINE_SLOT_STATIC(kyc_view, CheckBAHN, text);
    return std::regex_match(text, BahnPattern());
}

bool kyc_view::CheckEBIC(const std::string& text) {
    ENGINE_SLOT_STATIC(kyc_view, CheckEBIC, text);
    return engine::Utf8::Decode(text).size() == 11;
}

bool kyc_view::CheckPhone(const std::string& text) {
    ENGINE_SLOT_STATIC(kyc_view, CheckPhone, text);
    return std::regex_search(text, PhonePattern());
}

bool kyc_view::CheckMail(const std::string& text) {
    ENGINE_SLOT_STATIC(kyc_view, CheckMail, text);
    if (text.size() > kMaxMailLength) return false;
    return std::regex_match(text, MailPattern());
}

void kyc_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(kyc_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    Back_tr = Node(root, "Back_tr");
    mPhoneInput_ = Find<IF>(root, "phone/Image (3)/inputPhone_tr");
    phoneWarn_txt = Find<engine::Text>(root, "phone/Image (3)/phoneWarn_txt");
    mEBANInput_ = Find<IF>(root, "bankInfo/Image (4)/inputEBAN_tr");
    EBANWarn_txt = Find<engine::Text>(root, "bankInfo/Image (4)/EBANWarn_txt");
    mBAHNInput_ = Find<IF>(root, "bankInfo/Image (5)/inputBAHN_tr");
    BAHNWarn_txt = Find<engine::Text>(root, "bankInfo/Image (5)/BAHNWarn_txt");
    mEBICInput_ = Find<IF>(root, "bankInfo/Image (6)/inputEBIC_tr");
    EBICWarn_txt = Find<engine::Text>(root, "bankInfo/Image (6)/EBICWarn_txt");
    IFSC_help_tr = Node(root, "bankInfo/Image (6)/IFSC_help_tr");
    mEmailInput_ = Find<IF>(root, "email/Image (4)/inputEmail_tr");
    mailWarn_txt = Find<engine::Text>(root, "email/Image (4)/mailWarn_txt");
    submit_tr = Node(root, "submit_tr");
    tips_tr = Node(root, "tips_tr");
    tipsBack_tr = Node(root, "tips_tr/tipsBack_tr");
    cancel_tr = Node(root, "tips_tr/cancel_tr");
    notsave_tr = Node(root, "tips_tr/notsave_tr");

    using V = IF::CharacterValidation;
    using C = IF::ContentType;
    Setup(mPhoneInput_, V::Integer, 10, C::IntegerNumber);
    Setup(mEBANInput_, V::Integer, 20, C::IntegerNumber);
    Setup(mBAHNInput_, V::Alphanumeric, 30, C::Name);
    Setup(mEBICInput_, V::None, 11, C::Standard);
    Setup(mEmailInput_, V::EmailAddress, static_cast<int>(kMaxMailLength), C::EmailAddress);
    engine::Handle<kyc_view> self(this);
    auto onEnd = [self](IF* field, Field which) {
        if (!field) return;
        field->onEndEdit.AddListener([self, which](const std::string& text) {
            if (kyc_view* v = self.Get()) v->OnEndEdit(which, text);
        });
    };
    onEnd(mPhoneInput_, Field::Phone);
    onEnd(mEmailInput_, Field::Mail);
    onEnd(mEBANInput_, Field::EBAN);
    onEnd(mBAHNInput_, Field::BAHN);
    onEnd(mEBICInput_, Field::EBIC);
    if (mPhoneInput_)
        mPhoneInput_->onValueChanged.AddListener([self](const std::string& text) {
            if (kyc_view* v = self.Get()) v->OnPhoneChanged(text);
        });

    ButtonWarp::BindClick(Back_tr, kButtonSound, this, &kyc_view::OnClickBack);
    ButtonWarp::BindClick(submit_tr, kButtonSound, this, &kyc_view::SubConfirmBtnOnClick);
    ButtonWarp::BindClick(IFSC_help_tr, kButtonSound, this, &kyc_view::OnClickIfscHelp);
    auto hideTips = [self] {
        if (kyc_view* v = self.Get(); v && v->tips_tr) v->tips_tr->SetActive(false);
    };
    for (engine::GameObject* node : {tipsBack_tr, cancel_tr})
        if (node)
            ButtonWarp::Get(node, kButtonSound)
                ->SetClickFunc([hideTips](engine::PointerEventData&, engine::GameObject*) { hideTips(); });
    if (notsave_tr)
        ButtonWarp::Get(notsave_tr, kButtonSound)
            ->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) { UIManager::Instance().CloseView(kName); });

    NetMgr::Instance().RegistHandle(
        eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL,
        NetHandler(this, kReplyHandler, [self](S2CMsgData d) {
            if (kyc_view* v = self.Get()) v->ChangePhoneOrMailCallBack(d);
        }),
        true);
    mRegistered = true;
}

void kyc_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(kyc_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    InitInfo();
}

void kyc_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(kyc_view, poke::UIBase, OnRelease);
    if (mRegistered && !NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, NetHandleKey{this, kReplyHandler});
    mRegistered = false;
    MsgHideView::SetShow(hideId, hideId, false);
    mAction_.DoAllAction(kWarnGroup);
    // Last: outside a frame this component goes with its object.
    UIBase::OnRelease();
}

void kyc_view::InitInfo() {
    ENGINE_SLOT(kyc_view, InitInfo);
    if (const common::Annex* stored = StoredDetails()) {
        auto fill = [](IF* field, const std::string& value) {
            if (field && !value.empty()) field->SetText(value);
        };
        fill(mPhoneInput_, stored->phone());
        fill(mEmailInput_, stored->mail());
        fill(mEBANInput_, stored->accountnum());
        fill(mBAHNInput_, stored->holdername());
        fill(mEBICInput_, stored->ifsccode());
    }
    mIsChange = false;
}

void kyc_view::Warn(engine::Text* widget, const std::string& key, int slot) {
    ENGINE_SLOT(kyc_view, Warn, widget, key, slot);
    DokyBundle::DoWarning(widget, key.empty() ? std::string() : Localization::GetStr(key), mAction_, slot,
                          kWarnGroup);
}

void kyc_view::OnEndEdit(Field field, const std::string& text) {
    ENGINE_SLOT(kyc_view, OnEndEdit, field, text);
    if (text.empty()) return;
    const common::Annex* stored = StoredDetails();
    auto differs = [&](const std::string& (common::Annex::*value)() const) {
        if (!stored || text != (stored->*value)()) mIsChange = true;
    };
    switch (field) {
        case Field::Mail:
            if (!CheckMail(text)) Warn(mailWarn_txt, "", 1);
            else differs(&common::Annex::mail);
            break;
        case Field::Phone:
            if (!CheckPhone(text)) Warn(phoneWarn_txt, "", 0);
            else differs(&common::Annex::phone);
            break;
        case Field::EBAN:
            if (!CheckEBAN(text)) Warn(EBANWarn_txt, "", 1);
            else differs(&common::Annex::accountnum);
            break;
        case Field::BAHN:
            if (!CheckBAHN(text)) Warn(BAHNWarn_txt, "REAL_WALLET_WITHDRAW_43", 1);
            else differs(&common::Annex::holdername);
            break;
        case Field::EBIC:
            differs(&common::Annex::ifsccode);
            break;
    }
}

void kyc_view::OnPhoneChanged(const std::string& text) {
    ENGINE_SLOT(kyc_view, OnPhoneChanged, text);
    if (engine::Utf8::Decode(text).size() != 10) return;
    // The line names no number.
    CustomDebug::LogWarning("kyc: the phone input is full, hiding the keyboard");
    AndroidUtil::Instance().HideSoftKeyboard();
}

void kyc_view::SubConfirmBtnOnClick() {
    ENGINE_SLOT(kyc_view, SubConfirmBtnOnClick);
    const std::string eban = TextOf(mEBANInput_), bahn = TextOf(mBAHNInput_), ebic = TextOf(mEBICInput_);
    const std::string phone = TextOf(mPhoneInput_), mail = TextOf(mEmailInput_);
    if (eban.empty() || !CheckEBAN(eban)) return Warn(EBANWarn_txt, "", 1);
    if (bahn.empty()) return Warn(BAHNWarn_txt, "REAL_WALLET_WITHDRAW_41", 1);
    if (!CheckBAHN(bahn)) return Warn(BAHNWarn_txt, "REAL_WALLET_WITHDRAW_43", 1);
    if (ebic.empty()) return Warn(EBICWarn_txt, "REAL_WALLET_WITHDRAW_42", 1);
    if (!CheckEBIC(ebic)) return Warn(EBICWarn_txt, "REAL_WALLET_WITHDRAW_44", 1);
    if (phone.empty() || !CheckPhone(phone)) return Warn(phoneWarn_txt, "", 0);
    if (!mail.empty() && !CheckMail(mail)) return Warn(mailWarn_txt, "", 1);
    SendMailOrPhone();
}

void kyc_view::SendMailOrPhone() {
    ENGINE_SLOT(kyc_view, SendMailOrPhone);
    mPhone = TextOf(mPhoneInput_);
    mEBAN = TextOf(mEBANInput_);
    mBAHN = TextOf(mBAHNInput_);
    mEBIC = TextOf(mEBICInput_);
    const std::string mail = TextOf(mEmailInput_);
    mMail = !mail.empty() && CheckMail(mail) ? mail : std::string();
    role::ChangePhoneMail ask;
    ask.set_phone(mPhone);
    if (!mMail.empty()) ask.set_mail(mMail);
    ask.set_accountnum(mEBAN);
    ask.set_holdername(mBAHN);
    ask.set_ifsccode(mEBIC);
    // The body is never logged: it is all KYC detail.
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_CHANGE_PHONE_MAIL, &ask);
    MsgHideView::SetShow(hideId, hideId, true);
}

void kyc_view::ChangePhoneOrMailCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(kyc_view, ChangePhoneOrMailCallBack, data);
    MsgHideView::SetShow(hideId, hideId, false);
    if (data.errorCode != 0) return;
    auto decoded = MsgCodec::Decode<role::ChangePhoneMailRet>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError("kyc: the answer to the details could not be read; nothing changes");
        return;
    }
    CustomDebug::Log("change phone or mail suc");
    if (decoded->changecode() != role::Default || mPhone.empty()) {
        AndroidUtil::Instance().ShowToast(Localization::GetStr("REAL_WALLET_WITHDRAW_39"));
        return;
    }
    common::Annex* stored = StoredDetails();
    if (stored) {
        stored->set_phone(mPhone);
        if (!mMail.empty()) stored->set_mail(mMail);
        stored->set_accountnum(mEBAN);
        stored->set_holdername(mBAHN);
        stored->set_ifsccode(mEBIC);
    }
    AndroidUtil::Instance().ShowToast(Localization::GetStr("REAL_WALLET_WITHDRAW_38"));
    mIsChange = false;
}

void kyc_view::OnClickBack() {
    ENGINE_SLOT(kyc_view, OnClickBack);
    if (mIsChange && tips_tr) {
        tips_tr->SetActive(true);
        return;
    }
    UIManager::Instance().CloseView(kName);
}

void kyc_view::OnClickIfscHelp() {
    ENGINE_SLOT(kyc_view, OnClickIfscHelp);
    const std::string address = engine::Config::GetString(kIfscSetting, "");
    if (address.empty()) {
        CustomDebug::LogWarning(std::string("kyc: no IFSC lookup page is set (") + kIfscSetting + "); nothing opens");
        return;
    }
    if (!IsHttps(address)) {
        CustomDebug::LogError(std::string("kyc: refused the IFSC lookup page: its scheme is ") + SchemeOf(address) +
                              ", not https");
        return;
    }
    doky_view::url = address;
    doky_view::title = std::string();
    auto opened = UIManager::Instance().OpenView(doky_view::kName);
    if (!opened) CustomDebug::LogWarning("failed to open doky_view: " + opened.error().message);
}

}  // namespace poke
