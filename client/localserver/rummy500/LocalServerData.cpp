/*
 * Builds and holds the state of one test round, which the message handlers then change directly.
 * Init seats the players, builds the stock and deals, then opens the pile; each step relies on the
 * one before. Cards leave the stock through PickPileCard, which picks at random, so the stock
 * itself is not shuffled. Releasing the table also removes its robots.
 */
#include "client/localserver/rummy500/LocalServerData.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/rummy500/RummyAi.h"
#include "client/localserver/rummy500/TestServerTypes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

namespace poke::testServer {

void LocalServerData::Init() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    BuildPlayer();
    BuildCard();
    BuildFirstCard();
}

void LocalServerData::ReleaseIns() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The robots belong to this table: a new table seats new ones.
    for (auto& [id, ai] : mAis_) {
        // The handle can come back empty, so the robot is tested before it is destroyed.
        if (RummyAi* robot = ai.Get()) robot->gameObject()->Destroy();
    }
    mAis_.clear();
    // Comes last, because the robots are reached through this instance's map.
    Singleton<LocalServerData>::ReleaseIns();
}

void LocalServerData::BuildPlayer() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    game::GamePlayer self;
    const RoleInfo& role = RoleInfo::Instance();
    if (role.mLoginRsp) {
        *self.mutable_info() = role.mLoginRsp->playeinfo();
    } else {
        // Without a login reply the seat is still filled, under an empty role id, so the table
        // keeps two players.
        CustomDebug::LogError("failed to seat the player at the test table: no role login reply yet");
        self.mutable_info()->set_roleid("");
    }
    self.set_pos(0);
    game::GamePlayer robot;
    robot.mutable_info()->set_roleid(kRobotId);
    robot.mutable_info()->mutable_headinfo()->set_icon(10);
    robot.set_pos(1);
    for (const game::GamePlayer* p : {&self, &robot}) {
        const std::string& id = p->info().roleid();
        mPlayers[id] = *p;
        GamePlayerInfo info;
        info.mId = id;
        info.mCards.reserve(13);
        mPlayerInfos.push_back(std::move(info));
        mPos2Info[p->pos()] = id;
        // Only the second seat gets a RummyAi; the player's requests come from the client.
        if (p != &self) mAis_[id] = RummyAi::CreateAi(id);
    }
}

void LocalServerData::BuildCard() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    mPileCards.clear();
    mPileCards.reserve(54);
    // A card is suit * 16 + rank, so suit 1 with rank 5 is 21, the five of clubs. The two jokers
    // added below are 1 and 2, which have no suit part.
    for (int32_t suit = 1; suit <= 4; ++suit)
        for (int32_t rank = 1; rank <= 13; ++rank) mPileCards.push_back(suit * 16 + rank);
    mPileCards.push_back(1);
    mPileCards.push_back(2);
    // The player comes first in the list, so the fixed cards are out of the stock before the
    // robot's 13 are drawn at random. In the other order the robot could get one of the jacks.
    for (GamePlayerInfo& p : mPlayerInfos) {
        if (p.mId == kRobotId) {
            DealCard(p, 13);
        } else {
            SelfFixedCard(p);
        }
    }
}

void LocalServerData::SelfFixedCard(GamePlayerInfo& self) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The four jacks, then the five and six of clubs.
    for (int32_t card : {27, 43, 59, 75, 21, 22}) {
        auto it = std::find(mPileCards.begin(), mPileCards.end(), card);
        if (it == mPileCards.end()) continue;
        mPileCards.erase(it);
        self.mCards.push_back(card);
    }
}

void LocalServerData::DealCard(GamePlayerInfo& player, int32_t count) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    for (int32_t i = 0; i < count; ++i) {
        const int32_t card = PickPileCard();
        if (card < 0) return;
        player.mCards.push_back(card);
    }
}

void LocalServerData::BuildFirstCard() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    mThrowCards.reserve(15);
    const int32_t card = PickPileCard();
    // An empty stock leaves the pile empty instead of putting -1 on it.
    if (card >= 0) mThrowCards.push_back(card);
}

int32_t LocalServerData::PickPileCard() {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (mPileCards.empty()) return -1;
    const int i = engine::Random::Range(0, static_cast<int>(mPileCards.size()));
    const int32_t card = mPileCards[static_cast<size_t>(i)];
    mPileCards.erase(mPileCards.begin() + i);
    return card;
}

// The pointer leads into mPlayerInfos and holds only while that vector does not grow; BuildPlayer
// fills it during set-up.
GamePlayerInfo* LocalServerData::Info(const std::string& id) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    for (GamePlayerInfo& p : mPlayerInfos)
        if (p.mId == id) return &p;
    return nullptr;
}

std::string LocalServerData::GetPlayerIdByPos(int32_t pos) const {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    auto it = mPos2Info.find(pos);
    // A position nobody holds gives an empty string.
    return it == mPos2Info.end() ? std::string() : it->second;
}

}  // namespace poke::testServer
