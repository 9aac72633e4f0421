/*
 * Draws the mark that spans one player's cards in a table group, and sets the badge, point and
 * border sprites for that player's seat. Get attaches and binds the component, InitData hands it
 * the cards and seat, and Refresh does the layout. RemoveData only edits the card list, so a
 * Refresh has to follow before the mark shrinks or goes away.
 */
#include "client/malay/tableItemPlayerFlag.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/malay/MalayRyTableGroupController.h"
#include "client/table/TableSprites.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

constexpr const char* kAtlas = "Assets/client_res/ui_atlas/malay/";

engine::Image* ImageOf(engine::GameObject* ob) { return ob ? ob->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// BindCom runs only when the component is newly added, so repeated calls for one object return the
// same flag with its data intact.
tableItemPlayerFlag* tableItemPlayerFlag::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(tableItemPlayerFlag, Get, ob);
    if (!ob) return nullptr;
    if (auto* flag = ob->GetComponent<tableItemPlayerFlag>()) return flag;
    auto* flag = ob->AddComponent<tableItemPlayerFlag>();
    flag->BindCom();
    return flag;
}

void tableItemPlayerFlag::BindCom() {
    ENGINE_SLOT(tableItemPlayerFlag, BindCom);
    engine::GameObject* self = gameObject();
    mPos = ImageOf(self->Find("pos"));
    mPoint = ImageOf(self->Find("point"));
    mFrame = ImageOf(self);
    _self = self->GetComponent<engine::RectTransform>();
}

// Takes over the card list and stores the controller as a handle, which Refresh tests before use.
// Nothing is drawn here. Without a controller or its "flagRoot" node, _flagRoot is null.
void tableItemPlayerFlag::InitData(std::vector<CardRef> cards, int32_t seat, MalayRyTableGroupController* controller) {
    ENGINE_SLOT(tableItemPlayerFlag, InitData, cards, seat, controller);
    mLst = std::move(cards);
    mPosIndex = seat;
    _controller = engine::Handle<MalayRyTableGroupController>(controller);
    engine::GameObject* root = controller && controller->gameObject() ? controller->gameObject()->Find("flagRoot")
                                                                        : nullptr;
    _flagRoot = root ? root->GetComponent<engine::RectTransform>() : nullptr;
}

void tableItemPlayerFlag::Refresh(float scale) {
    ENGINE_SLOT(tableItemPlayerFlag, Refresh, scale);
    // Cards destroyed since the last pass leave empty handles; they must go first, because the
    // front and back entries are dereferenced below.
    std::erase_if(mLst, [](const CardRef& c) { return !c; });
    if (mLst.empty()) {
        // The controller is told while this object still exists, and the return keeps front() from
        // running on an empty list.
        if (_controller) _controller->RemoveFlagItem(this);
        Destroy();
        return;
    }
    gameObject()->SetActive(true);
    const engine::RectTransform* first = mLst.front().Get();
    const engine::RectTransform* last = mLst.back().Get();
    // The width runs from the first entry to the last, so mLst has to be in left-to-right order.
    // Cards 100 wide at scale 0.5, with the first at x 0 and the last at x 80, give 50 + 80 + 20 =
    // 150.
    const float w = first->sizeDelta.x * scale;
    _totalWidth = mLst.size() == 1 ? w + _widthEx
                                   : w + (last->localPosition().x - first->localPosition().x) + _widthEx;
    if (_self) {
        _self->sizeDelta = {_totalWidth, _itemHeight};
        // Shifts the centre so the extra width lies evenly on both sides: 0 + 75 - 25 - 10 = 40 in
        // that case, so with centred pivots the mark runs from -35 to 115 around cards from -25 to
        // 105.
        _self->SetLocalPosition({first->localPosition().x + _totalWidth / 2.f - w / 2.f - _beginOffest, 0.f, 0.f});
    }
    if (mPosIndex < 0) {
        // A player no longer at the table: no seat to show.
        if (mPos) mPos->SetSprite(nullptr);
        return;
    }
    // Seats count from 0 but sprite names from 1: seat 0 loads "img_p1.asset".
    const std::string n = std::to_string(mPosIndex + 1);
    if (mPos) {
        mPos->SetSprite(TableSprites::Load(kAtlas + ("img_p" + n) + ".asset"));
        mPos->SetNativeSize();
    }
    if (mPoint) mPoint->SetSprite(TableSprites::Load(kAtlas + ("pot_p" + n) + ".asset"));
    if (mFrame) mFrame->SetSprite(TableSprites::Load(kAtlas + ("border_p" + n) + ".asset"));
}

void tableItemPlayerFlag::RemoveData(const std::vector<CardRef>& cards) {
    ENGINE_SLOT(tableItemPlayerFlag, RemoveData, cards);
    std::erase_if(mLst, [&cards](const CardRef& c) {
        return std::any_of(cards.begin(), cards.end(), [&c](const CardRef& gone) { return gone.Get() == c.Get(); });
    });
}

bool tableItemPlayerFlag::IsContain(const engine::RectTransform* card) const {
    ENGINE_SLOT(tableItemPlayerFlag, IsContain, card);
    return card && std::any_of(mLst.begin(), mLst.end(), [card](const CardRef& c) { return c.Get() == card; });
}

void tableItemPlayerFlag::Destroy() {
    ENGINE_SLOT(tableItemPlayerFlag, Destroy);
    engine::World::Instance().Destroy(gameObject());
}

}  // namespace poke
