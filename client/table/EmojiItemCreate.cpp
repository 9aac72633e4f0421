/*
 * Builds emoji objects from rows of two configuration tables that are reached through installed
 * callbacks. SetSources fills one process-wide set of callbacks, and the getters and both creators
 * read it at each call, so no table is cached here and each use asks its source again. Both
 * creators hand back an object even when no source is installed or the row is absent; it then
 * simply shows no picture.
 */
#include "client/table/EmojiItemCreate.h"

#include <utility>

#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

struct Sources {
    EmojiItemCreate::TableSource emoji;
    EmojiItemCreate::TableSource animationEmoji;
    EmojiItemCreate::SpriteLoader sprites;
};

// Being a function-local static, the set is constructed on first use and not at some point of the
// static start-up order.
Sources& Installed() {
    static Sources sources;
    return sources;
}

// Calling an empty std::function would throw, so a source that is not installed counts as no
// table.
std::shared_ptr<lua_table_interface> TableOf(const EmojiItemCreate::TableSource& source) {
    return source ? source() : nullptr;
}

engine::GameObject* NewEmojiObject(engine::GameObject* parent) {
    auto* ob = engine::World::Instance().CreateObject("emoji", parent);
    ob->AddComponent<engine::RectTransform>();
    return ob;
}

}  // namespace

void EmojiItemCreate::SetSources(TableSource emoji, TableSource animationEmoji, SpriteLoader sprites) {
    ENGINE_SLOT_STATIC(EmojiItemCreate, SetSources, emoji, animationEmoji, sprites);
    Installed() = {std::move(emoji), std::move(animationEmoji), std::move(sprites)};
}

std::shared_ptr<engine::Sprite> EmojiItemCreate::GetSprite(const std::string& name) {
    ENGINE_SLOT_STATIC(EmojiItemCreate, GetSprite, name);
    if (!Installed().sprites) return nullptr;
    return Installed().sprites("Assets/client_res/ui_atlas/dynamic_face/" + name + ".asset");
}

std::shared_ptr<lua_table_interface> EmojiItemCreate::EmojiTable() {
    ENGINE_SLOT_STATIC(EmojiItemCreate, EmojiTable);
    return TableOf(Installed().emoji);
}

std::shared_ptr<lua_table_interface> EmojiItemCreate::AnimationEmojiTable() {
    ENGINE_SLOT_STATIC(EmojiItemCreate, AnimationEmojiTable);
    return TableOf(Installed().animationEmoji);
}

engine::GameObject* EmojiItemCreate::CreateStaticEmoji(int id, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(EmojiItemCreate, CreateStaticEmoji, id, parent);
    auto* ob = NewEmojiObject(parent);
    auto* img = ob->AddComponent<engine::Image>();
    img->raycastTarget = false;
    // A missing row or picture leaves the image empty.
    auto table = TableOf(Installed().emoji);
    if (table && table->ContainKey_int(id)) {
        if (auto sprite = GetSprite(table->GetStr(id, "picture_id"))) {
            img->SetSprite(std::move(sprite));
            // The size is taken from the sprite, so this has to follow SetSprite.
            img->SetNativeSize();
        }
    }
    return ob;
}

FrameAnimation* EmojiItemCreate::CreateDynamicEmoji(int id, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(EmojiItemCreate, CreateDynamicEmoji, id, parent);
    auto* ob = NewEmojiObject(parent);
    auto* img = ob->AddComponent<engine::Image>();
    img->raycastTarget = false;
    // Alpha 0 keeps the still empty image from showing as a red block.
    img->SetColor({1.f, 0.f, 0.f, 0.f});
    auto* ani = ob->AddComponent<FrameAnimation>();
    auto table = TableOf(Installed().animationEmoji);
    if (table && table->ContainKey_int(id)) {
        // The row's values have to be in place before Play below; without a row the component
        // plays with its own defaults.
        ani->mClampIndex = {table->GetInt(id, "begin"), table->GetInt(id, "end")};
        ani->mFormatStr = table->GetStr(id, "formation");
        ani->mTotalTime = table->GetFloat(id, "play_time");
    }
    ani->Play();
    return ani;
}

}  // namespace poke
