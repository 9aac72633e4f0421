#pragma once

#include <string>
#include <vector>

#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// An on/off row of the settings view. Its first child's name is the switch
// key; "openIcon" and "closeIcon" show the state. Every switch is the
// settings store's but "notifications", the server's push state the lobby
// session holds: that one asks the server (12408) and flips on its answer.
class setItemSelector : public engine::Component {
public:
    static constexpr const char* kNotifications = "notifications";
    static constexpr const char* kFriendsRequest = "friendsRequest";
    static constexpr const char* kChallengeRequest = "challengeRequest";
    static constexpr const char* kSaveFailed = "save failed";

    // Reads the key and the state afresh; on every showing of the view.
    void InitData();
    bool IsOpenDefaultSet();
    void SetSwitchState(bool on);
    void OnClickSwitch();
    void ModifyImmediately();
    void OnNotificationReply(const S2CMsgData& data);
    // The view hides: the push row stops taking the server's answer.
    void OnRelease();

    std::string _name;
    bool isOn = true;
    engine::GameObject* mOpenSub = nullptr;
    engine::GameObject* mCloseSub = nullptr;

private:
    bool mListening = false;
};

// The anti-aliasing row: "antiOpen" and "antiColse", each with a "choose"
// mark; a change is confirmed first.
class setItemSelector_1 : public engine::Component {
public:
    static setItemSelector_1* Get(engine::GameObject* ob);
    void InitData();
    void SetState(bool on);
    void OnClickOpen();
    void OnClickClose();
    void ModifyImmediately();

    std::string _name;
    bool isOn = true;
    engine::GameObject* mOpenSub = nullptr;
    engine::GameObject* mCloseSub = nullptr;

private:
    void Ask(bool switchOn);
};

// The language row: "english", "simpleChn" and "traChn", each with a
// "choose" mark on the language in use.
class setItemSelector_2 : public engine::Component {
public:
    enum eInnerLanguage : int { eEnglish = 0, eSimpleChn = 1, eTraChn = 2, eNull = 3 };

    static setItemSelector_2* Get(engine::GameObject* ob);
    static eInnerLanguage Translate(const std::string& code);
    // The language code of a button's name; English for any other name.
    static std::string CodeOf(const std::string& buttonName);
    void InitData();
    void SetState(const std::string& code);
    void OnClickChangeLanguage(engine::GameObject* clicked);

    std::vector<engine::GameObject*> _switchLst;

private:
    void Bind();
};

}  // namespace poke
