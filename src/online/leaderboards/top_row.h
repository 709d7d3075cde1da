#pragma once

#include <string>

#include "engine/scene/widgets.h"

namespace qianfan {

// One line of a leaderboard. The player's own is selected.
class TopRow : public Node {
 public:
  TopRow(Node* parent, int place, const std::string& region, const std::string& who, std::string amount, bool own);

 private:
  ui::Text No{this, "No"};
  ui::Text province{this, "province"};
  ui::Text txName{this, "name"};
  ui::Text money{this, "money"};
};

}  // namespace qianfan
