#pragma once

#include <string>

#include "company/film/bbc_filming_operating.h"

namespace qianfan {

// One film, and its row on the film page. Once started it is shot for one turn and released in the next.
class BBC_Filming : public ui::Button {
 public:
  BBC_Filming(Node* parent, BBC_FilmingController& controller);

  void Init();
  // Nothing that has been spent on it comes back.
  void DestroyFilming();
  void Start(FinishFilmingData film);
  void FilmingPreparation();
  // Releases it as the life's film number `id`, and pays the player's share.
  const FinishFilmingData& FilmIncome(int id);
  void FilmUpdateNextYear();

  bool IfStartFilming() const { return ifStartFilming; }
  void SetIfStartFilming(bool started) { ifStartFilming = started; }
  // Shot, and so due for release or released.
  bool IfFinishFilming() const { return FilmingYear > 1; }
  const FinishFilmingData& record() const { return m_finishFilmData; }

 private:
  void ResetDealPopup();
  void ShowStage(const std::string& stage);

  BBC_FilmingController& filmingController;
  bool ifStartFilming = false;
  int FilmingYear = 1;
  FinishFilmingData m_finishFilmData;

  Node filmingbg{this, "filmingbg"};
  ui::Text tx_FilmName{&filmingbg, "tx_FilmName"};
  ui::Text filmName{&filmingbg, "filmName", kHidden};
  ui::Button DestroyBtn{&filmingbg, "DestroyBtn", Click([this] { ResetDealPopup(); })};
  FilmVerdict finishbg{this, "finishbg"};
  BBC_FilmingOperating filmingOperatingObj{this, filmingController};
};

}  // namespace qianfan
