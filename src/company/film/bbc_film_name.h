#pragma once

#include <string>
#include <vector>

#include "engine/scene/widgets.h"

namespace qianfan {

// The field for a film's title, which is typed or drawn.
class BBC_FilmName : public ui::Input {
 public:
  using Titles = std::vector<std::string>;

  explicit BBC_FilmName(Node* parent);

  // Draws a list and then one of its titles, but not the one drawn last unless there is no other.
  void RandomFilmName(const std::vector<const Titles*>& randomList);

 private:
  std::string oldName;
};

}  // namespace qianfan
