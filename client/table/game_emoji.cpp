/*
 * Runs a sliding panel with two lists of emoji, static and animated, and sends the picked one
 * through the web interface. Instance makes the panel under the top view when none is live; the
 * component then finds its parts, copies one button per table row and listens for
 * eGetBuyedEmojiInfo, which redraws the animated rows. A click sends a DynamicChat or, for an
 * animated emoji not owned, opens the purchase, and then hides the panel. The sources plugged in
 * through the static setters are shared; the sprite loader must be set before the lists are built,
 * as pictures are assigned just then.
 */
#include "client/table/game_emoji.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/IWebConfig.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"

namespace poke {
namespace {

// What the game plugs in, shared by all panels. Each function may stay empty: its use then falls
// back or is skipped. The web interface is held weakly, so this static does not keep it alive and
// mWeb() gives null once its owner lets go.
struct Hooks {
    game_emoji::TableSource tables;
    game_emoji::OwnedSource owned;
    game_emoji::BuyOpener buy;
    game_emoji::SpriteLoader sprites;
    std::weak_ptr<IWebUserInterface> web;
};

Hooks& hooks() {
    // Built on first use, so a setter called while other statics are still being initialized finds
    // it ready.
    static Hooks h;
    return h;
}

// A source that is set answers for every name, even with null; the Lua tables serve just when none
// is set. There, any name but "emoji" gives the animation table. Callers take null as a list
// without rows.
std::shared_ptr<lua_table_interface> Table(const std::string& name) {
    if (hooks().tables) return hooks().tables(name);
    if (!XLuaMgr::HasInstance()) return nullptr;
    return name == "emoji" ? XLuaMgr::Instance().emoji() : XLuaMgr::Instance().animation_emoji();
}

// Reads back the row key that CopyItem wrote into the item's name. The whole name must be a
// number: "12" gives 12, while "12a" stops at the letter and gives none, as do an empty name and a
// number too large for int32_t.
std::optional<int32_t> IdOf(const engine::GameObject* item) {
    int32_t id = 0;
    const std::string& name = item->name();
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// No source, or a source without an answer, counts as not owned, so the price is shown and a click
// leads to the purchase.
bool Owned(int32_t id) {
    const auto list = hooks().owned ? hooks().owned() : std::nullopt;
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

void SetScale(engine::GameObject* ob, float scale) {
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = {scale, scale, scale};
}

// A drag that starts on an item scrolls the list the item sits in.
void PassDragsTo(engine::GameObject* item, engine::GameObject* scroll) {
    auto* rect = scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr;
    EventListener* relay = EventListener::get(item);
    if (!rect || !relay) return;
    engine::Handle<engine::ScrollRect> target(rect);
    // Begin, drag and end are all handed on, so the ScrollRect sees the whole gesture. The handle
    // covers a list that goes away while its item's listener remains.
    relay->onDragBegin = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnBeginDrag(d);
    };
    relay->onDrag = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnDrag(d);
    };
    relay->onDragEnd = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnEndDrag(d);
    };
}

// A drawing layer and a touch receiver of the list's own.
void OwnLayer(engine::GameObject* scroll) {
    if (!scroll) return;
    if (!scroll->GetComponent<engine::Canvas>()) scroll->AddComponent<engine::Canvas>();
    if (!scroll->GetComponent<engine::GraphicRaycaster>()) scroll->AddComponent<engine::GraphicRaycaster>();
}

// The name ties the item to its table row, key 7 giving "7", and IdOf depends on it. The template
// was switched off in FindParts, so the copy is switched on here. Null comes back when the
// template or the content is absent.
engine::GameObject* CopyItem(engine::GameObject* tmpl, engine::GameObject* content, int key) {
    if (!tmpl || !content) return nullptr;
    engine::GameObject* item = engine::ObjectCopy::Copy(*tmpl, content);
    item->SetName(std::to_string(key));
    item->SetActive(true);
    return item;
}

void StretchOver(engine::GameObject* ob) {
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) rt = ob->AddComponent<engine::RectTransform>();
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size.
    // Zero therefore makes the panel as large as its parent: 1000 by 600 inside 1000 by 600,
    // following later changes too.
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0.f, 0.f};
    rt->sizeDelta = {0.f, 0.f};
    rt->localScale = {1.f, 1.f, 1.f};
}

}  // namespace

