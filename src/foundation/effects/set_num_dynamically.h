#pragma once

#include <string>

#include "engine/scene/task.h"
#include "engine/scene/widgets.h"

namespace qianfan {

class SetNumDynamically {
 public:
  // Counts the label from `baseNum` to `targetNum`. It takes a step every frame, though a step is sized for the fixed
  // step: `timeNum` is its length in seconds at 50 frames a second. The label must outlive the task.
  static Task SetNumByAdding(int targetNum, float timeNum, ui::Text& targetText, std::string preStr, float baseNum);
};

}  // namespace qianfan
