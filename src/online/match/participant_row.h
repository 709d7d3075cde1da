#pragma once

#include "engine/scene/widgets.h"
#include "online/match/qualifying_msg_person.h"

namespace qianfan {

// A participant's place, name and fortune. The player's row is selected.
class ParticipantRow : public Node {
 public:
  explicit ParticipantRow(Node* parent) : Node(parent, "row") {}

 protected:
  void Fill(const QualifyingMsgPerson& person);

  ui::Text txRank{this, "txRank"};
  ui::Text txName{this, "txName"};
  ui::Text txProvince{this, "txProvince"};
  ui::Text txAsset{this, "txAsset"};
};

// On the panel of a running match.
class RivalRow : public ParticipantRow {
 public:
  explicit RivalRow(Node* parent);

  void Set(const QualifyingMsgPerson& person);

 private:
  ui::Text txRetiredAge{this, "txRetiredAge"};
  ui::Animator ani{this, "ani"};
};

// On the settlement, where the player's row shows the points that were won or lost.
class QualifyingSettlementPerson : public ParticipantRow {
 public:
  QualifyingSettlementPerson(Node* parent, const QualifyingMsgPerson& person, int pointChange);

 private:
  void ShowPointChange(int change);

  ui::Image imgRank{this, "imgRank"};
  ui::Text txIntegral{this, "txIntegral", kHidden};
};

}  // namespace qianfan
