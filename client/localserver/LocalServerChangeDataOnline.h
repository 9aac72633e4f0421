#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Result.h"
#include "client/core/Singleton.h"
#include "client/localserver/LocalServerData.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// Puts the current player into the recorded player's seat before a replay
// item is delivered: their role id, a copy of their player record and the
// replay's starting gold. The player's own record is never written.
class LocalServerChangeDataOnline : public Singleton<LocalServerChangeDataOnline> {
    friend class Singleton<LocalServerChangeDataOnline>;

public:
    using Rewrite = std::function<Result<std::vector<uint8_t>>(const MsgData&)>;

    static constexpr int32_t kInitGold = 6000;
    static constexpr int32_t kSelfGold = 1080;
    static constexpr int32_t kSelfTotalMoney = 7080;
    static constexpr int32_t kOtherGold = -1200;
    static constexpr int32_t kOtherMisc = 12;
    static constexpr int32_t kOtherTotalMoney = 872418;

    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(LocalServerChangeDataOnline, poke::Singleton<poke::LocalServerChangeDataOnline>, ReleaseIns);
        Singleton<LocalServerChangeDataOnline>::ReleaseIns();
    }

    // Applies the rewrite the item's label names; an empty or unknown label,
    // or a body that does not decode (logged), leaves the item as it is.
    void ChangeMsgData(MsgData& item);
    // A present id that is "guid" or the recorded player's.
    bool isSelfId(const std::optional<std::string>& id) const;

    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_ENTER(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_NOTIFY_BEGIN(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_TURN(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_OVER(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_DECLARE(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_BEGIN(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RIVAL_SHOWTIME(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RUMMY500_TURN(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RUMMY500_PICK(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RUMMY500_STICK(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RUMMY500_DISCARD(const MsgData& item);
    Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RUMMY500_END(const MsgData& item);

    // Every recorded entry gets a copy of the player's record, with the
    // starting gold.
    void changePlayers(google::protobuf::RepeatedPtrField<game::GamePlayer>& players);

    // The recorded player's role id; the script may name none.
    std::optional<std::string> guidSelfId = std::string("guid");
    int32_t initGold = kInitGold;
    std::map<std::string, Rewrite, std::less<>> mMethodDic;

private:
    LocalServerChangeDataOnline() = default;
    // The recorded id, if it is one, becomes the player's.
    void ToSelf(std::string* id) const;
};

}  // namespace poke
