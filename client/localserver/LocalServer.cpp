/*
 * Replays a recorded script by feeding its items to the client's message handlers in order.
 * BeginGuid fetches the script and starts a repeating tick; the tick starts the item at mStarIdx,
 * and a delayed call or a matching ClientSend then delivers it. Delivery moves the index on, and
 * the next tick sees the change and starts the following item. StopPlayback is the single place
 * where playback state is cleared, and it also changes mPlayback so that a delivery in progress
 * can tell it was overtaken.
 */
#include "client/localserver/LocalServer.h"

#include <string>

#include "client/content/lua/LuaAssets.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/LocalServerChangeDataOnline.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

std::string NameOf(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

}  // namespace

LocalServer::~LocalServer() {
    // The tick and the delayed call both capture this, so they have to be stopped before the
    // object goes away.
    StopPlayback();
}

void LocalServer::Init() {
    ENGINE_SLOT_OVERRIDE(LocalServer, poke::SingleBase, Init);
    mClientCurrentSend_ = eMsgId::None;
}

std::shared_ptr<const LocalServerData> LocalServer::Load(const std::string& dataPath) {
    ENGINE_SLOT(LocalServer, Load, dataPath);
    if (!LocalServerUtil::IsScriptPathInside(dataPath)) {
        CustomDebug::LogError("replay script path leaves the script folder: " + dataPath);
        return nullptr;
    }
    const std::string key = std::string(LocalServerUtil::kScriptFolder) + dataPath;
    std::optional<std::string> text = LuaAssets::ReadText(key);
    if (!text) {
        CustomDebug::LogError("没有对应的文件:" + key);
        return nullptr;
    }
    auto parsed = LocalServerUtil::ParseScript(*text);
    if (!parsed) {
        CustomDebug::LogError("文件解析错误：" + key + ": " + parsed.error().message);
        return nullptr;
    }
    return std::make_shared<const LocalServerData>(std::move(*parsed));
}

int LocalServer::BeginGuid(int type, const std::string& dataPath) {
    ENGINE_SLOT(LocalServer, BeginGuid, type, dataPath);
    auto it = mDatas.find(type);
    // Scripts are cached by type alone: once a type is loaded, a later call with another dataPath
    // still plays the first script. A failed load stores nothing, so the next call tries again.
    std::shared_ptr<const LocalServerData> script = it != mDatas.end() ? it->second : Load(dataPath);
    if (!script) {
        CustomDebug::LogError("没有找到对应的数据：" + dataPath);
        return 1;
    }
    mDatas[type] = script;

    // Set before the first tick, because StartItem rewrites items by comparing ids with this
    // value.
    LocalServerChangeDataOnline::Instance().guidSelfId = script->mSelfId;
    // A restart drops what the previous playback still had pending.
    StopPlayback();
    // Has to follow StopPlayback, which resets mServerData; the local pointer keeps the script
    // alive in between.
    mServerData = std::move(script);
    mFrameTween.Start(kTickSeconds, [this] { Tick(); });
    return 0;
}

void LocalServer::ClientSend(eMsgId ms) {
    ENGINE_SLOT(LocalServer, ClientSend, ms);
    const std::string name = NameOf(ms);
    CustomDebug::Log("Send to Server:" + name + "======================");
    GlobalGameUtil::SaveStr("\nSend server:" + name + "===============");
    // Kept until an item takes it or playback stops, so a message sent while a timed item is
    // pending can still trigger the item after it.
    mClientCurrentSend_ = ms;
}

void LocalServer::Tick() {
    ENGINE_SLOT(LocalServer, Tick);
    // Equal indexes mean the current item is started and waiting. For the first two items the pair
    // mPreIdx/mStarIdx goes from empty/0 to 0/0 on start, 0/1 on delivery and 1/1 on the next
    // start.
    if (!mPreIdx || *mPreIdx != mStarIdx) {
        StartItem();
        if (!mServerData) return;  // the playback ended
    }
    if (mServerItemFrame && mClientCurrentSend_ == mServerItemFrame->clientMs) {
        // Cleared before delivery: a handler may call ClientSend from inside it, and clearing
        // afterwards would lose that new id.
        mClientCurrentSend_ = eMsgId::None;
        // Moved into a local because a handler may stop the playback, which would destroy
        // mServerItemFrame while it is being delivered.
        MsgData item = std::move(*mServerItemFrame);
        mServerItemFrame.reset();
        DeliverAndAdvance(item);
    }
}

void LocalServer::StartItem() {
    ENGINE_SLOT(LocalServer, StartItem);
    mPreIdx = mStarIdx;
    // With two items the index reaches 2 after the second delivery, and the next tick ends
    // playback here. An empty script ends on its first tick.
    if (mStarIdx >= mServerData->mDatas.size()) {
        StopPlayback();
        return;
    }
    MsgData item = mServerData->mDatas[mStarIdx];
    LocalServerChangeDataOnline::Instance().ChangeMsgData(item);
    mServerItemFrame.reset();
    if (item.handleType == eServerHandleType::eTimeTrigger) {
        // A waitTime of 1500 becomes a delay of 1.5. The item is captured by value, since this
        // local is gone when the call runs.
        mItemDelay = engine::Tweens::DelayedCall(item.waitTime * 0.001, [this, item] {
            // Forgotten first, so a handler that stops the playback doesn't try to kill the call
            // it is running in.
            mItemDelay = 0;
            DeliverAndAdvance(item);
        });
    } else {
        mServerItemFrame = std::move(item);
    }
}

void LocalServer::Deliver(const MsgData& item) {
    ENGINE_SLOT(LocalServer, Deliver, item);
    // Scripts are checked when loaded, so the body is hexadecimal text.
    auto body = LocalServerUtil::hexString2Byte(item.data);
    if (!body) return;
    CustomDebug::Log("receive Ms:" + NameOf(item.msg) + "======================");
    const S2CMsgData frame = FakeServerUtil::BuildServerFrame(item.msg, *body, item.errorCode);
    // A handler that throws must not stop the playback.
    GuardedCall(CaughtAs::Error, "handle a server message", [&] { FakeServerUtil::SendServerData(frame); });
}

void LocalServer::DeliverAndAdvance(const MsgData& item) {
    ENGINE_SLOT(LocalServer, DeliverAndAdvance, item);
    // Comparing mStarIdx would not do: a restart sets it to 0, which may equal the old index,
    // while mPlayback has moved on.
    const uint64_t playback = mPlayback;
    Deliver(item);
    // A handler may have restarted or ended the playback; then it is not ours to advance.
    if (playback != mPlayback) return;
    mPreIdx = mStarIdx;
    ++mStarIdx;
}

void LocalServer::StopPlayback() {
    ENGINE_SLOT(LocalServer, StopPlayback);
    mFrameTween.Stop();
    if (mItemDelay != 0) engine::Tweens::Kill(mItemDelay);
    mItemDelay = 0;
    mServerItemFrame.reset();
    mServerData.reset();
    mStarIdx = 0;
    mPreIdx.reset();
    mClientCurrentSend_ = eMsgId::None;
    ++mPlayback;
}

}  // namespace poke
