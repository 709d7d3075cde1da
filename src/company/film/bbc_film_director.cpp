/*
 * Keeps the director's place in a film and fills it by draws on the shared panel.
 */
#include "company/film/bbc_film_director.h"

#include "company/film/bbc_filming_operating.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

BBC_FilmDirector::BBC_FilmDirector(Node* parent, BBC_FilmingOperating& panel, CrewPool& pool, BBC_DirectorShow& show)
    : BBC_Filmer(parent, "director", FilmerType::Director, panel, pool), directorShow(show) {
  constexpr Color kPromptInk{126, 123, 119};
  tx_Name.SetText(Tr("tx_code_DirectorBtnTip"));
  tx_Name.SetColor(kPromptInk);
  SetLook("vacant");
}

void BBC_FilmDirector::OpenDealPopup() {
  directorShow.Show();
  if (!GetData()) directorShow.Init(CalcRandomCost());
  // The action is set again at each opening, or the shared button would go on drawing for the film
  // that used it last.
  if (CanPayDraw()) return directorShow.randombtn.SetAction([this] { RandomDirector(); });
  directorShow.randombtn.SetAction(Click([this] { operating.tipObj.Init(TipType::NotEnoughMoneyToRandomDirector); }));
}

void BBC_FilmDirector::RandomDirector() {
  // A failed draw leaves the place and the panel as they were; GetData is dereferenced only after
  // a success.
  if (!Draw(RollLuck(0))) return;
  SetLook("");
  directorShow.UpdateDirectorName(*GetData());
  directorShow.UpdateRandomCost(CalcRandomCost());
  directorShow.UpdateDirectorValues(*GetData());
}

}  // namespace qianfan
