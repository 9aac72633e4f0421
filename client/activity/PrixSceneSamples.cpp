/*
 * Puts the tournament window and the table's online-reward window on screen with made-up data. The
 * tournament samples first write the stage and its end time into the lobby, then open the window,
 * store a reply in its fields and call its refresh methods. The online-reward sample changes the
 * login reply's own counts instead, because its widget reads the player record. The values written
 * to the lobby stay there when a sample returns. An unmet precondition is logged and ends the
 * sample early.
 */
#include "client/activity/PrixSceneSamples.h"

#include <string>

#include "client/activity/OnlineReward.h"
#include "client/activity/dailyPrix_view1.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/table/game_view.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// The instance check comes first, so `Instance()` is not asked for a lobby that does not exist.
// Null means the error is already logged and the caller only has to return.
GameLobby* SampleLobby() {
    if (!GameLobby::HasInstance() || !GameLobby::Instance().Player()) {
        CustomDebug::LogError("the tournament samples need a role login");
        return nullptr;
    }
    return &GameLobby::Instance();
}

// `left` is in seconds, while the lobby holds an end time: at server time 1000, 1512 left gives
// 2512. The whole state is replaced, so fields not set here fall back to their defaults.
void SetState(GameLobby& lobby, int32_t state, int64_t left) {
    role::PrixState s;
    s.set_gametype(dailyPrix_view1::kGameType);
    s.set_state(state);
    s.set_endsec(lobby.ServerTime() + left);
    lobby.PSinfo = s;
}

// Null also when the opened view is of another type, a case that is not logged; callers must
// check.
dailyPrix_view1* OpenPrix() {
    auto opened = UIManager::Instance().OpenView(dailyPrix_view1::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return dynamic_cast<dailyPrix_view1*>(*opened);
}

// The replies as the server would answer the window's requests.
void SignUp(dailyPrix_view1& view, bool isSigned, int32_t pool, int32_t entrants) {
    role::PrixSignUpInfoS2C info;
    info.set_gametype(dailyPrix_view1::kGameType);
    info.set_signupnum(entrants);
    info.set_poolgold(pool);
    info.set_issigned(isSigned);
    // Stored before the two refreshes, so that they run with this reply in place.
    view.mSignUpInfo = info;
    view.RefPageInfo();
    view.InitData();
}

role::PrixRankRecord Player(const std::string& role, const std::string& name, int32_t icon, int32_t scores,
                            int32_t wins, int32_t games, int32_t lv) {
    role::PrixRankRecord r;
    r.set_role(role);
    r.set_name(name);
    r.set_icon(icon);
    r.set_avator("");
    // A filler: only the own line in ShowRanking gets a real rank afterwards.
    r.set_rankno(-1);
    r.set_scores(scores);
    r.set_wintimes(wins);
    r.set_totaltimes(games);
    r.set_lv(lv);
    return r;
}

}  // namespace

void PrixSceneSamples::ShowPrize() {
    ENGINE_SLOT_STATIC(PrixSceneSamples, ShowPrize);
    GameLobby* lobby = SampleLobby();
    if (!lobby) return;
    // 7200 + 840 + 37 = 8077 seconds, or 2:14:37.
    SetState(*lobby, 1, 2 * 3600 + 14 * 60 + 37);
    dailyPrix_view1* view = OpenPrix();
    if (view) SignUp(*view, false, 1250000, 86);
}

void PrixSceneSamples::ShowRanking() {
    ENGINE_SLOT_STATIC(PrixSceneSamples, ShowRanking);
    GameLobby* lobby = SampleLobby();
    if (!lobby) return;
    SetState(*lobby, 2, 25 * 60 + 12);
    dailyPrix_view1* view = OpenPrix();
    if (!view) return;
    SignUp(*view, true, 1250000, 86);
    role::PrixRankS2C rank;
    rank.set_gametype(dailyPrix_view1::kGameType);
    // Listed by falling score, and added in this order without sorting. Two players tie on 14900,
    // and the row with role "10042" is the player's own.
    const struct {
        const char* role;
        const char* name;
        int32_t scores, wins, games, lv;
    } players[] = {{"r1", "Arjun Mehta", 18450, 6, 7, 24},    {"r2", "Kavya_R", 16200, 5, 7, 31},
                   {"10042", "Priya Sharma", 14900, 5, 8, 18}, {"r4", "RummyKing1988", 14900, 4, 8, 40},
                   {"r5", "Neha", 12750, 4, 6, 12},           {"r6", "Vikram Singh", 11300, 3, 6, 27},
                   {"r7", "Sana", 10050, 3, 7, 9},            {"r8", "Rahul Dev", 9800, 2, 5, 15},
                   {"r9", "Meera Iyer", 8600, 2, 6, 22},      {"r10", "Dhruv", 7400, 1, 4, 6},
                   {"r11", "Ananya Das", 6100, 1, 5, 33},     {"r12", "Karan", 4200, 0, 4, 11}};
    // Cycles the icons through 1 to 4: the first player gets 1, the fourth 4, the fifth 1 again.
    int32_t icon = 0;
    for (const auto& p : players)
        *rank.add_toprank() = Player(p.role, p.name, icon++ % 4 + 1, p.scores, p.wins, p.games, p.lv);
    // Same role, score and games as the third row above, hence rank 3; keep the two in step when
    // changing either.
    role::PrixRankRecord mine = Player("10042", "Priya Sharma", 2, 14900, 5, 8, 18);
    mine.set_rankno(3);
    *rank.mutable_myrank() = mine;
    view->mRankInfo = rank;
    view->RefRankInfo();
    view->RefPolicy_txt();
}

void PrixSceneSamples::ShowOnlineReward() {
    ENGINE_SLOT_STATIC(PrixSceneSamples, ShowOnlineReward);
    // Must precede the gift box refresh below, which goes through one of these hooks.
    InstallOnlineRewardHooks();
    role::LoginRsp* rsp = GameLobby::HasInstance() ? GameLobby::Instance().mLoginRsp() : nullptr;
    game_view* view = game_view::mIns();
    // A missing lobby has already become a null `rsp`, so this one test covers lobby, login, table
    // view and window.
    if (!rsp || !view || !view->Ol_rewards_win_tr) {
        CustomDebug::LogError("the online-reward sample needs a role login and the table view");
        return;
    }
    // Step 0 claimed; three boards reach step 1 (claimable); steps 2 to 4 out of reach.
    common::Annex* annex = rsp->mutable_playeinfo()->mutable_annexs();
    // Claimed steps are bits of one number: 1 is binary 00001, step 0 alone, while 3 would mark
    // steps 0 and 1.
    annex->set_onlinereward(1);
    annex->set_todayboard(3);
    // The 13-card table keeps its reward button folded away; shown here so the box's pulse can be seen.
    for (engine::GameObject* go = view->Ol_rewards_tr ? view->Ol_rewards_tr->gameObject() : nullptr; go && go != view->gameObject();
         go = go->parent())
        go->SetActive(true);
    // Called once the counts are written and the button's parents are active, so the box is
    // refreshed from the sample's state.
    view->RefGiftBagAmin();
    engine::GameObject* window = view->Ol_rewards_win_tr->gameObject();
    // A widget left by an earlier run is reused, so a second run neither adds another nor repeats
    // `Init`.
    auto* widget = window->GetComponent<OnlineRewardCurrent>();
    if (!widget) {
        widget = window->AddComponent<OnlineRewardCurrent>();
        widget->Init(view);
    }
    widget->Show();
}

}  // namespace poke
