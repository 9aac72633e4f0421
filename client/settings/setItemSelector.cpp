/*
 * Runs three kinds of settings row: an on/off switch, a pair of open and close buttons, and a
 * language chooser. InitData prepares a row by binding its clicks and drawing the current state,
 * and in the first two kinds the row's first child names the setting. A click on those two changes
 * the value at once or asks in a message box first, and both ways lead to ModifyImmediately, which
 * flips, redraws and stores it. The notifications switch instead sends a request and flips when
 * the reply reports success. The language chooser switches the localization and then reloads the
 * static loading texts.
 */
#include "client/settings/setItemSelector.h"

#include <string>

#include "client/content/update/LoadingTextShow.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/settings/SystemSetting.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace poke {

namespace {

constexpr int kButtonSound = 2;
constexpr float kToastSeconds = 5.f;
constexpr const char* kNotificationHandler = "setItemSelector.notifications";

// The result becomes the row's _name, which serves as the settings key and selects special
// behaviour, so the order of a row's children matters. A null or childless row gives an empty
// name.
std::string FirstChildName(engine::GameObject* row) {
    if (!row || row->children().empty()) return {};
    return row->children().front()->name();
}

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// A null button or one without a "choose" child is passed over, so callers need not check what
// Find returned.
void ShowChoose(engine::GameObject* button, bool on) {
    if (engine::GameObject* mark = button ? button->Find("choose") : nullptr) mark->SetActive(on);
}

// The confirmation the switches ask before they change: confirm runs `sure`,
// closing the box changes nothing.
void Confirm(const std::string& textKey, UIManager::Action sure) {
    UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"), Localization::GetStr(textKey),
                                         std::move(sure), Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
}

}  // namespace

void setItemSelector::InitData() {
    ENGINE_SLOT(setItemSelector, InitData);
    engine::GameObject* row = gameObject();
    _name = FirstChildName(row);
    mOpenSub = row->Find("openIcon");
    mCloseSub = row->Find("closeIcon");
    // mListening keeps a repeated InitData from registering the reply handler a second time;
    // OnRelease clears it again.
    if (_name == kNotifications && !mListening) {
        mListening = true;
        engine::Handle<setItemSelector> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET,
                                        NetHandler(this, kNotificationHandler,
                                                   [self](S2CMsgData d) {
                                                       // The reply arrives later, when the row may already
                                                       // be gone; the handle then yields null and the reply
                                                       // is dropped.
                                                       if (setItemSelector* s = self.Get()) s->OnNotificationReply(d);
                                                   }),
                                        true);
    }
    ButtonWarp::BindClick(row, kButtonSound, this, &setItemSelector::OnClickSwitch);
    isOn = IsOpenDefaultSet();
    SetSwitchState(isOn);
}

// The notifications state lives in the lobby session and reads as off when there is none; other
// rows read their value from SystemSetting under _name.
bool setItemSelector::IsOpenDefaultSet() {
    ENGINE_SLOT(setItemSelector, IsOpenDefaultSet);
    if (_name == kNotifications) return GameLobby::HasInstance() && GameLobby::Instance().IsNotification;
    return SystemSetting::Instance().GetValue(_name);
}

void setItemSelector::SetSwitchState(bool on) {
    ENGINE_SLOT(setItemSelector, SetSwitchState, on);
    Show(mOpenSub, on);
    Show(mCloseSub, !on);
}

// Only the challenge and friends request switches ask first. The text follows the state before the
// click: a challenge switch that is on asks with TIPS_SETTING_4, and confirming turns it off.
void setItemSelector::OnClickSwitch() {
    ENGINE_SLOT(setItemSelector, OnClickSwitch);
    if (_name != kChallengeRequest && _name != kFriendsRequest) {
        ModifyImmediately();
        return;
    }
    const bool challenge = _name == kChallengeRequest;
    const char* text = challenge ? (isOn ? "TIPS_SETTING_4" : "TIPS_SETTING_3")
                                 : (isOn ? "TIPS_SETTING_6" : "TIPS_SETTING_5");
    // The box may outlive the row (the view closed behind it).
    engine::Handle<setItemSelector> self(this);
    Confirm(text, [self] {
        if (setItemSelector* s = self.Get()) s->ModifyImmediately();
    });
}

