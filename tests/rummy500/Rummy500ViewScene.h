#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client/ui/widgets/LocalizeText.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/ui/UIManager.h"
#include "tests/rummy500/Rummy500Fixture.h"
#include "tests/table/TableScene.h"

namespace poke::test {

// A fresh table's data and its table view opened from the repository's
// template, as the enter stage opens it.
class Rummy500ViewScene : public TableScene {
protected:
    std::shared_ptr<Rummy500Data> data;

    void SetUp() override {
        TableScene::SetUp();
        // The template's online-reward rows hold keyed texts, as the app reads them.
        LocalizeText::RegisterTemplateType();
        data = EnterTable();
        rummy500_view::Register();
    }
    rummy500_view* OpenTableView() {
        auto opened = UIManager::Instance().OpenView(rummy500_view::kViewName);
        EXPECT_TRUE(opened.ok());
        Frame();
        return rummy500_view::mIns();
    }
};

}  // namespace poke::test
