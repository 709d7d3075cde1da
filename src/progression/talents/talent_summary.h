#pragma once

#include "engine/scene/widgets.h"

namespace qianfan {

// The talent panel's overview: what the talents that have been learnt give to every life.
class TalentSummary : public Component {
 public:
  explicit TalentSummary(Node* parent) : Component(parent, "TalentSummaryPage", kHidden) {}

 private:
  struct Row : Node {
    explicit Row(Node* parent) : Node(parent, "talent") {}

    ui::Image imgIcon{this, "imgIcon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    ui::Text txEffect{this, "txEffect"};
  };

  void OnActivate() override;

  ui::List<Row> learnt{this, "learnt"};
};

}  // namespace qianfan