void setItemSelector::ModifyImmediately() {
    ENGINE_SLOT(setItemSelector, ModifyImmediately);
    if (_name == kNotifications) {
        // The server's state: the row flips on its answer.
        if (!GameLobby::HasInstance()) {
            CustomDebug::LogError("failed to change the push switch: no lobby session");
            return;
        }
        // The request carries no wanted value, so isOn stays untouched here and
        // OnNotificationReply works out the new state from it.
        common::EmptyMessage empty;
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_RECEIVE_FORWARD_NEWS, &empty);
        return;
    }
    isOn = !isOn;
    SetSwitchState(isOn);
    SystemSetting::Instance().SetValue(_name, isOn);
}

// The new state is the opposite of the local one: with isOn true, a successful reply makes it
// false. An unreadable or refused reply leaves isOn and the icons as they were, and nothing has to
// be undone because the click changed neither.
void setItemSelector::OnNotificationReply(const S2CMsgData& data) {
    ENGINE_SLOT(setItemSelector, OnNotificationReply, data);
    auto reply = MsgCodec::Decode<common::RetBoolMsg>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the push switch's answer: " + reply.error().message);
        return;
    }
    if (!reply->success()) {
        TipsMessage::Open(kSaveFailed, kToastSeconds);
        return;
    }
    isOn = !isOn;
    // Written back to the session because IsOpenDefaultSet reads it there the next time the row is
    // initialised.
    if (GameLobby::HasInstance()) GameLobby::Instance().IsNotification = isOn;
    SetSwitchState(isOn);
}

// Rows that never registered return at once. The key must repeat the owner and handler name given
// at registration, and NetMgr is left alone once it reports itself released.
void setItemSelector::OnRelease() {
    ENGINE_SLOT(setItemSelector, OnRelease);
    if (!mListening) return;
    mListening = false;
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RECHARGE_FORWARD_NEWS_RET,
                                          NetHandleKey{this, kNotificationHandler});
}

// Reuses the row's component or adds one. The child nodes are not looked up until InitData, which
// has to run before the row reacts to clicks.
setItemSelector_1* setItemSelector_1::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(setItemSelector_1, Get, ob);
    if (!ob) return nullptr;
    if (auto* row = ob->GetComponent<setItemSelector_1>()) return row;
    return ob->AddComponent<setItemSelector_1>();
}

void setItemSelector_1::InitData() {
    ENGINE_SLOT(setItemSelector_1, InitData);
    engine::GameObject* row = gameObject();
    _name = FirstChildName(row);
    mOpenSub = row->Find("antiOpen");
    mCloseSub = row->Find("antiColse");
    ButtonWarp::BindClick(mOpenSub, kButtonSound, this, &setItemSelector_1::OnClickOpen);
    ButtonWarp::BindClick(mCloseSub, kButtonSound, this, &setItemSelector_1::OnClickClose);
    isOn = SystemSetting::Instance().GetValue(_name);
    SetState(isOn);
}

// Both buttons keep their visibility; only their "choose" marks swap, so one side is marked at a
// time.
void setItemSelector_1::SetState(bool on) {
    ENGINE_SLOT(setItemSelector_1, SetState, on);
    ShowChoose(mOpenSub, on);
    ShowChoose(mCloseSub, !on);
}

void setItemSelector_1::OnClickOpen() {
    ENGINE_SLOT(setItemSelector_1, OnClickOpen);
    // A click on the side already chosen must stop here, because ModifyImmediately toggles and
    // would otherwise switch to the opposite side.
    if (!isOn) Ask(true);
}

void setItemSelector_1::OnClickClose() {
    ENGINE_SLOT(setItemSelector_1, OnClickClose);
    if (isOn) Ask(false);
}

