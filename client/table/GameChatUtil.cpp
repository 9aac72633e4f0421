/*
 * Supplies chat panels with phrase texts, shortened strings, list heights and phrase lists.
 * Phrases come from a table fetched through a callback that SetSources installs; without it,
 * phrase lookups give empty text and no list items. BuildPhraseItems copies a template for each
 * row, fills it through PhraseText and passes its drags on with ForwardDrags. Sizing is a separate
 * step: FitGridContent counts the active children present at the call, so it has to run after the
 * list has been filled or changed.
 */
#include "client/table/GameChatUtil.h"

#include <algorithm>
#include <utility>

#include "client/core/Localization.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

struct Sources {
    GameChatUtil::TableSource phrases;
    GameChatUtil::SpriteLoader sprites;
};

// Constructed on first use and shared by all the static methods, so one SetSources call serves
// every panel.
Sources& Installed() {
    static Sources sources;
    return sources;
}

}  // namespace

void GameChatUtil::SetSources(TableSource phrases, SpriteLoader sprites) {
    ENGINE_SLOT_STATIC(GameChatUtil, SetSources, phrases, sprites);
    Installed() = {std::move(phrases), std::move(sprites)};
}

std::shared_ptr<lua_table_interface> GameChatUtil::PhraseTable() {
    ENGINE_SLOT_STATIC(GameChatUtil, PhraseTable);
    return Installed().phrases ? Installed().phrases() : nullptr;
}

std::shared_ptr<engine::Sprite> GameChatUtil::LoadSprite(const std::string& assetPath) {
    ENGINE_SLOT_STATIC(GameChatUtil, LoadSprite, assetPath);
    return Installed().sprites ? Installed().sprites(assetPath) : nullptr;
}

std::string GameChatUtil::PhraseText(int row) {
    ENGINE_SLOT_STATIC(GameChatUtil, PhraseText, row);
    auto table = PhraseTable();
    // Rows are 1..length; a number from the wire outside them is no phrase.
    if (!table || row < 1 || row > table->GetLength() || !table->ContainKey_int(row)) return {};
    // The row holds a localisation key, not the text to show.
    return Localization::GetStr(table->GetStr(row, "value"));
}

std::string GameChatUtil::ChatText(const game::RoomChat& chat) {
    ENGINE_SLOT_STATIC(GameChatUtil, ChatText, chat);
    if (!chat.messagecontext().empty()) return chat.messagecontext();
    // A phrase number of 0 lies outside the rows, so a chat with that number and no free text
    // gives an empty string.
    return PhraseText(chat.enummessage());
}

std::string GameChatUtil::CutFreeText(const std::string& text) {
    ENGINE_SLOT_STATIC(GameChatUtil, CutFreeText, text);
    return engine::Utf8::TruncateUtf16(text, kFreeTextUnits);
}

std::string GameChatUtil::ShortName(const std::string& name) {
    ENGINE_SLOT_STATIC(GameChatUtil, ShortName, name);
    std::string line;
    // Line breaks go before the length is measured, so they do not use up the limit.
    line.reserve(name.size());
    for (char c : name)
        if (c != '\n' && c != '\r') line.push_back(c);
    // A name of 11 units stays whole; one of 12 is cut to at most 10 and gets the three dots. The
    // limit counts UTF-16 units, whereas the reserve above counts bytes.
    if (engine::Utf8::Utf16Length(line) <= kNameUnits) return line;
    return engine::Utf8::TruncateUtf16(line, kNameKeepUnits) + "...";
}

float GameChatUtil::GridContentHeight(const engine::GridLayoutGroup& grid, int count) {
    ENGINE_SLOT_STATIC(GameChatUtil, GridContentHeight, grid, count);
    const float pads = grid.padding.top + grid.padding.bottom;
    // No rows, no spacing: an empty list is its paddings, never less.
    if (count <= 0) return pads;
    // Both branches below keep this at 1 or more, because it is the divisor of the row count.
    int columns = 1;
    if (grid.constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount)
        columns = std::max(1, grid.constraintCount);
    else
        columns = std::max(1, grid.GridSize().x);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // There is one gap fewer than there are rows: 3 rows of height 40 with spacing 5 and paddings
    // of 10 in all give 10 + 120 + 10 = 140.
    return pads + static_cast<float>(rows) * grid.cellSize.y + static_cast<float>(rows - 1) * grid.spacing.y;
}

void GameChatUtil::FitGridContent(engine::RectTransform* content) {
    ENGINE_SLOT_STATIC(GameChatUtil, FitGridContent, content);
    if (!content) return;
    auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    // Inactive children add no height, so hiding an item calls for another fit.
    int count = 0;
    for (engine::GameObject* child : content->gameObject()->children())
        if (child->activeSelf()) ++count;
    // The width stays; only the height follows the rows.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, GridContentHeight(*grid, count));
}

void GameChatUtil::ForwardDrags(engine::GameObject* item, engine::ScrollRect* scroll) {
    ENGINE_SLOT_STATIC(GameChatUtil, ForwardDrags, item, scroll);
    if (!item || !scroll) return;
    // The listener can outlive the scroll view, so the callbacks hold a handle and do nothing once
    // the view is gone.
    engine::Handle<engine::ScrollRect> target(scroll);
    EventListener* listener = EventListener::get(item);
    listener->onDragBegin = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnBeginDrag(d);
    };
    listener->onDrag = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnDrag(d);
    };
    listener->onDragEnd = [target](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = target.Get()) s->OnEndDrag(d);
    };
}

std::vector<engine::GameObject*> GameChatUtil::BuildPhraseItems(engine::GameObject* itemTemplate,
                                                                engine::GameObject* content,
                                                                engine::ScrollRect* scroll,
                                                                const std::string& textPath) {
    ENGINE_SLOT_STATIC(GameChatUtil, BuildPhraseItems, itemTemplate, content, scroll, textPath);
    std::vector<engine::GameObject*> items;
    auto table = PhraseTable();
    if (!itemTemplate || !content || !table) return items;
    const int length = table->GetLength();
    // Rows count from 1 and the vector from 0, so row k ends up at items[k - 1].
    for (int k = 1; k <= length; ++k) {
        engine::GameObject* item = engine::ObjectCopy::Copy(*itemTemplate, content);
        // The template may be kept inactive, and the copy has to show regardless.
        item->SetActive(true);
        item->SetName(std::to_string(k));
        // If textPath leads to no Text, the item keeps the template's text but is still added, so
        // rows and positions stay in step.
        if (engine::GameObject* node = item->Find(textPath))
            if (auto* text = node->GetComponent<engine::Text>()) text->SetText(PhraseText(k));
        ForwardDrags(item, scroll);
        items.push_back(item);
    }
    return items;
}

}  // namespace poke
