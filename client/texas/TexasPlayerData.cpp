/*
 * Labels turn states and keeps the seat map of one hand. The records by id are the source of
 * truth; the screen-seat table is derived from them and from the own server seat, and is rebuilt
 * whole after each change to the records. Lookups by seat go through that table first and then to
 * the record.
 */
#include "client/texas/TexasPlayerData.h"

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

bool ValidServerSeat(int32_t pos) { return pos >= 0 && pos < TexasPlayer::kSeats; }

}  // namespace

std::string TexasPlayerData::GetStateName(int32_t state) {
    ENGINE_SLOT_STATIC(TexasPlayerData, GetStateName, state);
    const char* key = nullptr;
    switch (state) {
        case eLBlind: key = "TEXAS_SHOW_1"; break;
        case eMBlind: key = "TEXAS_SHOW_2"; break;
        case eCheck: key = "TEXAS_SHOW_5"; break;
        case eAdd: key = "TEXAS_SHOW_6"; break;
        case eCall: key = "TEXAS_SHOW_4"; break;
        case eFold: key = "TEXAS_SHOW_3"; break;
        case eAllIn: key = "TEXAS_SHOW_7"; break;
        default: return {};
    }
    return Localization::GetStr(key);
}

std::string TexasPlayer::GetIdByPos(int32_t uiPos) const {
    ENGINE_SLOT(TexasPlayer, GetIdByPos, uiPos);
    if (uiPos < 0 || uiPos >= kSeats) return {};
    return mPos2Id[static_cast<size_t>(uiPos)];
}

int32_t TexasPlayer::GetUiPosById(const std::string& id) const {
    ENGINE_SLOT(TexasPlayer, GetUiPosById, id);
    // Free seats hold an empty string, so without this test an empty id would match the first free
    // seat.
    if (id.empty()) return -1;
    for (int32_t i = 0; i < kSeats; ++i)
        if (mPos2Id[static_cast<size_t>(i)] == id) return i;
    return -1;
}

TexasPlayerRecord TexasPlayer::GetPlayerDataById(const std::string& id) const {
    ENGINE_SLOT(TexasPlayer, GetPlayerDataById, id);
    auto it = mPlayers.find(id);
    return it == mPlayers.end() ? nullptr : it->second;
}

void TexasPlayer::SetPlayer(const TexasPlayerRecord& record) {
    ENGINE_SLOT(TexasPlayer, SetPlayer, record);
    if (!record) return;
    mPlayers[record->mId] = record;
    // A seat the server cannot have gets no screen seat (logged here, once per record), and as the own
    // record it leaves the own seat where it was.
    if (!ValidServerSeat(record->mPos)) {
        CustomDebug::LogError("failed to seat " + record->mId + ": server seat " + std::to_string(record->mPos) +
                              " is outside 0 to 4");
    } else if (record->mId == mSelfId) {
        // Has to be set before SetPos2Id runs, because LoginPos2UiPos counts every seat from it.
        mSelfPos = record->mPos;
    }
    SetPos2Id();
}

void TexasPlayer::RemovePlayer(const std::string& id) {
    ENGINE_SLOT(TexasPlayer, RemovePlayer, id);
    auto it = mPlayers.find(id);
    if (it != mPlayers.end()) {
        // The screen seat is read before the rebuild below, which would lose it. The record keeps
        // its bet and label for the street's collection.
        mLeavePlayers.emplace_back(GetUiPosById(id), it->second);
        mPlayers.erase(it);
    }
    SetPos2Id();
}

void TexasPlayer::RemovePlayers() {
    ENGINE_SLOT(TexasPlayer, RemovePlayers);
    mPlayers.clear();
    mLeavePlayers.clear();
    SetPos2Id();
}

void TexasPlayer::SetPos2Id() {
    ENGINE_SLOT(TexasPlayer, SetPos2Id);
    for (auto& id : mPos2Id) id.clear();
    // If two records claim one server seat, the later id in map order takes it.
    for (const auto& [id, record] : mPlayers) {
        if (!ValidServerSeat(record->mPos)) continue;
        mPos2Id[static_cast<size_t>(LoginPos2UiPos(record->mPos))] = id;
    }
}

int32_t TexasPlayer::LoginPos2UiPos(int32_t pos) const {
    ENGINE_SLOT(TexasPlayer, LoginPos2UiPos, pos);
    // The remainder keeps the sign of the difference: own seat 3 and pos 1 give -2 % 5 = -2,
    // lifted to screen seat 3.
    const int32_t r = (pos - mSelfPos) % kSeats;
    return r < 0 ? r + kSeats : r;
}

// From seat 3 the scan visits 4, 0, 1, 2, 3. An unseated id starts from -1 and visits 0 to 4.
// Folded, watching and all-in seats are passed over.
std::string TexasPlayer::GetNextValidId(const std::string& id) const {
    ENGINE_SLOT(TexasPlayer, GetNextValidId, id);
    const int32_t u = GetUiPosById(id);
    for (int32_t i = 1; i <= kSeats; ++i) {
        const int32_t p = ((u + i) % kSeats + kSeats) % kSeats;
        const std::string& at = mPos2Id[static_cast<size_t>(p)];
        if (at.empty()) continue;
        TexasPlayerRecord record = GetPlayerDataById(at);
        if (record && record->mPlayerGameState == TexasPlayerData::eGamePlay) return at;
    }
    return {};
}

}  // namespace poke
