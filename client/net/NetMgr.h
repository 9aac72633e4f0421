#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/net/INetEnvironment.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetHandler.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "common.pb.h"
#include "engine/http/HttpClient.h"
#include "engine/patch/PatchSlot.h"
#include "engine/time/Engine.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class LuaState;
}

namespace poke {

// The centre of the network client: the handler registry and the once-a-frame
// dispatch of received messages, pause keys, the shared session counter, the
// request pairs, the current game connection, the login-server exchange and
// its choice, and the update links. Main thread, except GetSessionId.
class NetMgr : public MonoSingleton<NetMgr> {
public:
    // One login-server request over HTTP, kept for all its attempts.
    class wwwRequestData {
    public:
        struct Reply {
            bool done = false;
            engine::HttpResult result;
        };

        wwwRequestData(eMsgId id, const google::protobuf::Message* ob);
        ~wwwRequestData();
        wwwRequestData(const wwwRequestData&) = delete;
        wwwRequestData& operator=(const wwwRequestData&) = delete;

        // A new attempt to the current login-server address.
        void Send();
        // Starts a POST of the body to `url` with the headers; the previous
        // attempt of this object is dropped.
        void BuildWWW(const std::string& url);
        bool isTimeOut(int retryCount) const;
        // The attempt in flight has finished (either way).
        bool IsDone() const {
            ENGINE_SLOT(NetMgr::wwwRequestData, IsDone);
            return mReply_ && mReply_->done;
        }
        const engine::HttpResult* Result() const {
            ENGINE_SLOT(NetMgr::wwwRequestData, Result);
            return IsDone() ? &mReply_->result : nullptr;
        }
        void Dispose();

        eMsgId mId;
        double mBeginTime = 0;
        uint32_t mSessionId = 0;
        std::map<std::string, std::string> mHeader_;
        std::string mData_;

    private:
        engine::HttpClient::RequestId mRequest_ = 0;
        std::shared_ptr<Reply> mReply_;
    };

    static constexpr const char* mHideViewId = "httpRes";
    static constexpr int INTERNETDEFAULT_URLKEY = 1;
    static constexpr float TIMEOUT = 5.0f;
    static constexpr const char* minLoginServer = "MinTimeUseLoginServer";
    static constexpr int kRetryLimit = 2;
    static constexpr double kUpdateLinksTimeout = 30.0;

    // --- wiring (before first use) ---
    static void SetEnvironment(std::shared_ptr<INetEnvironment> env);
    static void SetServerTables(std::shared_ptr<ILoginServerTables> tables);
    static std::shared_ptr<INetEnvironment> Environment();
    static std::shared_ptr<ILoginServerTables> ServerTables();
    // Tests: session counter back to 200, wiring dropped.
    static void ResetStaticsForTests();

    // --- handler registry and dispatch ---
    void RegistHandle(eMsgId id, NetHandler handler, bool singleRegist);
    void UnRegistHandle(eMsgId id, const NetHandler& handler);
    void UnRegistHandle(eMsgId id, const NetHandleKey& key);
    void UnRegistLuaHandle(eMsgId id, const NetHandler& handler = {});
    void AddServerMsg(const S2CMsgData& ms);
    void HandleMsg(const S2CMsgData& data);
    uint64_t StopHandleMsg(const std::string& stopTip);
    void ResumeHandleMsg(uint64_t id);
    bool CanHandleMsg() const;
    size_t HandlerCount(eMsgId id) const;
    size_t QueuedCount() const {
        ENGINE_SLOT(NetMgr, QueuedCount);
        return mMessages_.size();
    }
    // Received messages not yet handed to their handlers, a paused batch included.
    size_t UnhandledCount() const {
        ENGINE_SLOT(NetMgr, UnhandledCount);
        return mMessages_.size() + (mBatchActive_ ? mBatch_.size() - mBatchPos_ : 0);
    }
    // One dispatch step, as the frame runs it.
    void HandleServerMsgStep();

    // --- sessions and pairs ---
    static uint32_t GetSessionId();
    static void SetSessionForTests(uint32_t value);
    static bool ContainPairMsg(eMsgId ms);
    static eMsgId GetPairSeverMs(eMsgId client);

