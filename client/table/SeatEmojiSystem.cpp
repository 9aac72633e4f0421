/*
 * Shows emoji at the seats of a table, driven by bus messages. RegistMsg subscribes to the view
 * messages; the view's creation makes the display and only then subscribes to emoji, which
 * ShowEmoji passes on with the seat the game names. Two flags record which subscriptions are held,
 * so UnRegistMsg and the destructor undo just those.
 */
#include "client/table/SeatEmojiSystem.h"

#include "client/core/MsgMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr const char* kNoSlots = "the shared emoji body takes no patch; a game slots its own overrides";

}  // namespace

SeatEmojiSystem::SeatEmojiSystem(bool endOnUnregist) : mEndOnUnregist_(endOnUnregist) { ENGINE_NO_SLOT(kNoSlots); }

SeatEmojiSystem::~SeatEmojiSystem() {
    // The bus may already be gone at shutdown. Otherwise any subscription still held must go, or
    // the bus would keep a pointer to a dead object.
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

void SeatEmojiSystem::RegistMsg() {
    ENGINE_NO_SLOT(kNoSlots);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void SeatEmojiSystem::UnRegistMsg() {
    ENGINE_NO_SLOT(kNoSlots);
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
    mSubscribed_ = mEmojiSubscribed_ = false;
    // The display object itself is kept, but bus emoji reach it again only after another
    // eGameViewCreate.
    if (mEndOnUnregist_ && mShow_) mShow_->End();
}

bool SeatEmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_NO_SLOT(kNoSlots);
    (void)sender;
    switch (ms) {
        case eMsg::eGameViewCreate: {
            engine::GameObject* parent = EmojiParent();
            // A repeated create message replaces the display, so the old one is ended first; the
            // emoji subscription is made just once.
            if (mShow_) mShow_->End();
            mShow_ = std::make_unique<EmojiShowModelSeq>(
                [this](int32_t seat, const std::string& id) { return GetWorldPos(seat, id); }, parent);
            if (!mEmojiSubscribed_) MsgMgr::Instance().Regist(eMsg::eGameEmoji, this);
            mEmojiSubscribed_ = true;
            break;
        }
        case eMsg::eGameEmoji:
            // The payload may be the chat itself or a pointer to it; any other type, or a null
            // pointer, is ignored.
            if (const auto* chat = std::any_cast<game::DynamicChat>(&extra))
                ShowEmoji(*chat);
            else if (const auto* ptr = std::any_cast<const game::DynamicChat*>(&extra); ptr && *ptr)
                ShowEmoji(**ptr);
            break;
        default: break;
    }
    return false;
}

void SeatEmojiSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_NO_SLOT(kNoSlots);
    if (!mShow_) return;
    const int32_t seat = SenderSeat(chat.id());
    if (seat < 0) return;
    mShow_->ShowEmoji(chat, seat, kShowTime, {});
}

EmojiShowModel* SeatEmojiSystem::Show() const {
    ENGINE_NO_SLOT(kNoSlots);
    return mShow_.get();
}

}  // namespace poke
