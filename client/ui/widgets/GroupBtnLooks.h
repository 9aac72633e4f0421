/*
 * Looks for tab buttons, plugged into a GroupBtn through IGroupBtnAction. The button owns its
 * look, asks it for the root object when built and forwards the group's select and deselect calls
 * to it. Looks refer to widgets by handle without owning them, but share ownership of their
 * sprites. Their colours are compile-time constants, the same for all tabs using that look.
 */
#pragma once

#include <memory>

#include "client/ui/widgets/GroupBtns.h"
#include "client/ui/widgets/Shadow.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// Selected and not-selected looks of a tab: swap the sprite.
class GroupBtn_ChangeSp : public IGroupBtnAction {
public:
    GroupBtn_ChangeSp(engine::Image* target, std::shared_ptr<engine::Sprite> selSp,
                      std::shared_ptr<engine::Sprite> disSelSp);
    engine::GameObject* GetRootOb() override;
    void SelectBtn() override;
    void DisSelectBtn() override;

private:
    engine::Handle<engine::Image> mTarget_;
    // Shared ownership keeps both sprites alive, including the one not shown at the moment.
    std::shared_ptr<engine::Sprite> mSelSp_, mDisSelSp_;
};

// Swap the sprite and recolour the label (and its shadow, when it has one).
class GroupBtn_ChangeSpWithTxt : public IGroupBtnAction {
public:
    GroupBtn_ChangeSpWithTxt(engine::Text* txt, engine::Image* target, std::shared_ptr<engine::Sprite> selectSp,
                             std::shared_ptr<engine::Sprite> disSelectSp);
    engine::GameObject* GetRootOb() override;
    void SelectBtn() override;
    void DisSelectBtn() override;

    // Channels are written as 8-bit values over 255 to fit the 0 to 1 range: 197 becomes about
    // 0.773 and 54 about 0.212.
    static constexpr engine::Color mSelectCol_{255 / 255.f, 197 / 255.f, 54 / 255.f, 1.f};
    // Black at about half opacity, as 128 / 255 is roughly 0.502; the shadow colour of the other
    // state is fully opaque.
    static constexpr engine::Color mSelectShadowCol_{0.f, 0.f, 0.f, 128 / 255.f};
    static constexpr engine::Color mDisSelectCol_{0.f, 0.f, 0.f, 1.f};
    static constexpr engine::Color mDisSelectShadowCol_{199 / 255.f, 140 / 255.f, 94 / 255.f, 1.f};

private:
    void Apply(const std::shared_ptr<engine::Sprite>& sp, engine::Color col, engine::Color shadow);
    engine::Handle<engine::Text> mText_;
    // Null when the label's object has no Shadow; the shadow colours are then unused.
    engine::Handle<Shadow> mTextShadow_;
    engine::Handle<engine::Image> mTarget_;
    std::shared_ptr<engine::Sprite> mSelSp_, mDisSelSp_;
};

// Tint the background.
class GroupBtn_ChangeBackAlpha : public IGroupBtnAction {
public:
    explicit GroupBtn_ChangeBackAlpha(engine::Image* target);
    engine::GameObject* GetRootOb() override;
    void SelectBtn() override;
    void DisSelectBtn() override;

    static constexpr engine::Color mSelCol{241 / 255.f, 143 / 255.f, 57 / 255.f, 0.3f};
    // Alpha 0 makes the image fully transparent, so the background shows only on the selected tab,
    // at 0.3.
    static constexpr engine::Color mDisSelCol{1.f, 1.f, 1.f, 0.f};

private:
    engine::Handle<engine::Image> mTarget;
};

}  // namespace poke
