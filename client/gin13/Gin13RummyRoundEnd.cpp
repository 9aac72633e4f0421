// The end-of-round messages: drops, declares, the settlement, pool points and
// trusteeship. Each is kept in the controller's record of the round; what the
// round's end does with them (seat states, stages, the boards) comes with the
// drop and declare flow.
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/protocol/MsgCodec.h"

namespace poke {

namespace {

template <typename T>
std::optional<T> DecodeBody(const S2CMsgData& data, const char* what) {
    auto decoded = MsgCodec::Decode<T>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError(std::string("failed to read ") + what + ": " + decoded.error().message);
        return std::nullopt;
    }
    GlobalGameUtil::SaveStr(data, &decoded.value());
    return std::move(decoded).value();
}

}  // namespace

void Gin13Rummy::GameDeclareShowTime(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameDeclareShowTime, data);
    std::optional<game::RivalDeclareShowTime> show = DecodeBody<game::RivalDeclareShowTime>(data, "the declare");
    if (!show) return;
    mDeclareShowData = std::move(show);
    mWiner = mDeclareShowData->id();
}

void Gin13Rummy::GameDeclareCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameDeclareCallBack, data);
    std::optional<game::DeclareRsp> reply = DecodeBody<game::DeclareRsp>(data, "the declare reply");
    if (reply) mWiner = reply->winner();
}

void Gin13Rummy::DeclareTurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DeclareTurnCallBack, data);
    // The declare phase's message has no body to keep.
}

void Gin13Rummy::RivalDeclareCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalDeclareCallBack, data);
    (void)DecodeBody<game::RivalDeclare>(data, "a rival's declare");
}

void Gin13Rummy::GameOverCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameOverCallBack, data);
    // A settlement that arrives with no table entered belongs to no round here.
    if (!mIsInGame) return;
    std::optional<game::Over> over = DecodeBody<game::Over>(data, "the settlement");
    if (!over) return;
    mGameOverData = std::move(over);
    mWiner = mGameOverData->winerid();
}

void Gin13Rummy::GetAllDropCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GetAllDropCardCallBack, data);
    std::optional<game::AllDropCard> cards = DecodeBody<game::AllDropCard>(data, "the dropped cards");
    if (cards) mAllDropCard = std::move(cards);
}

void Gin13Rummy::DropStateChange(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DropStateChange, data);
    std::optional<game::DropCurRoundRsp> drop = DecodeBody<game::DropCurRoundRsp>(data, "the drop reply");
    if (drop) mDropData = std::move(drop);
}

void Gin13Rummy::RivalDropCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalDropCallBack, data);
    (void)DecodeBody<game::RivalDroped>(data, "a rival's drop");
}

void Gin13Rummy::PoolUpdate(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PoolUpdate, data);
    std::optional<game::PoolUpdate> update = DecodeBody<game::PoolUpdate>(data, "the pool update");
    if (update) mCurPoolCoreResultData = std::move(*update);
}

void Gin13Rummy::AllPoolPointUpdate(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, AllPoolPointUpdate, data);
    std::optional<game::AllPoolPoint> points = DecodeBody<game::AllPoolPoint>(data, "the pool points");
    if (points) mCurAllPoolPointData = std::move(points);
}

void Gin13Rummy::RefTrusteeshipState(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RefTrusteeshipState, data);
    (void)DecodeBody<game::S2CChangeTrusteeShip>(data, "a trusteeship change");
}

}  // namespace poke
