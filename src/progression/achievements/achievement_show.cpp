/*
 * Draws the achievement wall and decides which entries are unlocked. The badges are made from the
 * registry on the first activation and then kept; each activation recolours them and refreshes the
 * total from the current profile. GetAchievementState also serves the detail popup and the
 * controller's count, so all of them agree.
 */
#include "progression/achievements/achievement_show.h"

#include <array>
#include <utility>

#include "core/registry/game_data_controller.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/profile/player_prfs_tools.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {

AchievementShow::Badge::Badge(Node* parent, const Achievement_Item& achievement, ui::Action onClick)
    : Button(parent, "badge", std::move(onClick)), item(achievement) {
  // Locked badges use this picture too; Rejudge turns it grey.
  imgIcon.SetSprite(item.strHighlightSpritePath);
  txName.SetText(item.name);
}

// The position in the array is the ID less 1001, so 1010 reads index 9, the gambling attempts. New
// entries belong at the end, or later IDs would shift. IDs below 1001 or above 1042 count as
// locked. Note that 1024 is the French league and 1025 La Liga, the reverse of their order in
// LeagueType.
bool AchievementShow::GetAchievementState(const LocalSelfJsonData& profile, int ID) {
  constexpr int kFirstId = 1001;
  // clang-format off
  const std::array unlockedByID{
      /* 1001 */ profile.oneHundredMillion > 0, profile.entrepreneur > 0, profile.heartBoom > 0,
      /* 1004 */ profile.dontFearFailure > 0, profile.renowned > 0, profile.infamy > 0,
      /* 1007 */ profile.redWhirlwind > 0, profile.youngAndPromising > 0, profile.matureSlowly > 0,
      /* 1010 */ CompareNum(profile.obsessedGambling, AchievementController::kAttemptsNeeded),
      /* 1011 */ CompareNum(profile.playboy, AchievementController::kAttemptsNeeded),
      /* 1012 */ CompareNum(profile.famousFamily, AchievementController::kFamousFamilyWealth),
      /* 1013 */ profile.coalBoss > 0, profile.dieAlone > 0, profile.singleNoble > 0, profile.disloyal > 0,
      /* 1017 */ profile.starWithNothing > 0, profile.riskDanger > 0, profile.goodManage > 0,
      /* 1020 */ profile.ChinaChampion > 0, profile.PremierChampion > 0, profile.SerieAChampion > 0,
      /* 1023 */ profile.BundesligaChampion > 0, profile.FrenchChampion > 0, profile.LaLigaChampion > 0,
      /* 1026 */ profile.GetChildWhenOld > 0, profile.GoodStudentParents > 0, profile.SonAndDaughter > 0,
      /* 1029 */ profile.PoorFamilyBestChild > 0, profile.GodFavoredOne > 0, profile.TimesFigures > 0,
      /* 1032 */ profile.BoxofficeChampion > 0, profile.Artist > 0, profile.Kingofrottentablets > 0,
      /* 1035 */ profile.Huangjin > 0, profile.Bojin > 0, profile.Zuanshi > 0, profile.Xingyao > 0, profile.Wangzhe > 0,
      /* 1040 */ profile.OnHookBeatSaudi > 0, profile.OnHookBeatFrance > 0, profile.OnHookBeatAmerica > 0};
  // clang-format on
  return ID >= kFirstId && ID - kFirstId < std::ssize(unlockedByID) && unlockedByID[ID - kFirstId];
}

void AchievementShow::OnActivate() {
  if (tfContent.empty()) {
    for (const auto& entry : Registry().Achievement_Item_Datas) {
      // Refers to the registry's own entry, because the badge and its click handler go on using it
      // after the loop.
      const Achievement_Item& item = entry.second;
      tfContent.Add(item, Click([this, &item] { ShowDetail(item); }));
    }
  }
  // Needed on every activation, as achievements may have been earned since the last one.
  Rejudge();
}

void AchievementShow::Rejudge() {
  for (Badge* badge : tfContent) badge->imgIcon.SetGrey(!GetAchievementState(Profile(), badge->item.ID));
  const int unlocked = Achievements().GetAchievementCount();
  txUnlocked.SetText(Format("{0} / {1}", unlocked, tfContent.size()));
  barUnlocked.Set(unlocked, static_cast<double>(tfContent.size()));
}

void AchievementShow::ShowDetail(const Achievement_Item& item) {
  // One popup serves all badges, so each of its widgets is set again before it is shown.
  imgHintIcon.SetSprite(item.strHighlightSpritePath);
  imgHintIcon.SetGrey(!GetAchievementState(Profile(), item.ID));
  txHintName.SetText(item.name);
  txAchievementHint.SetText(item.blShowCondition ? WithAsciiCommas(item.condition) : "???");
  objAchievementHint.Show();
}

}  // namespace qianfan
