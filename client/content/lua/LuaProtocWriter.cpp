/*
 * Copies protocol schemas out of the content assets into the persistent data folder. Init creates
 * the target folder and has to run before ProtocInit, because SetFile makes no folder itself and
 * its write would fail without one. ProtocInit reads each asset and passes the text, or none, to
 * SetFile, which reports the outcome as a bool.
 */
#include "client/content/lua/LuaProtocWriter.h"

#include <filesystem>
#include <fstream>

#include "client/content/lua/LuaAssets.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"

namespace poke {

namespace fs = std::filesystem;

namespace {

std::string ProtocFolder() {
    return engine::Paths::PersistentDataPath() + "/protoc/";
}

}  // namespace

LuaProtocWriter::LuaProtocWriter() : protocFileSavePath_(ProtocFolder()) {
    ENGINE_SLOT_CTOR(LuaProtocWriter);
}

void LuaProtocWriter::Init() {
    ENGINE_SLOT_OVERRIDE(LuaProtocWriter, poke::SingleBase, Init);
    Singleton<LuaProtocWriter>::Init();
    // What patch.base runs: the operation's own body.
    mSaveDir_ = ProtocFolder();
    std::error_code ec;
    fs::create_directories(mSaveDir_, ec);
    if (ec) CustomDebug::LogError("failed to create " + mSaveDir_ + ": " + ec.message());
}

bool LuaProtocWriter::ProtocInit() {
    ENGINE_SLOT(LuaProtocWriter, ProtocInit);
    bool all = true;
    for (const char* name : {"common", "game", "role"}) {
        auto text = LuaAssets::ReadText(std::string("Assets/client_res/lua_txt/lua_proto/") + name + ".proto.txt");
        // SetFile stands left of &&, so it runs even after an earlier failure; the other way
        // round, the first false would skip the remaining schemas.
        all = SetFile(name, text) && all;
    }
    return all;
}

bool LuaProtocWriter::SetFile(const std::string& saveFilename, const std::optional<std::string>& asset) {
    ENGINE_SLOT(LuaProtocWriter, SetFile, saveFilename, asset);
    if (!asset) {
        CustomDebug::LogError("目标文件错误");
        return false;
    }
    const fs::path file = fs::path(protocFileSavePath_) / (saveFilename + ".proto");
    std::error_code ec;
    // Asked before the rename, while the answer still tells a first write from a later one. Text
    // "a" is stored as "a" the first time and as "a" plus a line end from then on; the file is
    // rewritten whole, so line ends do not pile up.
    const bool existed = fs::exists(file, ec);
    // Written beside the file and renamed over it, so a failure never leaves
    // half a schema behind.
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << *asset;
        if (existed) out << '\n';
        // Closed before the test, since the final flush may be the step that fails.
        out.close();
        if (!out) {
            CustomDebug::LogError("failed to write " + file.string() + ": cannot write the file");
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        CustomDebug::LogError("failed to write " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace poke
