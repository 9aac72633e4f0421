/*
 * Runs a sliding chat panel with three tabs: phrases, emoji and priced animated emoji. A tab's
 * click handler builds its list the first time and then makes it the one visible list through
 * ShowList. An item click passes a throttle, fills a message, hands it to the static sender in
 * mWeb and slides the panel out. Animated emoji take a longer path, through a gold check and,
 * unless switched off, a price confirmation, before SendAnimoji sends the remembered key. The
 * hooks behind gold, store and confirmation are shared by all views of this class, and each has a
 * fallback or is skipped when unset.
 */
#include "client/table/gamechat_view_v1.h"

#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/EmojiItemCreate.h"
#include "client/table/GameChatUtil.h"
#include "client/table/buyemoji_view_v1.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/GroupBtn.h"
#include "client/ui/widgets/GroupBtnLooks.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"

namespace poke {

namespace {

gamechat_view_v1::Hooks& Installed() {
    static gamechat_view_v1::Hooks hooks;
    return hooks;
}

// The hook wins over the login reply. With neither, the gold is 0, so an emoji with a price above
// 0 counts as too dear while one priced 0 still passes.
int64_t PlayerGold() {
    if (Installed().playerGold) return Installed().playerGold();
    const auto& rsp = RoleInfo::Instance().mLoginRsp;
    return rsp ? rsp->playeinfo().gold() : 0;
}

// An x tween of the panel's anchored position.
engine::Tween MoveX(engine::GameObject* ob, float x) {
    // The callbacks test the handle on each step, as the transform may go away during the tween.
    // OutBack easing carries the panel slightly past x before it settles there.
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(ob));
    return engine::Tweens::To([rt] { return rt ? rt->anchoredPosition.x : 0.f; },
                              [rt](float v) {
                                  if (rt) rt->anchoredPosition.x = v;
                              },
                              x, 0.3)
        .SetEase(engine::Ease::OutBack)
        .SetLink(ob);
}

}  // namespace

// A refused click leaves last unchanged, so steady tapping cannot lock the player out. With an
// interval of 1.5 and a click taken at 10.0, one at 11.0 is refused (1.0 < 1.5) and one at 11.5 is
// taken, since 1.5 is not below 1.5.
bool ChatClickThrottle::Accept(double interval) {
    ENGINE_SLOT(ChatClickThrottle, Accept, interval);
    const double now = engine::Time::realtimeSinceStartup();
    if (now - last < interval) return false;
    last = now;
    return true;
}

void gamechat_view_v1::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(gamechat_view_v1, SetHooks, hooks);
    Installed() = std::move(hooks);
}

bool gamechat_view_v1::IsShowEmojiCost() {
    ENGINE_SLOT_STATIC(gamechat_view_v1, IsShowEmojiCost);
    if (Installed().isShowEmojiCost) return Installed().isShowEmojiCost();
    constexpr const char* kKey = "emojiCostWarn";
    // A missing key and a stored 0 both mean the price is confirmed; a stored 1 turns that off.
    return !(engine::Settings::HasKey(kKey) && engine::Settings::GetInt(kKey) == 1);
}

gamechat_view_v1::gamechat_view_v1() = default;

gamechat_view_v1::~gamechat_view_v1() {
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGetBuyedEmojiInfo, this);
}

void gamechat_view_v1::OnCreate() {
    ENGINE_SLOT_OVERRIDE(gamechat_view_v1, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // The order matters: InitTabs needs the images and texts that FindParts stores, and the phrase
    // list is filled before it is shown. InitPhrase and ShowList do nothing here if selecting the
    // first tab has already run them.
    FindParts();
    InitTabs();
    InitPhrase();
    ShowList(phrasesScroll_tr);
    if (backTouch_tr)
        ButtonWarp::Get(backTouch_tr, 0)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            SlideOut();
        });
    // Subscribed from creation to release, not per show, so a hidden panel still refreshes its
    // animated emoji when the message arrives.
    MsgMgr::Instance().Regist(eMsg::eGetBuyedEmojiInfo, this);
    mSubscribed_ = true;
    SlideIn();
}

