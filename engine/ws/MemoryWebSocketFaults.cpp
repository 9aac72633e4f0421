/*
 * Plans are kept per event number, and each Next call advances its own counter and looks the new
 * number up. One mutex covers plans and counters, so client ends on different threads get distinct
 * numbers. Entries stay in place after they match, and one planned for a number already passed has
 * no effect.
 */
#include "engine/ws/MemoryWebSocketFaults.h"

namespace engine {

void MemoryWebSocketFaults::FailConnect(int n, ConnectFault fault) {
    std::lock_guard lock(mMutex);
    mConnectFaults[n] = fault;
}

void MemoryWebSocketFaults::FailSend(int n, SendFault fault) {
    std::lock_guard lock(mMutex);
    mSendFaults[n] = fault;
}

void MemoryWebSocketFaults::FailRead(int n) {
    std::lock_guard lock(mMutex);
    mReadFaults.insert(n);
}

int MemoryWebSocketFaults::Connects() const {
    std::lock_guard lock(mMutex);
    return mConnects;
}

int MemoryWebSocketFaults::Sends() const {
    std::lock_guard lock(mMutex);
    return mSends;
}

int MemoryWebSocketFaults::Reads() const {
    std::lock_guard lock(mMutex);
    return mReads;
}

std::optional<MemoryWebSocketFaults::ConnectFault> MemoryWebSocketFaults::NextConnect() {
    std::lock_guard lock(mMutex);
    // Incremented before the lookup: after FailConnect(2), the first call gives nullopt and the
    // second gives Fail.
    const auto it = mConnectFaults.find(++mConnects);
    if (it == mConnectFaults.end()) return std::nullopt;
    return it->second;
}

std::optional<MemoryWebSocketFaults::SendFault> MemoryWebSocketFaults::NextSend() {
    std::lock_guard lock(mMutex);
    const auto it = mSendFaults.find(++mSends);
    if (it == mSendFaults.end()) return std::nullopt;
    return it->second;
}

bool MemoryWebSocketFaults::NextRead() {
    std::lock_guard lock(mMutex);
    return mReadFaults.count(++mReads) != 0;
}

}  // namespace engine
