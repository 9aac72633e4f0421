/*
 * Signs in through the Google plug-in and turns its text answer into name, avatar, account and
 * token. Login subscribes to the bus message, loads a text resource and hands it to the plug-in;
 * the answer comes back through HandleMsg to TakeAnswer. The fields are filled before eSuccess is
 * reported, because GameLogin builds its server request inside that callback.
 */
#include "client/login/GooglePreLogin.h"

#include <stdexcept>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "client/login/LoginData.h"
#include "engine/device/GoogleSignIn.h"

namespace poke {

namespace {

// Every part, empty ones kept.
std::vector<std::string> SplitAll(const std::string& text, const std::string& sep) {
    // With "," as separator, "a,,b" gives "a", "" and "b", and a text without one gives a single
    // part. Empty parts must stay because the caller reads by position: a missing avatar must not
    // shift the account. sep must not be empty, or from would never advance.
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

GooglePreLogin::GooglePreLogin() {
    ENGINE_SLOT_CTOR(GooglePreLogin);
    mLoginType_ = eLoginType::eGoogle;
}

GooglePreLogin::~GooglePreLogin() {
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGoogleLogin, this);
}

void GooglePreLogin::Login() {
    ENGINE_SLOT(GooglePreLogin, Login);
    LoginGoogle();
}

void GooglePreLogin::LoginGoogle() {
    ENGINE_SLOT(GooglePreLogin, LoginGoogle);
    // Subscribed before the plug-in is asked, so a quick answer finds its receiver.
    MsgMgr::Instance().Regist(eMsg::eGoogleLogin, this);
    std::string resource;
    // An exception and an absent resource both leave the text empty, so the one check below
    // handles both.
    try {
        resource = AssetManager::BuiltinRes().LoadText(kTokenResource).value_or("");
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("load google token from resources fail : ") + e.what());
    }
    if (resource.empty()) {
        CustomDebug::LogError("googletoken.txt from resource no content in file!");
        // Without it the plug-in cannot sign in; the chain ends here rather than wait forever.
        DoCallBack(eGGInnerFail);
        return;
    }
    engine::GoogleSignIn::Login(0, kReceiver, kMethod, SPLIT, resource);
}

void GooglePreLogin::LogOut() {
    ENGINE_SLOT_OVERRIDE(GooglePreLogin, poke::PreLoginBase, LogOut);
    PreLoginBase::LogOut();
    engine::GoogleSignIn::LoginOut();
}

bool GooglePreLogin::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GooglePreLogin, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eGoogleLogin) return false;
    // The pointer form of any_cast gives null for another payload type instead of throwing. The
    // empty text used then has no separator, so TakeAnswer ends the attempt with eGGInnerFail and
    // the chain still gets a state.
    const std::string* text = std::any_cast<std::string>(&extra);
    TakeAnswer(text ? *text : std::string());
    return true;
}

void GooglePreLogin::TakeAnswer(const std::string& text) {
    ENGINE_SLOT(GooglePreLogin, TakeAnswer, text);
    if (text.find(SPLIT) == std::string::npos) {
        CustomDebug::LogError("Login Fail");
        DoCallBack(eGGInnerFail);
        return;
    }
    const std::vector<std::string> parts = SplitAll(text, SPLIT);
    // Four parts need three separators: an answer with two splits into three parts and ends as
    // eGGException. Parts after the fourth are ignored. Both failure exits leave the fields of an
    // earlier sign-in untouched.
    if (parts.size() < 4) {
        CustomDebug::LogError("failed to read the Google sign-in answer: " + std::to_string(parts.size()) +
                              " parts, 4 expected");
        DoCallBack(eGGException);
        return;
    }
    CustomDebug::Log("google login:" + parts[0] + " " + parts[2]);
    mName_ = parts[0];
    mAvator_ = parts[1];
    PlayerInfoUtil::SetAvataURL(mAvator_);
    mAccount_ = parts[2];
    mToken_ = parts[3];
    DoCallBack(eSuccess);
}

}  // namespace poke
