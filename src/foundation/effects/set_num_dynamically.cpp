#include "foundation/effects/set_num_dynamically.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace qianfan {

Task SetNumDynamically::SetNumByAdding(int targetNum, float timeNum, ui::Text& targetText, std::string preStr,
                                       float baseNum) {
  const auto target = static_cast<float>(targetNum);
  const float step = timeNum > 0 ? (target - baseNum) / (timeNum / kFixedStep) : 0;
  targetText.SetText(preStr + ToText(RoundToInt(baseNum)));  // and the first step follows in the same frame
  // A step that is too small to move a large float would never arrive, so it ends the count too.
  for (float value = baseNum; value != target && value + step != value;) {
    value += step;
    const bool onTheWay = step > 0 ? value <= target : value >= target;
    if (!onTheWay) break;
    targetText.SetText(preStr + ToText(RoundToInt(value)));
    co_await NextFrame();
  }
  targetText.SetText(preStr + ToText(targetNum));
}

}  // namespace qianfan
