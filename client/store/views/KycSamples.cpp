/*
 * Puts the wallet's screens into fixed states by calling the same handlers that clicks and server
 * answers go through. Show first writes sample balances and details into the live player, then
 * opens a view and feeds it text, clicks or a message packed by Frame. The player's values are
 * overwritten in place and are not put back afterwards. When a view does not open, its steps are
 * skipped and the player keeps the sample values.
 */
#include "client/store/views/KycSamples.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/store/views/kycDetailItem.h"
#include "client/store/views/kycRecords_view.h"
#include "client/store/views/kyc_view.h"
#include "client/store/views/withdraw_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/widgets/InputField.h"
#include "role.pb.h"

namespace poke {

namespace {

// Packs a protobuf body in the form a network message has. The pointer given to BodyBytes shares
// ownership of the string while pointing at its characters, so the buffer stays alive after this
// function returns for as long as that pointer is held.
S2CMsgData Frame(eMsgId id, const google::protobuf::Message& body) {
    auto bytes = std::make_shared<std::string>(body.SerializeAsString());
    S2CMsgData data;
    data.ms = id;
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                        bytes->size());
    return data;
}

// Returns null in two cases: the view failed to open, which is logged, or the opened view is not a
// View, which the cast reports silently. Callers must test the result.
template <class View>
View* OpenAs(const char* name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) {
        CustomDebug::LogError("sample: failed to open " + std::string(name) + ": " + opened.error().message);
        return nullptr;
    }
    return dynamic_cast<View*>(opened.value());
}

// Rows with a nonzero origin are the won and lost ones; money added, withdrawn or refunded has
// origin 0. Losses and the withdrawal carry negative amounts.
role::RealRecentData RecordsPage() {
    struct Row {
        int32_t origin, amount;
        role::RealRecentTypeEnum type;
        role::RealWhereaboutsEnum to;
        int32_t bonus;
    };
    const Row rows[] = {
        {0, 2000000, role::MoneyAdded, role::CashBalance, 100000},
        {111, 152500, role::Won, role::CashWinnings, 0},
        {111, -80000, role::Lost, role::CashBalance, 0},
        {112, 412750, role::Won, role::CashWinnings, 0},
        {0, -150500, role::Withdrawal, role::CashWinnings, 0},
        {113, -25000, role::Lost, role::CashBalance, 0},
        {0, 50000, role::GMAdd, role::CashBalance, 50000},
        {112, -60000, role::Lost, role::CashBalance, 0},
        {0, 150500, role::Refund, role::CashWinnings, 0},
        {111, 98000, role::Won, role::CashWinnings, 0},
    };
    role::RealRecentData page;
    page.set_reqtype(role::All);
    page.set_reqtime(role::_3Days);
    page.set_pagenum(1);
    int n = 0;
    for (const Row& r : rows) {
        role::RealRecentItem* item = page.add_data();
        item->set_origin(r.origin);
        item->set_amount(r.amount);
        // Times run from newest to oldest: the day drops by one every four rows and the hour by
        // one each row, so n = 5 gives day 28 at 16:05. The hour keeps two digits only up to n =
        // 11, which limits how far the table can grow.
        item->set_time("2026-12-" + std::to_string(29 - n / 4) + " " + std::to_string(21 - n) + ":0" +
                       std::to_string(n % 10));
        item->set_logid(7301200 + 37 * n);
        item->set_whereabouts(r.to);
        item->set_bonus(r.bonus);
        item->set_reqtype(r.type);
        ++n;
    }
    // Taken from the rows just added, so the count follows when the table above is edited.
    page.set_countnum(page.data_size());
    return page;
}

}  // namespace

// The match is exact and case-sensitive; an unknown or empty name gives nullopt.
std::optional<KycSamples::Scene> KycSamples::Named(std::string_view name) {
    ENGINE_SLOT_STATIC(KycSamples, Named, name);
    if (name == "kyc") return Scene::Kyc;
    if (name == "withdraw") return Scene::Withdraw;
    if (name == "withdraw-result") return Scene::WithdrawResult;
    if (name == "records") return Scene::Records;
    if (name == "records-filter") return Scene::RecordsFilter;
    return std::nullopt;
}

void KycSamples::Show(Scene scene) {
    ENGINE_SLOT_STATIC(KycSamples, Show, scene);
    common::PlayerInfo* player = GameLobby::Instance().Player();
    if (!player) {
        CustomDebug::LogError("sample: the wallet's screens need a logged-in player");
        return;
    }
    // Written before any view opens, so a view that reads the player while opening already meets
    // the sample values.
    player->set_extractablegem(1234560);
    player->set_nonextractablegem(1216190);
    common::Annex* annex = player->mutable_annexs();
    annex->set_phone("9876543210");
    annex->set_mail("priya.sharma@example.in");
    annex->set_accountnum("501002345678");
    annex->set_holdername("Priya Sharma");
    annex->set_ifsccode("HDFC0001234");
    switch (scene) {
        case Scene::Kyc:
            if (kyc_view* form = OpenAs<kyc_view>(kyc_view::kName)) {
                // One code short: the IFSC warning pops.
                if (form->mEBICInput_) form->mEBICInput_->SetText("HDFC000123");
                form->SubConfirmBtnOnClick();
            }
            break;
        case Scene::Withdraw:
        case Scene::WithdrawResult:
            if (withdraw_view* screen = OpenAs<withdraw_view>(withdraw_view::kName)) {
                if (screen->mInputAmount_) {
                    screen->mInputAmount_->SetText("150.5");
                    // The text is read back from the field, so the check judges what the field
                    // really holds.
                    screen->CheckAmount(screen->mInputAmount_->text());
                }
                // Both withdraw scenes share the steps above; only this one goes on to hand the
                // screen an answer.
                if (scene == Scene::WithdrawResult) {
                    role::ResponsePayOut answer;
                    answer.set_retcode(6);
                    screen->PayOutResult(Frame(eMsgId::CMD_S2C_ROLE_REQUEST_PAY, answer));
                }
            }
            break;
        case Scene::Records:
        case Scene::RecordsFilter:
            if (kycRecords_view* list = OpenAs<kycRecords_view>(kycRecords_view::kName)) {
                // The answer has to come before Rows() is read, since the click below needs a
                // second row to exist.
                list->ResponseRealRecords(Frame(eMsgId::CMD_S2C_REAL_RECENT_RESP, RecordsPage()));
                list->FreshShowArea(0.f, false);
                const auto& rows = list->Rows();
                if (rows.size() > 1)
                    if (kycDetailItem* row = rows[1].Get()) list->OnClickRow(row);
                // The filter scene is the records scene carried further: the same list and click,
                // then the time page and a range on it.
                if (scene == Scene::RecordsFilter) {
                    list->SetPageDetail(kycRecords_view::ePageEnum::_timePage);
                    list->OnClickRange(static_cast<int>(kycRecords_view::eTimeRangeEnum::_7Days));
                }
            }
            break;
    }
}

}  // namespace poke
