#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/lua_table_interface.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Sprite.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace poke {

// What the table's chat panels share: the phrase table, the shaping of
// players' names and free text, and the lists they build.
class GameChatUtil {
public:
    // Free text is sent at most this long, in UTF-16 units.
    static constexpr size_t kFreeTextUnits = 80;
    // Longer names are cut to kNameKeepUnits followed by "...".
    static constexpr size_t kNameUnits = 11;
    static constexpr size_t kNameKeepUnits = 10;

    using TableSource = std::function<std::shared_ptr<lua_table_interface>()>;
    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& assetPath)>;
    using RowClick = std::function<void(int row, engine::GameObject* item)>;

    // The content layer installs the `phrase_chat` table and the sprite
    // loader (tab pictures) at start-up.
    static void SetSources(TableSource phrases, SpriteLoader sprites);
    static std::shared_ptr<lua_table_interface> PhraseTable();
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& assetPath);

    // The localised text of phrase `row` (1-based); empty for a row outside
    // the table, so a stray number shows nothing.
    static std::string PhraseText(int row);
    // What a history line shows for a chat: its free text, else its phrase.
    static std::string ChatText(const game::RoomChat& chat);
    // Free text as sent: its first 80 UTF-16 units, never half a character.
    static std::string CutFreeText(const std::string& text);
    // A player's name on one line: line breaks removed, and a name over 11
    // UTF-16 units shown as its first 10 and "...".
    static std::string ShortName(const std::string& name);

    // The height a grid needs for `count` children: its paddings, the rows
    // (count over the column count, rounded up) and the spacing between them.
    static float GridContentHeight(const engine::GridLayoutGroup& grid, int count);
    // Sets `content`'s height for its grid and its active children.
    static void FitGridContent(engine::RectTransform* content);

    // Drags that begin on `item` move the list's scroll view instead.
    static void ForwardDrags(engine::GameObject* item, engine::ScrollRect* scroll);
    // One copy of `itemTemplate` per phrase row under `content`, active,
    // named by its row, showing the phrase text in `textPath`, with its drags
    // forwarded to `scroll`. Clicks are the caller's to bind.
    static std::vector<engine::GameObject*> BuildPhraseItems(engine::GameObject* itemTemplate,
                                                             engine::GameObject* content,
                                                             engine::ScrollRect* scroll,
                                                             const std::string& textPath);
};

}  // namespace poke
