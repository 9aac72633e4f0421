#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/SeasonManager.h"
#include "client/net/NetMgr.h"
#include "client/settings/ProfileSeasonTab.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/settings/SettingsViewScene.h"

namespace poke::test {

// The settings scene with the English table, the repository's Lua tables
// and a role login whose player "10042" holds the given season record; the
// template loader hands out a picture named by its key for every ui_atlas
// key, so a test reads which picture an image was given; "award_view" is a
// bare view that records its openings.
struct SeasonTabScene : SettingsViewScene {
    static constexpr const char* kOwn = "10042";
    static constexpr const char* kOther = "20077";
    std::unique_ptr<ProfileSeasonTab> tab;
    engine::GameObject* root = nullptr;

    void SetUp() override {
        SettingsViewScene::SetUp();
        bareViews.insert("award_view");
        UIManager::RegisterView<Neighbour>("award_view");
        if (engine::TemplateLoader* loader = engine::Template::loader())
            loader->SetAssets({[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                   if (key.rfind("Assets/client_res/ui_atlas/", 0) != 0) return nullptr;
                                   auto sprite = std::make_shared<engine::Sprite>();
                                   sprite->name = key;
                                   return sprite;
                               },
                               {}});
    }
    void TearDown() override {
        tab.reset();
        if (root) world.Destroy(root);
        Frame();
        SettingsViewScene::TearDown();
    }

    static common::SeasonInfo Record(int32_t level, int32_t score, int32_t season = 3,
                                     const std::string& time = "01.03 - 31.03") {
        common::SeasonInfo info;
        info.set_seasonlev(level);
        info.set_score(score);
        info.set_seasonid(season);
        info.set_timedescript(time);
        return info;
    }
    // The role login again, its player carrying `record` (none: no annexes).
    void LogInWith(const std::optional<common::SeasonInfo>& record) {
        role::LoginRsp reply = Reply();
        if (record) *reply.mutable_playeinfo()->mutable_annexs()->mutable_seanson() = *record;
        LogIn(reply);
        UI().CloseAll();
        Frame();
    }

    // The profile's template, which holds the tab: the one place that names it.
    static engine::GameObject* LoadSeasonTabTemplate() {
        engine::GameObject* made =
            engine::Template::Instantiate("Assets/client_res/prefab/ui/roleinfo_view_v2.prefab", nullptr);
        // Shown as the profile shows it once the season tab is chosen: its page up, the information page down,
        // taking presses as a view's canvas does.
        if (made && !made->GetComponent<engine::GraphicRaycaster>()) made->AddComponent<engine::GraphicRaycaster>();
        if (engine::GameObject* page = made ? made->Find("ViewNode_tr/seasonNode_tr") : nullptr) page->SetActive(true);
        if (engine::GameObject* page = made ? made->Find("ViewNode_tr/informationNode_tr") : nullptr)
            page->SetActive(false);
        return made;
    }
    ProfileSeasonTab& Make(const std::string& roleId, bool isSelf) {
        root = LoadSeasonTabTemplate();
        EXPECT_NE(root, nullptr);
        tab = std::make_unique<ProfileSeasonTab>(root, roleId, isSelf);
        return *tab;
    }

    static void Deliver(eMsgId id, const google::protobuf::Message& msg) {
        NetMgr::Instance().HandleMsg(Received(id, msg));
    }
    struct Entry {
        int32_t place, level;
    };
    static role::SeasonRankDataS2C TopList(int32_t myRank, const std::vector<Entry>& entries) {
        role::SeasonRankDataS2C top;
        top.set_myrank(myRank);
        for (const Entry& e : entries) {
            common::SeasonRankItemData* item = top.add_allranklist();
            item->set_rankindex(e.place);
            item->set_seasonlev(e.level);
            item->mutable_headinfo()->set_name("p" + std::to_string(e.place));
            item->mutable_headinfo()->set_icon(2);
            item->mutable_headinfo()->set_avator("");
        }
        return top;
    }
    static role::GetSeasonData OwnData(int32_t boxReward) {
        role::GetSeasonData data;
        data.set_role(kOwn);
        data.mutable_seasonreward()->set_boxreward(boxReward);
        return data;
    }
    static role::GetSeasonData OtherData(const std::string& role, const common::SeasonInfo& info) {
        role::GetSeasonData data;
        data.set_role(role);
        *data.mutable_seanson() = info;
        return data;
    }
    static common::SeasonGotStatus Got(int32_t index, bool ok = true, int32_t gold = 1500, int32_t type = 0) {
        common::SeasonGotStatus got;
        got.set_getstatus(ok);
        got.set_rewardindex(index);
        got.set_goldnum(gold);
        got.set_rewardtype(type);
        return got;
    }

    static std::string SpriteOf(engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : std::string("<none>");
    }
    engine::GameObject* Box(size_t i) const { return tab->_awardsItemList.at(i); }
    std::vector<std::string> Places() const {
        std::vector<std::string> out;
        for (engine::GameObject* row : tab->rankListContent_tr->children())
            out.push_back(Text(row->Find("rankIndexLabel")->GetComponent<engine::Text>()));
        return out;
    }
};

}  // namespace poke::test
