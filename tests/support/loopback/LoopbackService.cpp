/*
 * Runs a login server over HTTP and a lobby and a game server over WebSocket, all answered from
 * one script. The constructor fills two handler tables keyed by message id, Start hands the rows
 * to the peers and opens the ports, and Stop joins the timer threads before closing the servers. A
 * client passes through in order: the login reply gives a token and the lobby's port, the role
 * login must bring that token back, the match reply names the game port, and the enter must show
 * the token again. State that changes while the servers run is guarded by mMutex.
 */
#include "tests/support/loopback/LoopbackService.h"

#include <charconv>
#include <cstdio>

#include "account.pb.h"
#include "common.pb.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/loopback/LoopbackBodies.h"

namespace poke::test {

using loopback::Bytes;

namespace {

// Wall clock, not a steady one: the result is compared with the UTC milliseconds a client put into
// its token.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The money, annex and emojis are read from mScript, not from the parameter, which has been moved
// from by then. This relies on mScript being declared before those members in the class.
LoopbackService::LoopbackService(TestRsaKey key, LoopbackScript script, std::string loginPath)
    : mKey(std::move(key)),
      mScript(std::move(script)),
      mLoginPath(std::move(loginPath)),
      mGold(mScript.lobby.gold),
      mGem(mScript.lobby.gem),
      mExtractableGem(mScript.lobby.extractableGem),
      mNonExtractableGem(mScript.lobby.nonExtractableGem),
      mAnnex(mScript.lobby.annexs),
      mOwnedEmojis(mScript.shop.ownedEmojis) {
    const std::chrono::milliseconds delay{mScript.lobby.delayMs};
    // The scripted lobby delay applies to the role login row; the other rows made here use the
    // default of none.
    OnLobby(kRoleLogin, [this](const WsPeerFrame& f) { return AnswerRoleLogin(f); }, delay);
    // With silent heartbeats the row is left out altogether, so AnswerKeepAlive does not run.
    if (!mScript.lobby.silentHeartbeats)
        OnLobby(kRoleKeepAlive, [this](const WsPeerFrame& f) { return AnswerKeepAlive(f); });
    OnLobby(kChipsControl, [this](const WsPeerFrame& f) { return AnswerChips(f); });
    // A match request is answered with a table of the play method and level
    // asked for (its id 0x5000 plus the play method) on this game server.
    OnLobby(kMatch, [this](const WsPeerFrame& f) {
        role::Match ask;
        // The result is ignored on purpose of the partial parse: a body that does not read still
        // gets a reply, built from whatever fields were read and defaults for the rest.
        ask.ParsePartialFromArray(f.body.data(), static_cast<int>(f.body.size()));
        role::MatchRsp rsp;
        rsp.set_ip("127.0.0.1");
        // Asked when the request comes, not when the row is made, because the system picks the
        // port as the game server starts listening.
        rsp.set_port(GamePort());
        // Play method 4, for example, gives 0x5004, which is 20484. AnswerGameEnter later tells
        // tables apart by this number.
        rsp.set_gameid(0x5000 + ask.gametype());
        rsp.set_gameinfo("");
        common::GameDetail* detail = rsp.mutable_game_detail();
        detail->set_game_type(ask.gametype());
        detail->set_point2glod(ask.point2glod());
        return std::vector<WsPeerReply>{{kMatchReply, 0, {}, Bytes(rsp)}};
    });
    // Without a gin game in the script the gin match names no server.
    OnLobby(kGinMatch, [](const WsPeerFrame&) {
        role::GinMatchRsp rsp;
        rsp.set_ip("127.0.0.1");
        rsp.set_port(0);
        rsp.set_gameid(0);
        rsp.set_gameinfo("");
        return std::vector<WsPeerReply>{{kGinMatchReply, 0, {}, Bytes(rsp)}};
    });
    // From here on order matters: registering an id a second time replaces its row, so a later
    // install wins over an earlier one.
    InstallRankRows();
    InstallPurchaseRows();
    InstallShopRows();
    if (mScript.social.given) InstallSocial();
    // Taken without an answer.
    for (uint16_t id : {kUpdateLanguage, kLuckySpinData})
        OnLobby(id, [](const WsPeerFrame&) { return std::vector<WsPeerReply>{}; });

    // The plain answers for a script without a table. They come before the table installs so that
    // a table registering the same id takes the row over.
    OnGame(kGameEnter, [this](const WsPeerFrame& f) { return AnswerGameEnter(f); });
    OnGame(kGameKeepAlive, [](const WsPeerFrame&) {
        return std::vector<WsPeerReply>{{kGameKeepAliveReply, 0, {}, {}}};
    });
    OnGame(kGamePick, [this](const WsPeerFrame& f) { return AnswerGamePick(f); });
    // A discard is taken as sent: the reply names its card.
    OnGame(kGameDiscard, [](const WsPeerFrame& f) {
        game::DiscardCard discard;
        // A discard that does not read is answered with code 1 and an empty body, and is not added
        // to the refusals.
        if (!discard.ParseFromArray(f.body.data(), static_cast<int>(f.body.size())))
            return std::vector<WsPeerReply>{{kGameDiscardReply, 1, {}, {}}};
        game::DiscardCardRsp rsp;
        rsp.set_card(discard.discard());
        return std::vector<WsPeerReply>{{kGameDiscardReply, 0, {}, Bytes(rsp)}};
    });
    // The body is not looked at, so whatever cards are declared, the declare succeeds.
    OnGame(kGameDeclare, [](const WsPeerFrame&) {
        game::DeclareRsp rsp;
        rsp.set_succeed(true);
        rsp.set_winner("");
        return std::vector<WsPeerReply>{{kGameDeclareReply, 0, {}, Bytes(rsp)}};
    });
    if (mScript.round.given) InstallRound();
    if (mScript.gin.given) InstallGin();
    if (mScript.rummy500.given) InstallRummy500();
    if (mScript.malay.given) InstallMalay();
    if (mScript.teenPatti.given) InstallTeenPatti();
    if (mScript.redBlack.given) InstallRedBlack();
    // Last: it takes the ids it shares with the other tables while its table is the one entered.
    if (mScript.texas.given) InstallTexas();
    // After the tables: it follows a round's quit, whichever table answers it.
    if (mScript.activity.given) InstallActivity();
    // The deposit's credit comes later on the tables' timer.
    if (!mTpTimer.joinable()) mTpTimer = std::thread([this] { TpTimerLoop(); });
    // Splitting covers the lobby and game sockets, not the HTTP login. Zero or a negative value
    // leaves their sending as it is.
    if (mScript.faults.splitFrames > 0) {
        const auto piece = static_cast<std::size_t>(mScript.faults.splitFrames);
        mWs.SetReplySending(WsPeerSending::Split, piece);
        mGame.SetReplySending(WsPeerSending::Split, piece);
    }
}

// The row reaches the peer in Start. A call after that changes the table here but not what the
// running server answers.
void LoopbackService::OnGame(uint16_t requestId, LobbyHandler handler, std::chrono::milliseconds delay) {
    mGameTable[requestId] = Row{std::move(handler), delay};
}

// Both values change under one lock, so a pick answered at the same moment cannot pair the new
// card with the old pile count.
void LoopbackService::SetGamePick(int32_t card, int32_t pileLeft) {
    std::lock_guard lock(mMutex);
    mPickCard = card;
    mPileLeft = pileLeft;
}

// The frame goes straight to the open game connections and is not kept with a round's sent frames,
// so a reconnect's replay does not contain it.
void LoopbackService::PushGame(uint16_t id, const google::protobuf::MessageLite& body) {
    WsPeerFrame frame;
    frame.id = id;
    frame.body = Bytes(body);
    mGame.SendFrames({frame});
}

// The entering player sits alone at seat 0; an enter that does not read or
// whose token is not the one the login step hands out is refused with code 1.
std::vector<WsPeerReply> LoopbackService::AnswerGameEnter(const WsPeerFrame& frame) {
    // An enter passes three stages: it must read, it must carry the login's token, and then the
    // game id chooses the table. Refusals happen before any table state is touched.
    game::EnterGame enter;
    if (!enter.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size()))) {
        Refuse("refused game enter: the request does not read");
        return std::vector<WsPeerReply>{{kGameEnterReply, 1, {}, {}}};
    }
    if (enter.token() != mScript.login.token) {
        Refuse("refused game enter: the token \"" + enter.token() + "\" was not handed out");
        return std::vector<WsPeerReply>{{kGameEnterReply, 1, {}, {}}};
    }
    // The flag is written on each enter that gets this far, so entering another table clears it
    // and the ids shared between tables go back to the others. The lock is released before TxEnter
    // because std::mutex is not recursive: a handler locking it again would hang.
    if (mScript.texas.given) {
        const bool texas = TxTable(enter.gameid());
        {
            std::lock_guard lock(mMutex);
            mTx.here = texas;
        }
        if (texas) return TxEnter(frame, enter);
    }
    if (mScript.redBlack.given) {
        // The red/black table has one fixed id, 0x5000 + 7 = 0x5007.
        const bool redBlack = enter.gameid() == 0x5000 + kRedBlackPlayMethod;
        {
            std::lock_guard lock(mMutex);
            mRb.here = redBlack;
        }
        if (redBlack) return RbEnter(frame);
    }
    if (mScript.rummy500.given && enter.gameid() == mScript.rummy500.gameId) return R500Enter(frame, enter);
    if (mScript.malay.given && IsMalayGame(enter.gameid())) return MalayEnter(frame, enter);
    if (mScript.teenPatti.given && TpTable(enter.gameid())) return TpEnter(frame, enter);
    // The tables above are matched by game id, while the round and the gin game accept whatever id
    // is left. With both in the script the round answers, so new id-matched tables belong above
    // this line.
    if (mScript.round.given) return RoundEnter(frame, enter);
    if (mScript.gin.given) return GinEnter(frame, enter);
    // With no table matched, the reply echoes the enter's own gold, name, icon and avatar back as
    // the single seat.
    game::EnterGameRsp rsp;
    game::GamePlayer* seat = rsp.add_players();
    seat->set_pos(0);
    common::PlayerInfo* info = seat->mutable_info();
    info->set_roleid("loopback-role");
    info->set_gold(enter.gold());
    info->mutable_headinfo()->set_name(enter.name());
    info->mutable_headinfo()->set_icon(enter.icon());
    info->mutable_headinfo()->set_avator(enter.avator());
    return std::vector<WsPeerReply>{{kGameEnterReply, 0, {}, Bytes(rsp)}};
}