void game_emoji::SetTableSource(TableSource source) {
    ENGINE_SLOT_STATIC(game_emoji, SetTableSource, source);
    // Rows already built stay as they are, since InitLists fills the lists once; later refreshes
    // and lists built afterwards read the new source.
    hooks().tables = std::move(source);
}

void game_emoji::SetOwnedSource(OwnedSource source) {
    ENGINE_SLOT_STATIC(game_emoji, SetOwnedSource, source);
    hooks().owned = std::move(source);
}

void game_emoji::SetBuyOpener(BuyOpener opener) {
    ENGINE_SLOT_STATIC(game_emoji, SetBuyOpener, opener);
    hooks().buy = std::move(opener);
}

void game_emoji::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_SLOT_STATIC(game_emoji, SetSpriteLoader, loader);
    hooks().sprites = std::move(loader);
}

std::shared_ptr<IWebUserInterface> game_emoji::mWeb() {
    ENGINE_SLOT_STATIC_OVERLOAD(game_emoji, mWeb, "()");
    return hooks().web.lock();
}

void game_emoji::mWeb(const std::shared_ptr<IWebUserInterface>& web) {
    ENGINE_SLOT_STATIC_OVERLOAD(game_emoji, mWeb, "(IWebUserInterface)", web);
    hooks().web = web;
}

game_emoji* game_emoji::Instance() {
    ENGINE_SLOT_STATIC(game_emoji, Instance);
    // The handle can still find a panel that is being destroyed, so that is asked as well; such a
    // panel counts as gone and a new one is made.
    if (game_emoji* live = mInstance__.Get(); live && live->gameObject() && !live->gameObject()->IsDestroying())
        return live;
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    engine::RectTransform* root = top ? top->GetNewChildRoot(kRootName) : nullptr;
    if (!root) {
        CustomDebug::LogError("failed to make the emoji panel: no top view");
        return nullptr;
    }
    engine::GameObject* panel = UIManager::Instance().CreateUI(kTemplate);
    if (!panel) {
        CustomDebug::LogError("failed to make the emoji panel: no template game_emoji");
        return nullptr;
    }
    // Placed and stretched before the component is added, so game_emoji starts on a panel that
    // already fills its parent.
    panel->SetParent(root->gameObject());
    StretchOver(panel);
    auto* emoji = panel->AddComponent<game_emoji>();
    mInstance__ = engine::Handle<game_emoji>(emoji);
    return emoji;
}

void game_emoji::HideEmoji() {
    ENGINE_SLOT_STATIC(game_emoji, HideEmoji);
    // Goes through the handle and not through Instance, which would make a panel just to hide it.
    if (game_emoji* live = mInstance__.Get()) live->Hide();
}

void game_emoji::Awake() {
    ENGINE_SLOT_OVERRIDE(game_emoji, engine::Component, Awake);
    // The lists copy templates into contents that FindParts looks up, so it comes first.
    // Registering comes last, so a message finds the rows in place.
    FindParts();
    InitLists();
    MsgMgr::Instance().Regist(eMsg::eGetBuyedEmojiInfo, this);
}

void game_emoji::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(game_emoji, engine::Component, OnDestroy);
    // The manager may already be gone at shutdown, and asking for the instance without this test
    // could reach for it again.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGetBuyedEmojiInfo, this);
}

bool game_emoji::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(game_emoji, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGetBuyedEmojiInfo) FreshDynamicItems();
    return false;
}

