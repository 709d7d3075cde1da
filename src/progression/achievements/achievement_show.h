/*
 * Declares the wall as a page that holds a list of badges and one detail popup shared by them. Its
 * static check needs only a profile and an ID, so other code can call it without a page.
 */
#pragma once

#include <cstdint>

#include "core/hints/popup.h"
#include "progression/achievements/achievement_item.h"

namespace qianfan {

struct LocalSelfJsonData;

// The achievement wall: every badge, the unlocked ones in colour.
class AchievementShow : public Page {
 public:
  explicit AchievementShow(Node* parent) : Page(parent, "AchievementWall") {}

  // True when the achievement is unlocked.
  static bool GetAchievementState(const LocalSelfJsonData& profile, int ID);
  // Takes 64 bits because the family wealth is compared with 100 billion, which does not fit into
  // 32.
  static bool CompareNum(std::int64_t count, std::int64_t needed) { return count >= needed; }

 private:
  struct Badge : ui::Button {
    Badge(Node* parent, const Achievement_Item& achievement, ui::Action onClick);

    const Achievement_Item& item;
    ui::Image imgIcon{this, "imgIcon"};
    ui::Text txName{this, "txName"};
  };

  void OnActivate() override;
  void Rejudge();
  void ShowDetail(const Achievement_Item& item);

  ui::List<Badge> tfContent{this, "badges"};
  ui::Text txUnlocked{this, "txUnlocked"};
  ui::Progress barUnlocked{this, "barUnlocked"};

  // Must stay declared before the three widgets below, which take it as their parent while they
  // are constructed.
  Popup objAchievementHint{this, "AchievementDetail"};
  ui::Image imgHintIcon{&objAchievementHint, "imgIcon"};
  ui::Text txHintName{&objAchievementHint, "txName"};
  ui::Text txAchievementHint{&objAchievementHint, "txAchievementHint"};
};

}  // namespace qianfan
