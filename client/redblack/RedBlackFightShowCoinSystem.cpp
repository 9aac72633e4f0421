/*
 * Turns each chip-flight request that arrives as eRBShowGolds into chips that glide onto a betting
 * area. HandleMsgSub unpacks the request and passes it to ShowGold, which looks up the area and
 * the chip picture in the open table view, copies the picture once per chip and tweens the copies
 * to random points. Each finished copy is handed to the table data under its area, so the flights
 * keep no list of their own. Without an open table view nothing flies.
 */
#include "client/redblack/RedBlackFightShowCoinSystem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIBase.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

engine::GameObject* ViewNode(const std::string& path) {
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    UIBase* view = table ? table->mView.Get() : nullptr;
    engine::GameObject* root = view ? view->gameObject() : nullptr;
    return root ? root->Find(path) : nullptr;
}

}  // namespace

RedBlackFightShowCoinSystem::RedBlackFightShowCoinSystem() {
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightShowCoinSystem);
}

RedBlackFightShowCoinSystem::~RedBlackFightShowCoinSystem() {
    // Does work only for a system destroyed while still subscribed, because UnRegistMsg clears the
    // flag. The HasInstance check comes first, so a late teardown does not reach for a message
    // manager that is gone.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightShowCoinSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightShowCoinSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightShowCoinSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightShowCoinSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // The base part above runs on every call, the own list only once per subscription, so a
    // repeated call is harmless to it.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool RedBlackFightShowCoinSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightShowCoinSystem, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::eRBShowGolds) return false;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The payload must
    // be exactly an RBFreshCoin; anything else is logged and dropped.
    if (const auto* coin = std::any_cast<RBFreshCoin>(&extra))
        ShowGold(*coin);
    else
        CustomDebug::LogError("failed to fly red/black chips: the message carries no request");
    return false;
}

engine::GameObject* RedBlackFightShowCoinSystem::GetAreaRectById(int32_t area) {
    ENGINE_SLOT_STATIC(RedBlackFightShowCoinSystem, GetAreaRectById, area);
    // The position in this table is the area number: 0 blue, 1 red, 2 special. kRBAreaCount is the
    // bound on the index, so it must not exceed the number of paths.
    static const char* const kAreas[] = {"Coins_tr/Blue_tr", "Coins_tr/Red_tr", "Coins_tr/Specal_tr"};
    if (area < 0 || area >= kRBAreaCount) {
        CustomDebug::LogError("failed to find a red/black chip area: " + std::to_string(area) + " is not an area");
        return nullptr;
    }
    return ViewNode(kAreas[area]);
}

engine::GameObject* RedBlackFightShowCoinSystem::GetChipById(int32_t type) {
    ENGINE_SLOT_STATIC(RedBlackFightShowCoinSystem, GetChipById, type);
    if (type < 0 || type >= kRBChipCount) {
        CustomDebug::LogError("failed to find a red/black chip: " + std::to_string(type) + " is not a chip");
        return nullptr;
    }
    // The number goes straight into the node name: type 2 looks up "chips_tr/goldLevel2_tr".
    return ViewNode("chips_tr/goldLevel" + std::to_string(type) + "_tr");
}

glm::vec3 RedBlackFightShowCoinSystem::GetLocalMovePos(glm::vec2 size) {
    ENGINE_SLOT_STATIC(RedBlackFightShowCoinSystem, GetLocalMovePos, size);
    // Offsets run around zero: a size of 200 by 100 gives x from -100 to 100 and y from -50 to 50.
    const float x = engine::Random::Range(-size.x / 2, size.x / 2);
    const float y = engine::Random::Range(-size.y / 2, size.y / 2);
    return {x, y, 0.f};
}

void RedBlackFightShowCoinSystem::ShowGold(const RBFreshCoin& data) {
    ENGINE_SLOT(RedBlackFightShowCoinSystem, ShowGold, data);
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    engine::GameObject* area = GetAreaRectById(data.area);
    engine::GameObject* chip = GetChipById(data.type);
    engine::RectTransform* areaRect = area ? engine::RectTransform::Of(area) : nullptr;
    // Tested after both lookups, so a bad area and a bad chip number in one request are each
    // logged. One missing piece cancels the whole request.
    if (!table || !areaRect || !chip) return;
    const glm::vec2 size = areaRect->sizeDelta;
    // A count of zero or less throws nothing.
    for (int32_t i = 0; i < data.count; ++i) {
        engine::GameObject* copy = engine::ObjectCopy::Copy(*chip, area);
        engine::RectTransform* rect = copy ? engine::RectTransform::Of(copy) : nullptr;
        if (!rect) continue;
        // The copy already sits under the area, but the start is a world position. The tween below
        // works on the local position, which then describes that same point as seen from the area.
        rect->SetPosition(data.beginPos);
        const glm::vec3 target(engine::Random::Range(-size.x / 2, size.x / 2),
                               engine::Random::Range(-size.y / 2, size.y / 2), 0.f);
        // The two closures outlive this call, so they hold a handle and look the chip up on each
        // use. Once the chip is gone, reading gives zero and writing does nothing.
        engine::Handle<engine::GameObject> link = copy;
        auto get = [link] {
            engine::GameObject* o = link.Get();
            engine::RectTransform* r = o ? engine::RectTransform::Of(o) : nullptr;
            return r ? r->localPosition() : glm::vec3(0.f);
        };
        auto set = [link](glm::vec3 p) {
            engine::GameObject* o = link.Get();
            if (engine::RectTransform* r = o ? engine::RectTransform::Of(o) : nullptr) r->SetLocalPosition(p);
        };
        engine::Tween move = engine::Tweens::To(get, set, target, kFlight);
        move.SetEase(engine::Ease::OutCubic).SetLink(copy);
        SingleAnimation::Get(copy).ShowAni(move, false);
        table->AddAreaGold(data.area, copy);
    }
}

}  // namespace poke
