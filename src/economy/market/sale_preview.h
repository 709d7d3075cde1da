#pragma once

#include "engine/base/numbers.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// Fills the two lines that every sale dialog has: the gain or loss, in its colour, and the proceeds.
void ShowSalePreview(ui::Text& gainLine, Money gain, ui::Text& totalLine, Money total);

}  // namespace qianfan
