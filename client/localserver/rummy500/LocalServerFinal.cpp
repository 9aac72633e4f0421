/*
 * Decouples sending from handling: Client2Server only appends to a queue, and Update works through
 * it in order. Each request is offered to the players' handler tables until one accepts it; one
 * that none accepts is dropped silently. The constructor creates a table for every seat, which
 * requires LocalServerData to have its players by then.
 */
#include "client/localserver/rummy500/LocalServerFinal.h"

#include <exception>

#include "client/core/CustomDebug.h"
#include "client/localserver/rummy500/AllMsgHandle.h"
#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/ServerTurn.h"
#include "engine/patch/PatchSlot.h"

namespace poke::testServer {

LocalServerFinal::LocalServerFinal() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    mClientMs_.reserve(50);
    for (const GamePlayerInfo& p : LocalServerData::Instance().mPlayerInfos) {
        auto handle = std::make_unique<ClientHandleMsg>(p.mId);
        AllMsgHandle::Instance().InitHandleDic(*handle);
        mClientHandle_.push_back(std::move(handle));
    }
}

void LocalServerFinal::Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The caller keeps its message; the queue owns the copy.
    Client2Server(id, ms, CopyBody(ob));
}

void LocalServerFinal::Client2Server(const std::string& id, eMsgId ms, Body ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    CustomDebug::Log("localserver rec:" + MsgName(ms) + "==========");
    mClientMs_.push_back(mDatas{id, ms, std::move(ob)});
}

void LocalServerFinal::Update() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Requests queued while the pass runs are handled in it too.
    for (size_t i = 0; i < mClientMs_.size(); ++i) {
        // Copied, not referenced: a handler may queue another request, and the growing vector
        // could move its elements. The index loop is safe from that for the same reason.
        const mDatas request = mClientMs_[i];
        try {
            // An exception costs only this request; the rest of the queue is still handled.
            Handle(request);
        } catch (const std::exception& e) {
            CustomDebug::LogError("failed to handle " + MsgName(request.ms) + " of \"" + request.id +
                                  "\": " + e.what());
        }
    }
    mClientMs_.clear();
}

void LocalServerFinal::Handle(const mDatas& request) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // Asked per request, so one that stops the round also shuts out those queued behind it.
    if (ServerTurn::Instance().IsRoundOver()) {
        CustomDebug::LogWarning("ignored " + MsgName(request.ms) + " of \"" + request.id +
                                "\": the test round cannot go on");
        return;
    }
    for (const auto& handle : mClientHandle_) {
        if (handle->HandleMs(request.id, request.ms, request.ob)) return;
    }
}

}  // namespace poke::testServer