// A pick does not move anything on: the same card and pile count come back until SetGamePick
// changes them, starting from card 1 with 0 left.
std::vector<WsPeerReply> LoopbackService::AnswerGamePick(const WsPeerFrame& frame) {
    game::PickCard pick;
    if (!pick.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size())))
        return std::vector<WsPeerReply>{{kGamePickReply, 1, {}, {}}};
    game::PickCardRsp rsp;
    {
        std::lock_guard lock(mMutex);
        rsp.set_card(mPickCard);
        rsp.set_oddcard(mPileLeft);
    }
    return std::vector<WsPeerReply>{{kGamePickReply, 0, {}, Bytes(rsp)}};
}

// The function is stored and later called without the lock, so it has to be in place before the
// lobby starts to answer.
void LoopbackService::EditRoleLoginReply(std::function<void(role::LoginRsp&)> edit) {
    mEditRoleLogin = std::move(edit);
}

void LoopbackService::Push(uint16_t id, const google::protobuf::MessageLite& body) {
    WsPeerFrame frame;
    frame.id = id;
    frame.body = Bytes(body);
    mWs.SendFrames({frame});
}

void LoopbackService::Push(uint16_t id) {
    WsPeerFrame frame;
    frame.id = id;
    mWs.SendFrames({frame});
}