// switchOn selects only the question's text; the change itself is a flip of isOn. From off,
// OnClickOpen asks with TIPS_SETTING_1 and confirming gives on. Rows other than kAntiKey change
// without asking.
void setItemSelector_1::Ask(bool switchOn) {
    ENGINE_SLOT(setItemSelector_1, Ask, switchOn);
    if (_name != SystemSetting::kAntiKey) {
        ModifyImmediately();
        return;
    }
    engine::Handle<setItemSelector_1> self(this);
    Confirm(switchOn ? "TIPS_SETTING_1" : "TIPS_SETTING_2", [self] {
        if (setItemSelector_1* s = self.Get()) s->ModifyImmediately();
    });
}

void setItemSelector_1::ModifyImmediately() {
    ENGINE_SLOT(setItemSelector_1, ModifyImmediately);
    isOn = !isOn;
    SetState(isOn);
    SystemSetting::Instance().SetValue(_name, isOn);
}

setItemSelector_2* setItemSelector_2::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(setItemSelector_2, Get, ob);
    if (!ob) return nullptr;
    if (auto* row = ob->GetComponent<setItemSelector_2>()) return row;
    auto* row = ob->AddComponent<setItemSelector_2>();
    // Bound once, on adding, since InitData and SetState only walk the list that Bind fills.
    row->Bind();
    return row;
}

void setItemSelector_2::Bind() {
    ENGINE_SLOT(setItemSelector_2, Bind);
    _switchLst.clear();
    // The order has to follow the eInnerLanguage values, because SetState compares list index with
    // enum value. A button that is not found stays in the list as null so that later indexes do
    // not shift.
    for (const char* name : {"english", "simpleChn", "traChn"}) _switchLst.push_back(gameObject()->Find(name));
}

setItemSelector_2::eInnerLanguage setItemSelector_2::Translate(const std::string& code) {
    ENGINE_SLOT_STATIC(setItemSelector_2, Translate, code);
    if (code == "eng") return eEnglish;
    if (code == "chs") return eSimpleChn;
    if (code == "cht") return eTraChn;
    return eNull;
}

// "english" has no branch of its own: it takes the final return, as does any unknown button name.
std::string setItemSelector_2::CodeOf(const std::string& buttonName) {
    ENGINE_SLOT_STATIC(setItemSelector_2, CodeOf, buttonName);
    if (buttonName == "simpleChn") return "chs";
    if (buttonName == "traChn") return "cht";
    return "eng";
}

void setItemSelector_2::InitData() {
    ENGINE_SLOT(setItemSelector_2, InitData);
    engine::Handle<setItemSelector_2> self(this);
    // All buttons share one handler, which tells them apart by the clicked object's name.
    for (engine::GameObject* button : _switchLst) {
        if (!button) continue;
        ButtonWarp::Get(button, kButtonSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject* ob) {
            if (setItemSelector_2* s = self.Get()) s->OnClickChangeLanguage(ob);
        });
    }
    SetState(SystemSetting::Instance().mLanguage());
}

void setItemSelector_2::SetState(const std::string& code) {
    ENGINE_SLOT(setItemSelector_2, SetState, code);
    // For example, "cht" becomes eTraChn, and the button at that index gets the mark while the
    // others lose theirs.
    const eInnerLanguage chosen = Translate(code);
    for (size_t i = 0; i < _switchLst.size(); ++i) ShowChoose(_switchLst[i], static_cast<int>(i) == chosen);
}

void setItemSelector_2::OnClickChangeLanguage(engine::GameObject* clicked) {
    ENGINE_SLOT(setItemSelector_2, OnClickChangeLanguage, clicked);
    if (!clicked) return;
    const std::string code = CodeOf(clicked->name());
    // A missing table shows its own toast and stores nothing; the button is marked all the same.
    Localization::ChangeLanguage(code);
    // Has to follow ChangeLanguage, so that GetStr looks each key up after the switch and the
    // stored loading texts are replaced.
    for (const std::string& key : LoadingTextShow::GetStaticStrs())
        LoadingTextShow::SetStaticStr(key, Localization::GetStr(key));
    SetState(code);
}

}  // namespace poke
