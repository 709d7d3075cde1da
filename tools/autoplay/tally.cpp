/*
 * Collects the results of a run from the game's own data. NoteLife keeps the tier and the
 * milestones up to date while a life runs, and NoteSettlement then adds one entry to each list.
 * The number of wealths serves as the count of lives, so the milestones depend on it too.
 */
#include "autoplay/tally.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/match/qualifying_msg_controller.h"
#include "online/ranked/qualifying_controller.h"
#include "progression/heirlooms/heirloom_treasure.h"
#include "progression/talents/family_influence_item.h"
#include "progression/talents/science_tree_son_data.h"

namespace qianfan {
namespace {

bool HasBoughtEverything() {
  const auto owned = [](const auto& entry) {
    return std::ranges::count(OwnedHeirlooms(), entry.second.ID, &HeirloomTreasureData::ID) > 0;
  };
  return std::ranges::all_of(Registry().ScienceTree_Datas, &ScienceTreeSonData::mastered) &&
         std::ranges::all_of(Registry().FamilyInfluenceItem_Data, &FamilyInfluenceItem::bought) &&
         std::ranges::all_of(Registry().m_HeirloomTreasureData, owned);
}

}  // namespace

void Tally::NoteLife() {
  tier_ = static_cast<int>(Profile().m_CurQualifyingMsg.bigLv);
  // Set once, to the number of lives settled so far: a level first seen during the fourth life
  // gives 3, the life before it.
  if (!lifeOfLevel12 && Registry().familyLevel >= 12) lifeOfLevel12 = lives();
  if (!lifeOfLevel20 && Registry().familyLevel >= 20) lifeOfLevel20 = lives();
  if (!lifeOfEverything && HasBoughtEverything()) lifeOfEverything = lives();
}

void Tally::NoteSettlement(Money wealth, bool ranked) {
  wealths.push_back(wealth);
  peaks.push_back(ThePlayer().totalMoneyMax);
  // Places 1 to 9 become indexes 0 to 8, and at() throws beyond them. The tier is the one last
  // noted while the life ran.
  if (ranked) ++placings[tier_].at(Ranked().m_QualifyingMsgController.GetPlayerPerson().rankNum - 1);
  if (lives() == 10) kilobytesAfterTenLives = ResidentKilobytes();
}

// Sorts a copy, since wealths stays in the order of the lives. Ten lives give the indexes 2, 5 and
// 7; no lives give zeros.
std::array<Money, 3> Tally::Quartiles() const {
  if (wealths.empty()) return {};
  std::vector<Money> sorted = wealths;
  std::ranges::sort(sorted);
  return {sorted[sorted.size() / 4], sorted[sorted.size() / 2], sorted[sorted.size() * 3 / 4]};
}

int Tally::LivesThatReached(Money wealth) const {
  return static_cast<int>(std::ranges::count_if(peaks, [wealth](Money peak) { return peak >= wealth; }));
}

long ResidentKilobytes() {
  long allPages = 0;
  long residentPages = 0;
  // The first two fields count pages: 1,000 resident pages of 4,096 bytes make 4,000 kilobytes. If
  // the file cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace qianfan
