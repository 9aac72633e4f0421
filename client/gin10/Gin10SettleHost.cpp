/*
 * Connects the gin settlement boards to the running controller, so that the boards work through an
 * interface and do not touch Gin10Rummy themselves. InstallGin10SettleHost puts a ControllerHost
 * in place, registers the views and sets the hook that starts the round board. The host keeps no
 * state: the game calls look the controller up afresh, so one host serves successive tables.
 * Login, season rank and link sharing go to their own services instead of the controller. The
 * install has to run before the end effect asks for the startSettlement hook, or that stage finds
 * no board to start.
 */
#include "client/gin10/Gin10SettleHost.h"

#include <memory>

#include "client/core/CustomDebug.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin10/GinSettleViews.h"
#include "client/gin10/ginJiesuanView.h"
#include "client/gin10/GinSettleHost.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/SeasonManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/WarpPlayer.h"
#include "engine/device/FacebookSignIn.h"
#include "engine/patch/PatchSlot.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace poke {

namespace {

// The LoginType value that IsFacebookLogin compares with.
constexpr int32_t kFacebookLogin = 2;

// The boards' host over the running gin controller. A controller that is
// not running reads as a table with no game: no records, no opponent, and
// its steps are not taken.
class ControllerHost : public IGinSettleHost {
public:
    // The result is a borrowed pointer into the controller's record. ForgetGameResult drops the
    // controller's hold on that record, so fetch the pointer again after such a call and do not
    // store it.
    const GinJiesuanResultData* GameResult() override {
        return Gin10Rummy::HasInstance() ? Gin10Rummy::Instance().mCurGinJiesuanResultData.get() : nullptr;
    }
    // Clears the current round's record alone; the copy in mCopyCurGinRoundJiesuanData stays until
    // ForgetGameResult.
    void ForgetRoundSettlement() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().mCurGinRoundJiesuanData.reset();
    }
    void ForgetGameResult() override {
        if (!Gin10Rummy::HasInstance()) return;
        Gin10Rummy& game = Gin10Rummy::Instance();
        game.mCurGinJiesuanResultData.reset();
        game.mCopyCurGinRoundJiesuanData.reset();
    }
    // Takes the first seat that is filled, is not the own one and has not left the table. With
    // seats {self, rival} it gives the rival's info; once the rival's action state is eLeaveTable
    // it gives nullopt, although the seat object is still there. The info is returned by value, so
    // it outlives the seat.
    std::optional<common::PlayerInfo> Opponent() override {
        if (!Gin10Rummy::HasInstance()) return std::nullopt;
        Gin10Rummy& game = Gin10Rummy::Instance();
        const std::shared_ptr<WarpPlayer> self = game.mSelfPlayer();
        auto& seats = game.mWarpPlayers();
        for (int i = 0; i < seats.Count(); ++i) {
            const std::shared_ptr<WarpPlayer>& seat = seats[i];
            if (!seat || seat == self || !seat->mGamePlayer) continue;
            if (seat->mActionState() == ePlayerActionState::eLeaveTable) continue;
            return seat->mGamePlayer->info();
        }
        return std::nullopt;
    }
    float HandCardWidth() override { return GinPokeMono::CARDWIDTH; }
    // Reads the mark that NoteResultViewPosted sets. The mark lives in the controller, so it is
    // shared by all boards that ask through this host.
    bool ResultViewPosted() override {
        return Gin10Rummy::HasInstance() && Gin10Rummy::Instance().IsResultHandOverPosted();
    }
    void NoteResultViewPosted() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().NoteResultHandOver();
    }
    void EnterNewGame() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().EnterNewGame();
    }
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* body) override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().SendNetMsg(ms, body);
    }
    void ChangeTrusteeship() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().ChangeTrusteeship();
    }
    void QuitGame(bool quit) override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().QuitGame(quit);
    }
    // An unset hook counts as no tutorial. The test is needed because calling an empty
    // std::function throws.
    bool IsInTutorial() override {
        const auto& hooks = Gin10Rummy::GetHooks();
        return hooks.isInTutorial && hooks.isInTutorial();
    }
    bool IsFacebookLogin() override {
        ILobbyLogin* login = LobbyHosts::Login();
        return login && login->LoginType() == kFacebookLogin;
    }
    // Shares at once when Facebook is initialised, otherwise starts the initialisation and shares
    // from its callback.
    void ShareLink(const std::string& content, const std::string& title, const std::string& description,
                   const std::string& picture) override {
        // The four texts are captured by value because the callback may run after this method has
        // returned, when the caller's strings can be gone.
        auto share = [content, title, description, picture] {
            // The desktop build has no social share service; the request is only noted.
            CustomDebug::Log("link share asked: " + content + " " + title + " " + description + " " + picture);
        };
        if (engine::FacebookSignIn::IsInitialized()) {
            share();
            return;
        }
        engine::FacebookSignIn::Init([share] {
            // Asked again because the callback alone does not prove success; if initialisation
            // failed, the request is dropped without a log.
            if (engine::FacebookSignIn::IsInitialized()) share();
        });
    }
    bool RankUpdatePending() override {
        return SeasonManager::HasInstance() && SeasonManager::Instance().RankChangePending();
    }
    // The effect's emitters draw on the UI layer above the board's canvas;
    // stopping hides them with their object.
    void PlayParticles(engine::GameObject* effect, bool play, int sortingOrder) override {
        if (!effect) return;
        const auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
        if (systems.empty()) {
            CustomDebug::LogWarning("failed to play the jackpot's gold: " + effect->name() + " has no emitter");
            return;
        }
        // All emitters are stopped in both cases, so a second play starts from a stopped effect.
        // The object is then made active before Play is called on its emitters.
        for (auto* ps : systems) ps->Stop();
        effect->SetActive(play);
        if (!play) return;
        engine::Layers::SetLayerRecursively(effect, engine::Layers::NameToLayer("UI"));
        for (auto* ps : systems) {
            ps->sortingOrder = sortingOrder;
            ps->Play();
        }
    }
};

}  // namespace

// Calling it again puts a new host in place and sets the same hook once more.
void InstallGin10SettleHost() {
    ENGINE_SLOT_STATIC(poke, InstallGin10SettleHost);
    GinSettleHost::Install(std::make_shared<ControllerHost>());
    RegisterGinSettleViews();
    // The end effect loads the board's template; the board runs on it.
    Gin10StageHooks hooks = Gin10StageHooks::Get();
    // The hooks were copied from the installed set and one member is replaced here, so tutorial
    // hooks installed earlier survive the Set below.
    hooks.startSettlement = [](engine::GameObject* board, const std::shared_ptr<ginJiesuanData>& record) {
        if (!board || !record) return;
        // A board that already carries the view is reused; adding a second one would leave two
        // views working on the same object.
        auto* view = board->GetComponent<ginJiesuanView>();
        if (!view) view = board->AddComponent<ginJiesuanView>();
        view->InitData(*record);
    };
    Gin10StageHooks::Set(std::move(hooks));
}

}  // namespace poke
