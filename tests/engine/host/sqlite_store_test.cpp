/*
 * Puts the SQLite store through damage, crashes, full disks and missing permissions, and checks
 * that the last good save survives and that damaged files are kept. Each test works in its own
 * scratch folder. Steps that would harm the test program run in a forked child, whose exit status
 * carries its failures back to the parent. The parent then usually opens the folder again to see
 * what really reached the disk.
 */
#include "engine/host/sqlite_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/text.h"
#include "engine/host/content_files.h"
#include "support/scratch_folder.h"

namespace qianfan {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public testing::Test {
 protected:
  // For what must not touch the test program itself: limits, another user, ending without closing.
  static void InChild(const std::function<void()>& body) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // An exception that left the body would carry the child on into the parent's remaining
      // tests.
      EXPECT_NO_THROW(body());
      EndChild();
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }

  [[noreturn]] static void EndChild() {
    std::fflush(nullptr);
    // _exit runs no destructors, so an open store is never closed, just as in a crash. The status
    // is 1 if an expectation failed.
    _exit(HasFailure());
  }

  static void LimitFileSize(rlim_t bytes) {
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error the store can see.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the same child can raise it again afterwards.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // Permissions do not hold for root.
  void BecomeOrdinaryOwner() const {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return;
    // Ownership has to change before setuid, since an ordinary user may not give files away.
    for (const auto& entry : fs::directory_iterator(path)) ASSERT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(setuid(kNobody), 0);
  }

  void SetWritable(bool writable) const {
    const auto how = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& entry : fs::directory_iterator(path)) fs::permissions(entry, fs::perms::owner_write, how);
    // The folder counts as well as its files, because SQLite creates its log beside the database.
    fs::permissions(path, fs::perms::owner_write, how);
  }

  // After a crash the newest save is only in the log beside the database.
  void SaveAndEnd(const std::string& value, bool crash = false) const {
    InChild([&] {
      SqliteStore store(path);
      store.SetString("key", value);
      EXPECT_TRUE(store.Save());
      if (crash) EndChild();
    });
  }

  std::string Saved(const char* key = "key") const { return SqliteStore(path).GetString(key); }
  std::string Bytes(const std::string& name) const { return ContentFiles(path).Read(name).value(); }

  ScratchFolder folder;
  // Refers into folder, which must therefore be declared first.
  const fs::path& path = folder.path();
};

TEST_F(SqliteStoreTest, OnlyWhatWasSavedLasts) {
  // A space, ?, # and %41 have meanings of their own in a URI, so the path must reach SQLite
  // unchanged.
  const fs::path odd = path / "新 ?#%41" / "data";
  const std::string bytes("a\0\xFF", 3);
  {
    SqliteStore store(odd);
    store.SetString("bytes", bytes);
    store.SetString("empty", "");
    store.SetInt("deleted", 1);
    store.Save();
    store.DeleteKey("deleted");
    store.Save();
    // Comes after the last save, so closing the store must drop it.
    store.SetInt("unsaved", 1);
  }
  const SqliteStore store(odd);
  EXPECT_EQ(store.GetString("bytes"), bytes);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_EQ(store.GetInt("unsaved", -1), -1);
}

TEST_F(SqliteStoreTest, RefusesASecondCopyAndAFolderThatIsNone) {
  const SqliteStore first(path);
  // The first store is still open and keeps the folder to itself.
  EXPECT_THROW(SqliteStore{path}, std::runtime_error);
  EXPECT_THROW(SqliteStore{folder.Write("file", "")}, std::runtime_error);
}

