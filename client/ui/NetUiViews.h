#pragma once

#include <string>

#include "client/net/NetUi.h"

namespace poke {

// The network client's wait mask, toasts and error box, backed by the real
// views; the app installs one as both of NetUi's services.
class NetUiViews : public IWaitMask, public INetTips {
public:
    void SetShow(const std::string& id, const std::string& info, bool show) override;
    void OpenTips(const std::string& content, float time) override;
    void OpenMessageBox(const std::string& title, const std::string& content,
                        const std::string& confirm) override;
};

}  // namespace poke
