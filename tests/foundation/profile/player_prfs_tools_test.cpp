/*
 * Checks that a player's profile survives first starts, refused writes, damaged texts and a killed
 * process. A ProfileRun stands for one start of the game on a store that the test owns, so two
 * runs on one store are a restart. ProfileOfRound makes profiles that can be rebuilt from their
 * round number alone, which lets a test compare a loaded profile in full. The last test does this
 * across processes: a child saves round after round until it is killed, and the parent then
 * reopens the folder.
 */
#include "foundation/profile/player_prfs_tools.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/host/sqlite_store.h"
#include "support/scratch_folder.h"

namespace qianfan {
namespace {

constexpr std::string_view kProfileKey = PlayerPrfsTools::kKey;

// As much of a running game as the profile needs.
struct ProfileRun {
  // The store is the caller's and must outlive the run. Host::instance is set before the profile
  // is created, because the tools are given no store and have to reach it through the host.
  explicit ProfileRun(Store& store) : host{settings, content, store, clock, random, audio, desktop} {
    Host::instance = &host;
    tools.CreateLocalSelfDefaultData();
  }
  ~ProfileRun() { Host::instance = nullptr; }

  Settings settings;
  ContentFiles content{""};
  ManualClock clock;
  SeededRandom random{1};
  Audio audio;
  Desktop desktop;
  // Members are built in the order of their declaration, so the host has to stay below the parts
  // it is constructed from.
  Host host;
  PlayerPrfsTools tools;
};

// Differs from round to round in its length and all through its text.
LocalSelfJsonData ProfileOfRound(int round) {
  LocalSelfJsonData profile;
  profile.allRound = round;
  // The length jumps by 3,000 from round to round and falls back to nothing at multiples of 7, so
  // old and new texts rarely have the same size. Round 8 has 3,000 times the letter i, round 7 an
  // empty name.
  profile.name = std::string(round % 7 * 3000, static_cast<char>('a' + round % 26));
  profile.historicHighMoney = 5'000'000'000 + round;
  profile.goodsState = ToJson(GoodsStateList{{{round, true, false}}});
  profile.heirloomState.listTreasureState = {{.name = "玉佩", .listProperty = {{.value = round * 0.1}}}};
  profile.m_OnHookState.listCheckPoints = {{.listItemSaveData = {{.curLv = round}}}};
  profile.OnHookBeatAmerica = round;
  return profile;
}

TEST(Profile, AFirstStartStoresTheDefaults) {
  Store store;
  const ProfileRun run(store);
  const std::string text = store.GetString(kProfileKey);
  EXPECT_TRUE(text.starts_with(R"({"tag_onHookFirstInGlobal":false,"tag_hasGuidIndustry":false,)"));
  EXPECT_TRUE(Contains(text, R"("scienceTreeCurLevel":"","sciencePoint":180,"diamond":0,)"));
  EXPECT_TRUE(Contains(text, R"("m_CurQualifyingMsg":{"bigLv":1,"smallLv":3,"curIntegral":0},"m_OnHookGuidStep":1,)"));
  EXPECT_TRUE(text.ends_with(R"("OnHookBeatAmerica":0,"tag_famousFamily":false})"));
}

TEST(Profile, LoadingBringsBackTheLastSaveEvenIfTheDiskRefusedIt) {
  struct FullStore : Store {
    // A returned text reports a failed write, so nothing from this store reaches a disk.
    std::optional<std::string> Write(const Values&, const Keys&) override { return "full"; }
  } store;
  ProfileRun run(store);
  run.tools.SaveUserData(ProfileOfRound(7));
  // Changes the live profile without saving it; the load below must drop this value and return to
  // round 7.
  Profile().diamond = 99;
  run.tools.CreateLocalSelfDefaultData();
  EXPECT_EQ(ToJson(Profile()), ToJson(ProfileOfRound(7)));
  EXPECT_EQ(ReadInnerJson<GoodsStateList>("goodsState", Profile().goodsState).value().listGoodsState.at(0).leafID, 7);
}

TEST(Profile, EachUnreadableTextIsKeptOnce) {
  Store store;
  // The fourth text repeats the first and the second is empty, so of four starts just two leave a
  // copy: number 1 for {first and number 2 for {second.
  for (const char* text : {"{first", "", "{second", "{first"}) {
    store.SetString(kProfileKey, text);
    const ProfileRun run(store);
    EXPECT_EQ(Profile().sciencePoint, 180);
    EXPECT_FALSE(ReadInnerJson<GoodsStateList>("goodsState", text));
    // Overwrites the unreadable text with the defaults, after which the numbered copy is what
    // remains of it.
    SaveProfile();
  }
  for (const std::string key : {"LocalSelfData", "goodsState"}) {
    EXPECT_EQ(store.GetString(key + ".unreadable.1"), "{first");
    EXPECT_EQ(store.GetString(key + ".unreadable.2"), "{second");
    EXPECT_FALSE(store.HasKey(key + ".unreadable.3"));
  }
}

std::string Mutated(std::string text, Random& random) {
  const std::string_view splices[] = {"", "\"", "\\", "[", "{", "}", ",", "-", "9999999999", "e999", "null", "\xFF"};
  // The upper bound of Int is exclusive, as the index into splices needs. Starting at 1 keeps the
  // first brace, so the result is never empty, a case in which no copy would be kept.
  const std::size_t at = random.Int(1, std::ssize(text));
  // One text in eight is cut off here; the others lose up to three characters and gain a splice.
  if (random.Int(0, 8) == 0) return text.substr(0, at);
  return text.replace(at, random.Int(0, 4), splices[random.Int(0, std::ssize(splices))]);
}

TEST(Profile, AMutatedProfileIsLoadedOrKept) {
  const std::string sound = ToJson(ProfileOfRound(7));
  SeededRandom random(2);
  for (int i = 0; i < 400; ++i) {
    const std::string text = Mutated(sound, random);
    Store store;
    store.SetString(kProfileKey, text);
    const ProfileRun run(store);
    SaveProfile();
    // Two fields far apart in the text are checked, since a mutation may turn one of them into 0
    // and still leave a profile that loads.
    const bool loaded = Profile().allRound != 0 || Profile().OnHookBeatAmerica != 0;
    // Exactly one of the two must hold: the profile was loaded, or its text was kept unchanged as
    // the first unreadable copy.
    ASSERT_NE(loaded, store.GetString("LocalSelfData.unreadable.1") == text) << text;
  }
}

// Runs in the forked child. Being noexcept, it turns an exception into an abort, which the parent
// sees as a wrong signal, instead of unwinding into the child's copy of the test.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, std::atomic<int>& finished) noexcept {
  alarm(30);  // should the test itself be gone
  SqliteStore store(folder);
  ProfileRun run(store);
  for (int round = Profile().allRound + 1;; ++round) {
    run.tools.SaveUserData(ProfileOfRound(round));
    // Set after the save has returned, so the parent may rely on this round being stored.
    finished = round;
  }
}

TEST(Profile, SurvivesBeingKilledAtAnyMoment) {
  const ScratchFolder folder;
  // Ordinary memory is copied by fork, so the child's count would stay invisible to the parent. A
  // shared mapping also keeps its value when the child is killed.
  void* const shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& finished = *new (shared) std::atomic<int>(0);
  SeededRandom random(3);
  for (int kills = 0; kills < 200; ++kills) {
    const int before = finished;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(folder.path(), finished);
    // Most kills wait for the saving to begin; the others land while the store is being opened.
    for (int i = 0; kills % 4 != 3 && finished == before && i < 100'000; ++i) usleep(100);
    // Up to 4 milliseconds of delay let the kill land at different points of a save.
    usleep(random.Int(0, 4000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Any other signal means that the child failed by itself, by an abort or its alarm, before the
    // kill.
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqliteStore store(folder.path());
    const ProfileRun run(store);
    ASSERT_EQ(store.damagedFile, "");
    // The stored round may be ahead of the counter, when the kill fell between the end of a save
    // and the line that counts it.
    ASSERT_GE(Profile().allRound, finished);
    // The whole text must belong to one round, with no mixture of two saves. Comparing inside
    // ASSERT_TRUE keeps a failure from printing names of up to 18,000 letters.
    ASSERT_TRUE(store.GetString(kProfileKey) == ToJson(ProfileOfRound(Profile().allRound)));
  }
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace qianfan
