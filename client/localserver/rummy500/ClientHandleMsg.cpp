/*
 * Routes one player's requests to handlers by message id; a false result tells the caller to try
 * the next table.
 */
#include "client/localserver/rummy500/ClientHandleMsg.h"

#include "engine/patch/PatchSlot.h"

namespace poke::testServer {

ClientHandleMsg::ClientHandleMsg(std::string id) : mCurrentId(std::move(id)) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
}

bool ClientHandleMsg::HandleMs(const std::string& id, eMsgId ms, const Body& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (id != mCurrentId) return false;
    // Uses find because operator[] would insert an empty handler for an unknown id.
    auto it = mOkMs_.find(ms);
    if (it == mOkMs_.end()) return false;
    it->second(id, ms, ob);
    return true;
}

}  // namespace poke::testServer
