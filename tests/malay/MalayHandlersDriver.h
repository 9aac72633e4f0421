/*
 * Turns a byte string into a stretch of play on a Malay table and checks the table data as it
 * goes. MalayTable::Run installs its hooks, creates the round and its systems, seats four players,
 * then repeatedly picks a message id, has MalayBody build a body, delivers the frame and calls
 * Check. The helpers share one ByteReader, and each draw moves it on, so adding or reordering
 * draws changes what the rest of a saved input means. OpenMalayFuzzView can be used as the opener
 * when the run should also draw. Much of the state sits in singletons, so each run has to take
 * down what it put up.
 */
#pragma once

// Bytes become server frames for a built four-seat Malay table: the own
// player and three rivals seated by an enter reply, then frames of the 18
// Malay ids with arbitrary error codes and bodies (raw bytes, or ones built
// from the bytes for the messages that carry slots, cards and roles: slots
// outside 0..23, empty and oversized card lists, cards with represented bits
// or far outside the deck, unseated roles and seats), the clock stepped
// between frames. After every frame the table is checked: both table copies
// hold only slots 0..23 and no empty group, and every seat is one of the
// table's. A replay record nests frames of its own.
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fstream>
#include <optional>
#include <sstream>

#include "client/core/GameObjectPool.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyUIFreshSystem.h"
#include "client/malay/malayRy_view.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiViews.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/ui/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/fuzz/FrameBytes.h"

