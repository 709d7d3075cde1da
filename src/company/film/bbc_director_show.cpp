/*
 * Fills the panel on which a director is drawn: a tip and the price at first, then the name and
 * the genres worth listing.
 */
#include "company/film/bbc_director_show.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "company/film/bbc_filmer.h"
#include "engine/base/format.h"

namespace qianfan {
namespace {

// The better the director, the more it takes for a genre to be worth a mention.
int LeastSkillShown(std::string_view quality) {
  // A skill of 55 is listed for "绿", which asks for 50, but not for "蓝", which asks for 60. A
  // quality not named here sets the bar at 0.
  if (quality == "橙" || quality == "紫") return 75;
  if (quality == "蓝") return 60;
  if (quality == "绿") return 50;
  if (quality == "白") return 40;
  return 0;
}

}  // namespace

BBC_DirectorShow::SkillRow::SkillRow(Node* parent, FilmingType genre, int skill) : Node(parent, "SkillRow") {
  tx_Director_ValuesName.SetText(FormatType(genre));
  tx_Director_Values.SetText(ToText(skill));
  bar.Set(skill, 100);
}

void BBC_DirectorShow::Init(Money cost) {
  tx_Director.Hide();
  // Films share this panel, so rows of another film's director may still be on it.
  skillRows.Clear();
  UpdateRandomCost(cost);
  tips.Show();
}

void BBC_DirectorShow::UpdateDirectorName(const DirectorData& director) {
  tips.Hide();
  tx_Director.Show();
  ShowFilmer(tx_Director, director);
}

void BBC_DirectorShow::UpdateRandomCost(Money cost) { tx_randomCost.SetText(N0(cost)); }

void BBC_DirectorShow::UpdateDirectorValues(const DirectorData& director) {
  Genres genres = AllGenres();
  // Puts the highest skill first; genres of equal skill keep their order from AllGenres.
  std::ranges::stable_sort(genres, std::greater(), [&](FilmingType genre) { return director.SkillIn(genre); });
  skillRows.Clear();
  for (const FilmingType genre : genres) {
    if (director.SkillIn(genre) >= LeastSkillShown(director.quality)) skillRows.Add(genre, director.SkillIn(genre));
  }
}

}  // namespace qianfan
