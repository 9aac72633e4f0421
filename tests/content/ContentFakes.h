/*
 * Stands in for the client's configuration table, sound settings and asset loader. The contents
 * are public data that a test fills and may change midway. The table and the loader also note what
 * they were asked, so a test can show that no read or load took place.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "client/content/ISystemSetting.h"
#include "client/core/lua_table_interface.h"
#include "tests/engine/audio/WavBytes.h"

namespace poke::test {

// A configuration table of rows and text columns that counts its reads.
class FakeLuaTable : public lua_table_interface {
public:
    // Row id to column name to cell text. Numbers are kept as text too and parsed when read.
    std::map<int, std::map<std::string, std::string>> rows;
    // Counts GetStr calls, misses included, and so GetInt and GetFloat as well. ContainKey_int,
    // GetKeys and GetLength leave it alone.
    int reads = 0;

    bool ContainKey_int(int key1) override { return rows.count(key1) > 0; }
    // A missing cell comes back as empty text, on which std::stoi throws; GetFloat behaves alike.
    int GetInt(int key1, const std::string& key2) override { return std::stoi(GetStr(key1, key2)); }
    std::string GetStr(int key1, const std::string& key2) override {
        ++reads;
        auto row = rows.find(key1);
        if (row == rows.end()) return "";
        auto cell = row->second.find(key2);
        return cell == row->second.end() ? "" : cell->second;
    }
    float GetFloat(int key1, const std::string& key2) override { return std::stof(GetStr(key1, key2)); }
    std::vector<int> GetKeys() override {
        std::vector<int> keys;
        for (auto& [k, row] : rows) keys.push_back(k);
        return keys;
    }
    int GetLength() override { return int(rows.size()); }
};

class FakeSettings : public ISystemSetting {
public:
    bool sound = true;
    bool music = true;
    bool Sound() override { return sound; }
    bool Music() override { return music; }
};

// Sound files by asset key; records every load.
class FakeAssets : public IAssetLoader {
public:
    // key -> (file name without extension, extension, bytes)
    std::map<std::string, std::shared_ptr<engine::SoundClip>> files;
    std::vector<std::string> loads;

    void AddWav(const std::string& fileName, double seconds) {
        // Splits at the last dot, which stays with the extension: "click.wav" gives "click" and
        // ".wav". A name without a dot makes substr throw.
        auto dot = fileName.rfind('.');
        files["Assets/client_res/audio/" + fileName] = std::make_shared<engine::SoundClip>(
            fileName.substr(0, dot), fileName.substr(dot), engine::test::WavBytes(seconds));
    }
    void AddRaw(const std::string& fileName, std::vector<uint8_t> bytes) {
        auto dot = fileName.rfind('.');
        files["Assets/client_res/audio/" + fileName] = std::make_shared<engine::SoundClip>(
            fileName.substr(0, dot), fileName.substr(dot), std::move(bytes));
    }
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType type, const std::string& name,
                                             const std::string&) override {
        // Noted before the type and the key are checked, so failed loads are listed too.
        loads.push_back(name);
        if (type != engine::AssetType::SoundClip) return nullptr;
        auto it = files.find(name);
        // Hands out the stored asset itself, so repeated loads give the same object until a test
        // replaces the entry.
        return it == files.end() ? nullptr : it->second;
    }
};

}  // namespace poke::test
