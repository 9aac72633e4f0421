#pragma once

#include <cstddef>
#include <string>

#include "client/social/globalChatDataItem.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class IFontMetrics;
class Text;
}  // namespace engine

namespace poke {

// One line of the world chat: the sender's name (a tap asks for the sender's
// profile) and the text beside it. Other players' names and words show as
// plain text: world lines arrive masked, escaped and coloured by the lobby
// session and show as stored; a name, and a table line's text, are escaped
// here (a table line masked first).
class globalChatItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/globalChatItem.prefab";
    // Names up to this many UTF-16 units show whole, longer ones as the
    // first kNameKeep and "...".
    static constexpr size_t kNameWhole = 12;
    static constexpr size_t kNameKeep = 10;
    // A profile request that no profile answered gives up after this long,
    // as the network client's paired request does.
    static constexpr double kAskLapseSeconds = 5.0;

    // Sets the row up under `content` for `record`. `tableLine`: the text is
    // as a table relayed it (masked and escaped here), else as the lobby
    // stored it.
    void InitData(const globalChatDataItem& record, engine::GameObject* content, engine::Color textColor,
                  bool tableLine);
    static std::string CalcPlayerName(const std::string& name);
    // Places the text beside the name and sizes it and the row.
    void FitLine();
    void LateUpdate() override;
    // Asks for the sender's profile while no other request is outstanding.
    void OnClickName();

    // One profile request at a time, shared by every row.
    static inline bool canBeSend = true;
    // Opens the gate again: the profile view once it finished opening (or
    // closed before that), and the session after a lobby reconnect.
    static void OpenSendGate();

    engine::Text* mNameLabel = nullptr;
    engine::Text* mContentLabel = nullptr;
    engine::Text* mDownLineLabel = nullptr;
    float _offest = 20.f;
    float itemWidth = 480.f;
    engine::Color mNameLabelColor{231.f / 255.f, 167.f / 255.f, 58.f / 255.f, 1.f};
    std::string role_id;

private:
    // A request that lapsed, or whose reply was dropped, shows no profile:
    // after the lapse the gate opens again by itself.
    static bool GateOpen();
    static inline double sAskedAt = 0.0;
    bool mBound = false;
    const engine::IFontMetrics* mMeasuredWith = nullptr;
};

}  // namespace poke
