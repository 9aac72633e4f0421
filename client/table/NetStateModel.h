#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/core/IMsg.h"
#include "client/net/netQuality.h"
#include "client/table/TableInterfaces.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace poke {

// The table's network-quality icon: one picture per quality, blinking while
// the connection is lost. The view hands it its icon and where the quality
// is read.
class NetStateModel : public IGameViewFunctionModel, public IMsg {
public:
    using QualitySource = std::function<eNetQuality()>;
    NetStateModel(engine::Image* icon, QualitySource quality);

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    static constexpr const char* kAtlas = "Assets/client_res/ui_atlas/cards/";
    static const std::array<std::string, 4> netImsgs;

private:
    void Refresh();
    game_view* mView = nullptr;
    engine::Handle<engine::Image> mIcon_;
    QualitySource mQuality_;
};

}  // namespace poke