namespace poke::fuzz {

inline constexpr const char* kMalayOwn = "m-own";

inline std::string MalayRole(ByteReader& in) {
    // The first four roles are those seated by the opening enter reply; the last two are not among
    // them.
    static const char* const roles[] = {kMalayOwn, "m-b", "m-c", "m-d", "m-x", ""};
    return roles[in.U8() % 6];
}

// Mostly a card of the two decks, sometimes a joker with a represented card
// or a value far outside the deck.
inline int32_t MalayCard(ByteReader& in) {
    // Of 256 kinds, 200 give a value from 0 to 119 and 40 give a value of 0 to 3 with a
    // represented card from bit 9 up: 2 with card 5 is 2 | 5 << 9 = 2562. The other 16 scale a
    // 16-bit number by 4099, which still fits an int32_t.
    const uint8_t kind = in.U8();
    if (kind < 200) return in.U8() % 120;
    if (kind < 240) return (in.U8() % 4) | ((in.U8() % 128) << 9);
    return in.I16() * 4099;
}

inline void MalayCards(ByteReader& in, google::protobuf::RepeatedField<int32_t>* out) {
    const uint8_t n = in.U8();
    // A byte of 250 or more asks for 200 cards, the rest for 0 to 7; 249 gives 1. The loop also
    // stops when the input runs out, so the list may be shorter than asked.
    const int count = n >= 250 ? 200 : n % 8;  // now and then far more than a group holds
    for (int i = 0; i < count && !in.Empty(); ++i) out->Add(MalayCard(in));
}

// About one draw in five is any 16-bit value. The others run from 0 to 25, so 24 and 25 fall just
// past the last slot.
inline int32_t MalaySlot(ByteReader& in) { return in.U8() % 5 == 0 ? in.I16() : in.U8() % 26; }

inline void MalayPlayers(ByteReader& in, google::protobuf::RepeatedPtrField<game::GamePlayer>* out) {
    // Up to five players for four seats, and roles may repeat, so lists with too many or duplicate
    // players occur.
    const int count = in.U8() % 6;
    for (int i = 0; i < count; ++i) {
        game::GamePlayer* p = out->Add();
        p->mutable_info()->set_roleid(MalayRole(in));
        p->mutable_info()->mutable_headinfo()->set_name(std::string(in.U8() % 10, static_cast<char>('a' + in.U8() % 26)));
        // About a third of the positions use a whole byte read as signed, so 200 becomes -56. The
        // others are seats 0 to 3.
        p->set_pos(static_cast<int8_t>(in.U8() % 3 == 0 ? in.U8() : in.U8() % 4));
    }
}

// Declared ahead because MalayRecord and MalayBody call each other.
inline std::string MalayBody(eMsgId id, ByteReader& in, int depth);

// Builds a replay of up to 11 packets, each with its own id, code and body. Depth is raised by one
// for the packet bodies, and that count is what ends the nesting.
inline game::GamePlay MalayRecord(ByteReader& in, int depth) {
    const std::vector<eMsgId>& ids = MalayRyNetSystem::HandledIds();
    game::GamePlay play;
    play.set_game_id(1);
    play.set_role_id(kMalayOwn);
    const int count = in.U8() % 12;
    for (int i = 0; i < count && !in.Empty(); ++i) {
        // About one packet in nine is a login instead of an id drawn from HandledIds, so a replay
        // also meets a message of that kind.
        const eMsgId id = in.U8() % 9 == 0 ? eMsgId::CMD_S2C_ROLE_LOGIN : ids[in.U8() % ids.size()];
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(in.U8() % 8 == 0 ? in.U8() : 0);
        item->mutable_pack()->set_msg(MalayBody(id, in, depth + 1));
        item->set_inout("out");
        item->set_role_id(in.U8() % 4 == 0 ? MalayRole(in) : "-1");
    }
    return play;
}

inline std::string MalayBody(eMsgId id, ByteReader& in, int depth) {
    // About one body in five is raw bytes, whatever the id, so the parsers also meet data that
    // fits no message. This comes before the switch and so applies to nested packets too.
    if (in.U8() % 5 == 0) return in.Raw(in.U8());
    switch (id) {
        case eMsgId::CMD_S2C_GAME_ENTER: {
            game::EnterGameRsp m;
            MalayPlayers(in, m.mutable_players());
            // The partial form does not check for unset required fields, so an incomplete message
            // can still be sent.
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN: {
            game::NotifyBegin m;
            MalayPlayers(in, m.mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND: {
            game::PrepareNextRound m;
            MalayPlayers(in, m.mutable_players());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RIVAL_ENTER: {
            game::RivalEnter m;
            google::protobuf::RepeatedPtrField<game::GamePlayer> one;
            MalayPlayers(in, &one);
            // The message holds one player, so the first of the generated list is copied and the
            // others are dropped. With an empty list the field stays unset.
            if (!one.empty()) *m.mutable_player() = one[0];
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RIVAL_LEAVE: {
            game::LeaveTable m;
            m.set_id(MalayRole(in));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_BEGIN: {
            game::Begin m;
            MalayCards(in, m.mutable_cards());
            m.set_turn(in.I16());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_TURN: {
            game::Turn m;
            m.set_id(MalayRole(in));
            m.set_turn(in.I16());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_FOLD: {
            game::S2CFold m;
            m.set_status(static_cast<game::S2CFold::FoldStatus>(in.U8() % 3));
            m.set_role(MalayRole(in));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_STICK: {
            game::S2CStickCard m;
            m.set_index(MalaySlot(in));
            m.set_status(in.U8() % 3 != 0);
            m.set_oddcards(in.I16());
            // Usually 0 to 2, and in a quarter of the draws any 16-bit value.
            m.set_boom(in.U8() % 4 == 0 ? in.I16() : in.U8() % 3);
            MalayCards(in, m.mutable_pickcards());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_RIVAL_STICK: {
            game::BroadcastRivalDiscard m;
            m.set_index(MalaySlot(in));
            m.set_role(MalayRole(in));
            MalayCards(in, m.mutable_pickcards());
            m.set_oddcards(in.I16());
            m.set_boom(in.U8() % 4 == 0 ? in.I16() : in.U8() % 3);
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_SETTLE: {
            game::S2CGameSettle m;
            m.set_boom(in.I16());
            // Up to five rows, whose roles may repeat or belong to nobody at the table.
            for (int i = in.U8() % 6; i > 0; --i) {
                game::S2CPlayerSettleInfo* p = m.add_players();
                p->set_role(MalayRole(in));
                MalayCards(in, p->mutable_cards());
                p->set_winflag(static_cast<game::S2CPlayerSettleInfo::winStates>(in.U8() % 5));
                p->set_lostgold(in.I16());
            }
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_CHAT: {
            game::RoomChat m;
            m.set_id(MalayRole(in));
            m.set_enummessage(in.I16());
            m.set_messagecontext(std::string(in.U8() % 20, static_cast<char>(0x20 + in.U8() % 95)));
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT: {
            game::DynamicChat m;
            m.set_id(MalayRole(in));
            m.set_item(in.I16());
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP: {
            game::S2CChangeTrusteeShip m;
            m.set_roleid(MalayRole(in));
            m.set_state(in.U8() % 2 == 0);
            return m.SerializePartialAsString();
        }
        case eMsgId::CMD_S2C_GAME_PLAY:
            // A record inside a record is replayed too, up to a bound.
            return depth < 2 ? MalayRecord(in, depth).SerializePartialAsString() : std::string();
        // Ids without a case of their own get 0 to 31 raw bytes.
        default: return in.Raw(in.U8() % 32);
    }
}

// The Malay table view opened from the templates under `root` (the
// repository), with every picture a named stand-in, the UI root and camera,
// and the real card objects from the card template; none when it fails.
inline malayRy_view* OpenMalayFuzzView(const std::string& root) {
    // The root is captured by value because the loader and the template source keep this reader
    // after the function returns. With root "r", "Assets/a.prefab" opens "r/assets/a.prefab", and
    // a file that can't be opened gives nullopt.
    auto read = [root](const std::string& key) -> std::optional<std::string> {
        const std::string prefix = "Assets/";
        const std::string path = root + "/" + (key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key);
        std::ifstream file(path);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
        read, engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                         auto sprite = std::make_shared<engine::Sprite>();
                                         sprite->name = key;
                                         return sprite;
                                     },
                                     {}}));
    // The view and widget types are registered before OpenView, which builds the view from a
    // template that may name them.
    RegisterUiViews();
    LocalizeText::RegisterTemplateType();
    malayRy_view::Register();
    // A missing file and text that does not parse both end in a null object, so callers see one
    // kind of failure.
    auto instantiate = [read](const std::string& key) -> engine::GameObject* {
        auto text = read(key);
        auto json = text ? engine::Template::Parse(*text) : std::nullopt;
        return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
    };
    UIManager::SetTemplateSource(
        [instantiate](const std::string& name) { return instantiate("Assets/client_res/prefab/ui/" + name + ".prefab"); });
    engine::World& world = engine::World::Instance();
    engine::GameObject* ugui = world.CreateObject("UGUI");
    world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
    engine::GameObject* camera = world.CreateObject("UICamera", ugui);
    camera->AddComponent<engine::Camera>();
    engine::RectTransform* cameraRt = engine::RectTransform::Of(camera);
    // The transform is added only when the camera object has none yet, which avoids a second one.
    if (!cameraRt) cameraRt = camera->AddComponent<engine::RectTransform>();
    cameraRt->SetPosition({0.f, 0.f, -1000.f});
    GameObjectPool<MalayRyCardSingleGet>::SetPool(
        [instantiate] { return instantiate(MalayRyCardSingleGet::kTemplate); },
        [](engine::GameObject* ob) {
            ob->SetParent(nullptr);
            ob->SetActive(false);
        });
    // Table groups get their cards from the shared single-card source, which hands out the same
    // object again for the same plain card.
    MalayRyTableGroupController::SetCardSource([](int32_t v) {
        return engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr));
    });
    auto opened = UIManager::Instance().OpenView(malayRy_view::kViewName);
    engine::Engine::Instance().Step(1.0 / 30);
    // A failed open or a view of another type gives null, and Run then plays the input without a
    // view.
    return opened.ok() ? dynamic_cast<malayRy_view*>(opened.value()) : nullptr;
}

// The table every input plays on: the own player logged in, a fresh round
// for each input with its network system on a swallowing connection and its
// refreshers, drawn into the table view `open` hands over (none: no view).
class MalayTable {
public:
    using Opener = std::function<malayRy_view*()>;
    // What a broken check does; none: it aborts (the fuzzer's finding).
    std::function<void(const std::string&)> onBroken;

    explicit MalayTable(Opener open = nullptr) : mOpen(std::move(open)) {
        // The login makes kMalayOwn the own role, the same id that the round data and the turn
        // hook use.
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kMalayOwn);
        RoleInfo::Instance().SetLoginRsp(login);
    }
    ~MalayTable() {
        MalayRyNetSystem::SetHooks({});
        if (!NetMgr::isRelaseIns()) NetMgr::Instance().SetGameWeb(nullptr);
    }

    void Run(std::span<const uint8_t> bytes) {
        ByteReader in(bytes);
        // The first byte is spent on this choice before any frame is built: an even value makes
        // the self turn hook answer true for the whole run.
        const bool playRemains = in.U8() % 2 == 0;
        InstallHooks(playRemains);
        NetMgr::Instance().SetGameWeb(std::make_shared<SwallowWeb>());
        MalayRyDataUtil::ClearData();
        // The round is registered in GlobalData before the two systems are created, so they find a
        // table from the start.
        auto data = std::make_shared<MalayRyData>(kMalayOwn);
        data->mIsFourTable = true;
        GlobalData::Instance().SetData(data);
        std::unique_ptr<MalayRyNetSystem> net = SystemBase::Create<MalayRyNetSystem>();
        std::unique_ptr<MalayRyUIFreshSystem> fresh = SystemBase::Create<MalayRyUIFreshSystem>();
        // The opener is called once per run. Without a view, the head UI and the hand area are
        // left unset and just the data side is played.
        if (malayRy_view* view = mOpen ? mOpen() : nullptr) {
            data->mView = view;
            data->mHeadUi = std::make_shared<MalayRyHeadUi>();
            data->mHeadUi->InitHeadUi(view->headNode_tr ? view->headNode_tr->gameObject() : nullptr);
            MalayRyHandCardsManager::Instance().SetHandCardsArea(view->handCardsArea_tr);
        }
        game::EnterGameRsp seats;
        const char* const ids[] = {kMalayOwn, "m-b", "m-c", "m-d"};
        for (int32_t pos = 0; pos < 4; ++pos) {
            game::GamePlayer* p = seats.add_players();
            p->mutable_info()->set_roleid(ids[pos]);
            p->set_pos(pos);
        }
        // Seats 0 to 3 are filled by a regular enter reply, so the input's frames meet a full
        // table. This frame counts in mFrames too, but Check first runs after a frame from the
        // input.
        Deliver(eMsgId::CMD_S2C_GAME_ENTER, 0, seats.SerializeAsString(), 0.05);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eTableFormat);
        const std::vector<eMsgId>& handled = MalayRyNetSystem::HandledIds();
        // Each pass takes at least the id byte, so the loop ends with the input.
        while (!in.Empty()) {
            const eMsgId id = handled[in.U8() % handled.size()];
            const uint16_t code = in.U8() % 8 == 0 ? in.U8() : 0;
            const std::string body = MalayBody(id, in, 0);
            // The clock moves by 0.01 to 1.56 s, so some frames arrive while timers and moves from
            // earlier ones are still running and others after they have ended.
            Deliver(id, code, body, 0.01 + (in.U8() % 32) * 0.05);
            // A next-round notice hands the table to the next round's objects.
            if (const std::shared_ptr<MalayRyData> now = MalayRyDataUtil::Shared()) Check(*now);
        }
        // Game over is posted while both systems still exist, and the step gives its effects time
        // to run. The systems go next, then the cards, and the round data and connection last, so
        // that nothing is left for the next input.
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        engine::Engine::Instance().Step(0.2);
        fresh.reset();
        net.reset();
        if (MalayRyTableCardSingleGet::HasInstance()) MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
        GlobalData::Instance().Remove(data->getGlobalDataKey());
        MalayRyDataUtil::ClearData();
        NetMgr::Instance().SetGameWeb(nullptr);
    }

    // Frames delivered over all runs.
    int mFrames = 0;

private:
    void Deliver(eMsgId id, uint16_t code, const std::string& body, double step) {
        DeliverFrame(id, code, body, step);
        ++mFrames;
    }

    void Broken(const std::string& what) {
        // With a callback set, checking goes on after a finding, so one frame may report several.
        // Without one, the trap ends the process at the first.
        if (onBroken) {
            onBroken(what);
            return;
        }
        std::fprintf(stderr, "malay table broken: %s\n", what.c_str());
        __builtin_trap();
    }

    void Check(const MalayRyData& data) {
        // Both copies are held to the same rule: slots from 0 to kSlotCount - 1, and a group with
        // at least one card in each listed slot.
        for (const auto* copy : {&data.mTable.mClientDatas, &data.mTable.mServerDatas})
            for (const auto& [slot, item] : *copy) {
                if (slot < 0 || slot >= MalayRyTableData::kSlotCount) Broken("a group in slot " + std::to_string(slot));
                if (!item || item->Cards().empty()) Broken("an empty group in slot " + std::to_string(slot));
            }
        const int32_t seats = data.mIsFourTable ? 4 : 3;
        // The map key has to agree with the player's own mPos; a player filed under seat 2 with
        // mPos 1 is a finding.
        for (const auto& [pos, player] : data.mPlayer.mPos2Players)
            if (pos < 0 || pos >= seats || !player || player->mPos != pos)
                Broken("a player on seat " + std::to_string(pos) +
                       (player ? " who sits at " + std::to_string(player->mPos) : std::string(" who is none")));
        // This map also allows -1, a player known by id but not seated. At a four-seat table -1 to
        // 3 pass and 4 is reported.
        for (const auto& [id, player] : data.mPlayer.mID2Players)
            if (!player || player->mPos < -1 || player->mPos >= seats) Broken("player " + id + " on a seat outside the table");
    }

    void InstallHooks(bool playRemains) {
        MalayRyNetSystem::Hooks hooks;
        // The hooks look up the round on every call instead of capturing it, since a next-round
        // notice can replace it during a run. With no round set, they do nothing.
        hooks.setTurnInfo = [](const game::Turn& t) {
            if (MalayRyData* d = MalayRyDataUtil::mData()) d->mTurn.mIsMyTurn = t.id() == kMalayOwn;
        };
        // The flag is captured by value because the hook is still called after InstallHooks has
        // returned. The argument is ignored.
        hooks.selfTurnHint = [playRemains](bool) { return playRemains; };
        hooks.makeRoundEnd = [](const std::vector<std::string>& ids) {
            return std::make_shared<MalayRyRoundEndMidder>(ids);
        };
        hooks.roundEndFold = [](MalayRyRoundEndMidder& lap, const std::string& id, game::S2CFold::FoldStatus s) {
            lap.Fresh(id, s);
        };
        hooks.roundEndCheck = [](MalayRyRoundEndMidder& lap, const std::string& id) { return lap.Check(id); };
        // These three hooks carry a play through the hand: the cards leave the shown copy first,
        // then a confirmation removes them from the server copy or a refusal brings them back from
        // it.
        hooks.removeHandCards = [](const std::vector<int32_t>& c) {
            if (MalayRyData* d = MalayRyDataUtil::mData()) d->mHandCard.RemoveLocalCards(c);
        };
        hooks.confirmHand = [](const std::vector<int32_t>& c) {
            if (MalayRyData* d = MalayRyDataUtil::mData()) d->mHandCard.UpdateOrFreshServerCardsWhenSuccess(c);
        };
        hooks.rollBackHand = [] {
            if (MalayRyData* d = MalayRyDataUtil::mData()) d->mHandCard.UpdateOrFreshServerCardsWhenFail();
        };
        MalayRyNetSystem::SetHooks(std::move(hooks));
    }

    Opener mOpen;
};

}  // namespace poke::fuzz
