#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/store/IStore.h"

namespace poke {

// The platform store's channel: calls the billing plug-in and takes its
// answers as the receiver object "poke.GoogleIAP". One per run, made on
// first access and kept until the app ends: its product list is the one of
// its creation and its connect-failure count runs over the whole run. Main
// thread only.
class GoogleIAP : public IStore, public std::enable_shared_from_this<GoogleIAP> {
public:
    static constexpr const char* kReceiverName = "poke.GoogleIAP";

    static std::shared_ptr<GoogleIAP> Shared();
    // Forgets the run's channel, for tests.
    static void DropForTests();
    // Whether the run's channel waits to connect again after a failed
    // connect (its timer runs in the lobby and at tables alike); false
    // before the channel is made.
    static bool ReconnectWaiting();

    void Init() override;
    void GetGoods() override;
    void Connect() override;
    void Consume(const std::string& purchaseToken) override;
    void SelfCheck() override;
    void Buy(const std::string& accountId, const std::string& goodsId) override;

    // The plug-in's answers, each with its one text.
    void ConnectMothod(const std::string& info);
    void GetGoodsMethod(const std::string& info);
    void BuyMethod(const std::string& info);
    void SelfCheckMethod(const std::string& info);
    void ConsumeMethod(const std::string& info);

    // Reports a platform result ("record<sep>token") to the lobby server.
    void ConsumeToken(const std::string& info);

    // An answer by method name; an unknown one is logged by name and dropped.
    void Receive(const std::string& method, const std::string& info);

    std::string mGoodsContent;
    std::string mReceiverName;
    int mConnectFailTime = 0;
    // The pending connect after a failure.
    uint64_t mReconnect = 0;

    const std::string mConnectMethod = "ConnectMothod";
    const std::string mGetGoodsMethod = "GetGoodsMethod";
    const std::string mBuyMethod = "BuyMethod";
    const std::string mSelfCheckMethod = "SelfCheckMethod";
    const std::string mConsumeMethod = "ConsumeMethod";

    GoogleIAP() = default;

private:
    void Start();
};

}  // namespace poke
