#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/localserver/LocalServerData.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns a game played against the live server into a replay script: every
// received message becomes an item, and a message log keeps what was sent
// and received with the milliseconds between them. Both are written into the
// data folder when `saveMsg` arrives. The receive side runs on the
// connection's receive thread and the send side on the sending thread; both
// only add to the record under a short lock and hand their log lines and
// saves to the recorder's own writer thread, so a slow disk never holds up
// the connection's receive path.
class LocalServerRecorder {
public:
    LocalServerRecorder(std::string fileName, eMsgId saveMsg);
    // Writes what is still queued, then ends the writer thread.
    ~LocalServerRecorder();
    LocalServerRecorder(const LocalServerRecorder&) = delete;
    LocalServerRecorder& operator=(const LocalServerRecorder&) = delete;

    void OnReceive(const S2CMsgData& frame);
    void OnSend(eMsgId ms);

    std::string MessageLog() const;
    std::vector<MsgData> Items() const;

    // Waits until this recorder's writer has done everything handed to it.
    void Flush();
    // The same for every recorder alive (a recorder hung on a connection's
    // hooks has no other handle).
    static void FlushAll();

private:
    // What the writer does: a log line, and with a save the files.
    struct Job {
        std::string line;
        std::optional<std::vector<MsgData>> items;
        std::string log;
    };

    // Milliseconds since the previous stamp (since 1970 for the first one).
    double Stamp();
    void Hand(Job job);
    void Run();
    void Write(const std::vector<MsgData>& items, const std::string& log);

    const std::string mFileName;
    const eMsgId mSaveMsg;
    mutable std::mutex mMutex;
    std::vector<MsgData> mMsgs;
    std::string mMsStr;
    double mPre = 0;

    std::mutex mJobMutex;
    std::condition_variable mJobCv;
    std::deque<Job> mJobs;
    bool mBusy = false;
    bool mStop = false;
    std::thread mWriter;
};

}  // namespace poke