TEST_F(SqliteStoreTest, EveryDamagedFileIsKept) {
  // Long enough to fill several pages, so that cutting the file or overwriting its middle hits
  // real data.
  SaveAndEnd(std::string(20'000, 'x'));
  const std::string sound = Bytes("save.db");
  const std::string damages[] = {"not a database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 64, 64, '\xFF')};
  std::vector<std::string> keptAs;
  for (const std::string& damage : damages) {
    folder.Write("save.db", damage);
    SqliteStore store(path);
    EXPECT_FALSE(store.HasKey("key"));
    keptAs.push_back(store.damagedFile);
    store.SetString("key", "new");
    EXPECT_TRUE(store.Save());
  }
  // Compared only after the loop, so a later damaged file that took an earlier one's name would be
  // noticed.
  for (std::size_t i = 0; i < keptAs.size(); ++i) EXPECT_TRUE(Bytes(keptAs[i]) == damages[i]) << i;
  EXPECT_EQ(Saved(), "new");
}

TEST_F(SqliteStoreTest, TheLogOfADamagedFileIsKeptWithIt) {
  SaveAndEnd("newest", /*crash=*/true);
  const std::string log = Bytes("save.db-wal");
  // The database is emptied while the log of the crashed run still lies beside it. The log then
  // holds the only copy of the save.
  folder.Write("save.db", "");
  EXPECT_TRUE(Bytes(SqliteStore(path).damagedFile + "-wal") == log);
}

// SQLite only reads a file that it may not write, and one whose format says that only newer versions may write it.
TEST_F(SqliteStoreTest, AFileThatOnlyReadsInAWritableFolderIsMovedAsideAndWhatItHeldIsKept) {
  const std::function<void()> damages[] = {
      [&] { folder.Write("save.db", Bytes("save.db").replace(18, 1, 1, '\3')); },
      [&] { fs::permissions(path / "save.db", fs::perms::owner_write, fs::perm_options::remove); },
  };
  for (const auto& damage : damages) {
    // The trouble is met either on opening, when the rows are read from the old file, or only on
    // saving, when memory already holds them and nothing need be read.
    for (const bool beforeStart : {true, false}) {
      SaveAndEnd("good");
      InChild([&] {
        // Root could write the file in spite of its permissions, and the second damage would do
        // nothing.
        BecomeOrdinaryOwner();
        std::string found;
        const auto damageNow = [&] {
          damage();
          // Taken after the damage, as the file kept aside must match what the store came upon.
          found = Bytes("save.db");
        };
        if (beforeStart) damageNow();
        SqliteStore store(path);
        if (!beforeStart) damageNow();
        EXPECT_EQ(store.GetString("key"), "good");
        EXPECT_EQ(store.damagedFile != "", beforeStart);
        EXPECT_EQ(store.damagedFileRead, beforeStart ? Store::Read::kAll : Store::Read::kNothing);
        store.SetString("other", "new");
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(Bytes(store.damagedFile) == found);
      });
      EXPECT_EQ(Saved(), "good");
      EXPECT_EQ(Saved("other"), "new");
      // The next round starts from a fresh database instead of this one.
      fs::remove(path / "save.db");
    }
  }
}

// A wrong field in the header fails the check, or every reading. What still reads lasts even if the game then ends
// without a save.
TEST_F(SqliteStoreTest, AFileThatFailsItsCheckGivesEveryRowThatStillReadsToANewFile) {
  constexpr std::size_t kPageCountAt = 31, kFreePagesAt = 39;    // the low bytes of two counts
  constexpr std::size_t kSchemaFormatAt = 47, kEncodingAt = 59;  // 4, the newest; 1, UTF-8
  const struct {
    std::size_t at;
    char by;
  } damages[] = {
      {0, 1},                 // not even called a database
      {21, 1},                // a row that would fill more of a page than any may
      {kFreePagesAt, 1},      // a free page that is not there
      {kPageCountAt, -1},     // the long row's last page lies past the end
      {kPageCountAt, -3},     // and most of the others
      {kSchemaFormatAt, 40},  // a format that no version reads
      {kEncodingAt, 1},       // every text read as UTF-16
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(testing::Message() << "byte " << damage.at << " changed by " << int{damage.by});
    // Files kept aside in an earlier round must not be mistaken for this round's.
    for (const auto& entry : fs::directory_iterator(path)) fs::remove(entry);
    InChild([&] {
      SqliteStore store(path);
      store.SetString("key", "good");
      store.SetString("long", std::string(20'000, 'x'));
      EXPECT_TRUE(store.Save());
    });
    std::string damaged = Bytes("save.db");
    // The byte is shifted, not set: an encoding of 1 becomes 2, which means UTF-16.
    damaged[damage.at] = static_cast<char>(damaged[damage.at] + damage.by);
    folder.Write("save.db", damaged);
    std::string keptAt;
    {
      // No save is called here. The second store below finds a sound file only if opening this one
      // has already written the rows out.
      const SqliteStore store(path);
      keptAt = store.damagedFile;
      EXPECT_EQ(store.damagedFileRead, Store::Read::kWhatStillReads);
      EXPECT_EQ(store.GetString("key"), "good");
    }
    EXPECT_TRUE(Bytes(keptAt) == damaged);
    const SqliteStore store(path);
    EXPECT_EQ(store.damagedFile, "");
    EXPECT_EQ(store.GetString("key"), "good");
    // The long row must come back whole even where the header's page count leaves some of its
    // pages out.
    EXPECT_EQ(store.GetString("long").size(), 20'000U);
  }
}

TEST_F(SqliteStoreTest, TheLogHearsWhatOpeningTheDataFolderFinds) {
  folder.Write("save.db", "not a database");
  InChild([&] {
    const auto store = OpenDataFolder(path);
    // The log file must name the file the old database was moved to, so that a player can find it.
    EXPECT_TRUE(Contains(Bytes("qianfan.log"), "moved to " + store->damagedFile));
  });
}

TEST_F(SqliteStoreTest, AFileDamagedDuringPlayIsRebuiltFromMemory) {
  SaveAndEnd("old");
  {
    SqliteStore store(path);
    // Overwrites the file under the open store, which notices only when it saves.
    folder.Write("save.db", "not a database");
    store.SetString("other", "new");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Bytes(store.damagedFile), "not a database");
  }
  // This run never set "key", so it survives only because the new file is written from everything
  // in memory.
  EXPECT_EQ(Saved(), "old");
}

TEST_F(SqliteStoreTest, AFullDiskKeepsTheLastSaveWhereverTheWriteStops) {
  // Nine limits from 0 to 56,000 bytes, all too small for the 80,000 characters, stop the write at
  // different points. Every other round starts from a crashed save, so loading has to cope with a
  // leftover log as well.
  for (rlim_t room = 0; room < 60'000; room += 7'000) {
    SaveAndEnd("good", /*crash=*/room % 2'000 == 0);
    InChild([&] {
      LimitFileSize(room);
      SqliteStore store(path);
      const std::string loaded = store.GetString("key");
      store.SetString("other", "half");
      store.SetString("key", std::string(80'000, 'x'));
      const bool saved = store.Save();
      LimitFileSize(RLIM_INFINITY);  // or no failure could be printed to a file
      EXPECT_EQ(loaded, "good");
      EXPECT_FALSE(saved);
    });
    EXPECT_EQ(Saved(), "good") << room;
    // This value is short, but it belongs to the failed save and must vanish with it.
    EXPECT_EQ(Saved("other"), "") << room;
  }
}

// A disk with room for every other save is one spell of failures.
TEST_F(SqliteStoreTest, AFailureIsToldOnceAndMadeGoodByTheNextSave) {
  InChild([&] {
    SqliteStore store(path);
    int told = 0;
    store.saveFailed.Add([&told] { ++told; });
    for (int spell = 1; spell <= 2; ++spell) {
      LimitFileSize(0);
      store.SetInt("key", spell);
      // The second save runs only if the first has failed, so this makes two failures in a row.
      const bool saved = store.Save() || store.Save();
      LimitFileSize(RLIM_INFINITY);
      EXPECT_FALSE(saved);
      // Still 1 in the second spell: the single good save in between does not make the next
      // failure news again.
      EXPECT_EQ(told, 1);
      EXPECT_TRUE(store.Save());
    }
  });
  EXPECT_EQ(Saved(), "2");
}

TEST_F(SqliteStoreTest, SavingNeedsLittleRoomBesideWhatItKeeps) {
  SqliteStore store(path);
  std::uintmax_t most = 0;
  for (int round = 0; round < 300; ++round) {
    // Both length and letter differ from the round before, so every save has something to write.
    store.SetString("key", std::string(40'000 + round % 2, static_cast<char>('a' + round % 26)));
    ASSERT_TRUE(store.Save());
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(path)) bytes += entry.file_size();
    most = std::max(most, bytes);
  }
  // If old content piled up, 300 rounds of 40,000 bytes would come to about 12,000,000.
  EXPECT_LT(most, 1024 * 1024);
}

TEST_F(SqliteStoreTest, AReadOnlyFolderLoadsAndSavesOnceItIsWritable) {
  // After a crash the newest value is only in the log, which must then be read in a folder where
  // nothing can be written.
  for (const bool crash : {false, true}) {
    SaveAndEnd("good", crash);
    InChild([&] {
      BecomeOrdinaryOwner();
      SetWritable(false);
      SqliteStore store(path);
      EXPECT_EQ(store.GetString("key"), "good");
      store.SetString("key", "good");
      // Setting the value it already has leaves nothing to write, so the save succeeds even here.
      EXPECT_TRUE(store.Save()) << "nothing has changed";
      store.SetString("key", "newer");
      EXPECT_FALSE(store.Save());
      SetWritable(true);
      // The same store, without being opened again, writes what it could not write before.
      EXPECT_TRUE(store.Save());
    });
    EXPECT_EQ(Saved(), "newer");
  }
}

TEST_F(SqliteStoreTest, AFileThatMayNotBeReadIsNotTakenForDamaged) {
  SaveAndEnd("good");
  InChild([&] {
    BecomeOrdinaryOwner();
    fs::permissions(path / "save.db", fs::perms::none);
    // Taking the file for damaged would start the player with an empty store, so opening fails
    // instead.
    EXPECT_THROW(SqliteStore{path}, std::runtime_error);
    // The parent reads the file next and needs the permission if it is not root.
    fs::permissions(path / "save.db", fs::perms::owner_all);
  });
  EXPECT_EQ(Saved(), "good");
}

}  // namespace
}  // namespace qianfan
