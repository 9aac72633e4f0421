/*
 * Sends refresh messages for the red/black table to the object that redraws one part of the view.
 * The message's payload is read as a key, the key picks a refresher from a registry built on first
 * use, and key 0's refresher copies the stored table data into the current view. The registry is
 * filled while it is being constructed, so the chip selection maker has to be installed before the
 * first refresh request. Clearing old data drops the registry, while unsubscribing disposes its
 * refreshers and keeps it.
 */
#include "client/redblack/RedBlackFightUIFreshSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/redblack/red_black_view.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A function-local static is built on the first call, so a maker can be installed at any time
// without depending on static initialisation order. It stays empty until SetSelectChipMaker runs.
RedBlackFightFuncUi::Maker& SelectChipMaker() {
    static RedBlackFightFuncUi::Maker maker;
    return maker;
}

void SetWidth(engine::Image* bar, float width) {
    // A null bar and an object without a RectTransform are both skipped; the height is kept.
    if (auto* rect = bar ? engine::RectTransform::Of(bar->gameObject()) : nullptr)
        rect->sizeDelta = {width, rect->sizeDelta.y};
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// ---- key 0 ----

void RB_InitDataFresh::Fresh() {
    ENGINE_SLOT(RB_InitDataFresh, Fresh);
    SetData();
}

// Does the same as Fresh: this refresher caches nothing that a forced run would have to bypass.
void RB_InitDataFresh::ForceFresh() {
    ENGINE_SLOT(RB_InitDataFresh, ForceFresh);
    SetData();
}

void RB_InitDataFresh::Dispose() { ENGINE_SLOT(RB_InitDataFresh, Dispose); }

void RB_InitDataFresh::SetData() {
    ENGINE_SLOT(RB_InitDataFresh, SetData);
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    red_black_view* view = red_black_view::Current();
    // With no table data or no open view nothing is drawn and nothing is queued; a later request
    // has to redraw.
    if (!table || !view) return;
    SetWinRate(*view, table->mBlueWinRate);
    SetChipNumbers(*view);
    SetDeskNumbers(*view);
}

void RB_InitDataFresh::SetWinRate(red_black_view& view, int32_t rate) {
    ENGINE_SLOT_STATIC(RB_InitDataFresh, SetWinRate, view, rate);
    const int32_t r = std::clamp(rate, 0, 100);
    // Red takes what blue leaves, so the two widths add up to the full bar. With a width of 759
    // and a rate of 40, blue gets 303.6 and red 455.4, and the texts read 40% and 60%. A rate of
    // 130 is drawn as 100.
    const float w = static_cast<float>(r) * red_black_view::kRateBarWidth * 0.01f;
    SetWidth(view.bluePro_img, w);
    SetWidth(view.redPro_img, red_black_view::kRateBarWidth - w);
    SetText(view.blueRate_txt, std::to_string(r) + "%");
    SetText(view.redRate_txt, std::to_string(100 - r) + "%");
}

void RB_InitDataFresh::SetChipNumbers(red_black_view& view) {
    ENGINE_SLOT_STATIC(RB_InitDataFresh, SetChipNumbers, view);
    // Looks the table up again because this static method can also be called without SetData's
    // check.
    if (const RedBlackFightData* table = RedBlackFightDataUtil::mData()) view.SetChipText(table->mChipNums);
}

void RB_InitDataFresh::SetDeskNumbers(red_black_view& view) {
    ENGINE_SLOT_STATIC(RB_InitDataFresh, SetDeskNumbers, view);
    // Writes zeros without reading any bets, so running this refresh during a round wipes the
    // numbers on the desk.
    for (engine::Text* desk : {view.selfBlueCoin_txt, view.selfRedCoin_txt, view.selfSpecalCoin_txt,
                               view.totalBlueCoin_txt, view.totalRedCoin_txt, view.totalSpecalCoin_txt})
        SetText(desk, "0");
}

// ---- the registry ----

RedBlackFightFuncUi::RedBlackFightFuncUi() { ENGINE_SLOT_CTOR_AFTER(RedBlackFightFuncUi); }

// Runs from the initialiser of mMade_, after the FuncUiBase part exists and before the
// constructor's body; the result only gives that member a value.
bool RedBlackFightFuncUi::MakeRefreshers() {
    ENGINE_SLOT(RedBlackFightFuncUi, MakeRefreshers);
    SetUi(static_cast<int>(eRedBlackFightUI::eFreshInitData), std::make_unique<RB_InitDataFresh>());
    // Both an uninstalled maker and a maker that returns null leave key 1 unset.
    if (const Maker& maker = SelectChipMaker())
        if (std::unique_ptr<IUIFre> select = maker())
            SetUi(static_cast<int>(eRedBlackFightUI::eFreshSelChip), std::move(select));
    return true;
}

void RedBlackFightFuncUi::SetSelectChipMaker(Maker maker) {
    ENGINE_SLOT_STATIC(RedBlackFightFuncUi, SetSelectChipMaker, maker);
    // Affects registries built from now on; an existing one keeps the refresher it was made with.
    SelectChipMaker() = std::move(maker);
}

// ---- the router ----

RedBlackFightUIFreshSystem::RedBlackFightUIFreshSystem() { ENGINE_SLOT_CTOR_AFTER(RedBlackFightUIFreshSystem); }

RedBlackFightUIFreshSystem::~RedBlackFightUIFreshSystem() {
    // HasInstance keeps a late destruction from reaching for a message manager that is gone. After
    // UnRegistMsg the flag is false and this does nothing.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : eMsgs) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightUIFreshSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightUIFreshSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : eMsgs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightUIFreshSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightUIFreshSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // A repeated call stops here, so the refreshers are disposed once per subscription.
    if (!mSubscribed_) return;
    for (eMsg ms : eMsgs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
    DisposeInfo();
}

RedBlackFightFuncUi& RedBlackFightUIFreshSystem::mModual() {
    ENGINE_SLOT(RedBlackFightUIFreshSystem, mModual);
    if (!_module) _module = std::make_unique<RedBlackFightFuncUi>();
    return *_module;
}

bool RedBlackFightUIFreshSystem::HasModule() const {
    ENGINE_SLOT(RedBlackFightUIFreshSystem, HasModule);
    return _module != nullptr;
}

void RedBlackFightUIFreshSystem::DisposeInfo() {
    ENGINE_SLOT(RedBlackFightUIFreshSystem, DisposeInfo);
    // Tests the pointer instead of calling mModual, which would build a registry just to dispose
    // it.
    if (!_module) return;
    // By the fixed key range: an empty key must not hide the ones above it.
    for (int32_t key = 0; key < RedBlackFightFuncUi::kKeys; ++key)
        if (IUIFre* fre = _module->GetUiModule(key)) fre->Dispose();
}

std::optional<int32_t> RedBlackFightUIFreshSystem::ReadKey(const std::any& extra) {
    ENGINE_SLOT_STATIC(RedBlackFightUIFreshSystem, ReadKey, extra);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: an int64_t holding 1 is rejected, an int32_t holding 1 is key 1.
    if (const auto* key = std::any_cast<eRedBlackFightUI>(&extra)) return static_cast<int32_t>(*key);
    if (const auto* value = std::any_cast<int32_t>(&extra)) return *value;
    CustomDebug::LogError(std::string("failed to read a red/black refresh key: the message carries ") +
                          (extra.has_value() ? extra.type().name() : "nothing"));
    return std::nullopt;
}

bool RedBlackFightUIFreshSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightUIFreshSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshUI:
            // The key is read first, so an unreadable payload does not build the registry; a key
            // without a refresher is ignored.
            if (auto key = ReadKey(extra))
                if (IUIFre* fre = mModual().GetUiModule(*key)) fre->Fresh();
            break;
        case eMsg::eForceFreshUI:
            if (auto key = ReadKey(extra))
                if (IUIFre* fre = mModual().GetUiModule(*key)) fre->ForceFresh();
            break;
        // This path does not go through DisposeInfo; the registry is simply destroyed.
        case eMsg::eClearOldData: _module.reset(); break;
        default: break;
    }
    return false;
}

}  // namespace poke
