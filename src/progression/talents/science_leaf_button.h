#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

struct ScienceTreeSonData;

// A talent as the tree shows it.
class ScienceLeafButton : public ui::Button {
 public:
  ScienceLeafButton(Node* parent, ui::Action onClick) : Button(parent, "leaf", std::move(onClick)) {}

  void Draw(const ScienceTreeSonData& leaf);

 private:
  ui::Image imgIcon{this, "imgIcon"};
  ui::Text txSkillName{this, "txSkillName"};
  ui::Text txLevel{this, "txLevel"};
  // The branch to the next leaf, selected once that has been learnt.
  Node imgBg{this, "imgBg"};
};

}  // namespace qianfan
