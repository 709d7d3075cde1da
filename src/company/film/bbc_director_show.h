#pragma once

#include <string>

#include "company/film/film_tables.h"
#include "core/hints/popup.h"

namespace qianfan {

// The panel on which a director is drawn. It lists the genres that the director is good at.
class BBC_DirectorShow : public Popup {
 public:
  explicit BBC_DirectorShow(Node* parent) : Popup(parent, "FilmDirectorDialog") {}

  // Without a director yet.
  void Init(Money cost);
  void UpdateDirectorName(const DirectorData& director);
  void UpdateRandomCost(Money cost);
  void UpdateDirectorValues(const DirectorData& director);

  ui::Button randombtn{this, "randombtn"};

 private:
  struct SkillRow : Node {
    SkillRow(Node* parent, FilmingType genre, int skill);

    ui::Text tx_Director_ValuesName{this, "tx_Director_ValuesName"};
    ui::Text tx_Director_Values{this, "tx_Director_Values"};
    ui::Progress bar{this, "bar"};
  };

  Node tips{this, "tips"};
  ui::Text tx_Director{this, "tx_Director"};
  ui::List<SkillRow> skillRows{this, "skillRows"};
  ui::Text tx_randomCost{this, "tx_randomCost"};
};

}  // namespace qianfan
