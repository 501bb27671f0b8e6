/*
 * Keeps preferences in memory and saves them to SQLite from a background thread. The constructor
 * loads the table into values_, and reads are answered from there without touching the database. A
 * set changes values_, notes the key in dirty_ and raises generation_; the writer thread takes
 * dirty_ as one batch, commits it and moves persisted_ up to the generation it covered. Flush
 * waits for that number to catch up. One mutex guards this shared state, while the database
 * connection passes from the constructor to the writer and, after the join, to the destructor.
 */
#include "engine/prefs/Prefs.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

// One row per key: either a text or an integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, text TEXT, number INTEGER) WITHOUT ROWID";

void Exec(sqlite3* db, const char* sql, const fs::path& file) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the message belongs to SQLite and is freed before the throw.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw PrefsError("Preferences store " + file.string() + ": " + sql + ": " + text);
    }
}

// Finalizes its statement on scope exit, also when an exception passes through. If preparing fails
// the destructor does not run, but SQLite has then left stmt null, so nothing leaks.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql, const fs::path& file) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw PrefsError("Preferences store " + file.string() + ": " + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

Prefs::Prefs(const fs::path& dataDir, OpenMode mode, std::chrono::milliseconds coalesce)
    : file_(dataDir / kFileName), mode_(mode), coalesce_(coalesce) {
    std::error_code ec;
    if (mode_ == OpenMode::ReadWrite) {
        // The error code is not checked here: if the directory is missing, opening the lock file
        // below fails and reports it.
        fs::create_directories(dataDir, ec);
        const fs::path lock = dataDir / kLockName;
        lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ < 0) throw PrefsError("Cannot open " + lock.string() + ": " + std::strerror(errno));
        // LOCK_NB makes this fail at once instead of waiting for the other holder. The lock
        // belongs to the open descriptor, so the system drops it even if the process crashes.
        // Read-only opens skip it and can look at a store that is in use.
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(lockFd_);
            throw PrefsError("Preferences store " + file_.string() + " is held open by another process");
        }
    }
    const int flags = mode_ == OpenMode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use db_ at
    // the same time.
    if (sqlite3_open_v2(file_.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still returns a handle, which carries the message and must be
        // closed; it is null when memory ran out.
        std::string text = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        if (lockFd_ >= 0) ::close(lockFd_);
        throw PrefsError("Cannot open preferences store " + file_.string() + ": " + text);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        if (mode_ == OpenMode::ReadWrite) {
            // With write-ahead logging, readers can go on while the writer commits. Combined with
            // synchronous=NORMAL, a power cut may lose the latest commits but does not corrupt the
            // store.
            Exec(db_, "PRAGMA journal_mode=WAL", file_);
            Exec(db_, "PRAGMA synchronous=NORMAL", file_);
            Exec(db_, kSchema, file_);
        }
        Load();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection and the lock are
        // released here.
        sqlite3_close(db_);
        if (lockFd_ >= 0) ::close(lockFd_);
        throw;
    }
    // Started last, because the thread uses the connection and the members set up above.
    if (mode_ == OpenMode::ReadWrite) writer_ = std::thread([this] { WriterLoop(); });
}

Prefs::~Prefs() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The writer makes a last attempt at pending values before it returns, so the connection must
    // stay open until the join.
    if (writer_.joinable()) writer_.join();
    sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

