#pragma once

#include <string_view>

#include "company/film/film_tables.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class BBC_FilmingOperating;

// Transparent for a quality that is none of the five.
Color QualityColor(std::string_view quality);
// The person's name, in the colour of their quality.
void ShowFilmer(ui::Text& label, const FilmerData& person);

// A place in a film's crew. It is filled by paid draws, each twice as dear as the last: luck decides the quality, and
// a person of that quality comes at random from the film's own pool.
class BBC_Filmer : public Node {
 public:
  // Null until somebody has been drawn.
  const FilmerData* GetData() const { return current_; }
  // The price of the next draw.
  Money CalcRandomCost() const;
  // Lets the person go.
  void reset();

 protected:
  BBC_Filmer(Node* parent, std::string name, FilmerType type, BBC_FilmingOperating& panel, CrewPool& pool);

  bool CanPayDraw() const;
  int RollLuck(int leastRoll) const;
  // Says whether somebody was hired.
  bool Draw(int luck);

  BBC_FilmingOperating& operating;
  ui::Text tx_Name{this, "tx_Name"};

 private:
  void Hire(FilmerData& person);

  const FilmerType type_;
  CrewPool& pool_;
  FilmerData* current_ = nullptr;
  int randomTimes = 0;
};

}  // namespace qianfan
