/*
 * Makes up a family's past without playing its lives. A temporary driver goes past the first
 * steps; unless the family is fresh, Heir then spends a sum of talent points through the panel,
 * and the other figures are written straight into the profile. Only the driver's store is handed
 * on.
 */
#include "autoplay/profiles.h"

#include "autoplay/trader/heir.h"
#include "core/registry/game_data_controller.h"
#include "foundation/profile/player_prfs_tools.h"
#include "online/ranked/qualifying_controller.h"
#include "online/ranked/qualifying_tables.h"

namespace qianfan {
namespace {

// What the lives before the run have left behind.
struct Inheritance {
  int lives;
  int talentPoints;
  int diamonds;
  double shareOfGrades;
};

constexpr Inheritance kMiddlingInheritance{.lives = 20, .talentPoints = 15'000, .diamonds = 50, .shareOfGrades = 0.4};
constexpr Inheritance kGrownInheritance{.lives = 100, .talentPoints = 1'000'000, .diamonds = 500, .shareOfGrades = 1};
constexpr int kMostPointsLeft = 2'000;

void Inherit(Driver& driver, const Inheritance& inheritance) {
  driver.ReachTitle();
  Profile().sciencePoint = inheritance.talentPoints;
  Hands hands(driver);
  Heir(hands).SpendPoints();

  LocalSelfJsonData& profile = Profile();
  // Points that Heir could not spend would otherwise be carried into the run in full.
  profile.sciencePoint = std::min(profile.sciencePoint, kMostPointsLeft);
  profile.diamond = inheritance.diamonds;
  profile.allRound = inheritance.lives;
  profile.millionaireTime = profile.multimillionaireTime = profile.oneHundredMillion = inheritance.lives / 3;
  profile.tag_FirstTimeIn = false;
  profile.tag_unlockRollIdentity = true;
  const auto& grades = Registry().listSmallLevel;
  // The cast rounds down: of 11 grades, a share of 0.4 picks index 4 and a share of 1 the last,
  // index 10. The list must not be empty.
  const auto grade = static_cast<std::size_t>(inheritance.shareOfGrades * static_cast<double>(grades.size() - 1));
  Ranked().Test_ToTargetLv(grades[grade]->selfLevelPoint);
  driver.Quit();
}

}  // namespace

std::unique_ptr<Store> StoreOf(Progress progress, std::uint64_t seed) {
  Driver ancestors(seed);
  ancestors.SkipFirstSteps();
  if (progress == Progress::kMiddling) Inherit(ancestors, kMiddlingInheritance);
  if (progress == Progress::kGrown) Inherit(ancestors, kGrownInheritance);
  // A member is not moved implicitly on return, and a unique_ptr cannot be copied.
  return std::move(ancestors.store);
}

}  // namespace qianfan
