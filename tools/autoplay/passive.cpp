#include "autoplay/passive.h"

namespace qianfan {

void Passive::Step() {
  if (session.Dismiss()) return;
  for (const char* onward : {"btnNextYear", "Ok_Button", "btnStart"}) {
    if (session.CanPress(onward)) return session.Press(onward);
  }
}

}  // namespace qianfan