void gamechat_view_v1::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(gamechat_view_v1, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    SlideIn();
}

void gamechat_view_v1::OnRelease() {
    ENGINE_SLOT_OVERRIDE(gamechat_view_v1, poke::UIBase, OnRelease);
    SingleAnimation::Get(gameObject()).ClearAni(false);
    MsgMgr::Instance().UnRegist(eMsg::eGetBuyedEmojiInfo, this);
    mSubscribed_ = false;
    UIBase::OnRelease();
}

bool gamechat_view_v1::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(gamechat_view_v1, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGetBuyedEmojiInfo) FreshAnimoji();
    return false;
}

// The item templates sit beside the scroll lists, not inside their content nodes, so the templates
// themselves are not among the children that FreshAnimoji walks.
void gamechat_view_v1::FindParts() {
    ENGINE_SLOT(gamechat_view_v1, FindParts);
    auto* root = gameObject();
    backTouch_tr = ViewParts::Node(root, "backTouch_tr");
    ChatRoot_tr = ViewParts::Node(root, "ChatRoot_tr");
    Phrases_img = ViewParts::Find<engine::Image>(root, "ChatRoot_tr/Phrases_img");
    Phrases_txt = ViewParts::Find<engine::Text>(root, "ChatRoot_tr/Phrases_img/Phrases_txt");
    Emoji_img = ViewParts::Find<engine::Image>(root, "ChatRoot_tr/Emoji_img");
    Emoji_txt = ViewParts::Find<engine::Text>(root, "ChatRoot_tr/Emoji_img/Emoji_txt");
    Animoji_img = ViewParts::Find<engine::Image>(root, "ChatRoot_tr/Animoji_img");
    Animoji_txt = ViewParts::Find<engine::Text>(root, "ChatRoot_tr/Animoji_img/Animoji_txt");
    PhraseItem_tr = ViewParts::Node(root, "ChatRoot_tr/PhraseItem_tr");
    item_txt = ViewParts::Find<engine::Text>(root, "ChatRoot_tr/PhraseItem_tr/item_txt");
    phrasesScroll_tr = ViewParts::Node(root, "ChatRoot_tr/phrasesScroll_tr");
    phrasesScrollcontent_tr = ViewParts::Node(root, "ChatRoot_tr/phrasesScroll_tr/Viewport/phrasesScrollcontent_tr");
    emojiItem_tr = ViewParts::Node(root, "ChatRoot_tr/emojiItem_tr");
    emojiScroll_tr = ViewParts::Node(root, "ChatRoot_tr/emojiScroll_tr");
    emojiScrollContent_tr = ViewParts::Node(root, "ChatRoot_tr/emojiScroll_tr/Viewport/emojiScrollContent_tr");
    animojiItem_tr = ViewParts::Node(root, "ChatRoot_tr/animojiItem_tr");
    animojiScroll_tr = ViewParts::Node(root, "ChatRoot_tr/animojiScroll_tr");
    animojiScrollContent_tr =
        ViewParts::Node(root, "ChatRoot_tr/animojiScroll_tr/Viewport/animojiScrollContent_tr");
}

void gamechat_view_v1::InitTabs() {
    ENGINE_SLOT(gamechat_view_v1, InitTabs);
    auto add = [this](engine::Text* text, engine::Image* image, const char* on, const char* off,
                      std::function<void()> open) -> GroupBtn* {
        // A tab without its image is left out, and the other tabs still work.
        if (!image) return nullptr;
        auto btn = GroupBtn::Create(std::make_unique<GroupBtn_ChangeSpWithTxt>(
            text, image, GameChatUtil::LoadSprite(on), GameChatUtil::LoadSprite(off)));
        btn->mAudioKey(kClickSound);
        btn->SetClickFunc([open = std::move(open)](engine::PointerEventData&, engine::GameObject*) { open(); });
        mChatGrountBtns_.AddBtn(btn.get());
        // Each tab starts in its unselected look; the phrases tab is selected once all of them are
        // in the group.
        btn->DisSelectBtn();
        return btn.get();
    };
    GroupBtn* phrases = add(Phrases_txt, Phrases_img, kPhrasesOn, kPhrasesOff, [this] {
        InitPhrase();
        ShowList(phrasesScroll_tr);
    });
    add(Emoji_txt, Emoji_img, kEmojiOn, kEmojiOff, [this] {
        InitEmoji();
        ShowList(emojiScroll_tr);
    });
    add(Animoji_txt, Animoji_img, kAnimojiOn, kAnimojiOff, [this] {
        InitAnimoji();
        ShowList(animojiScroll_tr);
    });
    if (phrases) mChatGrountBtns_.SelectBtn(phrases);
}