void game_emoji::FindParts() {
    ENGINE_SLOT(game_emoji, FindParts);
    engine::GameObject* root = gameObject();
    staticItem_tr = ViewParts::Node(root, "staticItem_tr");
    dynamicItem_tr = ViewParts::Node(root, "dynamicItem_tr");
    root_tr = ViewParts::Node(root, "root_tr");
    DynBtn_tr = ViewParts::Node(root, "root_tr/DynBtn_tr");
    StaticBtn_tr = ViewParts::Node(root, "root_tr/StaticBtn_tr");
    BtnUp_tr = ViewParts::Node(root, "root_tr/BtnUp_tr");
    staticScroll_tr = ViewParts::Node(root, "root_tr/staticScroll_tr");
    staticContent_tr = ViewParts::Node(root, "root_tr/staticScroll_tr/Viewport/staticContent_tr");
    dynamicScroll_tr = ViewParts::Node(root, "root_tr/dynamicScroll_tr");
    dynamicContent_tr = ViewParts::Node(root, "root_tr/dynamicScroll_tr/Viewport/dynamicContent_tr");
    btnUp_img = ViewParts::Node(root, "btnUp_img");
    btnDown_img = ViewParts::Node(root, "btnDown_img");
    // The item templates are copied, never shown themselves.
    for (engine::GameObject* tmpl : {staticItem_tr, dynamicItem_tr})
        if (tmpl) tmpl->SetActive(false);
}

void game_emoji::InitLists() {
    ENGINE_SLOT(game_emoji, InitLists);
    // Both Awake and Show call this; without the flag a second call would copy every row again.
    if (mInitDown_) return;
    engine::Handle<game_emoji> self(this);
    OwnLayer(staticScroll_tr);
    if (const auto table = Table("emoji")) {
        for (const int key : table->GetKeys()) {
            engine::GameObject* item = CopyItem(staticItem_tr, staticContent_tr, key);
            // A null copy means the template or the content is absent, which holds for the other
            // rows too, so the loop ends.
            if (!item) break;
            const std::string picture = table->GetStr(key, "picture_id");
            // A picture_id of "a1" loads ".../dynamic_face/a1.asset". Without a loader the item
            // keeps the picture of its template.
            if (auto* icon = ViewParts::Find<engine::Image>(item, "icon"); icon && hooks().sprites)
                icon->SetSprite(hooks().sprites("Assets/client_res/ui_atlas/dynamic_face/" + picture + ".asset"));
            ButtonWarp::Get(item, kClickSound)->SetClickFunc([self, key](engine::PointerEventData&, engine::GameObject*) {
                if (auto* me = self.Get()) me->OnStaticClick(key);
            });
            PassDragsTo(item, staticScroll_tr);
        }
    }
    if (const auto table = Table("animation_emoji")) {
        for (const int key : table->GetKeys()) {
            engine::GameObject* item = CopyItem(dynamicItem_tr, dynamicContent_tr, key);
            if (!item) break;
            ButtonWarp::Get(item, kClickSound)->SetClickFunc([self, key](engine::PointerEventData&, engine::GameObject*) {
                if (auto* me = self.Get()) me->OnDynamicClick(key);
            });
            PassDragsTo(item, dynamicScroll_tr);
        }
        // Comes after the loop because it walks the content's children and finds each row by its
        // name.
        FreshDynamicItems();
    }
    ShowDynamic();
    const auto hook = [self](void (game_emoji::*step)()) {
        return [self, step](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) (me->*step)();
        };
    };
    if (BtnUp_tr) ButtonWarp::Get(BtnUp_tr, kClickSound)->SetClickFunc(hook(&game_emoji::Hide));
    if (DynBtn_tr) ButtonWarp::Get(DynBtn_tr, kClickSound)->SetClickFunc(hook(&game_emoji::ShowDynamic));
    if (StaticBtn_tr) ButtonWarp::Get(StaticBtn_tr, kClickSound)->SetClickFunc(hook(&game_emoji::ShowStatic));
    // Set even when a table was null: that list then stays empty for this panel's life, as later
    // calls return at the top.
    mInitDown_ = true;
}

