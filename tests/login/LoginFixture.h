#pragma once

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account.pb.h"
#include "client/content/assets/AssetManager.h"
#include "client/core/Localization.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/ui/comPopWindow_view.h"
#include "engine/device/Base64.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/device/PlatformMessages.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "engine/ui/widgets/Text.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// The login service's key pair, made once per run; the public half in the XML form.
inline const std::string& ServiceKeyXml() {
    static const std::string xml = [] {
        EVP_PKEY* key = EVP_RSA_gen(1024);
        auto number = [key](const char* name) {
            BIGNUM* bn = nullptr;
            EVP_PKEY_get_bn_param(key, name, &bn);
            std::string bytes(static_cast<size_t>(BN_num_bytes(bn)), '\0');
            BN_bn2bin(bn, reinterpret_cast<unsigned char*>(bytes.data()));
            BN_free(bn);
            return engine::Base64Encode(bytes);
        };
        std::string text = "<RSAKeyValue><Modulus>" + number(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
                           number(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
        EVP_PKEY_free(key);
        return text;
    }();
    return xml;
}

// Every text is its key behind "text:", so a test sees which key was shown.
class KeyTexts : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override { return "text:" + key; }
};
class KeyTextSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyTexts>();
    }
};

// The lobby connection as the login chain reaches it: connects are counted,
// the lobby's states are fed by the test.
class FakeLobbyWeb : public IWebFuction {
public:
    void Connect() override { ++connects; }
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId, const google::protobuf::Message*) override {}
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
    int connects = 0;
};

// A login against a loopback login server: built-in texts in a folder of the
// test, every localised text its key, the lobby a fake connection.
struct LoginScene : UiScene {
    HttpPeer peer;
    std::shared_ptr<FakeEnvironment> env = std::make_shared<FakeEnvironment>();
    std::shared_ptr<FakeLobbyWeb> lobbyWeb = std::make_shared<FakeLobbyWeb>();
    std::filesystem::path builtin;

    void SetUp() override {
        UiScene::SetUp();
        ASSERT_TRUE(peer.Start());
        env->env = eNetConnectType::eLocalSelf;
        NetMgr::SetEnvironment(env);
        engine::Config::Set("net.loginHost.4", "127.0.0.1");
        engine::Config::Set("net.loginPort", peer.Port());
        engine::Config::Set("login.deviceVerifyKey", ServiceKeyXml());
        builtin = std::filesystem::path(engine::Paths::PersistentDataPath()) / "builtin-test";
        std::filesystem::create_directories(builtin);
        WriteBuiltin("bigVer", "1");
        WriteBuiltin("googletoken", "client-id-text");
        AssetManager::SetBuiltinRes(engine::BuiltinResources({builtin.string()}));
        Localization::Instance().SetTableSource(std::make_shared<KeyTextSource>());
        ASSERT_TRUE(Localization::Instance().ChangeLanguageIns("eng"));
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        GameLobby::Instance().SetLobbyWeb(lobbyWeb);
        Frame();  // the HTTP routine's first frame
    }
    void TearDown() override {
        peer.Stop();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        UiScene::TearDown();
    }

    void WriteBuiltin(const std::string& name, const std::string& text) {
        std::ofstream(builtin / (name + ".txt")) << text;
    }
    static std::filesystem::path CacheFile(const std::string& name) {
        return std::filesystem::path(engine::Paths::PersistentDataPath()) / "cache" / name;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The login server answers every login with `rsp`.
    void Answer(const account::LoginRsp& rsp, const std::string& appCode = "0") {
        HttpPeerReply reply;
        reply.headers = {{"AppCode", appCode}};
        reply.body = rsp.SerializeAsString();
        if (reply.body.empty()) reply.body = std::string("\x28\x00", 2);  // states 0, so the body is not empty
        peer.On("POST", "/loginsvr", reply);
    }
    static account::LoginRsp Accepted(const std::string& token = "lobby-token") {
        account::LoginRsp rsp;
        rsp.set_token(token);
        rsp.set_account("acc");
        rsp.set_id("id-1");
        rsp.mutable_area()->set_id(3);
        rsp.mutable_area()->set_ip("10.0.0.3");
        rsp.mutable_area()->set_port(7001);
        return rsp;
    }
    static account::LoginRsp Refused(int32_t states, const std::string& messages, int32_t retry) {
        account::LoginRsp rsp;
        rsp.set_states(states);
        rsp.set_messages(messages);
        rsp.set_retrytime(retry);
        return rsp;
    }

    // Frames without moving the clock until `done`, bounded in real time
    // (the login server answers on its own thread).
    static bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame(0.0);
            std::this_thread::yield();
        }
        return true;
    }
    // The login chain has reached the lobby: the route waits for the lobby's state.
    bool ReachesLobby(int connectsBefore) {
        return StepUntil([&] { return lobbyWeb->connects > connectsBefore; });
    }

    // Message boxes on screen, oldest first.
    std::vector<comPopWindow_view*> Boxes() {
        std::vector<comPopWindow_view*> out;
        for (UIBase* v : UI().NoticeViews())
            if (auto* box = dynamic_cast<comPopWindow_view*>(v)) out.push_back(box);
        return out;
    }
    // How often the login views were asked for (they are not built yet, so
    // each ask is logged as a missing view).
    static int Opened(const LogCapture& log, const std::string& view) {
        return log.Count("failed to open view " + view + ":");
    }
};

}  // namespace poke::test
