#pragma once

#include <optional>
#include <string>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Copies the protocol schemas that travel with the content
// ("lua_txt/lua_proto/<package>.proto.txt") into "/protoc/" of the
// persistent data folder, where Lua scripts read them. Main thread only.
class LuaProtocWriter : public Singleton<LuaProtocWriter> {
    friend class Singleton<LuaProtocWriter>;

public:
    void Init() override;

    // Writes the schemas of common, game and role, in that order; false when
    // any of them was not written (each failure is logged, the others are
    // still written).
    bool ProtocInit();
    // Writes "<folder><saveFilename>.proto" from the asset's text: exactly
    // the text for a new file, the text and one line end over an existing one.
    // A missing asset leaves the file as it was.
    bool SetFile(const std::string& saveFilename, const std::optional<std::string>& asset);

    const std::string& mSaveDir() const {
        ENGINE_SLOT(LuaProtocWriter, mSaveDir);
        return mSaveDir_;
    }
    const std::string& protocFileSavePath() const {
        ENGINE_SLOT(LuaProtocWriter, protocFileSavePath);
        return protocFileSavePath_;
    }

private:
    LuaProtocWriter();

    std::string mSaveDir_;
    std::string protocFileSavePath_;
};

}  // namespace poke
