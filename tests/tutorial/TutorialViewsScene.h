#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/core/role/singleValue.h"
#include "client/gin13/Gin13GuidModel.h"
#include "client/lobby/GameEntryBase.h"
#include "client/tutorial/TutorialViews.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "tests/lobby/views/LobbyViewsScene.h"

namespace poke::test {

// Texts of a few keys as the tests set them; any other key reads as itself.
struct TutorialTexts : ILanguageTableSource {
    struct Table : localization_interface {
        std::map<std::string, std::string>* rows = nullptr;
        std::string GetStr(const std::string& key, const std::string&) override {
            auto it = rows->find(key);
            return it != rows->end() ? it->second : key;
        }
    };
    std::map<std::string, std::string> rows;
    bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        auto table = std::make_shared<Table>();
        table->rows = &rows;
        return table;
    }
};

// single_value rows as the tests set them.
struct SingleValues : singleValue_interface {
    std::map<std::string, int> rows;
    bool ContainKey_str(const std::string& key) override { return rows.count(key) != 0; }
    int GetInt(const std::string& key, const std::string&) override { return rows.at(key); }
};

// A game's entry that records being entered.
struct RecordingEntry : enter::GameEntryBase {
    static inline std::vector<std::string>* log = nullptr;
    std::string name;
    explicit RecordingEntry(std::string n) : name(std::move(n)) {}
    std::shared_ptr<IGameViewCreator> GetCreator() override { return nullptr; }
    std::shared_ptr<IGameStageMgr> GetState() override { return nullptr; }
    int32_t Enter() override {
        if (log) log->push_back(name);
        return 0;
    }
};

// The lobby views' scene with the tutorial's views installed over the bare
// ones, English texts of the tests' choosing, the rewards, and the three
// tutorial games' entries recording their entering.
struct TutorialViewsScene : LobbyViewsScene {
    std::shared_ptr<TutorialTexts> texts = std::make_shared<TutorialTexts>();
    std::shared_ptr<SingleValues> values = std::make_shared<SingleValues>();
    std::vector<std::string> entered;

    void SetUp() override {
        LobbyViewsScene::SetUp();
        for (const char* name : {"firstGuide_view", "noviceGuide_view"}) bareViews.erase(name);
        // The templates' localised labels.
        LocalizeText::RegisterTemplateType();
        InstallTutorialViews();
        texts->rows["TUT_TUT_UI_02"] = "Finish the tutorial and win {0} chips!";
        Localization::Instance().SetTableSource(texts);
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        values->rows = {{"FNISH_TUT_13", 1000}, {"FNISH_TUT_10", 2500000}, {"FNISH_TUT_Ry500", 750}};
        singleValue::Instance().mLua_ = values;
        RecordingEntry::log = &entered;
        using enter::eGameEntry;
        for (auto [game, name] : {std::pair{eGameEntry::Gin13, "gin13"}, std::pair{eGameEntry::Gin10, "gin10"},
                                  std::pair{eGameEntry::Rummy500, "rummy500"}})
            enter::GameEntries::Install(game, [n = std::string(name)] { return std::make_unique<RecordingEntry>(n); });
    }
    void TearDown() override {
        RecordingEntry::log = nullptr;
        enter::GameEntries::ResetForTests();
        Gin13GuidModel::SetNodeMaker(nullptr);
        tutorialManager::StaticRelease();
        LobbyViewsScene::TearDown();
    }

    // The last report of kind `id` sent on the lobby connection, parsed.
    template <class M>
    M Last(eMsgId id) const {
        M msg;
        for (auto it = web->sent.rbegin(); it != web->sent.rend(); ++it)
            if (it->ms == id) {
                EXPECT_TRUE(msg.ParseFromString(it->body));
                return msg;
            }
        ADD_FAILURE() << "nothing sent as " << static_cast<int>(id);
        return msg;
    }
};

}  // namespace poke::test
