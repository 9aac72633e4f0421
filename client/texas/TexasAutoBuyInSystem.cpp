/*
 * Keeps the auto buy-in panel of the hold'em table in step with the table data and sends the
 * player's switch clicks to the server. Creation of the game view binds the panel and redraws from
 * the cached answer if there is one; later redraws come through the action stored in the data's
 * static table. A click only sends a request and leaves the local state alone, so the tick changes
 * at a redraw. Callbacks hold a weak reference to the system, and those that act on the table also
 * stop once messages are unregistered.
 */
#include "client/texas/TexasAutoBuyInSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/ui/NumberShow.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"

namespace poke {

namespace {

std::string Number(int64_t v) {
    // Clamped to the 32-bit range before formatting, so 3000000000 is shown as 2147483647 rather
    // than wrapping to a negative number.
    const int64_t kept = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return NumberShow::GetShowNumber(kept, true, false);
}

void SetText(const char* path, const std::string& text) {
    engine::GameObject* ob = TexasHandTable::ViewNode(path);
    if (auto* t = ob ? ob->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

// mSelf_ is a shared box around the raw this pointer, owned by this object. Callbacks keep a
// weak_ptr to it, which expires with the system, so a stored action that outlives the system does
// nothing instead of reaching a dead object.
TexasAutoBuyInSystem::TexasAutoBuyInSystem()
    : mData_(TexasDataUtil::Shared()), mSelf_(std::make_shared<TexasAutoBuyInSystem*>(this)) {
    if (std::shared_ptr<TexasData> data = mData_.lock()) {
        std::weak_ptr<TexasAutoBuyInSystem*> self = mSelf_;
        const auto fresh = [self] {
            if (auto s = self.lock(); s && !(*s)->mEnded_) (*s)->AutoBuyInFresh();
        };
        data->mStaticSingleAction.AddAction(eTexasActionName::eAutoBuyIn, eTexasActionPos::eFreshAutoBuyIn,
                                            fresh);
    }
    ENGINE_SLOT_CTOR_AFTER(TexasAutoBuyInSystem);
}

// The message manager was given a raw this pointer, so it must be dropped here if UnRegistMsg
// never ran. HasInstance keeps teardown from asking for a manager that no longer exists.
TexasAutoBuyInSystem::~TexasAutoBuyInSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
}

void TexasAutoBuyInSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasAutoBuyInSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    mSubscribed_ = true;
}

void TexasAutoBuyInSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasAutoBuyInSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    mSubscribed_ = false;
    // The object may live on after this, so the flag turns off redraws and clicks that are still
    // bound.
    mEnded_ = true;
}

bool TexasAutoBuyInSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasAutoBuyInSystem, HandleMsgSub, sender, ms, extra);
    // Binding waits for this message because the panel is looked up among the view's nodes.
    if (ms == eMsg::eGameViewCreate && !mEnded_) RegistAutoBuy();
    return false;
}

// A missing panel costs only the click binding; the cached answer is still applied below.
void TexasAutoBuyInSystem::RegistAutoBuy() {
    ENGINE_SLOT(TexasAutoBuyInSystem, RegistAutoBuy);
    std::shared_ptr<TexasData> data = mData_.lock();
    if (!data) return;
    if (engine::GameObject* panel = TexasHandTable::ViewNode(kPanel)) {
        std::weak_ptr<TexasAutoBuyInSystem*> self = mSelf_;
        ButtonWarp::Get(panel, kClickSound)
            ->SetClickFunc(GameCommonBtn::WarpClickFrequency(
                [self] {
                    if (auto s = self.lock(); s && !(*s)->mEnded_) (*s)->Toggle();
                },
                kClickGap, ""));
    } else {
        CustomDebug::LogError(std::string("failed to bind the auto buy-in: no ") + kPanel);
    }
    // The last hand's answer, until the server sends this table's.
    if (TexasData::mAutoBuyInCache.ByteSizeLong() > 0) {
        data->mAutoBuyIn = TexasData::mAutoBuyInCache;
        AutoBuyInFresh();
    }
}