engine::ScrollRect* gamechat_view_v1::ScrollOf(engine::GameObject* scroll) const {
    ENGINE_SLOT(gamechat_view_v1, ScrollOf, scroll);
    return scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr;
}

void gamechat_view_v1::InitPhrase() {
    ENGINE_SLOT(gamechat_view_v1, InitPhrase);
    if (mInitPhase_) return;
    // Set at the start, so the list is built at most once per view and later tab clicks do not add
    // the items again.
    mInitPhase_ = true;
    for (engine::GameObject* item : GameChatUtil::BuildPhraseItems(PhraseItem_tr, phrasesScrollcontent_tr,
                                                                   ScrollOf(phrasesScroll_tr), "item_txt")) {
        auto* back = item->GetComponent<engine::Image>();
        // The button look below works on an Image, so an item without one gets it here.
        if (!back) back = item->AddComponent<engine::Image>();
        auto btn = GroupBtn::Create(std::make_unique<GroupBtn_ChangeBackAlpha>(back));
        btn->mAudioKey(kClickSound);
        const int row = std::stoi(item->name());
        btn->SetClickFunc([this, row](engine::PointerEventData&, engine::GameObject*) { OnClickPhrase(row); });
        mPhraseGroups.AddBtn(btn.get());
        btn->DisSelectBtn();
    }
    GameChatUtil::FitGridContent(engine::RectTransform::Of(phrasesScrollcontent_tr));
}

void gamechat_view_v1::InitEmoji() {
    ENGINE_SLOT(gamechat_view_v1, InitEmoji);
    if (mInitEmoji_) return;
    mInitEmoji_ = true;
    auto table = EmojiItemCreate::EmojiTable();
    if (!table || !emojiItem_tr || !emojiScrollContent_tr) return;
    engine::ScrollRect* scroll = ScrollOf(emojiScroll_tr);
    for (int key : table->GetKeys()) {
        engine::GameObject* item = engine::ObjectCopy::Copy(*emojiItem_tr, emojiScrollContent_tr);
        item->SetName(std::to_string(key));
        if (auto* img = item->GetComponent<engine::Image>())
            if (auto sprite = EmojiItemCreate::GetSprite(table->GetStr(key, "picture_id"))) img->SetSprite(sprite);
        item->SetActive(true);
        ButtonWarp::Get(item, kClickSound)->SetClickFunc([this, key](engine::PointerEventData&, engine::GameObject*) {
            OnClickEmoji(key);
        });
        GameChatUtil::ForwardDrags(item, scroll);
    }
    GameChatUtil::FitGridContent(engine::RectTransform::Of(emojiScrollContent_tr));
}

void gamechat_view_v1::InitAnimoji() {
    ENGINE_SLOT(gamechat_view_v1, InitAnimoji);
    if (mInitAnimoji_) return;
    mInitAnimoji_ = true;
    auto table = EmojiItemCreate::AnimationEmojiTable();
    if (!table || !animojiItem_tr || !animojiScrollContent_tr) return;
    engine::ScrollRect* scroll = ScrollOf(animojiScroll_tr);
    for (int key : table->GetKeys()) {
        engine::GameObject* item = engine::ObjectCopy::Copy(*animojiItem_tr, animojiScrollContent_tr);
        item->SetActive(true);
        // The name is more than a label: FreshAnimoji parses it back to find the item's table row,
        // so it must stay the key.
        item->SetName(std::to_string(key));
        ButtonWarp::Get(item, kClickSound)->SetClickFunc([this, key](engine::PointerEventData&, engine::GameObject*) {
            OnClickAnimoji(key);
        });
        GameChatUtil::ForwardDrags(item, scroll);
    }
    // Runs after the loop because it fills in the icons and prices of the copies just made.
    FreshAnimoji();
    GameChatUtil::FitGridContent(engine::RectTransform::Of(animojiScrollContent_tr));
}

