#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaLibraryOpeners.h"
#include "engine/lua/LuaState.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The view component of a view written in Lua: every view step is handed to
// the Lua view object that the view interpreter's "luaManager" makes for the
// view's name. All Lua views share that interpreter, which is booted by the
// first one and kept for the rest of the run. Main thread only.
class UILua : public UIBase, public IMsg {
public:
    // Makes "poke.UILua" known to the view manager.
    static void Register();

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    ViewType GetViewType() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Update() override;
    void BackBefore() override;

    void RegistMsg();
    void UnRegistMsg();
    void CloseView();

    // The view interpreter; null until the first Lua view is created.
    static engine::LuaState* luaEnv() {
        ENGINE_SLOT_STATIC(UILua, luaEnv);
        return sLuaEnv.get();
    }
    // The text of module `m` from the four content folders, first found wins.
    static std::optional<std::string> LoadModule(std::string_view m);
    // Drops the view interpreter, so the next Lua view boots a fresh one.
    static void ResetForTests();
    // A library the view interpreter gets before its boot module runs (the
    // toolbox, for instance); one added after the boot is opened at once. An
    // opener added twice runs once.
    using LibraryOpener = engine::LuaLibraryOpeners::Opener;
    static void AddLibraryOpener(LibraryOpener opener);

    // The Lua view object of this view.
    engine::LuaRef iluaView;
    // The Lua view object has been created (beside the base flag).
    bool isLuaInit = false;

private:
    static bool BootEnv();
    static void UnloadLuaView(const std::string& name);
    engine::LuaRef ArgsTable(const ViewArgs& objs) const;

    static std::unique_ptr<engine::LuaState> sLuaEnv;
    static engine::LuaRef sIluaManage;
};

}  // namespace poke
