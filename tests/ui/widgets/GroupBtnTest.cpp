#include "client/ui/widgets/GroupBtn.h"

#include "client/ui/widgets/GroupBtnLooks.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

using poke::GroupBtn;
using poke::GroupBtns;
using test::Journal;
using test::WidgetScene;

// A look that notes what it is told.
struct NoteLook : poke::IGroupBtnAction {
    NoteLook(engine::GameObject* ob, Journal* j) : ob(ob), journal(j) {}
    engine::GameObject* ob;
    Journal* journal;
    engine::GameObject* GetRootOb() override { return ob; }
    void SelectBtn() override { journal->push_back(ob->name() + ".sel"); }
    void DisSelectBtn() override { journal->push_back(ob->name() + ".dis"); }
};

struct TabScene : WidgetScene {
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    void SetUp() override {
        WidgetScene::SetUp();
        auto* canvas = MakeCanvas("Canvas")->gameObject();
        a = MakeWidget("a", canvas, {-100, 0}, {100, 100});
        b = MakeWidget("b", canvas, {100, 0}, {100, 100});
    }
    std::shared_ptr<GroupBtn> Tab(engine::GameObject* ob, GroupBtns* group) {
        auto tab = GroupBtn::Create(std::make_unique<NoteLook>(ob, &journal));
        tab->SetClickFunc([this](engine::PointerEventData&, engine::GameObject* o) {
            journal.push_back(o->name() + ".handler");
        });
        if (group) group->AddBtn(tab.get());
        return tab;
    }
};

TEST_F(TabScene, ClickMovesTheSelectionThenRunsTheHandler) {
    GroupBtns group;
    auto ta = Tab(a, &group);
    auto tb = Tab(b, &group);
    EXPECT_EQ(Take(), Journal{}) << "adding selects nothing";
    group.SelectBtn(ta.get());
    EXPECT_EQ(Take(), (Journal{"a.sel"}));

    Tap(At(100, 0));
    EXPECT_EQ(Take(), (Journal{"a.dis", "b.sel", "b.handler"}));
    Tap(At(100, 0));
    EXPECT_EQ(Take(), (Journal{"b.handler"})) << "the current tab's looks stay";

    group.SelectBtn(nullptr);
    EXPECT_EQ(Take(), (Journal{"b.dis"}));
    EXPECT_EQ(group.current(), nullptr);
}

TEST_F(TabScene, ATabOutsideAGroupStillRunsItsHandlerAndIsNeverGreyed) {
    auto ta = Tab(a, nullptr);
    ta->SetBtnState(poke::ButtonWarp::eDisable);
    Tap(At(-100, 0));
    EXPECT_EQ(Take(), (Journal{"a.handler"}));
    EXPECT_TRUE(grays.empty());
    EXPECT_EQ(ta->mState(), poke::ButtonWarp::eNormal);
    EXPECT_EQ(ta->mOb(), a) << "the look's object is the wrapped one";
}

TEST_F(TabScene, TextLookRecoloursTheShadowOnlyWhenThereIsOne) {
    auto* withShadow = world.CreateObject("label", a);
    auto* text = withShadow->AddComponent<engine::Text>();
    auto* shadow = withShadow->AddComponent<poke::Shadow>();
    auto* plain = world.CreateObject("plain", b)->AddComponent<engine::Text>();
    auto* img = a->AddComponent<engine::Image>();
    auto* imgB = b->AddComponent<engine::Image>();
    auto sel = std::make_shared<engine::Sprite>();
    auto dis = std::make_shared<engine::Sprite>();

    poke::GroupBtn_ChangeSpWithTxt lookA(text, img, sel, dis);
    lookA.SelectBtn();
    EXPECT_EQ(img->sprite(), sel);
    EXPECT_EQ(text->color(), poke::GroupBtn_ChangeSpWithTxt::mSelectCol_);
    EXPECT_EQ(shadow->effectColor, poke::GroupBtn_ChangeSpWithTxt::mSelectShadowCol_);
    lookA.DisSelectBtn();
    EXPECT_EQ(img->sprite(), dis);
    EXPECT_EQ(text->color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(shadow->effectColor, poke::GroupBtn_ChangeSpWithTxt::mDisSelectShadowCol_);

    poke::GroupBtn_ChangeSpWithTxt lookB(plain, imgB, sel, dis);
    lookB.SelectBtn();
    EXPECT_EQ(plain->color(), poke::GroupBtn_ChangeSpWithTxt::mSelectCol_);
    EXPECT_EQ(lookB.GetRootOb(), b);

    poke::GroupBtn_ChangeBackAlpha back(imgB);
    back.SelectBtn();
    EXPECT_FLOAT_EQ(imgB->color().a, 0.3f);
    back.DisSelectBtn();
    EXPECT_EQ(imgB->color(), (engine::Color{1, 1, 1, 0}));
}

}  // namespace
}  // namespace poke
