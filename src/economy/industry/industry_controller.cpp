/*
 * Keeps the page's rows in step with the registry's industries. UpdateIndustryPanel builds the
 * rows and numbers them from 0 in registry order; the other two methods refresh rows that already
 * exist, so it has to run first.
 */
#include "economy/industry/industry_controller.h"

#include "core/registry/game_data_controller.h"

namespace qianfan {

void IndustryController::UpdateIndustryPanel() {
  m_IndustryTypes.Clear();
  for (int typeNo = 0; IndustryData & industry : Registry().IndustryDatas) {
    m_IndustryTypes.Add(typeNo++, industry).UpdateIndustryUI();
  }
}

void IndustryController::UpdateIndustryUI() {
  for (Industry_Type* row : m_IndustryTypes) {
    row->UpdateIndustryUI();
    row->tag_canMul = true;
  }
}

void IndustryController::UpdateIndustryUIOnlyText(IndustryName industryName, float price) {
  for (Industry_Type* row : m_IndustryTypes) {
    if (row->m_Data.m_IndustryName != industryName) continue;
    row->currentPrice = price;
    row->UpdateIndustryText();
  }
}

}  // namespace qianfan
