/*
 * Shared helpers for the local server tests: they step the clock, log a player in, provide a
 * script folder on disk and record the frames that reach handlers. A test usually logs in, listens
 * for some ids with Delivered, triggers the server and then reads the recorded frames.
 * ScriptFolder redirects both the recording root and the Lua asset loader to one temporary place,
 * so a script saved by a test can be loaded again by the replay.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "engine/time/Time.h"
#include "engine/time/Engine.h"
#include "role.pb.h"

namespace poke::test {

// Runs `n` frames of 1/30 s on the stepped clock.
inline void Frames(int n, double dt = 1.0 / 30.0) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
}

// The same form recordings keep their bodies in: the encoded message body written as hex digits.
inline std::string Hex(const google::protobuf::Message& m) {
    return LocalServerUtil::byte2HexString(MsgCodec::EncodeBody(m));
}

// The player the replay puts in the recorded seat.
inline void LogInAs(const std::string& roleId, const std::string& name, int32_t gold) {
    role::LoginRsp rsp;
    common::PlayerInfo* me = rsp.mutable_playeinfo();
    me->set_roleid(roleId);
    me->set_gold(gold);
    me->mutable_headinfo()->set_name(name);
    me->mutable_headinfo()->set_icon(7);
    me->mutable_headinfo()->set_avator("me.png");
    RoleInfo::Instance().SetLoginRsp(rsp);
}

// A development root of its own, whose script folder is also where the
// replay server's asset loader looks.
class ScriptFolder {
public:
    // Needs a running test, because current_test_info() is null outside one. The process id and
    // test name keep parallel processes apart, and leftovers under the same path are removed
    // first.
    ScriptFolder() {
        mRoot = std::filesystem::temp_directory_path() /
                ("localserver_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "Assets/client_res/lua_txt");
        LocalServerUtil::SetDevelopmentRootForTests(mRoot.string());
        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(std::vector<std::string>{(mRoot / "Assets").string()}));
    }
    // Uses the error_code overload, so a failed removal does not throw out of the destructor. The
    // development root and the loader stay set; the reset registered for the local server tests
    // clears them.
    ~ScriptFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;

    std::filesystem::path ScriptFile(const std::string& name) const {
        return mRoot / "Assets/client_res/lua_txt" / name;
    }
    std::filesystem::path MessageLog() const { return mRoot / "Assets/localServerHelper.txt"; }
    // The name may hold subfolders, such as "lua/one.json", hence the parent directories. The
    // temporary stream closes at the end of the statement, so the text is written out before the
    // call returns.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(ScriptFile(name).parent_path());
        std::ofstream(ScriptFile(name), std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    const std::filesystem::path& Root() const { return mRoot; }

private:
    std::filesystem::path mRoot;
};

// Frames that reached the handlers registered for some ids, with the
// stepped time they arrived at.
class Delivered {
public:
    struct Frame {
        S2CMsgData data;
        double at;
        std::string body;
    };

    // The handler captures this object, so it must stay in place while frames can arrive. The body
    // is copied into a string on arrival, which lets tests parse it later without touching the
    // stream.
    void Listen(eMsgId id) {
        NetMgr::Instance().RegistHandle(id, NetHandler(this, "Delivered", [this](S2CMsgData d) {
                                            std::string body(reinterpret_cast<const char*>(d.ob.data()), d.ob.size());
                                            frames.push_back({d, engine::Time::time(), std::move(body)});
                                        }),
                                        false);
    }
    std::vector<eMsgId> Ids() const {
        std::vector<eMsgId> out;
        for (const Frame& f : frames) out.push_back(f.data.ms);
        return out;
    }
    // An index out of range throws through at(). A frame without a body gives a default message,
    // and partial parsing accepts missing required fields.
    template <class M>
    M Body(size_t i) const {
        M m;
        m.ParsePartialFromString(frames.at(i).body);
        return m;
    }

    std::vector<Frame> frames;
};

}  // namespace poke::test
