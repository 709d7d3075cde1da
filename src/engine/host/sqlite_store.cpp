#include "engine/host/sqlite_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/refusal.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

namespace fs = std::filesystem;

// What SQLite keeps beside a database. The newest saves are in the log until they are copied over.
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kSideSuffixes[] = {kLogSuffix, "-shm", "-journal"};
constexpr const char* kReadRows = "SELECT key, value FROM prefs";

struct SqliteError : std::runtime_error {
  explicit SqliteError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
  // Our statements are fixed, so the generic error and a broken constraint mean that the table is not ours.
  bool damage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CONSTRAINT;
  }

  int code;
};

void CheckSqlite(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
}

bool HoldsBytes(const fs::path& file) {
  std::error_code error;
  return fs::file_size(file, error) > 0 && !error;
}

// The lock is on the folder itself: that needs no writing, and it ends with the process however that ends.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
      const std::string reason = error ? error.message() : std::strerror(errno);
      throw Refusal(Refusal::Reason::kNoDataFolder, {folder.string()},
                    fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor_);
      throw Refusal(Refusal::Reason::kSecondCopy, {folder.string()},
                    "another copy of the game is already running on the data folder " + folder.string());
    }
  }
  ~FolderLock() { close(descriptor_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

class Connection {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  Connection(const fs::path& file, std::string_view options, int flags) {
    const std::string path = ReplaceAll(ReplaceAll(ReplaceAll(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
    sqlite3* handle = nullptr;
    const int code =
        sqlite3_open_v2(fmt::format("file://{}?{}", path, options).c_str(), &handle, flags | SQLITE_OPEN_URI, nullptr);
    handle_.reset(handle);
    CheckSqlite(code);
    if ((flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(handle, "main")) throw SqliteError(SQLITE_READONLY);
    FoldLogOnClose(false);
    // The log's index then lives in memory, so that reading needs no room on the disk.
    Run("PRAGMA locking_mode=EXCLUSIVE");
  }

  // A database held in memory, read-only: a copy of a file, put right where a reading would go astray.
  explicit Connection(std::string bytes) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr);
    handle_.reset(handle);
    CheckSqlite(code);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) throw SqliteError(SQLITE_NOMEM);
    std::memcpy(copy, bytes.data(), bytes.size());
    CheckSqlite(sqlite3_deserialize(handle, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                                    static_cast<sqlite3_int64>(bytes.size()),
                                    SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
  }

  // Off until the file is known to be sound: a damaged one is to be kept just as it was found.
  void FoldLogOnClose(bool fold) {
    sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
  }

  Rows Run(const char* sql, std::initializer_list<std::string_view> texts = {}) {
    Rows rows;
    CheckSqlite(Step(sql, texts, rows));
    return rows;
  }

  // The rows before the first that cannot be read.
  Rows RunAsFarAsItReads(const char* sql) {
    Rows rows;
    Step(sql, {}, rows);
    return rows;
  }

 private:
  int Step(const char* sql, std::initializer_list<std::string_view> texts, Rows& rows) {
    sqlite3_stmt* statement = nullptr;
    CheckSqlite(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string_view text : texts) {
      CheckSqlite(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(RowOf(statement));
    return code;
  }

  static std::vector<std::string> RowOf(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

}  // namespace

class SqliteStore::Database {
 public:
  Database(const fs::path& folder, std::string& damagedFile, Store::Read& damagedFileRead)
      : lock_(folder),
        file_(fs::absolute(folder) / "save.db"),
        damagedFile_(damagedFile),
        damagedFileRead_(damagedFileRead) {}

  // Only reads a sound file, so that works in a read-only folder and on a full disk. The first save opens it for
  // writing. What a damaged file still gives is written to a new file at once.
  Values Load() {
    try {
      Values values = ReadAll();
      if (!OnlyReadable()) return values;
      LogWarning(file_.string() + " can only be read");
      return Rescue(std::move(values), Store::Read::kAll);
    } catch (const SqliteError& error) {
      // Going on without a save that may well be sound would end in overwriting it.
      if (!error.damage()) {
        throw Refusal(Refusal::Reason::kUnreadableSave, {file_.string()},
                      fmt::format("cannot read {}: {}", file_.string(), error.what()));
      }
    }
    damaged_ = true;
    damagedFile_ = file_;
    Values values = ReadWhatStillReads();
    if (Values putRight = ReadWithHeaderPutRight(); putRight.size() > values.size()) values = std::move(putRight);
    if (values.empty()) {
      MoveAside();
      return values;
    }
    LogWarning(fmt::format("{} is damaged; {} of its rows still read", file_.string(), values.size()));
    return Rescue(std::move(values), Store::Read::kWhatStillReads);
  }

  std::optional<std::string> Save(const Values& values, const Keys& changed) {
    if (damaged_ && !MoveAside()) return "the damaged " + file_.string() + " cannot be moved aside";
    try {
      Commit(values, changed);
      return std::nullopt;
    } catch (const SqliteError& error) {
      damaged_ = error.damage() || (error.code == SQLITE_READONLY && InWritableFolder());
      if (damaged_ && connection_) connection_->FoldLogOnClose(false);
      connection_.reset();  // rolls back; the next save begins afresh
      return error.what();
    }
  }

  bool damaged() const { return damaged_; }

 private:
  fs::path Beside(const char* suffix) const { return file_.string() + suffix; }
  bool InWritableFolder() const { return access(file_.parent_path().c_str(), W_OK) == 0; }

  // SQLite only reads a file that it may not write, and one whose format only newer versions may write (the write
  // version, byte 18 of the header). Where the folder could take a new file, that is damage.
  bool OnlyReadable() const {
    if (!HoldsBytes(file_) || !InWritableFolder()) return false;
    if (access(file_.c_str(), W_OK) != 0) return true;
    constexpr std::size_t kWriteVersionAt = 18;
    char header[kWriteVersionAt + 1] = {};
    std::ifstream(file_, std::ios::binary).read(header, sizeof header);
    return static_cast<unsigned char>(header[kWriteVersionAt]) > 2;
  }

  Values ReadAll() const {
    const bool logged = HoldsBytes(Beside(kLogSuffix));
    if (!HoldsBytes(file_)) {
      if (logged) throw SqliteError(SQLITE_CORRUPT);
      std::error_code error;
      if (fs::status(file_, error).type() == fs::file_type::none) throw SqliteError(SQLITE_CANTOPEN);
      return {};
    }
    Connection reader = Reader();
    if (reader.Run("PRAGMA integrity_check") != Connection::Rows{{"ok"}}) throw SqliteError(SQLITE_CORRUPT);
    if (reader.Run("SELECT name FROM sqlite_schema").empty()) return {};
    return ValuesOf(reader.Run(kReadRows));
  }

  // A wrong count in the header, or a broken page that no row uses, fails the check and spoils nothing.
  Values ReadWhatStillReads() const {
    if (!HoldsBytes(file_)) return {};
    try {
      return ValuesOf(Reader().RunAsFarAsItReads(kReadRows));
    } catch (const SqliteError&) {
      return {};
    }
  }

  // Much of the header is taken on trust, and one wrong byte there hides some pages or every row. Every save writes
  // the same header but for its counters, so a copy whose fixed fields are written again, and whose count of pages is
  // left to the file's length, reads them again. The log's newer pages are not in the copy, so it serves only where it
  // gives more rows than the file itself.
  Values ReadWithHeaderPutRight() const {
    using namespace std::string_view_literals;
    static constexpr struct {
      std::size_t at;
      std::string_view bytes;
    } kFixedFields[] = {
        {0, "SQLite format 3\0"sv}, {16, "\x10\x00"sv},  // pages of 4 KiB
        {18, "\x01\x01"sv},                              // no log: a copy in memory has none beside it
        {20, "\x00\x40\x20\x20"sv},  // no reserved bytes; the only fractions of a page that a row may fill
        {28, "\0\0\0\0"sv},          // no count: the pages are counted from the length
        {44, "\0\0\0\x04"sv},        // the newest schema format
        {56, "\0\0\0\x01"sv},        // UTF-8
    };
    constexpr std::uintmax_t kHeaderSize = 100, kLongestCopy = 64 << 20;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file_, error);
    if (error || size < kHeaderSize || size > kLongestCopy) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(file_, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    for (const auto& field : kFixedFields) bytes.replace(field.at, field.bytes.size(), field.bytes);
    try {
      return ValuesOf(Connection(std::move(bytes)).RunAsFarAsItReads(kReadRows));
    } catch (const SqliteError&) {
      return {};
    }
  }

  // Neither way takes a lock or makes a file. "immutable" would overlook a log; the other needs one.
  Connection Reader() const {
    return {file_, HoldsBytes(Beside(kLogSuffix)) ? "vfs=unix-none" : "immutable=1", SQLITE_OPEN_READONLY};
  }

  static Values ValuesOf(Connection::Rows rows) {
    Values values;
    for (auto& row : rows) values.emplace(std::move(row[0]), std::move(row[1]));
    return values;
  }

  // Keeps the file as it was found, and what it held in a new one.
  Values Rescue(Values values, Store::Read read) {
    damagedFileRead_ = read;
    if (MoveAside()) {
      if (const auto failure = Save(values, {})) LogWarning("cannot write what was rescued yet: " + *failure);
    }
    return values;
  }

  void Connect() {
    connection_.emplace(file_, "", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection_->Run("PRAGMA journal_mode=WAL");
    connection_->Run("PRAGMA synchronous=NORMAL");
    // By default the log grows to 4 MB before it is copied over, which a nearly full disk lacks. A whole profile
    // takes about a dozen pages.
    connection_->Run("PRAGMA wal_autocheckpoint=128");
    connection_->Run("PRAGMA journal_size_limit=524288");
    connection_->Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    connection_->FoldLogOnClose(true);
  }

  void Commit(const Values& values, const Keys& changed) {
    const bool fresh = !connection_;
    if (fresh) Connect();
    connection_->Run("BEGIN");
    for (const std::string& key : changed) {
      if (!values.contains(key)) connection_->Run("DELETE FROM prefs WHERE key = ?", {key});
    }
    for (const auto& [key, value] : values) {
      // A newly opened file may be a new file, which lacks the unchanged keys too.
      if (!fresh && !changed.contains(key)) continue;
      connection_->Run("INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2", {key, value});
    }
    connection_->Run("COMMIT");
  }

  std::string UnusedName() const {
    for (int number = 1;; ++number) {
      std::string name = file_.parent_path() / fmt::format("save.damaged-{}.db", number);
      std::error_code ignored;
      bool used = fs::exists(name, ignored);
      for (const char* suffix : kSideSuffixes) used |= fs::exists(name + suffix, ignored);
      if (!used) return name;
    }
  }

  // The side files go first: SQLite would delete a log that it found without its database.
  bool MoveAside() {
    const std::string name = UnusedName();
    const auto move = [&](const char* suffix) {
      std::error_code error;
      fs::rename(Beside(suffix), name + suffix, error);
      return !error || error == std::errc::no_such_file_or_directory;
    };
    if (!std::ranges::all_of(kSideSuffixes, move) || !move("")) return false;
    LogWarning("the damaged save was moved to " + name);
    damagedFile_ = name;
    damaged_ = false;
    return true;
  }

  FolderLock lock_;
  fs::path file_;
  std::string& damagedFile_;
  Store::Read& damagedFileRead_;
  bool damaged_ = false;  // and still in its place
  std::optional<Connection> connection_;
};

SqliteStore::SqliteStore(const std::filesystem::path& folder)
    : database_(std::make_unique<Database>(folder, damagedFile, damagedFileRead)) {
  Restore(database_->Load());
}

SqliteStore::~SqliteStore() = default;

std::optional<std::string> SqliteStore::Write(const Values& values, const Keys& changed) {
  const auto failure = database_->Save(values, changed);
  // Memory holds everything, so a file that was damaged during play can be replaced without loss.
  return failure && database_->damaged() ? database_->Save(values, changed) : failure;
}

std::unique_ptr<SqliteStore> OpenDataFolder(const std::filesystem::path& folder) {
  LogToFile(folder / "qianfan.log");
  return std::make_unique<SqliteStore>(folder);
}

}  // namespace qianfan