void Prefs::Load() {
    // A read-only open of a store that was never written has no table yet; a file that is not a
    // database (or is damaged) fails here, as it does for the game.
    if (mode_ == OpenMode::ReadOnly) {
        sqlite3_stmt* table = nullptr;
        // Stays -1 if the query itself fails, which tells a damaged file from one that merely
        // lacks the table (0).
        int found = -1;
        if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &table,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(table) == SQLITE_ROW)
            found = sqlite3_column_int(table, 0);
        sqlite3_finalize(table);
        if (found < 0) throw PrefsError("Preferences store " + file_.string() + ": " + sqlite3_errmsg(db_));
        if (found == 0) return;
    }
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, text, number FROM prefs", -1, &probe, nullptr) != SQLITE_OK) {
        sqlite3_finalize(probe);
        throw PrefsError("Preferences store " + file_.string() + ": " + sqlite3_errmsg(db_));
    }
    int rc;
    while ((rc = sqlite3_step(probe)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(probe, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(probe, 0)));
        // A non-null text column marks a text value; otherwise the row is read as an integer. The
        // explicit size keeps embedded zero bytes, and the pointer may be null when the size is 0.
        if (sqlite3_column_type(probe, 1) != SQLITE_NULL) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(probe, 1));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(probe, 1));
            values_[key] = std::make_shared<const std::string>(text ? text : "", size);
        } else {
            values_[key] = static_cast<std::int64_t>(sqlite3_column_int64(probe, 2));
        }
    }
    sqlite3_finalize(probe);
    // Any other end code means the read broke off midway, and a partly filled map must not pass
    // for the whole store.
    if (rc != SQLITE_DONE) throw PrefsError("Preferences store " + file_.string() + ": " + sqlite3_errmsg(db_));
}

void Prefs::Put(std::string_view key, Value value) {
    if (mode_ == OpenMode::ReadOnly) throw PrefsError("Preferences store " + file_.string() + " is open read-only");
    bool first = false;
    {
        std::lock_guard lock(mutex_);
        std::string k(key);
        auto& slot = values_[k];
        // The writer sleeps without a time limit only while dirty_ is empty, so the first pending
        // key is the one that has to wake it.
        first = dirty_.empty();
        slot = value;
        // A later value for the same key replaces the pending one, so a burst of sets costs one
        // row. Text is held by shared pointer, so both maps refer to the same string.
        dirty_[std::move(k)] = std::move(value);
        ++generation_;
    }
    if (first) wake_.notify_one();
}

void Prefs::SetString(std::string_view key, std::string value) {
    {
        std::lock_guard lock(mutex_);
        auto it = values_.find(std::string(key));
        if (it != values_.end()) {
            // An unchanged value causes no write, and on a read-only store no exception either.
            // The lock ends with this block because Put takes it again.
            if (auto* text = std::get_if<Text>(&it->second); text && **text == value) return;
        }
    }
    Put(key, std::make_shared<const std::string>(std::move(value)));
}

void Prefs::SetInt(std::string_view key, std::int64_t value) {
    {
        std::lock_guard lock(mutex_);
        auto it = values_.find(std::string(key));
        if (it != values_.end()) {
            if (auto* number = std::get_if<std::int64_t>(&it->second); number && *number == value) return;
        }
    }
    Put(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        // A key that holds an integer, or was deleted, gives the fallback; nothing is converted.
        if (auto* text = std::get_if<Text>(&it->second)) return **text;
    }
    return std::string(fallback);
}

std::int64_t Prefs::GetInt(std::string_view key, std::int64_t fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        if (auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
    }
    return fallback;
}

bool Prefs::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::string(key));
    return it != values_.end() && !std::holds_alternative<std::monostate>(it->second);
}

void Prefs::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    // The empty marker stays in values_, where lookups treat it as absent, and tells the writer to
    // delete the row.
    Put(key, std::monostate{});
}

