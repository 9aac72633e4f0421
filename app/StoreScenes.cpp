/*
 * Puts up one store or wallet sample screen in two stages. Show closes the open views, feeds the
 * lobby a made-up login reply, asks for the wallet view and notes the wanted sample in Pending.
 * Busy is then polled: until the wallet is found it reports true and leaves the note in place, and
 * once it is found Finish takes the sample's own step a single time. The login has to precede the
 * wallet, whose balance comes from that player.
 */
#include "app/StoreScenes.h"

#include <optional>
#include <string>

#include "app/SampleLinks.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/store/views/KycSamples.h"
#include "client/store/views/moneyshow_view.h"
#include "client/store/views/wallet_view.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "role.pb.h"

namespace poke {

namespace {

// Empty means no step is due; Show fills it and Busy empties it.
std::optional<StoreSample>& Pending() {
    static std::optional<StoreSample> pending;
    return pending;
}

// A player with 1,234.56 in the wallet, 834.56 of it winnings; the KYC details stored unless `withKyc` is off.
void LoginWithWallet(bool withKyc) {
    role::LoginRsp reply;
    common::PlayerInfo* player = reply.mutable_playeinfo();
    player->set_roleid("10042");
    player->set_exp(940);
    player->set_gold(1284500);
    // Amounts are in thousandths: 1234560 is 1,234.56. The two parts below must add up to it:
    // 400000 + 834560 = 1234560.
    player->set_gem(1234560);
    player->set_nonextractablegem(400000);
    player->set_extractablegem(834560);
    player->set_lastlogintime(1798000000);
    common::PlayerHeadInfo* head = player->mutable_headinfo();
    head->set_name("Priya Sharma");
    head->set_icon(2);
    head->set_avator("");
    // Calling mutable_annexs() alone would mark the submessage as present, so it stays inside the
    // condition.
    if (withKyc) {
        common::Annex* annex = player->mutable_annexs();
        annex->set_phone("9876543210");
        annex->set_accountnum("501002345678");
        annex->set_holdername("Priya Sharma");
        annex->set_ifsccode("HDFC0001234");
    }
    GameLobby::Instance().LobbyConnectServerCallBack(SampleFrame(eMsgId::CMD_S2C_ROLE_LOGIN, reply));
}

template <typename T>
T* OpenOf(const char* name) {
    UIManager& ui = UIManager::Instance();
    // A view with the right name but another type ends the search with null, as the cast fails.
    if (UIBase* view = ui.CurNormalView(); view && view->ViewName() == name) return dynamic_cast<T*>(view);
    for (UIBase* view : ui.NormalStack())
        if (view && view->ViewName() == name) return dynamic_cast<T*>(view);
    return nullptr;
}

// Once the wallet stands, the sample's own step on it.
bool Finish(StoreSample kind) {
    wallet_view* wallet = OpenOf<wallet_view>(wallet_view::kName);
    // The only false result: it tells Busy to try again on its next call.
    if (!wallet) return false;
    switch (kind) {
        case StoreSample::Wallet:
            return true;
        case StoreSample::WalletKyc:
            wallet->OnWithdraw();
            return true;
        case StoreSample::AddCash: {
            auto opened = UIManager::Instance().OpenView(moneyshow_view::kName);
            if (!opened) {
                CustomDebug::LogError(opened.error().message);
                // A failed open still counts as finished, so Busy does not repeat it and log the
                // error each time.
                return true;
            }
            if (auto* add = dynamic_cast<moneyshow_view*>(opened.value())) add->SetInputText("2000");
            return true;
        }
        case StoreSample::Kyc:
            KycSamples::Show(KycSamples::Scene::Kyc);
            return true;
        case StoreSample::Withdraw:
            KycSamples::Show(KycSamples::Scene::Withdraw);
            return true;
        case StoreSample::WithdrawResult:
            KycSamples::Show(KycSamples::Scene::WithdrawResult);
            return true;
        case StoreSample::Records:
            KycSamples::Show(KycSamples::Scene::Records);
            return true;
        case StoreSample::RecordsFilter:
            KycSamples::Show(KycSamples::Scene::RecordsFilter);
            return true;
    }
    return true;
}

}  // namespace

void StoreScenes::Show(StoreSample kind) {
    UIManager::Instance().CloseAll();
    LoginWithWallet(kind != StoreSample::WalletKyc);
    // The wallet opens once the screen has turned to portrait.
    wallet_view::OpenView();
    // A second Show before the step has run replaces the sample still waiting.
    Pending() = kind;
}

bool StoreScenes::Busy() {
    if (!Pending()) return false;
    // With the wallet missing on two calls and there on the third, all three return true and the
    // fourth returns false.
    if (!Finish(*Pending())) return true;
    Pending().reset();
    // The frame after the last step lays the new view out.
    return true;
}

}  // namespace poke
