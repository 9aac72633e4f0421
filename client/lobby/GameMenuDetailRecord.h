#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "role.pb.h"

namespace poke {

// The stake button last used to enter a public table of one play method:
// 0 to 3 the gold buttons, 4 to 7 the gem buttons.
struct GameDetailItem {
    int32_t _gameType = 0;
    int32_t _btnIndex = 0;
    bool operator==(const GameDetailItem&) const = default;
};

struct GameDetails {
    // At most one item per play method.
    std::vector<GameDetailItem> mGameDetailsLst;
};

// The stake panels' memory of the player's last stake per play method, in
// "<persistent data>/gamedetail.txt" (JSON). Read on first use, written
// through one frame after each public entry. Released at logout.
class GameMenuDetailRecord : public Singleton<GameMenuDetailRecord> {
    friend class Singleton<GameMenuDetailRecord>;

public:
    static constexpr const char* kFileName = "gamedetail.txt";

    void Init() override;
    std::optional<GameDetailItem> GetSaveItem(int32_t _gameType) const;
    // Replaces the item of the same play method; nothing when there is none.
    void SetSaveItem(const GameDetailItem& _item);
    // One frame later: stores the item and writes the whole record, unless
    // the same button is already stored.
    engine::Routine WriteFile(GameDetailItem _item);
    // Starts WriteFile on the shared routine runner.
    static void Save(const GameDetailItem& _item);

    // The text the file holds for `details` (indented JSON); what Init reads
    // back. A text that is not such a record reads as none.
    static std::string ToText(const GameDetails& details);
    static std::optional<GameDetails> FromText(const std::string& text);

    const GameDetails& Details() const {
        ENGINE_SLOT(GameMenuDetailRecord, Details);
        return _gameDetails;
    }
    const std::string& FilePath() const {
        ENGINE_SLOT(GameMenuDetailRecord, FilePath);
        return _filePath;
    }

private:
    GameMenuDetailRecord() = default;
    void Store();

    std::string _filePath;
    GameDetails _gameDetails;
};

// One player of a win-rate rank list; the rate in tenths of a percent, the
// area id 0 to 63.
struct WinRateRankPlayerData {
    int32_t _rank = 0;
    int32_t _headIcon = 0;
    std::string _headAvator;
    std::string _name;
    int32_t _rate = 0;
    int32_t _area = 0;
    bool operator==(const WinRateRankPlayerData&) const = default;
};

struct WinRateRankItem {
    int32_t _gameType = 0;
    std::vector<WinRateRankPlayerData> _rankList;
    bool operator==(const WinRateRankItem&) const = default;
    // The server's list as the panel keeps it (only the area bits of `area`).
    static WinRateRankItem FromReply(const role::WinRateRankItem& reply);
};

struct WinRateRankData {
    std::vector<WinRateRankItem> _winRateRanks;
};

// Rank lists per play method in "<persistent data>/win_rate_detail.txt", for
// the scripts. Made on first use, released at logout.
class WinRateRankRecord : public Singleton<WinRateRankRecord> {
    friend class Singleton<WinRateRankRecord>;

public:
    static constexpr const char* kFileName = "win_rate_detail.txt";

    void Init() override;
    std::optional<WinRateRankItem> GetWinRateRankList(PlayMethodType _type) const;
    // Replaces the list of the same play method, or adds it.
    void SetWinRateRankList(const WinRateRankItem& _item);
    // One frame later: stores the list and writes the whole record.
    engine::Routine WriteFile(WinRateRankItem _item);

    static std::string ToText(const WinRateRankData& data);
    static std::optional<WinRateRankData> FromText(const std::string& text);

    const std::vector<WinRateRankItem>& Lists() const {
        ENGINE_SLOT(WinRateRankRecord, Lists);
        return _winRateRanksData;
    }

private:
    WinRateRankRecord() = default;

    std::string _filePath;
    std::vector<WinRateRankItem> _winRateRanksData;
};

}  // namespace poke
