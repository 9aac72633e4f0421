#include "client/gin13/Gin13SettleHost.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/PoolPointData.h"
#include "client/gin13/SettleHost.h"
#include "client/gin13/jiesuan_view.h"
#include "client/table/WarpPlayer.h"
#include "engine/device/FacebookSignIn.h"

namespace poke {

namespace {

// The boards' host over the running 13-card controller. A controller that is
// not running reads as an empty table; its steps are then not taken.
class ControllerHost : public ISettleHost {
public:
    int32_t SeatsAtTable() override {
        if (!Gin13Rummy::HasInstance()) return 0;
        auto& seats = Gin13Rummy::Instance().mWarpPlayers();
        int32_t n = 0;
        for (int i = 0; i < seats.Count(); ++i)
            if (seats[i] && seats[i]->mActionState() != ePlayerActionState::eLeaveTable) ++n;
        return n;
    }
    bool SelfIsWatcher() override {
        if (!Gin13Rummy::HasInstance()) return false;
        std::shared_ptr<WarpPlayer> self = Gin13Rummy::Instance().mSelfPlayer();
        return self && self->mGamePlayer && self->mGamePlayer->info().iswatcher();
    }
    std::optional<int32_t> NextRoundSeconds() override {
        if (!Gin13Rummy::HasInstance() || !Gin13Rummy::Instance().mBeginInfo) return std::nullopt;
        return Gin13Rummy::Instance().mBeginInfo->nextround();
    }
    const game::PoolUpdate* PoolUpdate() override {
        return Gin13Rummy::HasInstance() ? &Gin13Rummy::Instance().mCurPoolCoreResultData : nullptr;
    }
    void ForgetPoolUpdate() override {
        // The controller always holds a record; the nearest to none is its
        // default one (no pool over, no winner).
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().mCurPoolCoreResultData.Clear();
    }
    bool InGame() override { return Gin13Rummy::mIsInGame; }
    bool RoomLive() override { return Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mRoomLive; }
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* body) override {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().SendNetMsg(ms, body);
    }
    void QuitGame() override {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().QuitGame();
    }
    void EnterNewGame() override {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().EnterNewGame();
    }
    void AsynCloseWeb() override {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().AsynCloseWeb();
    }
    void ClearForNextMatch() override {
        if (!Gin13Rummy::HasInstance()) return;
        Gin13Rummy& game = Gin13Rummy::Instance();
        game.mEnterNewGameAction = nullptr;
        game.ClearGameData();
    }
    bool IsInTutorial() override {
        const auto& hooks = Gin13Rummy::GetHooks();
        return hooks.isInTutorial && hooks.isInTutorial();
    }
    void ShareLink(const std::string& content, const std::string& title, const std::string& description,
                   const std::string& picture) override {
        auto share = [content, title, description, picture] {
            // The desktop build has no social share service; the request is
            // only noted.
            CustomDebug::Log("link share asked: " + content + " " + title + " " + description + " " + picture);
        };
        if (engine::FacebookSignIn::IsInitialized()) {
            share();
            return;
        }
        engine::FacebookSignIn::Init([share] {
            if (engine::FacebookSignIn::IsInitialized()) share();
        });
    }
};

}  // namespace

void InstallControllerSettleHost() {
    ENGINE_SLOT_STATIC(poke, InstallControllerSettleHost);
    SettleHost::Install(std::make_shared<ControllerHost>());
    // The controller leaves the pool points and the history board to the
    // boards' side: it names them only through its hooks.
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    hooks.resetPoolData = [] { PoolPointData::Shared()->ResetData(); };
    hooks.openRoundHistory = [](const game::Over& over) {
        jiesuan_view::OpenView({.mShowTitle = false, .mNeedAni = false, .mCloseDestory = true, .mOverData = over});
    };
    Gin13Rummy::SetHooks(std::move(hooks));
}

}  // namespace poke
