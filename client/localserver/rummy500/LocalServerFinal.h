#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/localserver/rummy500/ClientHandleMsg.h"
#include "client/localserver/rummy500/TestServerTypes.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke::testServer {

// The two-seat Rummy 500 test server: the player against one robot. Both
// send through Client2Server; the requests are handled in the component's
// next frame, in order (requests queued meanwhile in the same pass). Made by
// the first request; its making builds the table. Main thread only.
class LocalServerFinal : public MonoSingleton<LocalServerFinal> {
public:
    struct mDatas {
        std::string id;
        eMsgId ms{};
        Body ob;
    };

    LocalServerFinal();

    // Queues the request with a copy of its body.
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob);
    void Client2Server(const std::string& id, eMsgId ms, Body ob);
    void Update() override;

    // The library `LocalServerFinal` for scripts: Client2Server(id, ms, body),
    // RobotId() and IsRoundOver().
    static void OpenLuaLibrary(engine::LuaState& state);

    std::vector<mDatas> mClientMs_;
    std::vector<std::unique_ptr<ClientHandleMsg>> mClientHandle_;

private:
    void Handle(const mDatas& request);
};

}  // namespace poke::testServer
