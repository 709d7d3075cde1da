/*
 * Writes a sale's gain and total; a gain of 0 clears the look, so that no earlier rise or fall
 * remains.
 */
#include "economy/market/sale_preview.h"

#include "engine/base/format.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

void ShowSalePreview(ui::Text& gainLine, Money gain, ui::Text& totalLine, Money total) {
  gainLine.SetText(Tr("tx_code_saleIncome") + N0(gain));
  gainLine.SetLook(gain > 0 ? "rise" : gain < 0 ? "fall" : "");
  totalLine.SetText(Tr("tx_code_saleGet") + N0(total));
}

}  // namespace qianfan