void game_emoji::FreshDynamicItems() {
    ENGINE_SLOT(game_emoji, FreshDynamicItems);
    const auto table = Table("animation_emoji");
    if (!table || !dynamicContent_tr) return;
    // Runs at build time and again on each eGetBuyedEmojiInfo, updating the items in place.
    // Children whose name is not a number, or whose number has no row, are left alone.
    for (engine::GameObject* item : dynamicContent_tr->children()) {
        const auto id = IdOf(item);
        if (!id || !table->ContainKey_int(*id)) continue;
        if (engine::GameObject* icon = item->Find("icon")) {
            auto* ani = icon->GetComponent<FrameAnimation>();
            // Added on the first refresh and reused afterwards; its range, format and time are
            // written again and it is played anew each time.
            if (!ani) ani = icon->AddComponent<FrameAnimation>();
            ani->mClampIndex = {table->GetInt(*id, "begin"), table->GetInt(*id, "end")};
            ani->mFormatStr = table->GetStr(*id, "formation");
            ani->mTotalTime = table->GetFloat(*id, "play_time");
            ani->Play();
        }
        engine::GameObject* number = item->Find("number");
        engine::GameObject* coin = item->Find("coin");
        const bool owned = Owned(*id);
        // Scale 0 hides the price and the coin while leaving both active. A row with gem 30 that
        // is not owned shows "30" at scale 1; once the owned list contains its id, the next
        // refresh scales both to 0 and leaves the text alone.
        SetScale(number, owned ? 0.f : 1.f);
        SetScale(coin, owned ? 0.f : 1.f);
        if (auto* text = number ? number->GetComponent<engine::Text>() : nullptr; text && !owned)
            text->SetText(std::to_string(table->GetInt(*id, "gem")));
    }
}

void game_emoji::DisplayEmoji() {
    ENGINE_SLOT(game_emoji, DisplayEmoji);
    // The flag changes when a slide starts, not when it ends, so a call during a slide turns the
    // panel back.
    if (mIsShow_)
        Hide();
    else
        Show();
}

void game_emoji::Show() {
    ENGINE_SLOT(game_emoji, Show);
    mIsShow_ = true;
    // Hide ends by switching this node off, so it has to be on again before the panel slides in.
    if (root_tr) root_tr->SetActive(true);
    double wait = 0;
    // When the lists are first built here, the slide waits for kFirstBuildWait; otherwise the wait
    // is 0 and SlideTo adds no pause.
    if (!mInitDown_) {
        InitLists();
        wait = kFirstBuildWait;
    }
    SlideTo(kShownY, wait, false);
    // Each opening starts on the animated list, whichever tab was chosen last.
    ShowDynamic();
}

void game_emoji::Hide() {
    ENGINE_SLOT(game_emoji, Hide);
    mIsShow_ = false;
    SlideTo(kHiddenY, 0, true);
}

// Slides `root_tr` to height `y` from where it stands, so a slide turned back midway does not
// jump. `hideAtEnd` tells leaving from entering: it selects the easing and adds the switch-off at
// the end.
void game_emoji::SlideTo(float y, double wait, bool hideAtEnd) {
    ENGINE_SLOT(game_emoji, SlideTo, y, wait, hideAtEnd);
    if (!root_tr) return;
    auto* rt = engine::RectTransform::Of(root_tr);
    if (!rt) return;
    engine::Handle<engine::RectTransform> handle(rt);
    engine::Tween move = engine::Tweens::To(
        [handle] { return handle.Get() ? handle.Get()->anchoredPosition.y : 0.f; },
        [handle](float v) {
            if (auto* r = handle.Get()) r->anchoredPosition.y = v;
        },
        y, kSlideTime);
    // InCubic starts slowly and speeds up on the way out; OutBack runs a little past the target
    // and settles on the way in.
    move.SetEase(hideAtEnd ? engine::Ease::InCubic : engine::Ease::OutBack);
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (wait > 0) seq.AppendInterval(wait);
    seq.Append(move);
    if (hideAtEnd) {
        engine::Handle<engine::GameObject> ob(root_tr);
        // Appended after the move, so the panel stays visible until it has slid away. The handle
        // makes this a no-op if the node is gone by then.
        seq.AppendCallback([ob] {
            if (auto* o = ob.Get()) o->SetActive(false);
        });
    }
    seq.SetLink(root_tr);
    // Both directions play through the SingleAnimation of the same node, because a hide left
    // running would end by switching off a panel that was just shown again.
    SingleAnimation::Get(root_tr).ShowAni(engine::Tween(seq.id()), false);
}