// The constructor already starts a thread, so Stop must run even if Start was not called:
// destroying a std::thread that is still joinable ends the process.
LoopbackService::~LoopbackService() { Stop(); }

void LoopbackService::OnLobby(uint16_t requestId, LobbyHandler handler, std::chrono::milliseconds delay) {
    mLobbyTable[requestId] = Row{std::move(handler), delay};
}

engine::Result<void> LoopbackService::Start() {
    // This wraps a row already in the lobby table, so it has to follow the test's own OnLobby
    // calls and precede the loop that hands the rows to the peer.
    InstallStoreMode();
    mHttp.OnRequest("POST", mLoginPath, [this](const HttpPeerRequest& r) { return AnswerLogin(r); });
    InstallMaintainNotice();
    for (const auto& [id, row] : mLobbyTable) mWs.On(id, row.handler, row.delay);
    for (const auto& [id, row] : mGameTable) mGame.On(id, row.handler, row.delay);
    // If one server cannot listen, the ones opened before it are closed again in reverse order, so
    // a failed Start leaves no earlier port open.
    if (!mHttp.Start()) return engine::TextError{"the login server cannot listen"};
    if (!mWs.Start()) {
        mHttp.Stop();
        return engine::TextError{"the lobby server cannot listen"};
    }
    if (!mGame.Start()) {
        mWs.Stop();
        mHttp.Stop();
        return engine::TextError{"the game server cannot listen"};
    }
    return {};
}

