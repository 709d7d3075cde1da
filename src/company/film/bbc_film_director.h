#pragma once

#include "company/film/bbc_director_show.h"
#include "company/film/bbc_filmer.h"

namespace qianfan {

// The director's place. It is filled on a panel of its own, which all films share.
class BBC_FilmDirector : public BBC_Filmer {
 public:
  BBC_FilmDirector(Node* parent, BBC_FilmingOperating& panel, CrewPool& pool, BBC_DirectorShow& show);

  ui::Button randomDirectorBtn{this, "randomDirectorBtn", Click([this] { OpenDealPopup(); })};

 private:
  void OpenDealPopup();
  void RandomDirector();

  BBC_DirectorShow& directorShow;
};

}  // namespace qianfan
