#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/Localization.h"
#include "client/ui/TipsMessage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Settings.h"
#include "client/content/IAssetLoader.h"
#include "client/content/ISystemSetting.h"
#include "client/core/lua_table_interface.h"
#include "engine/assets/Asset.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/gin13/Gin13ViewScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableSounds.h"

namespace poke::test {

// The sound table as the tables' sounds read it: id -> a clip named by the id.
class TableSoundRows : public lua_table_interface {
public:
    std::vector<int> ids;
    bool ContainKey_int(int key1) override { return std::find(ids.begin(), ids.end(), key1) != ids.end(); }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int key1, const std::string& key2) override {
        return key2 == "sound_name" && ContainKey_int(key1) ? std::to_string(key1) + ".wav" : std::string();
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return ids; }
    int GetLength() override { return static_cast<int>(ids.size()); }
};

// A points table opened through the real creator over the controller, whose
// requests go to an in-process wire; texts are their keys, and sound ids
// play clips named by the id.
class Gin13ModelsScene : public Gin13ViewScene {
protected:
    std::shared_ptr<TableWire> wire;
    std::shared_ptr<TableSoundRows> soundTable = std::make_shared<TableSoundRows>();
    TableSoundFiles soundAssets;
    TableSoundSwitch soundSettings;

    void SetUp() override {
        Gin13ViewScene::SetUp();
        Localization::Instance().SetTableSource(std::make_shared<KeyWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        AudioMgr::SetSoundTable([this] { return soundTable; });
        AudioMgr::SetAssetLoader([this] { return &soundAssets; });
        AudioMgr::SetSystemSetting([this] { return &soundSettings; });
        soundTable->ids = {12, 43, 47, 48, 50, 231};
        Sit("me", 3, 4000);
        Sit("r4", 4, 900);
        wire = std::make_shared<TableWire>(&Gin13Rummy::Instance());
        Gin13Rummy::Instance().mWeb = wire;
        // The view's hand is the controller's.
        GlobalData::Instance().AddOrFreshGlobalData(
            std::static_pointer_cast<IGlobalData>(Gin13Rummy::Instance().shared_from_this()));
    }
    void TearDown() override {
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        engine::Settings::DeleteAll();
        Gin13ViewScene::TearDown();
    }
    game_view* OpenPoints() { return OpenWith(std::make_shared<Gin13GameViewCreator>()); }

    // The server's turn message for `id`, handled by the controller.
    static void TurnOf(const std::string& id) {
        game::Turn turn;
        turn.set_turn(1);
        turn.set_id(id);
        turn.set_upcard(Card("9C"));
        turn.set_pilecard(Card("3D"));
        turn.set_pilenum(40);
        Gin13Rummy::Instance().TurnCallBack(TableWire::Frame(eMsgId::CMD_S2C_GAME_TURN, turn.SerializeAsString(), 0));
    }
    // The own hand in this order; the controller posts the refresh.
    static void Hand(std::string_view cards) {
        Gin13Rummy& game = Gin13Rummy::Instance();
        game.mOriCards = Cards(cards);
        game.SetCards(GinCards(cards, game.mCurrentJoker));
    }
    size_t Uploads() const { return wire->Count(eMsgId::CMD_C2S_GAME_UPLOAD_CARD); }
    static std::vector<std::string> Toasts() { return QueuedToasts(); }
    static std::vector<std::string> Playing() { return engine::AudioSystem::Instance().Recording()->Playing(); }
    template <class T>
    static T* Model(game_view* view) {
        return view ? view->GetFunctionModel<T>() : nullptr;
    }
};

}  // namespace poke::test