// Must not be called with mMutex held, nor from a timer thread, which would then join itself.
void LoopbackService::Stop() {
    {
        // The flag is set under the lock so that a timer thread cannot check it, miss the notify
        // and then go to sleep.
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mTimerWake.notify_all();
    // The threads are joined before the servers close because their pending work may still send on
    // them. The joinable checks let the destructor follow an explicit Stop.
    if (mTimer.joinable()) mTimer.join();
    if (mTpTimer.joinable()) mTpTimer.join();
    mGame.Stop();
    mWs.Stop();
    mHttp.Stop();
}

uint16_t LoopbackService::LoginPort() const { return mHttp.Port(); }
uint16_t LoopbackService::LobbyPort() const { return mWs.Port(); }
uint16_t LoopbackService::GamePort() const { return mGame.Port(); }

std::string LoopbackService::PortsLine() const {
    return "login=" + std::to_string(LoginPort()) + " lobby=" + std::to_string(LobbyPort()) +
           " game=" + std::to_string(GamePort());
}

engine::Result<int64_t> LoopbackService::CheckTimeToken(std::string_view token) const {
    auto plain = mKey.Decrypt(token);
    if (!plain) return engine::TextError{plain.error().message};
    int64_t ms = 0;
    const char* end = plain->data() + plain->size();
    auto [at, ec] = std::from_chars(plain->data(), end, ms);
    // The whole text must be a number. "1700000000000x" fails because parsing stops before the x,
    // a leading space fails because from_chars skips none, and a number too large for int64_t sets
    // ec. The minus sign needs its own check, as from_chars would accept it.
    if (plain->empty() || ec != std::errc() || at != end || (*plain)[0] == '-' || (*plain)[0] == '+')
        return engine::TextError{"the token holds \"" + *plain + "\", not decimal milliseconds"};
    // Positive when the token's time is ahead of this clock. With a window of 5000, a token 5000
    // ms early or late passes and one 5001 ms off does not. Since ms is not negative here,
    // negating the difference cannot overflow.
    const int64_t off = ms - NowMs();
    if (off > mScript.tokenWindowMs || -off > mScript.tokenWindowMs)
        return engine::TextError{"the token's time " + *plain + " is " + std::to_string(off) + " ms off"};
    return ms;
}

std::vector<std::string> LoopbackService::Refusals() const {
    std::lock_guard lock(mMutex);
    return mRefusals;
}

// Takes mMutex itself, so a caller must not hold it. The text is printed before it is moved into
// the list.
void LoopbackService::Refuse(std::string what) {
    std::fprintf(stderr, "loopback: %s\n", what.c_str());
    std::lock_guard lock(mMutex);
    mRefusals.push_back(std::move(what));
}

HttpPeerReply LoopbackService::AnswerLogin(const HttpPeerRequest& request) {
    const auto& s = mScript.login;
    HttpPeerReply reply;
    reply.delay = std::chrono::milliseconds(s.delayMs);
    // The scripted failures come before the request is examined, so they leave no entry in the
    // refusals.
    if (s.close) {
        reply.closeWithoutAnswer = true;
        return reply;
    }
    if (s.status != 200) return HttpPeerReply::Status(s.status);
    // The header must be the text "1"; a missing one counts as empty and is refused the same way.
    if (request.Header("cmd").value_or("") != std::to_string(kAccountLogin)) {
        Refuse("refused login: header cmd is \"" + request.Header("cmd").value_or("") + "\"");
        return HttpPeerReply::Status(400);
    }
    account::Login login;
    account::LoginRsp rsp;
    if (!login.ParseFromString(request.body)) {
        Refuse("refused login: the body is not a login request");
        return HttpPeerReply::Status(400);
    }
    // An empty account in the script lets every account in. From here on a refusal travels in the
    // reply body as a state with a message, not as status 400.
    if (!mScript.login.account.empty() && login.account() != mScript.login.account) {
        Refuse("refused login of \"" + login.account() + "\": the account is not \"" + mScript.login.account + "\"");
        rsp.set_states(1);
        rsp.set_messages("account refused");
    } else if (auto time = CheckTimeToken(login.token()); !time) {
        Refuse("refused login of \"" + login.account() + "\": " + time.error().message);
        rsp.set_states(1);
        rsp.set_messages("token refused");
    } else if (s.states != 0) {
        // The scripted state is reached after the account and token checks, so a bad token is
        // still reported as one. This answer is not logged as a refusal.
        rsp.set_states(s.states);
        rsp.set_messages(s.messages);
        rsp.set_retrytime(s.reTryTime);
    } else {
        rsp.set_token(s.token);
        rsp.set_account(login.account());
        rsp.set_id(mScript.lobby.roleId);
        rsp.set_states(0);
        auto* area = rsp.mutable_area();
        area->set_id(1);
        area->set_ip("127.0.0.1");
        // This address is how the client finds the lobby, since its port differs from run to run.
        area->set_port(LobbyPort());
    }
    reply.headers.emplace_back("AppCode", std::to_string(s.appCode));
    if (auto session = request.Header("sessionID")) reply.headers.emplace_back("session", *session);
    rsp.SerializeToString(&reply.body);
    return reply;
}

// Checks the body, then the token from the login step, then the time key, and builds the reply
// from the wallet, the running game and the test's edit, in that order.
std::vector<WsPeerReply> LoopbackService::AnswerRoleLogin(const WsPeerFrame& frame) {
    role::Login login;
    const auto refuse = [&](std::string why) {
        Refuse("refused role login: " + why);
        return std::vector<WsPeerReply>{{kRoleLoginReply, LoopbackScript::kRefusedRoleLogin, {}, {}}};
    };
    if (!login.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size())))
        return refuse("the body is not a role login");
    if (login.token() != mScript.login.token) return refuse("the token \"" + login.token() + "\" was not handed out");
    if (auto time = CheckTimeToken(login.timekey()); !time) return refuse("timeKey: " + time.error().message);
    // The scripted error comes after the real checks and is not logged. It is narrowed to 16 bits,
    // so 65537 would go out as 1.
    if (mScript.lobby.loginError != 0)
        return {{kRoleLoginReply, static_cast<uint16_t>(mScript.lobby.loginError), {}, {}}};
    role::LoginRsp rsp;
    auto* player = rsp.mutable_playeinfo();
    player->set_roleid(mScript.lobby.roleId);
    bool storeMode = false;
    {
        // The wallet and the store mode are read together, and the lock ends before the table
        // queries below, which would hang if they took mMutex while it was held here.
        std::lock_guard lock(mMutex);
        FillWallet(*player);
        storeMode = mStoreMode;
    }
    // As the service names a guest who signed in without a name of its own.
    common::PlayerHeadInfo* head = player->mutable_headinfo();
    head->set_name(login.name().empty() ? "Guest_" + mScript.lobby.roleId : login.name());
    head->set_icon(0);
    head->set_avator(login.avator());
    player->set_lastlogintime(static_cast<uint32_t>(NowMs() / 1000));
    if (mScript.gin.given && GinRunning()) *rsp.mutable_gin_match() = GinMatchReply(nullptr);
    // These four tables fill the same match field, so if more than one counts as running, the last
    // in this order is the one the client sees. The gin game has a field of its own.
    if (mScript.rummy500.given && Rummy500Running()) *rsp.mutable_match() = Rummy500MatchReply();
    if (mScript.malay.given && MalayRunning()) *rsp.mutable_match() = MalayMatchReply();
    if (mScript.texas.given && TexasSeated()) *rsp.mutable_match() = TexasMatchReply();
    if (mScript.redBlack.given && RedBlackSeated()) *rsp.mutable_match() = RedBlackMatchReply();
    // A gem table's winnings stay on the gems the service keeps.
    if (mScript.teenPatti.given && mScript.teenPatti.gem) player->set_gem(TeenPattiMoney());
    // Runs last so the test's edit can override anything set above, the wallet and the match
    // included.
    if (mEditRoleLogin) mEditRoleLogin(rsp);
    // A service in store mode tells every session.
    if (storeMode) return {{kRoleLoginReply, 0, {}, Bytes(rsp)}, {kAuditShop, 0, 0u, {}}};
    return {{kRoleLoginReply, 0, {}, Bytes(rsp)}};
}

