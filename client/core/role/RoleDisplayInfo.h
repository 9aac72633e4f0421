#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common.pb.h"

namespace poke {

// One player's public profile as the profile view shows it. A plain record:
// a new one holds empty strings, no season record and zero numbers.
struct RoleDisplayInfo {
    std::string roleId;
    std::string name;
    int64_t exp = 0;
    int32_t winMax = 0;
    int32_t win = 0;
    int32_t lost = 0;
    int32_t gold = 0;
    int32_t gem = 0;
    int32_t chat = 0;
    int32_t root_time = 0;
    int32_t icon = 0;
    std::string avator;
    // The openers leave it empty: the profile asks the server for season data.
    std::optional<common::SeasonInfo> mSsnInfo;
    int32_t area = 0;
    int32_t gender = 0;
};

// What every opener of the profile view shares, below the lobby, the tables
// and the games that open it: the record shown and the gate of one profile
// request at a time. The profile view (client/settings) names these as its
// own statics.
class RoleProfile {
public:
    // The profile shown; the opener sets it before opening "roleinfo_view_v2".
    static inline RoleDisplayInfo selectPlayerData;
    // True while no gated profile request is in flight.
    static inline bool canBeAsk = true;

    // The one mapping of a player record or a role-info reply into the
    // profile record (a reply's 64-bit gold keeps its low 32 bits).
    static RoleDisplayInfo FromPlayerInfo(const common::PlayerInfo& info);
    static RoleDisplayInfo FromBaseInfo(const common::ReturnBaseInfo& info);

    // The gate: true (and closed) when a profile may be asked for now.
    static bool TakeAsk();
    // A profile request ended without a profile shown (it lapsed, its reply
    // was an error, the lobby connection was rebuilt): both gates reopen.
    static void AskEnded(const std::string& why);
    // The chat rows keep their own gate; its owner installs how it reopens.
    static void SetChatSendReopen(std::function<void()> reopen);
    static void ReopenChatSend();
    // Tests: the gate open, the record empty, no hook.
    static void ResetForTests();

private:
    static inline std::function<void()> sChatSendReopen;
};

}  // namespace poke