void gamechat_view_v1::FreshAnimoji() {
    ENGINE_SLOT(gamechat_view_v1, FreshAnimoji);
    auto table = EmojiItemCreate::AnimationEmojiTable();
    if (!table || !animojiScrollContent_tr) return;
    for (engine::GameObject* item : animojiScrollContent_tr->children()) {
        int key = 0;
        try {
            // A child whose name is not a number, or is too large for an int, makes std::stoi
            // throw and is skipped. An item named "12" gives key 12, which must also exist in the
            // table.
            key = std::stoi(item->name());
        } catch (const std::exception&) {
            continue;
        }
        if (!table->ContainKey_int(key)) continue;
        if (engine::GameObject* icon = item->Find("icon")) {
            auto* ani = icon->GetComponent<FrameAnimation>();
            // An existing animation is reused, so repeated refreshes do not stack components. Its
            // frame range, name format and duration are set before Play starts it.
            if (!ani) ani = icon->AddComponent<FrameAnimation>();
            ani->mClampIndex = {table->GetInt(key, "begin"), table->GetInt(key, "end")};
            ani->mFormatStr = table->GetStr(key, "formation");
            ani->mTotalTime = table->GetFloat(key, "play_time");
            ani->Play();
        }
        engine::GameObject* number = item->Find("number");
        if (number) {
            if (auto* rt = engine::RectTransform::Of(number)) rt->localScale = glm::vec3(1.f);
            // The price shown comes from the same "gem" column that OnClickAnimoji compares with
            // the player's gold; the two must stay in step.
            if (auto* text = number->GetComponent<engine::Text>())
                text->SetText(std::to_string(table->GetInt(key, "gem")));
            if (auto* coin = engine::RectTransform::Of(number->Find("coin"))) coin->localScale = glm::vec3(1.f);
        }
    }
}

void gamechat_view_v1::ShowList(engine::GameObject* list) {
    ENGINE_SLOT(gamechat_view_v1, ShowList, list);
    // A null list keeps the current one on screen. Lists other than the old and the new one are
    // not touched, so their starting state comes from the scene.
    if (!list || list == mCurrentShow_) return;
    if (mCurrentShow_) mCurrentShow_->SetActive(false);
    list->SetActive(true);
    mCurrentShow_ = list;
}

void gamechat_view_v1::Send(eMsgId id, const google::protobuf::Message& message) {
    ENGINE_SLOT(gamechat_view_v1, Send, id, message);
    // Without a sender the message is dropped silently, and the callers still slide the panel out.
    if (mWeb) mWeb(id, message);
}

void gamechat_view_v1::OnClickPhrase(int row) {
    ENGINE_SLOT(gamechat_view_v1, OnClickPhrase, row);
    // Phrases, emoji and animated emoji have a throttle each, so a phrase just sent does not hold
    // back an emoji.
    if (!mPhraseClick_.Accept(ClickInterTime)) return;
    game::RoomChat chat;
    chat.set_id(RoleInfo::Instance().mSelfId());
    chat.set_enummessage(row);
    Send(eMsgId::CMD_C2S_GAME_CHAT, chat);
    SlideOut();
}

void gamechat_view_v1::OnClickEmoji(int key) {
    ENGINE_SLOT(gamechat_view_v1, OnClickEmoji, key);
    if (!mEmojiClick_.Accept(ClickInterTime)) return;
    game::DynamicChat chat;
    chat.set_id(RoleInfo::Instance().mSelfId());
    chat.set_item(key);
    // The keys of the two emoji tables are separate, so this flag tells which one item refers to:
    // false here, true in SendAnimoji.
    chat.set_isanimation(false);
    Send(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, chat);
    SlideOut();
}

