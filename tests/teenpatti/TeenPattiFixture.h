#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/ShopHost.h"
#include "client/ui/UIManager.h"
#include "client/teenpatti/TeenPattiData.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke::test {

inline constexpr const char* kSelf = "me";

// A logged-in player "me" and a fresh table round's data in the registry,
// as the entry stores it.
inline std::shared_ptr<TeenPattiData> EnterTable(bool gem = false) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid(kSelf);
    RoleInfo::Instance().SetLoginRsp(rsp);
    TeenPattiDataUtil::ClearData();
    auto data = std::make_shared<TeenPattiData>(RoleInfo::Instance().mSelfId(), gem);
    GlobalData::Instance().SetData(data);
    return data;
}

// A shop whose wallet opens by name, so the recorded views show that the table asked the shop for it.
struct WalletByNameShop : ILobbyShop {
    void OpenWallet() override { (void)UIManager::Instance().OpenView("wallet_view"); }
    void CloseWallet() override {}
    void CloseInnerPrivatePurchase() override {}
};

inline game::GamePlayer Seat(const std::string& id, int32_t pos, bool watcher = false) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_iswatcher(watcher);
    p.set_pos(pos);
    return p;
}

}  // namespace poke::test
