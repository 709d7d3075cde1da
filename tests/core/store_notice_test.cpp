/*
 * Checks the notice that the title shows when saved data could not be read whole. One test damages
 * the profile text inside the store, the other marks the store's own file as damaged, and both
 * return to the title a second time to see that the notice is not repeated.
 */
#include "engine/base/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/profile/player_prfs_tools.h"
#include "support/game_test.h"

namespace qianfan {
namespace {

using StoreNoticeTest = GameTest;

std::string Packed(std::string_view key, std::string_view argument) {
  return Format(MultiLanguageCtrl::Instance().GetText(key), argument);
}

TEST_F(StoreNoticeTest, AnUnreadableProfileIsToldOnceWithWhereItsTextIsKept) {
  const std::string key(PlayerPrfsTools::kKey);
  // Three numbers that must be refused: a backslash and zero inside the number, which is not valid
  // JSON, a value beyond 32 bits, and the lowest 32-bit integer, which would fit.
  const std::pair<std::string_view, std::string_view> damages[] = {
      {R"("sciencePoint":180)", R"("sciencePoint":18\0)"},
      {R"("sciencePoint":180)", R"("sciencePoint":18000000000)"},
      {R"("sciencePoint":180)", R"("sciencePoint":-2147483648)"},
  };
  for (const auto& [sound, damaged] : damages) {
    SkipFirstSteps();
    const std::string text = ReplaceAll(store->GetString(key), sound, damaged);
    store->SetString(key, text);
    ReachTitle();
    EXPECT_EQ(TextOf("StoreNoticePanel/txContent"), Packed("store_unreadable", key + ".unreadable.1")) << damaged;
    EXPECT_EQ(store->GetString(key + ".unreadable.1"), text);
    Press("StoreNoticePanel/btnOk");

    store->SetString(key, text);  // as if it had not been saved over since
    ReachTitle();
    EXPECT_FALSE(Shows("StoreNoticePanel"));
    Quit();
    // A new store holds no earlier copy, so the next case again finds its text under the suffix
    // .unreadable.1.
    store = std::make_unique<Store>();
  }
}

TEST_F(StoreNoticeTest, ASaveMovedAsideSaysWhetherItsProgressWasKept) {
  const std::pair<Store::Read, std::string_view> cases[] = {
      {Store::Read::kNothing, "store_damaged"},
      {Store::Read::kAll, "store_moved_aside"},
      {Store::Read::kWhatStillReads, "store_rescued"},
  };
  for (const auto& [read, notice] : cases) {
    SkipFirstSteps();
    store->damagedFile = "/data/save.damaged-1.db";
    store->damagedFileRead = read;
    ReachTitle();
    EXPECT_EQ(TextOf("StoreNoticePanel/txContent"), Packed(notice, "/data/save.damaged-1.db"));
    Press("StoreNoticePanel/btnOk");
    // The damage fields are still set here, so the silence comes from the notice having been
    // given.
    ReachTitle();
    EXPECT_FALSE(Shows("StoreNoticePanel"));
  }
}

}  // namespace
}  // namespace qianfan
