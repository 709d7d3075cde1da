/*
 * Keeps the books of one holding: units, their cost, the average price and the years of freeze
 * left. Values and income use the current price in m_Data, which must be set before they are asked
 * for.
 */
#include "economy/industry/industry_buy_data.h"

#include "economy/industry/industry_data.h"

namespace qianfan {

void IndustryBuyData::RecoedBuyData(std::int64_t count, double price) {
  total_Count = SatAdd(total_Count, count);
  total_Money += static_cast<double>(count) * price;
  // The average over all purchases: 100 units at 2 and 100 at 4 give 600 / 200 = 3.
  perPrice = held() ? static_cast<float>(total_Money) / static_cast<float>(total_Count) : 0;
  perPriceShowNum = RoundToCents(perPrice);
}

void IndustryBuyData::SaleIndustry(std::int64_t t_count) {
  total_Count -= t_count;
  total_Money -= perPrice * static_cast<float>(t_count);
  // Selling out resets everything but the link to the industry.
  if (!held()) *this = {m_Data};
}

Money IndustryBuyData::CloseIndustry() {
  const Money refund = RoundToLong(m_Data->currentPrice * static_cast<float>(total_Count) * m_Data->sale_K);
  *this = {m_Data};
  return refund;
}

void IndustryBuyData::ResetFreezeTime() { currentFreezeTime = m_Data->freezeTime; }

void IndustryBuyData::UpdateIndustryData() {
  if (currentFreezeTime > 0) --currentFreezeTime;
}

Money IndustryBuyData::CalculateIncome() const {
  // Both a running freeze and the -1 of an empty holding earn nothing.
  if (currentFreezeTime != 0) return 0;
  const float value = m_Data->currentPrice * static_cast<float>(total_Count);
  return RoundToLong(value > 0 ? m_Data->GetIncomK() * value : value);
}

Money IndustryBuyData::GetTotalIndustryMoney() const {
  return RoundToLong(static_cast<double>(m_Data->currentPrice) * static_cast<double>(total_Count));
}

}  // namespace qianfan