std::vector<WsPeerReply> LoopbackService::AnswerKeepAlive(const WsPeerFrame& frame) {
    {
        // A lobby that goes quiet for a while and then answers again, so the
        // client's reconnect finds it back.
        std::lock_guard lock(mMutex);
        const auto& f = mScript.faults;
        // Despite its name this counts the unanswered beats too; otherwise the silence would not
        // end. The count runs on across connections, as a new role login does not reset it here.
        const int beat = mBeatsAnswered++;
        // With silence after 2 beats for 3 beats, counts 0 and 1 are answered, 2, 3 and 4 are
        // dropped, and 5 is answered again. A negative start turns the silence off.
        if (f.lobbySilentAfterBeats >= 0 && beat >= f.lobbySilentAfterBeats &&
            beat < f.lobbySilentAfterBeats + f.lobbySilentBeats)
            return {};
    }
    common::KeepAlive beat;
    common::KeepAliveRsp rsp;
    // A beat that does not read still gets its reply, just without the client's time.
    if (beat.ParseFromArray(frame.body.data(), static_cast<int>(frame.body.size())))
        rsp.set_client_utc_time(beat.client_utc_time());
    // The session is the beat's: the client matches the reply by it.
    return {{kRoleKeepAliveReply, 0, frame.session, Bytes(rsp)}};
}

