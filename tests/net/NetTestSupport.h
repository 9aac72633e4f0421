#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/INetEnvironment.h"
#include "client/net/NetUi.h"
#include "engine/time/Engine.h"

namespace poke::test {

// Records what the network code asks of the wait mask; any thread.
class FakeWaitMask : public IWaitMask {
public:
    void SetShow(const std::string& id, const std::string& info, bool show) override {
        std::lock_guard lock(mMutex);
        mShown[id] = show;
        mCalls.push_back({id, show});
    }
    bool Shown(const std::string& id) const {
        std::lock_guard lock(mMutex);
        auto it = mShown.find(id);
        return it != mShown.end() && it->second;
    }
    bool EverSet(const std::string& id) const {
        std::lock_guard lock(mMutex);
        return mShown.count(id) > 0;
    }
    // Ids that start with `prefix` and are shown now.
    int ShownWithPrefix(const std::string& prefix) const {
        std::lock_guard lock(mMutex);
        int n = 0;
        for (auto& [id, on] : mShown) n += (on && id.rfind(prefix, 0) == 0);
        return n;
    }

private:
    mutable std::mutex mMutex;
    std::map<std::string, bool> mShown;
    std::vector<std::pair<std::string, bool>> mCalls;
};

class FakeTips : public INetTips {
public:
    struct Box {
        std::string title, content, confirm;
    };
    void OpenTips(const std::string& content, float time) override { toasts.push_back({content, time}); }
    void OpenMessageBox(const std::string& title, const std::string& content, const std::string& confirm) override {
        boxes.push_back({title, content, confirm});
    }
    std::vector<std::pair<std::string, float>> toasts;
    std::vector<Box> boxes;
};

class FakeEnvironment : public INetEnvironment {
public:
    eNetConnectType NetConnectType() override { return env; }
    std::string Country() override { return country; }
    int SystemLanguage() override { return language; }

    eNetConnectType env = eNetConnectType::eInternet;
    std::string country;
    int language = 10;
};

class FakeTables : public ILoginServerTables {
public:
    std::vector<int> ServerIpKeys() override {
        std::vector<int> keys;
        for (auto& [k, row] : servers) keys.push_back(k);
        return keys;
    }
    std::optional<ServerIpRow> ServerIp(int key) override {
        for (auto& [k, row] : servers)
            if (k == key) return row;
        return std::nullopt;
    }
    std::optional<int> CountryServer(const std::string& c) override {
        auto it = countries.find(c);
        return it == countries.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::optional<std::string> LanguageCountry(int l) override {
        auto it = languages.find(l);
        return it == languages.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    std::vector<std::pair<int, ServerIpRow>> servers;
    std::map<std::string, int> countries;
    std::map<int, std::string> languages;
};

// Runs `n` frames of `dt` seconds (the stepped clock moves with them).
inline void Frames(int n, double dt = 1.0 / 30.0) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
}

}  // namespace poke::test
