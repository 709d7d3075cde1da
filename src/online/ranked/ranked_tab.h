#pragma once

#include "core/hints/popup.h"
#include "online/ranked/grade_badge.h"

namespace qianfan {

// The lobby of the ranked season: the player's grade, the rules, and the way into a match.
class RankedTab : public Page {
 public:
  explicit RankedTab(Node* parent) : Page(parent, "RankedTab") { btnMatch.SetWeighty(); }

  void ShowExplanation();

 private:
  void OnActivate() override { UpdateGradeMsg(); }
  void UpdateGradeMsg();
  void StartMatch();

  ui::Image imgSeasonLogo{this, "imgSeasonLogo"};
  ui::Text txSeason{this, "txSeason"};
  GradeBadge grade{this};
  GradeBar points{this};
  ui::Button btnExplain{this, "btnExplain", Click([this] { ShowExplanation(); })};
  ui::Button btnMatch{this, "btnMatch", Click([this] { StartMatch(); })};
  MessagePanel explanation{this, "rankedExplanation", "rules"};
};

}  // namespace qianfan
