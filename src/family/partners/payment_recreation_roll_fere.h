#pragma once

#include <string>
#include <vector>

#include "core/hints/popup.h"
#include "engine/base/numbers.h"
#include "family/partners/roster.h"

namespace qianfan {

// The partner lottery. Each partner of the pool owns a band of a number line, and the last band is nobody's.
class Payment_Recreation_RollFere : public Popup {
 public:
  explicit Payment_Recreation_RollFere(Node* parent) : Popup(parent, "PartnerLotteryDialog") {}

  // At the start of a life, once the pool stands.
  void SetData();
  void ShowRollFereMsg();
  // Shrinks nobody's band by `rate` percent of its table weight. The band is empty until this is first called.
  void ReaddNullFereWeight(float rate);
  // At the end of a life.
  void ResetRoundNum();

  float allWeight = 0;  // the end of the line

 private:
  Money Price() const;
  void Sure();
  float DrawPoint();
  Appointment_Person* NewFaceAt(float point) const;

  float roundNum = 0;  // draws paid for in this life
  Money rollFereN = 0;
  float rollFrerP = 1;
  std::vector<std::string> listHasMet;
  bool tag_firstSucceed = true;
  Appointment_Ps_NullRollFere nobody_;

  ui::Text txRollMoney{this, "txRollMoney"};
  ui::Button btnSure{this, "btnSure", [this] { Sure(); }};
};

}  // namespace qianfan