std::vector<std::pair<std::string, std::size_t>> Prefs::Keys() const {
    std::vector<std::pair<std::string, std::size_t>> out;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, value] : values_) {
            // Sizes are in bytes: the text's length, or 8 for an integer. Deleted keys match
            // neither case and are left out.
            if (auto* text = std::get_if<Text>(&value)) out.emplace_back(key, (*text)->size());
            else if (std::holds_alternative<std::int64_t>(value)) out.emplace_back(key, sizeof(std::int64_t));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

void Prefs::Flush() {
    if (mode_ == OpenMode::ReadOnly) return;
    std::unique_lock lock(mutex_);
    // Fixes the goal on entry, so sets made by other threads during the wait do not prolong it.
    // With generation_ 7 and persisted_ 4, it returns once persisted_ reaches 7.
    const std::uint64_t target = generation_;
    if (persisted_ >= target) return;
    // A nonzero count cuts short the writer's gathering pause.
    ++flushing_;
    wake_.notify_one();
    written_.wait(lock, [&] { return persisted_ >= target || !writerError_.empty(); });
    --flushing_;
    if (!writerError_.empty()) throw PrefsError(writerError_);
}

PrefsStats Prefs::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

void Prefs::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !dirty_.empty(); });
        // Stopping with values still pending goes on to write them first.
        if (dirty_.empty() && stop_) return;
        // Let a burst of sets gather into one transaction, unless closing or flushing.
        if (!stop_) wake_.wait_for(lock, coalesce_, [&] { return stop_ || flushing_ > 0; });
        std::map<std::string, Value> batch;
        // Taken under the same lock as the generation, so the batch covers every change up to
        // upTo. The lock is then released, and gets and sets do not wait for the disk.
        batch.swap(dirty_);
        const std::uint64_t upTo = generation_;
        lock.unlock();
        std::string error;
        try {
            WriteBatch(batch);
        } catch (const std::exception& e) {
            error = e.what();
        }
        lock.lock();
        if (!error.empty()) {
            writerError_ = error;
            Log::Error(error);
            // Keep the values for a later attempt, unless newer ones arrived meanwhile.
            for (auto& [key, value] : batch) dirty_.try_emplace(key, std::move(value));
        } else {
            persisted_ = upTo;
            writerError_.clear();
        }
        // Also sent after a failure, so that a waiting Flush wakes and throws.
        written_.notify_all();
        if (!error.empty()) {
            // When closing, one failed attempt ends the thread; otherwise it retries after 200 ms,
            // or sooner if asked to stop.
            if (stop_) return;
            wake_.wait_for(lock, std::chrono::milliseconds(200), [&] { return stop_; });
        }
    }
}

void Prefs::WriteBatch(std::map<std::string, Value>& batch) {
    // Takes the write lock up front, so a busy database shows here and not halfway through the
    // batch. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Exec(db_, "BEGIN IMMEDIATE", file_);
    try {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, text, number) VALUES (?1, ?2, ?3)", file_);
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1", file_);
        PrefsStats added;
        for (const auto& [key, value] : batch) {
            sqlite3_stmt* s = std::holds_alternative<std::monostate>(value) ? remove.stmt : upsert.stmt;
            // A statement must be reset before it can be bound and run again for the next key.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            // SQLITE_STATIC means SQLite does not copy the bytes; they live in batch, which
            // outlives both statements.
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (auto* text = std::get_if<Text>(&value)) {
                sqlite3_bind_text(s, 2, (*text)->data(), static_cast<int>((*text)->size()), SQLITE_STATIC);
                sqlite3_bind_null(s, 3);
                added.bytesWritten += (*text)->size();
            } else if (auto* number = std::get_if<std::int64_t>(&value)) {
                sqlite3_bind_null(s, 2);
                sqlite3_bind_int64(s, 3, *number);
                added.bytesWritten += sizeof(std::int64_t);
            }
            if (sqlite3_step(s) != SQLITE_DONE)
                throw PrefsError("Preferences store " + file_.string() + ": writing \"" + key + "\": " + sqlite3_errmsg(db_));
            ++added.rowsWritten;
        }
        Exec(db_, "COMMIT", file_);
        // Counted after the commit, so rolled-back rows do not show. The caller must not hold the
        // mutex here, and WriterLoop has released it.
        std::lock_guard lock(mutex_);
        stats_.transactions += 1;
        stats_.rowsWritten += added.rowsWritten;
        stats_.bytesWritten += added.bytesWritten;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Prefs::IsHeldOpen(const fs::path& dataDir) {
    const fs::path lock = dataDir / kLockName;
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    // No lock file that can be opened counts as not held.
    if (fd < 0) return false;
    // Tests by trying to take the lock: failure means someone has it, even this same process
    // through another descriptor. If it succeeds, the close gives the lock back.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace engine
