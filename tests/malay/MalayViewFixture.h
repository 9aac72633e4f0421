#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client/malay/MalayRyData.h"
#include "client/malay/malayRy_view.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/LocalizeText.h"
#include "tests/malay/MalayFixture.h"
#include "tests/table/TableScene.h"

namespace poke::test {

// A fresh Malay round's data and its table view opened from the repository's
// template, as the enter stage opens it.
class MalayViewScene : public TableScene {
protected:
    std::shared_ptr<MalayRyData> data;

    void SetUp() override {
        TableScene::SetUp();
        data = EnterTable(FourSeats());
        malayRy_view::Register();
        LocalizeText::RegisterTemplateType();
    }
    void TearDown() override {
        malayRy_view::SetRewardCheck(nullptr);
        TableScene::TearDown();
    }
    virtual bool FourSeats() const { return true; }

    malayRy_view* OpenTableView() {
        auto opened = UIManager::Instance().OpenView(malayRy_view::kViewName);
        EXPECT_TRUE(opened.ok());
        Frame();
        return data->mView;
    }
};

}  // namespace poke::test
