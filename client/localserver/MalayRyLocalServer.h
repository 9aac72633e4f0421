#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

class IWebFuction;

// The scripted Malay rummy demo table: the own player against one rival at
// two seats. An enter request starts a fixed timeline (seats, deal, the
// rival's turn laying A-4 of clubs, then the own turn); every stick request
// gets the same two answers; nothing else is answered and nothing the player
// does is checked. Every reply is built when it is sent, so the own seat
// carries the lobby's record as it is then.
//
// A request's frames reach the handlers only while the game connection that
// was installed when it arrived is still the installed one: a timeline keeps
// running after its table has closed, and its turns would otherwise land on
// whatever table comes next. Made by the first request. Main thread only.
class MalayRyLocalServer : public MonoSingleton<MalayRyLocalServer> {
public:
    static constexpr int64_t kGameId = 6147;
    static constexpr const char* kRivalId = "101";
    static constexpr size_t kSettleCardCount = 20;

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(MalayRyLocalServer, poke::MonoSingleton<poke::MalayRyLocalServer>, ReleaseIns);
        MonoSingleton<MalayRyLocalServer>::ReleaseIns();
    }

    // The sender's id and the body are not read.
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob);

    // The rival at seat 0, then the own player at seat 1 with the lobby's
    // record; without a role login reply only the rival (logged).
    static std::vector<game::GamePlayer> CreatePlayerInfo();

    // Kept from the table's early days; nothing answers with them.
    // The own record at seat 3, then "player0" and "player1" at seats 0 and 1.
    static std::vector<game::GamePlayer> CollectPlayer();
    // A, 2 and 3 of clubs.
    static std::vector<int32_t> CreatPlayerStickCards2();
    // Fills `lst` with random distinct first-deck cards up to 20.
    void InitSettleCards();
    // The five cards of `lst` from position index × 5 (fewer at its end;
    // none, logged, for an index before or past it).
    std::vector<int32_t> CreateSettleCards(int index) const;

    std::vector<int32_t> lst;

private:
    using Build = std::function<std::unique_ptr<google::protobuf::Message>()>;

    static void Schedule(double seconds, eMsgId ms, Build build);
    static void Deliver(const std::weak_ptr<IWebFuction>& askedOn, eMsgId ms, const Build& build);
};

}  // namespace poke
