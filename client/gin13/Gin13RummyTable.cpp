// The controller's table of server handlers, registered on entry and removed on leaving.
#include <utility>

#include "client/gin13/Gin13Rummy.h"
#include "client/net/NetMgr.h"

namespace poke {

namespace {

struct Row {
    eMsgId id;
    const char* name;
    Gin13Rummy::Handler handler;
};

// In registration order.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &Gin13Rummy::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_TURN, "TurnCallBack", &Gin13Rummy::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_PICK, "PickCardCallBack", &Gin13Rummy::PickCardCallBack},
    {eMsgId::CMD_S2C_GAME_DISCARD, "DiscardCardCallBack", &Gin13Rummy::DiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_UPLOAD_CARD, "UpLoadCardCallBack", &Gin13Rummy::UpLoadCardCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_PICK, "RivalPickCardCallBack", &Gin13Rummy::RivalPickCardCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "RivalDiscardCardCallBack", &Gin13Rummy::RivalDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_FORCE_DISCARD, "ForceDiscardCardCallBack", &Gin13Rummy::ForceDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, "UpdateCardSequenceCallBack", &Gin13Rummy::UpdateCardSequenceCallBack},
};

}  // namespace

void Gin13Rummy::RegistMsgEvents() {
    ENGINE_SLOT(Gin13Rummy, RegistMsgEvents);
    NetMgr& net = NetMgr::Instance();
    mMsgCallBacks.clear();
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        NetHandler::Fn fn = [this, alive, h = row.handler](S2CMsgData d) {
            if (!alive.expired()) (this->*h)(d);
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        mMsgCallBacks.emplace_back(row.id, row.name);
    }
}

void Gin13Rummy::UnregistMsgEvents() {
    ENGINE_SLOT(Gin13Rummy, UnregistMsgEvents);
    if (mMsgCallBacks.empty()) return;
    std::vector<std::pair<eMsgId, std::string>> rows;
    rows.swap(mMsgCallBacks);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

}  // namespace poke
