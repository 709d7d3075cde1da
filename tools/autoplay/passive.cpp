#include "autoplay/passive.h"

namespace qianfan {

void Passive::Step() {
  if (session.Dismiss()) return;
  // The last two lead through the talent guide, which locks the menu after the first life.
  for (const char* onward : {"btnNextYear", "Ok_Button", "btnStart", "btnScienceTree", "TalentPanel/close_Btn"}) {
    if (session.CanPress(onward)) return session.Press(onward);
  }
}

}  // namespace qianfan