    // --- game connection slot ---
    void SetGameWeb(std::shared_ptr<IWebFuction> web);
    void CloseGameWeb();
    std::shared_ptr<IWebFuction> GetGameWeb() const {
        ENGINE_SLOT(NetMgr, GetGameWeb);
        return mGameWeb_;
    }
    bool isInGame() const {
        ENGINE_SLOT(NetMgr, isInGame);
        return mGameWeb_ != nullptr;
    }
    void AddGameWebCloseAc(std::function<void()> ac);

    // --- login server over HTTP ---
    std::string GetHost();
    void SendHttpRequest(eMsgId ms, const google::protobuf::Message* ob, bool showHide);
    void HandleWWWCallback(eMsgId ms, const engine::HttpResult& reply);
    // One step of the HTTP routine, as the frame runs it.
    void WWWMsgSendStep();
    size_t PendingHttpCount() const {
        ENGINE_SLOT(NetMgr, PendingHttpCount);
        return mData_.size() + (mCurrentWWW_ ? 1 : 0);
    }
    engine::HttpClient& Http();

    // --- choice of login server ---
    void CalcNetInitInfo();
    int GetUrlKey();
    std::string GetCountry();
    int GetURLKeyFromCountry(const std::string& v);
    int GetURLKeyFromLanguage(int v);
    void SetMiniTime(int urlKey);

    // --- update links ---
    void needUpdate();
    void Down(const std::string& downloadingUrl, std::function<void(const std::string&)> action);
    std::string ResourceLinksUrl() const;

    // --- scripts ---
    // Bridges the manager ("poke.NetMgr"), the records its handlers receive
    // ("poke.S2CMsgData") and connections ("poke.IWebFuction"), and sets the
    // global table `NetMgr` of `state` (Instance() and the static operations).
    static void OpenLuaLibrary(engine::LuaState& state);
    // A copy of a message to hand to a patch (null stays null): the patch may
    // keep what it is given, the caller's message may not live that long.
    static std::shared_ptr<google::protobuf::Message> CopyForLua(const google::protobuf::Message* ob);

    // Component life.
    void Awake() override;
    void OnDestroy() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(NetMgr, poke::MonoSingleton<poke::NetMgr>, ReleaseIns);
    }

    std::string saveaddr;
    std::map<int, std::function<std::string()>> mHostDic;
    bool isLittleEndian = true;
    common::AreaInfo mGameArea;
    common::AreaInfo mLobbyArea;
    int mCurrentUrlKey = INTERNETDEFAULT_URLKEY;
    std::string mCountry;

private:
    void OpenUpdataByJson(const std::string& json);
    void CreateStopResumeHandleMsgSwitch();
    void StepDownloads();

    struct Download {
        engine::HttpClient::RequestId id = 0;
        double begin = 0;
        std::shared_ptr<wwwRequestData::Reply> reply;
        std::function<void(const engine::HttpResult&)> done;
    };

    std::shared_ptr<IWebFuction> mGameWeb_;
    std::deque<std::shared_ptr<wwwRequestData>> mData_;
    std::shared_ptr<wwwRequestData> mCurrentWWW_;
    int mRetry_ = 0;
    bool mWWWStarted_ = false;
    std::unordered_map<uint16_t, std::vector<NetHandler>> mHandleDic_;
    std::vector<S2CMsgData> mMessages_;
    // The batch being handed out, and how far it got (a pause stops it midway).
    std::vector<S2CMsgData> mBatch_;
    size_t mBatchPos_ = 0;
    bool mBatchActive_ = false;
    std::function<uint64_t(const std::string&)> mStopHandleMsg;
    std::function<void(uint64_t)> mResumeHandleMsg;
    std::function<bool()> mCanHandleMsg;
    std::vector<std::function<void()>> mGameWebCloseAcs;
    std::vector<Download> mDownloads_;
    std::unique_ptr<engine::HttpClient> mHttp_;
    engine::Engine::HookId mDispatchHook_ = 0;
    engine::Engine::HookId mHttpHook_ = 0;

    static std::atomic<uint32_t> mSessionId_;
};

}  // namespace poke