// Asks for the opposite of the state last stored in the table data. Since that state is not
// changed here, a second click before it is updated sends the same request again.
void TexasAutoBuyInSystem::Toggle() {
    ENGINE_SLOT(TexasAutoBuyInSystem, Toggle);
    std::shared_ptr<TexasData> data = mData_.lock();
    // Tested before NetMgr::Instance() is called, so a click during shutdown does not touch a
    // released manager.
    if (!data || NetMgr::isRelaseIns()) return;
    game::C2STexasAutoBuyGold change;
    change.set_changedstate(!data->mAutoBuyIn.changedstate());
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(eMsgId::CMD_C2S_GAME_TEXAS_AUTO_BUY_GOLD, &change);
}

void TexasAutoBuyInSystem::AutoBuyInFresh() {
    ENGINE_SLOT(TexasAutoBuyInSystem, AutoBuyInFresh);
    std::shared_ptr<TexasData> data = mData_.lock();
    if (!data) return;
    // Done on every refresh, but mIsRegistOpen lets the binding run only once.
    RegistOpenAutoBuyClick();
    // The big blind is the base for both lines: a chip of 100 gives blinds of 50 and 100. The
    // halving is integer division, so 25 would show 12 and 25.
    const int64_t chip = data->mAutoBuyIn.minbetchip();
    SetText(kBlinds, CompositeFormat(Localization::GetStr("TEXAS_SHOW_9"), {Number(chip / 2), Number(chip)}));
    SetText(kBuyIn, CompositeFormat(Localization::GetStr("TEXAS_SHOW_10"), {Number(chip * kBuyInTimes)}));
    engine::GameObject* toggle = TexasHandTable::ViewNode(kSwitch);
    // The tick is the switch's second child, so the count is checked first. It is hidden by a
    // scale of zero and its object stays active.
    engine::GameObject* tick = toggle && toggle->childCount() > 1 ? toggle->GetChild(1) : nullptr;
    if (auto* rt = tick ? engine::RectTransform::Of(tick) : nullptr)
        rt->localScale = glm::vec3(data->mAutoBuyIn.changedstate() ? 1.f : 0.f);
}

// The press catcher owns the opening and closing. Its callback is the one place that writes
// isShow, so the flag follows the panel even when something other than the coins button closes it.
void TexasAutoBuyInSystem::RegistOpenAutoBuyClick() {
    ENGINE_SLOT(TexasAutoBuyInSystem, RegistOpenAutoBuyClick);
    if (mIsRegistOpen) return;
    mIsRegistOpen = true;
    engine::GameObject* panel = TexasHandTable::ViewNode(kPanel);
    WarpTransePress* catcher = TexasHandTable::PressCatcher();
    engine::GameObject* coinsText = TexasHandTable::ViewNode(kCoins);
    // The click goes on the parent of the coins text, so the whole coins area opens the panel.
    engine::GameObject* coins = coinsText ? coinsText->parent() : nullptr;
    if (!panel || !catcher || !coins) {
        CustomDebug::LogError("failed to bind the auto buy-in's opening: the panel, the press catcher or the own coins is missing");
        return;
    }
    std::weak_ptr<TexasAutoBuyInSystem*> self = mSelf_;
    engine::Handle<engine::GameObject> held(panel);
    catcher->RegistHideShow(panel, [self, held](bool show) {
        if (auto s = self.lock()) (*s)->isShow = show;
        if (engine::GameObject* p = held.Get()) p->SetActive(show);
    });
    engine::Handle<WarpTransePress> press(catcher);
    ButtonWarp::Get(coins, kClickSound)->SetClickFunc([self, held, press](engine::PointerEventData&, engine::GameObject*) {
        auto s = self.lock();
        // The panel and the catcher are held by handles and tested at each click, since either may
        // be destroyed while the button remains.
        if (!s || (*s)->mEnded_ || !held || !press) return;
        press->SetShow(held.Get(), !(*s)->isShow);
    });
}

}  // namespace poke
