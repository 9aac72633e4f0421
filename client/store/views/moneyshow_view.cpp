#include "client/store/views/moneyshow_view.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/store/views/DokyBundle.h"
#include "client/store/views/DokyData.h"
#include "client/store/views/DokyDataUtil.h"
#include "client/store/views/doky_view.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Config.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kReplyHandler = "AddCashCallBack";
constexpr const char* kAccepted = "0000";
const engine::Color kHighlight{0.78f, 0.27f, 0.27f, 1.f};
const engine::Color kPlain{0.f, 0.f, 0.f, 1.f};

std::optional<int64_t> Whole(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

engine::Text* LabelOf(engine::GameObject* slot) {
    return slot ? slot->GetComponentInChildren<engine::Text>(true) : nullptr;
}

std::string SchemeOf(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon > 16) return "no scheme";
    return address.substr(0, colon);
}

// Opens the web page view on a payment page; any other address opens nothing and only its scheme is logged.
void OpenPaymentPage(const std::string& address, const char* from) {
    if (!DokyDataUtil::IsHttps(address)) {
        CustomDebug::LogError(std::string(from) + ": payment page refused, its address is " + SchemeOf(address));
        return;
    }
    // A title another opener left (the KYC form's help) belongs to its page only.
    doky_view::title.reset();
    doky_view::url = address;
    auto opened = UIManager::Instance().OpenView(doky_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The canonical text is not escaped: a value holding "&" or "=" would read as other members.
bool Ambiguous(const DokyData& info) {
    const std::optional<std::string>* values[] = {&info.amount,    &info.appId,     &info.country,
                                                  &info.currency,  &info.merTransNo, &info.notifyUrl,
                                                  &info.prodName,  &info.returnUrl, &info.version,
                                                  &info.extInfo.paymentTypes};
    for (const auto* v : values)
        if (*v && (*v)->find_first_of("&=") != std::string::npos) return true;
    return false;
}

}  // namespace

void moneyshow_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(moneyshow_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Node;
    Back_tr = Node(root, "Back_tr");
    for (int i = 0; i < kSlots; ++i) items[i] = Node(root, "item" + std::to_string(i) + "_tr");
    choose_tr = Node(root, "choose_tr");
    intputMoney_tr = Node(root, "intputMoney_tr");
    errorTip_txt = ViewParts::Find<engine::Text>(root, "errorTip_txt");
    addCash_tr = Node(root, "addCash_tr");
    if (intputMoney_tr) {
        mInput_ = intputMoney_tr->GetComponent<engine::InputField>();
        if (!mInput_) mInput_ = intputMoney_tr->GetComponentInChildren<engine::InputField>(true);
    }
    if (!mInput_) CustomDebug::LogError("failed to find the amount's input field under intputMoney_tr");

    if (mInput_) {
        mInput_->SetContentType(engine::InputField::ContentType::IntegerNumber);
        mInput_->SetCharacterValidation(engine::InputField::CharacterValidation::Integer);
        mInput_->SetCharacterLimit(kMaxDigits);
    }
    for (size_t i = 0; i < addMoneys.size(); ++i)
        if (engine::Text* label = LabelOf(items[i]))
            label->SetText(DokyBundle::moneySymbol() + std::to_string(addMoneys[i]));

    engine::Handle<moneyshow_view> self(this);
    if (mInput_)
        mInput_->onEndEdit.AddListener([self](const std::string& text) {
            if (moneyshow_view* v = self.Get()) v->OnEndEdit(text);
        });
    for (engine::GameObject* slot : items) {
        if (!slot) continue;
        ButtonWarp::Get(slot, kButtonSound)
            ->SetClickFunc([self, slot](engine::PointerEventData&, engine::GameObject*) {
                if (moneyshow_view* v = self.Get()) v->OnSlotClick(slot);
            });
    }
    ButtonWarp::BindClick(addCash_tr, kButtonSound, this, &moneyshow_view::OnAddCashClick);
    if (Back_tr)
        ButtonWarp::Get(Back_tr, kButtonSound)->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) {
            UIManager::Instance().CloseView(kName);
        });
    NetMgr::Instance().RegistHandle(
        eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL,
        NetHandler(this, kReplyHandler, [self](S2CMsgData d) {
            if (moneyshow_view* v = self.Get()) v->AddCashCallBack(d);
        }),
        true);
    mRegistered = true;
}

void moneyshow_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(moneyshow_view, poke::UIBase, OnRelease);
    mAction.DoAllAction(kGroup);
    if (mRegistered && !NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL, NetHandleKey{this, kReplyHandler});
    mRegistered = false;
    // Last: outside a frame this component goes with its object.
    UIBase::OnRelease();
}

bool moneyshow_view::CheckInput() {
    ENGINE_SLOT_OVERLOAD(moneyshow_view, CheckInput, "()");
    if (mInput_ && !mInput_->text().empty()) return true;
    DokyBundle::DoWarning(errorTip_txt, std::string(), mAction, kWarningSlot, kGroup);
    return false;
}

int moneyshow_view::CheckInput(const std::string& input, int& inputNumber) {
    ENGINE_SLOT_STATIC_OVERLOAD(moneyshow_view, CheckInput, "(string,int&)", input, inputNumber);
    inputNumber = -1;
    const std::optional<int64_t> value = Whole(input);
    if (!value) return 1;
    int64_t clamped = *value;
    if (clamped < kMinAmount) clamped = kMinAmount;
    if (clamped > kMaxAmount) clamped = kMaxAmount;
    inputNumber = static_cast<int>(clamped);
    return 0;
}

