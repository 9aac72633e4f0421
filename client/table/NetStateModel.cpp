/*
 * Keeps the icon in step with the connection quality. Init registers for eNetQuality and draws
 * once; each message after that calls Refresh, which reads the quality from the source given at
 * construction, picks the picture, and starts or ends the blinking.
 */
#include "client/table/NetStateModel.h"

#include <algorithm>

#include "client/core/MsgMgr.h"
#include "client/table/TableSprites.h"
#include "client/ui/SingleAnimation.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

const std::array<std::string, 4> NetStateModel::netImsgs = {"copy00_wifi1.asset", "copy00_wifi2.asset",
                                                            "copy00_wifi3.asset", "copy00_wifi4.asset"};

NetStateModel::NetStateModel(engine::Image* icon, QualitySource quality)
    : mIcon_(icon), mQuality_(std::move(quality)) {
    ENGINE_SLOT_CTOR(NetStateModel, icon, quality);
}

void NetStateModel::Init(game_view* view) {
    ENGINE_SLOT(NetStateModel, Init, view);
    mView = view;
    MsgMgr::Instance().Regist(eMsg::eNetQuality, this);
    // Draws at once, so the icon does not wait for the first message.
    Refresh();
}

void NetStateModel::Close() {
    ENGINE_SLOT(NetStateModel, Close);
    // Init registers this object by pointer and nothing else in the class takes it back, so Close
    // has to run before the model is destroyed.
    MsgMgr::Instance().UnRegist(eMsg::eNetQuality, this);
}

bool NetStateModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(NetStateModel, HandleMsg, sender, ms, extra);
    Refresh();
    return false;
}

void NetStateModel::Refresh() {
    ENGINE_SLOT(NetStateModel, Refresh);
    engine::Image* icon = mIcon_.Get();
    if (!icon) return;
    // Without a source the quality counts as good.
    const eNetQuality quality = mQuality_ ? mQuality_() : eNetQuality::eGood;
    // Keeps the index within the four names: -1 would give 0 and 7 would give 3. The test for
    // eLost below uses the unclamped value.
    const int q = std::clamp(static_cast<int>(quality), 0, 3);
    icon->SetSprite(TableSprites::Load(std::string(kAtlas) + netImsgs[static_cast<size_t>(q)]));
    SingleAnimation& ani = SingleAnimation::Get(icon->gameObject());
    if (quality == eNetQuality::eLost) {
        engine::Handle<engine::Image> h(icon);
        auto alpha = [h](float to) {
            return engine::Tweens::To([h] { return h ? h->color().a : 0.f; },
                                      [h](float a) {
                                          if (!h) return;
                                          engine::Color c = h->color();
                                          c.a = a;
                                          h->SetColor(c);
                                      },
                                      to, 0.2);
        };
        engine::Sequence seq = engine::Tweens::NewSequence();
        // Fades out for 0.2 seconds and back in for 0.2, without end. Each round finishes at alpha
        // 1, so Restart shows no jump.
        seq.Append(alpha(0.f)).Append(alpha(1.f)).SetLoops(-1, engine::LoopType::Restart).SetLink(icon->gameObject());
        ani.ShowAni(engine::Tween(seq.id()), false);
    } else {
        // The blink may stop at any alpha, so the colour is put back to full white after the
        // clearing.
        ani.ClearAni(false);
        icon->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
    }
}

}  // namespace poke
