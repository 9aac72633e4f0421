/*
 * Builds the table's heads and fills the map that says which role sits at which of them. CreateAll
 * makes one object per seat from a template and wraps it in a head, whose constructor looks up its
 * parts and keeps them as handles. Calc then writes the role ids under the same seat numbers,
 * which is how a head finds its player. Player pictures reach the head's image through a picture
 * component that turns the loaded asset into a UI sprite.
 */
#include "client/teenpatti/TeenPattiHeadUi.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// A missing head, path or component gives an empty handle and no error, so whoever uses the part
// has to test it.
template <class T>
engine::Handle<T> Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head ? head->Find(path) : nullptr;
    return engine::Handle<T>(ob ? ob->GetComponent<T>() : nullptr);
}

engine::ObjectRef Node(engine::GameObject* head, const char* path) {
    return engine::ObjectRef(head ? head->Find(path) : nullptr);
}

// Makes a sprite with a texture of its own from the asset's pixels and layout values. The result
// is null when the asset or its texture is absent or already unloaded, which the caller takes as
// no new picture.
std::shared_ptr<engine::Sprite> UiSprite(const std::shared_ptr<engine::SpriteAsset>& sprite) {
    if (!sprite || sprite->IsUnloaded()) return nullptr;
    const std::shared_ptr<engine::Texture>& texture = sprite->GetTexture();
    if (!texture || texture->IsUnloaded()) return nullptr;
    engine::RgbaImage pixels{texture->Width(), texture->Height(), texture->Pixels()};
    auto out = std::make_shared<engine::Sprite>();
    const engine::SpriteInfo& info = sprite->Info();
    out->name = sprite->Name();
    out->texture = std::make_shared<engine::PixelTexture>(texture->Name(), std::move(pixels));
    out->rect = {info.x, info.y, info.width, info.height};
    out->pivot = {info.pivotX, info.pivotY};
    out->border = {info.borderLeft, info.borderBottom, info.borderRight, info.borderTop};
    out->pixelsPerUnit = info.pixelsPerUnit;
    return out;
}

}  // namespace

IHeadImage* TeenPattiHeadPicture::For(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(TeenPattiHeadPicture, For, object);
    if (!object) return nullptr;
    // A picture component already on the object is used whatever its class, so repeated calls do
    // not add a second one.
    if (auto* own = object->GetComponent<IHeadImage>()) return own;
    // Without an Image there would be nothing to draw the picture on, so no component is added.
    if (!object->GetComponent<engine::Image>()) return nullptr;
    return object->AddComponent<TeenPattiHeadPicture>();
}

void TeenPattiHeadPicture::SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) {
    ENGINE_SLOT(TeenPattiHeadPicture, SetHeadSprite, sprite);
    // Kept even when it is null or cannot be converted, so HeadSprite gives the last asset set,
    // which may not be the picture on show.
    mSprite = std::move(sprite);
    if (!gameObject()) return;
    // A picture that did not arrive keeps the one shown.
    if (auto ui = UiSprite(mSprite))
        if (auto* image = gameObject()->GetComponent<engine::Image>()) image->SetSprite(std::move(ui));
}

std::shared_ptr<engine::SpriteAsset> TeenPattiHeadPicture::HeadSprite() const {
    ENGINE_SLOT(TeenPattiHeadPicture, HeadSprite);
    return mSprite;
}

// The index serves as the object's name and as the key into the seat map. A null object is
// accepted and leaves all the parts empty.
TeenPattiHeadUi::TeenPattiHeadUi(engine::GameObject* ob, int32_t index) : mUiOb_(ob), mUiId_(index) {
    ENGINE_SLOT_CTOR(TeenPattiHeadUi, ob, index);
    if (ob) ob->SetName(std::to_string(index));
    FindChildUis();
}

int32_t TeenPattiHeadUi::UiId() const {
    ENGINE_SLOT(TeenPattiHeadUi, UiId);
    return mUiId_;
}

engine::ObjectRef TeenPattiHeadUi::UiOb() const {
    ENGINE_SLOT(TeenPattiHeadUi, UiOb);
    return mUiOb_;
}

// Overwrites all the part handles, so it can be run again after the head's children change.
// Renaming a node in the template leaves its handle empty without any message.
void TeenPattiHeadUi::FindChildUis() {
    ENGINE_SLOT(TeenPattiHeadUi, FindChildUis);
    engine::GameObject* ob = mUiOb_.Get();
    mHeadImg = Part<engine::Image>(ob, "headImg");
    mTimeImg = Part<engine::Image>(ob, "timeImg");
    mBarImg = Part<engine::Image>(ob, "bar");
    mCoinRoot = Node(ob, "coinRoot");
    mCoinNum = Part<engine::Text>(ob, "coinRoot/coinNum");
    mWatcher = Part<engine::Image>(ob, "watcher");
    mWin = Node(ob, "state");
    mDark = Node(ob, "dark");
}

std::vector<std::shared_ptr<ITeenPattiHeadUi>> TeenPattiHeadUi::CreateAll() {
    ENGINE_SLOT_STATIC(TeenPattiHeadUi, CreateAll);
    std::vector<std::shared_ptr<ITeenPattiHeadUi>> heads;
    for (int32_t i = 0; i < kTeenPattiSeats; ++i) {
        engine::GameObject* anchor = TeenPattiViewNodes::Node("headParent_tr/head" + std::to_string(i) + "_tr");
        engine::GameObject* ob = anchor ? engine::Template::Instantiate(kTemplate, anchor) : nullptr;
        if (!ob) {
            CustomDebug::LogError("failed to make head " + std::to_string(i) + ": no anchor or no template " +
                                  kTemplate);
            // A skipped seat makes the list shorter, so a place in the list is not a seat number:
            // if head 2 fails, the third entry is head 3. Use UiId to tell them apart.
            continue;
        }
        // Puts the head at its anchor's origin, whatever offset the template carries.
        if (auto* rt = engine::RectTransform::Of(ob)) {
            rt->anchoredPosition = glm::vec2(0.f);
            rt->SetLocalPosition(glm::vec3(0.f));
        }
        heads.push_back(std::make_shared<TeenPattiHeadUi>(ob, i));
    }
    return heads;
}

// Reads the same node names as TeenPattiHeadUi, but takes the state node as an Image and not as a
// plain object.
TeenPattiHeadInfo::TeenPattiHeadInfo(engine::GameObject* head) {
    ENGINE_SLOT_CTOR(TeenPattiHeadInfo, head);
    mState = Part<engine::Image>(head, "state");
    mCoinTex = Part<engine::Text>(head, "coinRoot/coinNum");
    mCoinRoot = Node(head, "coinRoot");
}

void TeenPattiHeadCal::Calc() {
    ENGINE_SLOT(TeenPattiHeadCal, Calc);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    auto own = data->mPlayers.GetPlayerById(data->mSelfId);
    // Until the own player is in the list the map stays as it was, and the refreshers treat a map
    // that is still empty as not ready.
    if (!own) return;
    // The five seats written over in place (a turn recalculates them), anything else dropped.
    std::erase_if(data->mUiId2HeadId, [](const auto& e) { return e.first < 0 || e.first >= kTeenPattiSeats; });
    data->mSelfPlayerPos = own->mPos;
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat) {
        auto record = data->mPlayers.GetPlayerByPos(seat);
        // Creates the entry if it is missing. A vacant seat keeps its entry with an empty id, so
        // after a full run the map is not empty even at a table with free seats.
        std::string& id = data->mUiId2HeadId[seat];
        if (record)
            id = record->mPlayer.info().roleid();
        else
            id.clear();
    }
}

}  // namespace poke
