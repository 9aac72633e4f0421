#pragma once

#include <memory>

#include "client/localserver/LocalServerWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The Malay rummy table's connection to the in-process demo server: each
// sent message reaches it with the player's own role id. The table takes it
// when no tutorial runs and the "localServer" setting is 0 or more; which
// one to take is the table's choice.
class MalayRyPokerServerWeb : public LocalServerWeb {
public:
    explicit MalayRyPokerServerWeb(IWebConfig* config) : LocalServerWeb(config) {
        ENGINE_SLOT_CTOR(MalayRyPokerServerWeb, config);
    }

    // The connection a table keeps and installs as its game connection.
    static std::shared_ptr<IWebFuction> Make(IWebConfig* config);

    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;
};

}  // namespace poke