void gamechat_view_v1::OnClickAnimoji(int key) {
    ENGINE_SLOT(gamechat_view_v1, OnClickAnimoji, key);
    if (!mAnimojiClick_.Accept(ClickInterTime)) return;
    // Remembered in the view because SendAnimoji takes no argument and may run later, from the
    // confirmation.
    mCurrentClickEmoji_ = key;
    auto table = EmojiItemCreate::AnimationEmojiTable();
    // A key missing from the table counts as price 0. With a price of 50, a player holding 30 gold
    // is sent to the store and nothing goes out, while one holding exactly 50 goes on. No gold is
    // deducted here.
    const int price = table && table->ContainKey_int(key) ? table->GetInt(key, "gem") : 0;
    if (price > PlayerGold()) {
        if (Installed().openGoldStore) Installed().openGoldStore();
        return;
    }
    if (!IsShowEmojiCost()) {
        SendAnimoji();
        return;
    }
    const std::string message = CompositeFormat(Localization::GetStr("EMOJI_popup_2"), {std::to_string(price)});
    // The confirmation may be answered after this view is gone; the handle then turns the send
    // into nothing.
    engine::Handle<gamechat_view_v1> self(this);
    std::function<void()> send = [self] {
        if (auto* view = self.Get()) view->SendAnimoji();
    };
    if (Installed().confirmEmojiCost) {
        Installed().confirmEmojiCost(key, message, std::move(send));
        // This return is needed, as send has been moved into the hook and must not be used below.
        return;
    }
    // The table's own price confirmation; it sends only on the player's yes.
    buyemoji_view_v1::mOkConfirmAction = std::move(send);
    buyemoji_view_v1::mSelectEmoji = key;
    buyemoji_view_v1::mWarnMsg = message;
    // The static fields are filled before opening, so the confirmation has them from its start. If
    // it fails to open, the failure is logged and nothing is sent.
    auto opened = UIManager::Instance().OpenView(buyemoji_view_v1::kViewName);
    if (!opened) CustomDebug::LogWarning(opened.error().message);
}

void gamechat_view_v1::SendAnimoji() {
    ENGINE_SLOT(gamechat_view_v1, SendAnimoji);
    game::DynamicChat chat;
    chat.set_id(RoleInfo::Instance().mSelfId());
    chat.set_item(mCurrentClickEmoji_);
    chat.set_isanimation(true);
    Send(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, chat);
    // For an animated emoji the panel closes only here, so it stays open behind the confirmation
    // or the store.
    SlideOut();
}

void gamechat_view_v1::SlideIn() {
    ENGINE_SLOT(gamechat_view_v1, SlideIn);
    if (!ChatRoot_tr) return;
    engine::Sequence seq = engine::Tweens::NewSequence();
    // A wait of 0.05 s and then the 0.3 s move, so the panel is in place after about 0.35 s.
    seq.AppendInterval(0.05).Append(MoveX(ChatRoot_tr, kInX)).SetLink(gameObject());
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void gamechat_view_v1::SlideOut() {
    ENGINE_SLOT(gamechat_view_v1, SlideOut);
    // With no panel node to move there is no tween whose end could hide the view, so it is hidden
    // at once.
    if (!ChatRoot_tr) {
        UIManager::Instance().HideView(kName, this);
        return;
    }
    engine::Handle<gamechat_view_v1> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The steps run in order: a 0.2 s wait, the 0.3 s move to kOutX, then the hide, about 0.5 s
    // after the call. Hiding any earlier would cut the slide short, and the handle covers a view
    // that is gone by then.
    seq.AppendInterval(0.2)
        .Append(MoveX(ChatRoot_tr, kOutX))
        .AppendCallback([self] {
            if (auto* view = self.Get()) UIManager::Instance().HideView(kName, view);
        })
        .SetLink(gameObject());
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

}  // namespace poke