void game_emoji::ShowDynamic() {
    ENGINE_SLOT(game_emoji, ShowDynamic);
    SelectTab(true);
}

void game_emoji::ShowStatic() {
    ENGINE_SLOT(game_emoji, ShowStatic);
    SelectTab(false);
}

void game_emoji::SelectTab(bool dynamic) {
    ENGINE_SLOT(game_emoji, SelectTab, dynamic);
    if (dynamicScroll_tr) dynamicScroll_tr->SetActive(dynamic);
    if (staticScroll_tr) staticScroll_tr->SetActive(!dynamic);
    // Drops the old scroll offset, so the chosen list opens at its origin.
    if (engine::GameObject* content = dynamic ? dynamicContent_tr : staticContent_tr)
        if (auto* rt = engine::RectTransform::Of(content)) rt->anchoredPosition = {0.f, 0.f};
    const auto picture = [](engine::GameObject* ob) -> std::shared_ptr<engine::Sprite> {
        auto* img = ob ? ob->GetComponent<engine::Image>() : nullptr;
        return img ? img->sprite() : nullptr;
    };
    // The two pictures are read from separate nodes and not from the tab buttons, whose own
    // sprites are swapped below and so cannot tell which is which. A node without an image gives
    // null, which is passed on to the button.
    const auto selected = picture(btnDown_img);
    const auto unselected = picture(btnUp_img);
    if (auto* img = DynBtn_tr ? DynBtn_tr->GetComponent<engine::Image>() : nullptr)
        img->SetSprite(dynamic ? selected : unselected);
    if (auto* img = StaticBtn_tr ? StaticBtn_tr->GetComponent<engine::Image>() : nullptr)
        img->SetSprite(dynamic ? unselected : selected);
}

void game_emoji::OnStaticClick(int32_t id) {
    ENGINE_SLOT(game_emoji, OnStaticClick, id);
    // Without a web interface nothing is sent, and the panel still hides.
    if (const auto web = mWeb()) {
        game::DynamicChat chat;
        chat.set_id(RoleInfo::Instance().mSelfId());
        // Both lists use their own row keys as item numbers, so this flag tells them apart: item 3
        // with false is row 3 of "emoji", with true row 3 of "animation_emoji".
        chat.set_isanimation(false);
        chat.set_item(id);
        web->SendNetMsg(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, &chat);
    }
    Hide();
}

void game_emoji::OnDynamicClick(int32_t id) {
    ENGINE_SLOT(game_emoji, OnDynamicClick, id);
    // Ownership is asked at the click and not taken from the drawn row, so an emoji bought since
    // the last refresh is sent and not offered again. If it is not owned, a set opener takes the
    // place of the default view, whose failure to open is logged.
    if (!Owned(id)) {
        if (hooks().buy) {
            hooks().buy(id);
        } else if (auto opened = UIManager::Instance().OpenView(kBuyView); !opened) {
            CustomDebug::LogError(opened.error().message);
        }
    } else if (const auto web = mWeb()) {
        game::DynamicChat chat;
        chat.set_id(RoleInfo::Instance().mSelfId());
        chat.set_isanimation(true);
        chat.set_item(id);
        web->SendNetMsg(eMsgId::CMD_C2S_GAME_DYNAMIC_CHAT, &chat);
    }
    // Reached on every path, so the panel also slides away when the purchase opens.
    Hide();
}

}  // namespace poke
