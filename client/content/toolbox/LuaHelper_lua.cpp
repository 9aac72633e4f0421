#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/toolbox/LuaHelper.h"
#include "client/core/CustomDebug.h"
#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/net/NetMgr.h"
#include "engine/ui/Input.h"
#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {
// Owner of every handler scripts register through the toolbox.
const char kNetOwner = 0;
}  // namespace

void RegisterToolbox(engine::LuaState& state) {
    if (!state.IsOpen()) return;
    engine::LuaRef t = state.Library("LuaHelper");
    t.Set("DesignWidth", LuaHelper::DesignWidth);
    t.Set("DesignHeight", LuaHelper::DesignHeight);
    t.Set("Netstrength", LuaHelper::Netstrength);
    t.Set("Wifistrength", LuaHelper::Wifistrength);

    state.SetFunction(t, "RichText", [](std::optional<std::string> message, std::optional<std::string> color) {
        return LuaHelper::RichText(message, color.value_or(""));
    });
    state.SetFunction(t, "GetUTF8String", [](std::string bytes) { return LuaHelper::GetUTF8String(bytes); });
    state.SetFunction(t, "GetBytes", [](std::string text) { return LuaHelper::GetBytes(text); });
    state.SetFunction(t, "StringToHash", [](std::string name) { return LuaHelper::StringToHash(name); });
    lua_State* L = state.Raw();
    state.SetFunction(t, "GCCollect", [L]() { lua_gc(L, LUA_GCCOLLECT); });
    state.SetFunction(t, "CreateFolder", [](std::string folder) { return LuaHelper::CreateFolder(folder); });
    state.SetFunction(t, "ReadAllText", [](std::string path) { return LuaHelper::ReadAllText(path); });
    state.SetFunction(t, "PlayMovie", [](std::string path, std::optional<engine::LuaRef>, std::optional<int>,
                                         std::optional<int>) { return LuaHelper::PlayMovie(path); });
    // The lobby session is not part of the client yet: scripts get nil.
    state.SetFunction(t, "GetGameLobby", []() { return std::optional<int>{}; });
    state.SetFunction(t, "GetLayerMask", [](std::optional<std::vector<std::string>> names) {
        // No named layers in the engine yet: every layer.
        (void)names;
        return -1;
    });
    state.SetFunction(t, "ScrollToCenter", [](float cx, float cy, float dx, float dy, float contentW,
                                             float contentH, float viewW, float viewH) {
        auto v = LuaHelper::ScrollToCenter({cx, cy}, {dx, dy}, {contentW, contentH}, {viewW, viewH});
        return std::vector<float>{v.x, v.y};
    });

    state.SetFunction(t, "RegistNet", [](uint16_t id, engine::LuaRef callBack, std::optional<bool> singleRegist) {
        if (!callBack.IsFunction()) {
            CustomDebug::LogWarning("failed to register net handler " + std::to_string(id) + ": no callback");
            return;
        }
        auto cb = std::make_shared<engine::LuaRef>(std::move(callBack));
        NetHandler handler(&kNetOwner, "lua", [cb](S2CMsgData data) {
            auto done = cb->Call<void>(LuaHelper::BodyToText(std::string_view(
                reinterpret_cast<const char*>(data.ob.data()), data.ob.size())));
            (void)done;  // the state's error hook has reported a failure
        });
        NetMgr::Instance().RegistHandle(static_cast<eMsgId>(id), std::move(handler), singleRegist.value_or(false));
    });
    // Drops every handler of the id, whoever registered it.
    state.SetFunction(t, "UnRegistNet", [](uint16_t id, std::optional<engine::LuaRef>) {
        NetMgr::Instance().UnRegistLuaHandle(static_cast<eMsgId>(id));
    });

    // A script's extra value travels as a shared Lua reference; nil as no value.
    state.SetFunction(t, "SendMsg", [](int32_t sender, int32_t ms, std::optional<engine::LuaRef> extra) {
        std::any value;
        if (extra && extra->IsValid()) value = std::make_shared<engine::LuaRef>(std::move(*extra));
        MsgMgr::Instance().SendMsg(sender, static_cast<eMsg>(ms), value);
    });
    state.SetFunction(t, "OpenMutiTouch", [](bool bopen) { engine::Input::SetMultiTouchEnabled(bopen); });

    // The class stands as its full name; nil for an empty or unknown name.
    state.SetFunction(t, "GetClassType", [](std::optional<std::string> classname) -> std::optional<std::string> {
        if (!classname || classname->empty()) return std::nullopt;
        const auto* info = engine::LuaClassRegistry::Instance().Find(*classname);
        if (info == nullptr) return std::nullopt;
        return info->name;
    });
    state.SetFunction(t, "Raycast", [](std::optional<engine::LuaRef>, std::optional<std::vector<std::string>>) {
        LuaHelper::Raycast();
        return std::optional<int>{};
    });

    state.SetFunction(t, "GetShowNumber", [](int64_t num, bool showBM, bool showK) {
        CustomDebug::Log(std::string(showBM ? "True" : "False") + (showK ? "True" : "False"));
        return NumberShow::GetShowNumber(num, showBM, showK);
    });
    // Shown as given: the text is not a localisation key.
    state.SetFunction(t, "OpenTips", [](std::string str) { TipsMessage::Open(str, 5.0f); });
    state.SetFunction(t, "PlayBackGroundAudio", [](float time, int other) {
        AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(time, other);
    });

    state.Library("poke").Set("LuaHelper", t);
}

}  // namespace poke
