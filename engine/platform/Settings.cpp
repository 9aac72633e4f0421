#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsRepair.h"

namespace engine {
namespace {

enum ValueType { kInt = 1, kFloat = 2, kString = 3 };

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK) {
            Log::Fail("prepare a settings statement", sqlite3_errmsg(db));
            mStmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return mStmt; }
    explicit operator bool() const { return mStmt != nullptr; }

private:
    sqlite3_stmt* mStmt = nullptr;
};

// How a store file turned out when opened.
enum class Opened { kReady, kDamaged, kUnusable };

// Only these say the file itself is broken; busy, locked, unreadable or
// out-of-space stores are left as they are.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Verdict {
    int rc = SQLITE_OK;  // SQLITE_ROW when the check ran
    std::string text;    // "ok", or the first fault found
};

Verdict QuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check(1);");
    if (!check) return {sqlite3_errcode(db), {}};
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return {rc, {}};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return {rc, text ? text : "no verdict"};
}

// Long enough that another connection's commit or checkpoint is waited
// out rather than taken for a store that cannot be used.
constexpr int kBusyTimeoutMs = 2000;

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;

    // Opens settings.db in the persistent data folder. A damaged file is
    // moved aside and a new store made, so the next start does not find it
    // damaged again; any other failure falls back to an in-memory store
    // (this session only) and leaves the file alone.
    sqlite3* Db() {
        if (db) return db;
        const std::string path =
            (std::filesystem::path(Paths::PersistentDataPath()) / "settings.db").string();
        Opened opened = OpenAt(path);
        if (opened == Opened::kDamaged) {
            if (auto moved = MoveDamagedStoreAside(path, std::chrono::system_clock::now())) {
                Log::Warning("the settings store " + path + " was damaged; moved it to " + *moved +
                             " and made a new one");
                opened = OpenAt(path);
            } else {
                Log::Error(moved.error().message);
            }
        }
        if (opened != Opened::kReady) {
            Log::Fail("open the settings store " + path, "using a store that lasts this session only");
            OpenAt(":memory:");
        }
        return db;
    }

    // On any result but kReady `db` is closed again.
    Opened OpenAt(const std::string& path) {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            return Failed(rc, "open the settings store", db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Each set is its own committed transaction; WAL with FULL sync keeps
        // every commit through a crash of the process (and of the machine).
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS settings("
            " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
        char* error = nullptr;
        rc = sqlite3_exec(db, setup, nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            const std::string why = error ? error : sqlite3_errmsg(db);
            sqlite3_free(error);
            return Failed(rc, "set up the settings store", why);
        }
        // A file whose header and schema read well may still have broken
        // pages; the cheap check reads every page once.
        const Verdict verdict = QuickCheck(db);
        if (verdict.rc != SQLITE_ROW)
            return Failed(verdict.rc, "check the settings store", sqlite3_errmsg(db));
        if (verdict.text != "ok") return Failed(SQLITE_CORRUPT, "check the settings store", verdict.text);
        return Opened::kReady;
    }

    Opened Failed(int rc, const char* what, const std::string& why) {
        Log::Fail(what, why);
        Close();
        return IsDamage(rc) ? Opened::kDamaged : Opened::kUnusable;
    }

    void Close() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    ~Store() { Close(); }
};

Store& TheStore() {
    static Store store;
    return store;
}

bool Run(Statement& stmt, const char* what) {
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        Log::Fail(what, sqlite3_errmsg(sqlite3_db_handle(stmt.get())));
        return false;
    }
    return true;
}

void Bind(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Binds key and type of an upsert; the caller binds the value as ?3.
template <class BindValue>
void Put(const std::string& key, ValueType type, BindValue bindValue) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Statement stmt(store.Db(),
                   "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;");
    if (!stmt) return;
    Bind(stmt.get(), 1, key);
    sqlite3_bind_int(stmt.get(), 2, type);
    bindValue(stmt.get());
    Run(stmt, "store a setting");
}

// Calls `read` with the row's statement when the key holds a value of `type`.
template <class Read>
bool Get(const std::string& key, ValueType type, Read read) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Statement stmt(store.Db(), "SELECT type, value FROM settings WHERE key = ?1;");
    if (!stmt) return false;
    Bind(stmt.get(), 1, key);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return false;
    if (sqlite3_column_int(stmt.get(), 0) != type) return false;
    read(stmt.get());
    return true;
}

}  // namespace

bool Settings::HasKey(const std::string& key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Statement stmt(store.Db(), "SELECT 1 FROM settings WHERE key = ?1;");
    if (!stmt) return false;
    Bind(stmt.get(), 1, key);
    return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    int value = defaultValue;
    Get(key, kInt, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 1); });
    return value;
}

void Settings::SetInt(const std::string& key, int value) {
    Put(key, kInt, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    float value = defaultValue;
    Get(key, kFloat, [&](sqlite3_stmt* s) { value = static_cast<float>(sqlite3_column_double(s, 1)); });
    return value;
}

void Settings::SetFloat(const std::string& key, float value) {
    Put(key, kFloat, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    Get(key, kString, [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return value;
}

void Settings::SetString(const std::string& key, const std::string& value) {
    Put(key, kString, [&](sqlite3_stmt* s) { Bind(s, 3, value); });
}

void Settings::DeleteKey(const std::string& key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Statement stmt(store.Db(), "DELETE FROM settings WHERE key = ?1;");
    if (!stmt) return;
    Bind(stmt.get(), 1, key);
    Run(stmt, "delete a setting");
}

void Settings::DeleteAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Statement stmt(store.Db(), "DELETE FROM settings;");
    if (stmt) Run(stmt, "delete the settings");
}

void Settings::Close() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Close();
}

}  // namespace engine
