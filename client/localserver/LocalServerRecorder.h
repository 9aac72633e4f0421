#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "client/localserver/LocalServerData.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns a game played against the live server into a replay script: every
// received message becomes an item, and a message log keeps what was sent
// and received with the milliseconds between them. Both are written when
// `saveMsg` arrives. The receive side runs on the connection's receive
// thread and the send side on the sending thread, so both take the lock.
class LocalServerRecorder {
public:
    LocalServerRecorder(std::string fileName, eMsgId saveMsg)
        : mFileName(std::move(fileName)), mSaveMsg(saveMsg) {
        ENGINE_SLOT_CTOR(LocalServerRecorder, mFileName, saveMsg);
        mMsgs.reserve(100);
    }

    void OnReceive(const S2CMsgData& frame);
    void OnSend(eMsgId ms);

    std::string MessageLog() const;
    std::vector<MsgData> Items() const;

private:
    // Milliseconds since the previous stamp (since 1970 for the first one).
    double Stamp();
    void Write(std::vector<MsgData> items, std::string log);

    const std::string mFileName;
    const eMsgId mSaveMsg;
    mutable std::mutex mMutex;
    std::vector<MsgData> mMsgs;
    std::string mMsStr;
    double mPre = 0;
    // Keeps two saves from writing the same files at once.
    std::mutex mWriteMutex;
};

}  // namespace poke