std::vector<WsPeerReply> LoopbackService::AnswerChips(const WsPeerFrame& frame) {
    role::GameChipsControl ask;
    ask.ParsePartialFromArray(frame.body.data(), static_cast<int>(frame.body.size()));
    // Levels of the asked play method: floors 1000, 10000, ..., ceilings ten
    // times the floor, antes a tenth of it.
    role::GameChipsControl rsp;
    rsp.set_gametype(ask.gametype());
    // The level fields differ only in their final digit, so they are set by name through
    // reflection. A field renamed in the proto would still compile, but the lookup would give
    // null, which SetInt32 must not receive.
    const auto* d = role::GameChipsControl::descriptor();
    const auto* r = role::GameChipsControl::GetReflection();
    int32_t floor = 1000;
    // Level 0 has floor 1000, ceiling 10000 and ante 100; level 3 has floor 1000000, ceiling
    // 10000000 and ante 100000. The values fit int32_t up to level 5; at level 6 the ceiling would
    // be 10000000000 and overflow.
    for (int level = 0; level < 4; ++level, floor *= 10) {
        const std::string n = std::to_string(level);
        r->SetInt32(&rsp, d->FindFieldByName("enterFloorLV" + n), floor);
        r->SetInt32(&rsp, d->FindFieldByName("enterCeilingLV" + n), floor * 10);
        r->SetInt32(&rsp, d->FindFieldByName("anteLV" + n), floor / 10);
    }
    return {{kChipsControlReply, 0, {}, Bytes(rsp)}};
}

}  // namespace poke::test
