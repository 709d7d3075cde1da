#include "autoplay/trader/producer.h"

#include <algorithm>

#include "company/film/bbc_filmer.h"

namespace qianfan {
namespace {

// The dearest single draw, as a share of the investment. Each costs as much as all before it.
constexpr double kOnADirector = 0.03;
constexpr double kOnAnActor = 0.008;
// What the investment may take of the budget, to leave enough for those draws.
constexpr double kOnTheFilm = 0.87;

}  // namespace

void Producer::MakeFilm(double budget) {
  if (!Invest(budget)) return;
  HireDirector();
  ChooseGenre();
  for (const Node* role : hands_.driver.RowsOf("Allactor")) Cast(*role);
  const bool started = Start();
  hands_.BackTo("FilmScreen");
  hands_.Confirm("close_Btn");
  if (!started) Abandon();
}

bool Producer::Invest(double budget) {
  if (!hands_.Open(hands_.driver.Find("investBtn"), "FilmDealDialog")) return false;
  for (int stop = 100; stop >= 0; stop -= 25) {
    hands_.driver.Drag("InVestSlider", stop);
    investment_ = hands_.Number("tx_invest");
    if (investment_ <= kOnTheFilm * budget) return hands_.Press("InvestBtn");
  }
  hands_.BackToScreen();
  return false;
}

void Producer::HireDirector() {
  constexpr double kFineSkill = 90;
  hands_.Press("randomDirectorBtn");
  for (double best = 0; best < kFineSkill && hands_.IsOnTop("FilmDirectorDialog");) {
    if (hands_.Number("tx_randomCost") > kOnADirector * investment_) break;
    hands_.Press("randombtn");
    directorSkills_.clear();
    for (const Node* row : hands_.driver.RowsOf("skillRows")) {
      const double skill = Hands::Number(*row, "tx_Director_Values");
      directorSkills_[Hands::Text(*row, "tx_Director_ValuesName")] = skill;
      best = std::max(best, skill);
    }
  }
  hands_.BackTo("FilmScreen");
}

void Producer::ChooseGenre() {
  constexpr double kSkillForARank = 1.5;
  hands_.Press("addTypesOfBtn");
  const std::vector<Node*> genres = hands_.driver.RowsOf("m_AllTogglesDic");
  hands_.Press(*std::ranges::max_element(genres, {}, [this](const Node* genre) {
    return directorSkills_[Hands::Text(*genre, "tx_type")] - kSkillForARank * Hands::Number(*genre, "tx_rank");
  }));
  hands_.Press("Ok_Btn");
}

// The colour of the name tells how good an actor is.
void Producer::Cast(const Node& role) {
  if (hands_.Press(role, "AddActorNameBtn")) hands_.Press("OkButton");
  const Node* const name = Hands::Shown(role, "tx_Name");
  while (name && name->color() != QualityColor("橙") && hands_.Press(role, "randomActorNameBtn")) {
    if (hands_.Number("HintText") > kOnAnActor * investment_ || !hands_.Press("OkButton")) break;
  }
  hands_.BackTo("FilmScreen");
}

// A title that has been used before is refused.
bool Producer::Start() {
  constexpr int kTitlesToTry = 10;
  for (int titles = 0; titles < kTitlesToTry; ++titles) {
    hands_.Press("randomFilmNameBtn");
    hands_.Press("StartFilming");
    if (hands_.Press("OkButton")) return true;
    hands_.BackTo("FilmScreen");
  }
  return false;
}

void Producer::Abandon() {
  if (hands_.Press("DestroyBtn")) hands_.Confirm("OkButton");
}

}  // namespace qianfan