void moneyshow_view::SetInputText(const std::string& input) {
    ENGINE_SLOT(moneyshow_view, SetInputText, input);
    if (mInput_) mInput_->SetTextWithoutNotify(input);
    const int64_t amount = Whole(input).value_or(0);
    int found = -1;
    for (size_t i = 0; i < addMoneys.size(); ++i) {
        if (addMoneys[i] == amount) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (auto restore = mAction.GetAction(kGroup, kHighlightSlot)) restore();
    engine::RectTransform* marker = choose_tr ? engine::RectTransform::Of(choose_tr) : nullptr;
    if (found < 0 || !items[found]) {
        if (marker) marker->localScale = glm::vec3(0.f);
        return;
    }
    if (marker) {
        marker->localScale = glm::vec3(1.f);
        // The marker sits beside the slots, with their anchors.
        if (auto* slot = engine::RectTransform::Of(items[found])) marker->anchoredPosition = slot->anchoredPosition;
    }
    engine::Text* label = LabelOf(items[found]);
    if (!label) return;
    label->SetColor(kHighlight);
    engine::Handle<engine::Text> held(label);
    mAction.AddAction(kGroup, kHighlightSlot, [held] {
        if (engine::Text* t = held.Get()) t->SetColor(kPlain);
    });
}

void moneyshow_view::OnEndEdit(const std::string& text) {
    ENGINE_SLOT(moneyshow_view, OnEndEdit, text);
    CustomDebug::Log("input changed ..................");
    int n = -1;
    SetInputText(CheckInput(text, n) == 0 ? std::to_string(n) : std::string());
}

void moneyshow_view::OnSlotClick(engine::GameObject* slot) {
    ENGINE_SLOT(moneyshow_view, OnSlotClick, slot);
    if (!slot) return;
    std::string name = slot->name();
    if (name.rfind("item", 0) == 0) name.erase(0, 4);
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "_tr") == 0) name.erase(name.size() - 3);
    const std::optional<int64_t> index = Whole(name);
    if (!index || *index < 0 || *index >= static_cast<int64_t>(addMoneys.size())) return;
    SetInputText(std::to_string(addMoneys[*index]));
}

void moneyshow_view::OnAddCashClick() {
    ENGINE_SLOT(moneyshow_view, OnAddCashClick);
    if (!CheckInput()) return;
    const std::optional<int64_t> amount = Whole(mInput_->text());
    if (!amount || *amount < INT32_MIN || *amount > INT32_MAX) return;
    role::RequestRechargeAddress ask;
    ask.set_role(RoleInfo::Instance().mSelfId());
    ask.set_amount(static_cast<int32_t>(*amount));
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_RARCHARGE_URL, &ask);
    MsgHideView::SetShow(kWaitKey, "", true);
}

void moneyshow_view::AddCashCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(moneyshow_view, AddCashCallBack, data);
    MsgHideView::SetShow(kWaitKey, "", false);
    auto reply = MsgCodec::Decode<role::ResponseRechargeAddress>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("add cash: the answer could not be read");
        return;
    }
    // The frame's own code is always 0 here; the answer's code says why.
    if (reply->errcode() != kAccepted) {
        CustomDebug::LogError("add cash error:" + reply->errcode());
        return;
    }
    OpenPaymentPage(reply->url(), "add cash");
}

void moneyshow_view::SendAddMoney(DokyData info) {
    ENGINE_SLOT(moneyshow_view, SendAddMoney, info);
    const std::string key = engine::Config::GetString("shop.gateway.signKey", "");
    const std::string host = engine::Config::GetString("shop.gateway.host", "");
    if (key.empty() || host.empty()) {
        CustomDebug::LogError("direct order: not set up (no gateway host or signing key); nothing sent");
        return;
    }
    const std::string endpoint = DokyDataUtil::Endpoint(host);
    if (!DokyDataUtil::IsHttps(endpoint)) {
        CustomDebug::LogError("direct order refused: the gateway endpoint is not https");
        return;
    }
    for (const auto* address : {&info.notifyUrl, &info.returnUrl}) {
        if (*address && !DokyDataUtil::IsHttps(**address)) {
            CustomDebug::LogError("direct order refused: its notify or return address is not https");
            return;
        }
    }
    if (Ambiguous(info)) {
        CustomDebug::LogError("direct order refused: a value holds \"&\" or \"=\"");
        return;
    }
    info.sign = DokyDataUtil::EncryStr(DokyDataUtil::GetKeyValueInfo(info.ToJsonText()), key);
    engine::HttpRequest request = DokyDataUtil::GetWebRequest(info.ToJsonText(), endpoint);
    engine::Routines::Start(*this, DokyDataUtil::Send(std::move(request), [](int code, const std::string&,
                                                                              const std::optional<DokyDataRt>& rt) {
        if (code != DokyDataUtil::kAccepted) {
            CustomDebug::LogError("direct order failed: code " + std::to_string(code));
            return;
        }
        OpenPaymentPage(rt && rt->data && rt->data->url ? *rt->data->url : std::string(), "direct order");
    }));
}

}  // namespace poke
