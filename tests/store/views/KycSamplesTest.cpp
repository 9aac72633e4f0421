/*
 * Checks that a name picks a sample scene and that showing each of three scenes opens its screen
 * already filled in. The current view is cast to the expected type, so a scene that opens another
 * screen stops the test at the null check. CloseAll and one frame part the scenes, so the next
 * cast does not find the screen before it.
 */
#include <gtest/gtest.h>

#include "client/store/views/KycSamples.h"
#include "client/store/views/kycDetailItem.h"
#include "client/store/views/kycRecords_view.h"
#include "client/store/views/kyc_view.h"
#include "client/store/views/withdraw_view.h"
#include "tests/store/views/WalletScreensScene.h"

namespace poke {
namespace {

using Scene = KycSamples::Scene;

struct Samples : test::WalletScreensScene {};

TEST_F(Samples, EachSceneOpensItsScreenInTheStateItShows) {
    EXPECT_EQ(KycSamples::Named("records-filter"), Scene::RecordsFilter);
    EXPECT_FALSE(KycSamples::Named("wallet").has_value());

    KycSamples::Show(Scene::Kyc);
    auto* form = dynamic_cast<kyc_view*>(UI().CurNormalView());
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(Alpha(form->EBICWarn_txt), 1.f) << "a warning on show";
    EXPECT_EQ(form->mEBANInput_->text(), "501002345678");
    UI().CloseAll();
    Frame();

    KycSamples::Show(Scene::WithdrawResult);
    auto* screen = dynamic_cast<withdraw_view*>(UI().CurNormalView());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mInputAmount_->text(), "150.50");
    EXPECT_TRUE(screen->warning_tr->activeSelf());
    EXPECT_EQ(screen->min_txt->text(), withdraw_view::GetShowText(6, ""));
    UI().CloseAll();
    Frame();

    KycSamples::Show(Scene::RecordsFilter);
    auto* list = dynamic_cast<kycRecords_view*>(UI().CurNormalView());
    ASSERT_NE(list, nullptr);
    // The fatal check guards the access to row 1 below, which would otherwise read past a shorter
    // list.
    ASSERT_EQ(list->Rows().size(), 10u);
    EXPECT_TRUE(list->Rows()[1].Get()->detailShow());
    EXPECT_TRUE(list->timeSelPage_tr->activeSelf());
    EXPECT_EQ(list->_innerTimeRangeEnum, kycRecords_view::eTimeRangeEnum::_7Days);
}

}  // namespace
}  // namespace poke
