#include "client/localserver/LocalServerRecorder.h"

#include <chrono>
#include <cstdio>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/protocol/MsgIdTable.h"

namespace poke {

namespace {

std::string NameOf(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

std::string StampText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}  // namespace

double LocalServerRecorder::Stamp() {
    ENGINE_SLOT(LocalServerRecorder, Stamp);
    const double now = std::chrono::duration<double, std::milli>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const double gap = now - mPre;
    mPre = now;
    return gap;
}

void LocalServerRecorder::OnReceive(const S2CMsgData& frame) {
    ENGINE_SLOT(LocalServerRecorder, OnReceive, frame);
    std::vector<MsgData> items;
    std::string log;
    {
        std::lock_guard lock(mMutex);
        mMsStr += NameOf(frame.ms) + "-----------------------" + StampText(Stamp()) + "\n";
        if (frame.ms == eMsgId::CMD_S2C_GAME_UPLOAD_CARD) return;
        mMsgs.push_back(LocalServerUtil::ToMsgData(frame));
        CustomDebug::LogError(NameOf(frame.ms) + "................................");
        if (frame.ms != mSaveMsg) return;
        items = mMsgs;
        log = mMsStr;
    }
    Write(std::move(items), std::move(log));
}

void LocalServerRecorder::OnSend(eMsgId ms) {
    ENGINE_SLOT(LocalServerRecorder, OnSend, ms);
    const std::string name = NameOf(ms);
    if (name.find("KEEPALIVE") != std::string::npos) return;
    std::lock_guard lock(mMutex);
    mMsStr += "\n" + name + "++++++++++++++++++++++++" + StampText(Stamp()) + "\n";
}

void LocalServerRecorder::Write(std::vector<MsgData> items, std::string log) {
    ENGINE_SLOT(LocalServerRecorder, Write, items, log);
    // The receive path must go on whatever the files do.
    std::lock_guard lock(mWriteMutex);
    GuardedCall(CaughtAs::Error, "save the replay recording", [&] {
        LocalServerUtil::SaveMsgs(items, mFileName);
        LocalServerUtil::SaveMessageLog(log);
    });
}

std::string LocalServerRecorder::MessageLog() const {
    ENGINE_SLOT(LocalServerRecorder, MessageLog);
    std::lock_guard lock(mMutex);
    return mMsStr;
}

std::vector<MsgData> LocalServerRecorder::Items() const {
    ENGINE_SLOT(LocalServerRecorder, Items);
    std::lock_guard lock(mMutex);
    return mMsgs;
}

}  // namespace poke
