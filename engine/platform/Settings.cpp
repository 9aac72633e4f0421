#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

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

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;

    // Opens settings.db in the persistent data folder; falls back to an
    // in-memory store (this session only) when the file cannot be used.
    sqlite3* Db() {
        if (db) return db;
        const std::string path =
            (std::filesystem::path(Paths::PersistentDataPath()) / "settings.db").string();
        if (!OpenAt(path)) {
            Log::Fail("open the settings store " + path, "using a store that lasts this session only");
            OpenAt(":memory:");
        }
        return db;
    }

    bool OpenAt(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            Log::Fail("open the settings store", db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            db = nullptr;
            return false;
        }
        sqlite3_busy_timeout(db, 2000);
        // Each set is its own committed transaction; WAL with FULL sync keeps
        // every commit through a crash of the process (and of the machine).
        const char* setup =
            "PRAGMA journal_mode=WAL;"
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS settings("
            " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
        char* error = nullptr;
        if (sqlite3_exec(db, setup, nullptr, nullptr, &error) != SQLITE_OK) {
            Log::Fail("set up the settings store", error ? error : "unknown error");
            sqlite3_free(error);
            sqlite3_close(db);
            db = nullptr;
            return false;
        }
        return true;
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
