/*
 * Fills the lobby with made-up chat data and then opens the chat window on it. The world history
 * travels as a serialized message body, the way GameLobby takes it from the network, while table
 * lines are handed over one by one. Both chat samples set the static sSceneMode and the lobby's
 * data before OpenChat.
 */
#include "client/social/views/ChatScenes.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/social/views/globalChat_view.h"
#include "client/table/chat_warm_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"
#include "role.pb.h"

namespace poke {

namespace {

// Wraps a message as a received frame. The aliasing shared_ptr points at the string's bytes but
// shares ownership of the string itself, so the buffer lives as long as a copy of that pointer
// does.
S2CMsgData Frame(eMsgId id, const google::protobuf::Message& body) {
    auto bytes = std::make_shared<std::string>(body.SerializeAsString());
    S2CMsgData data;
    data.ms = id;
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                        bytes->size());
    return data;
}

// Null when the window fails to open, which is logged, or when the opened view is of another type,
// which is not.
globalChat_view* OpenChat() {
    auto opened = UIManager::Instance().OpenView(globalChat_view::kName, false, {std::any(true)});
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return dynamic_cast<globalChat_view*>(*opened);
}

}  // namespace

void ShowChatWarmSample() {
    ENGINE_SLOT_STATIC(poke, ShowChatWarmSample);
    // Deleted before the call, so the warning starts from a state without a stored agreement.
    engine::Settings::DeleteKey(chat_warm_view::GetChatWarmID());
    chat_warm_view::ShowChatWarm([] { OpenChat(); });
}

void ShowGlobalChatSample() {
    ENGINE_SLOT_STATIC(poke, ShowGlobalChatSample);
    struct Line {
        const char *role, *name, *text;
        int colour;
    };
    // The server's history, oldest first; the last seven show: the dictionary masks the eighth line, the
    // tenth shows its tags as typed.
    const Line lines[] = {
        {"20311", "Arjun", "Good evening everyone!", 0},
        {"20544", "Meera_K", "Anyone up for a private table of 13 cards?", 1},
        {"20120", "Rahul Verma", "Count me in, send the invite", 0},
        {"20544", "Meera_K", "Room is open, join from my profile", 1},
        {"20408", "Deepak the Great King", "Won 2M in the gin tournament today!", 2},
        {"20311", "Arjun", "Congrats Deepak!", 0},
        {"20655", "Kavya", "Which table has the best stakes right now?", 0},
        {"20987", "Vikram", "that was an idiot move, sorry", 0},
        {"20408", "Deepak the Great King", "Try the Rummy 500 hall, level 2", 2},
        {"20733", "Sana<3", "<b>bold</b> is how I type", 0},
        {"20120", "Rahul Verma", "Thanks, see you there", 1},
        {"20655", "Kavya", "Good luck all", 2},
    };
    role::S2CChatList history;
    for (const Line& l : lines) {
        // The new entry belongs to history; the pointer is only used to fill it. The colour
        // travels in the messagetype field.
        role::S2CChat* chat = history.add_chats();
        chat->set_role_id(l.role);
        chat->set_name(l.name);
        chat->set_messagecontext(l.text);
        chat->set_messagetype(l.colour);
    }
    globalChat_view::sSceneMode = globalChat_view::chatType::Lobby;
    GameLobby::Instance().ChatHostory(Frame(eMsgId::CMD_S2C_ROLE_CHAT_LIST, history));
    // The colour choice belongs to the open window, so a failed open skips it.
    if (globalChat_view* view = OpenChat()) view->OpenColorChoice();
}

void ShowGlobalChatTableSample() {
    ENGINE_SLOT_STATIC(poke, ShowGlobalChatTableSample);
    GameLobby& lobby = GameLobby::Instance();
    // This state and the lines below stay in the lobby singleton after the function returns;
    // nothing here restores them.
    lobby.mPrivateGameState = ePrivateGameState::PrivateMaster;
    const globalChatDataItem lines[] = {
        {"20544", "Meera_K", "Hi, thanks for the invite!"},
        {"20120", "Rahul Verma", "Ready when you are"},
        {"10042", "Priya Sharma", "Starting in a moment"},
        {"20544", "Meera_K", "Nice declare!"},
        {"20120", "Rahul Verma", "One more round?"},
    };
    // Handed over in array order, so the oldest line has to stand first.
    for (const globalChatDataItem& line : lines) lobby.TableChatInfo(line);
    globalChat_view::sSceneMode = globalChat_view::chatType::Table;
    OpenChat();
}

}  // namespace poke
