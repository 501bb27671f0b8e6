#pragma once
// The preferences store: text and integer values by key, kept in an SQLite database (WAL) in the
// user's data folder.
//
// The frame never waits for the disk. A set changes the in-memory value at once (every read sees
// it); a writer thread persists the latest value of each changed key, coalescing a burst of sets
// into one transaction, within about 100 ms of the set, and everything on Flush() and when the
// store closes. Sets that come within the coalescing delay (60 ms by default) share one write,
// which keeps a game that saves its whole progress every frame at about 16 writes a second. Each
// transaction is atomic, so after a crash every key holds a complete value that
// was set, never a torn one. Setting a key to the value it already has does nothing.
//
// One process holds a store open for writing at a time (a lock file next to the database); other
// processes may read it (OpenMode::ReadOnly) meanwhile.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class OpenMode { ReadWrite, ReadOnly };

struct PrefsStats {
    std::uint64_t transactions = 0;  // batches written
    std::uint64_t rowsWritten = 0;   // key writes (and deletes) persisted
    std::uint64_t bytesWritten = 0;  // value bytes persisted
};

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr const char* kLockName = "prefs.lock";

    // Opens (creating when missing) the store in `dataDir`. Throws PrefsError when the database
    // cannot be opened, or, for ReadWrite, when another process holds it open.
    explicit Prefs(const std::filesystem::path& dataDir, OpenMode mode = OpenMode::ReadWrite,
                   std::chrono::milliseconds coalesce = std::chrono::milliseconds(60));
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int64_t value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Every key with the size of its value in bytes (an integer counts 8), sorted by key.
    std::vector<std::pair<std::string, std::size_t>> Keys() const;

    // Blocks until every set made so far is on disk. Throws PrefsError if the writer failed.
    void Flush();

    PrefsStats stats() const;
    const std::filesystem::path& file() const { return file_; }

    // True when some process holds the store in `dataDir` open for writing.
    static bool IsHeldOpen(const std::filesystem::path& dataDir);

private:
    using Text = std::shared_ptr<const std::string>;
    using Value = std::variant<std::monostate, Text, std::int64_t>;  // monostate: deleted

    void Put(std::string_view key, Value value);
    void WriterLoop();
    void WriteBatch(std::map<std::string, Value>& batch);
    void Load();

    std::filesystem::path file_;
    OpenMode mode_;
    std::chrono::milliseconds coalesce_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // the writer waits for work
    std::condition_variable written_;  // Flush waits for the writer
    std::unordered_map<std::string, Value> values_;
    std::map<std::string, Value> dirty_;
    std::uint64_t generation_ = 0;     // sets made
    std::uint64_t persisted_ = 0;      // sets on disk
    std::string writerError_;
    PrefsStats stats_;
    int flushing_ = 0;                 // Flush calls waiting
    bool stop_ = false;
    std::thread writer_;
};

}  // namespace engine
