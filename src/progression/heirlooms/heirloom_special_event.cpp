/*
 * Applies the chosen heirloom to a life: its properties through FixedEvent and ActEveryYearEvent,
 * and its skill through methods that each test Has for one ID. Init must run first, since the
 * others act on the copy it puts in data. Most skills announce themselves by queueing a hint, and
 * the hint queue later calls ShowSkillPanel to open the matching panel.
 */
#include "progression/heirlooms/heirloom_special_event.h"

#include <utility>
#include <vector>

#include "core/life/ui_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "economy/industry/industry_controller.h"
#include "engine/host/host.h"
#include "family/partners/appointment_controller.h"
#include "family/partners/payment_recreation_roll_fere.h"
#include "foundation/language/language_controller.h"
#include "progression/heirlooms/heirloom_treasure.h"

namespace qianfan {
namespace {

constexpr float kBoomChance = 10;  // percent
constexpr float kBoomFactor = 1.15f;

// Chances are percentages held against this roll, so a rate of 30 succeeds about three times in
// ten.
float RollSkill() { return RandomReal(0, 100); }

void QueueSkillHint(HintType_Other type = HintType_Other::TreasureSkill) {
  // The text stays empty; the type decides which panel ShowSkillPanel opens.
  Hints().ShowOtherInformEventHint("", true, true, false, type);
}

}  // namespace

void HeirloomSpecialEvent::Init() {
  const HeirloomTreasureData* chosen = ChosenHeirloom();
  // A copy, so later changes to the owned heirlooms do not reach the current life.
  data = chosen ? std::optional(*chosen) : std::nullopt;
  // Lets the gift be offered anew in this life.
  objIdleAboutTab.tag_IdleAboutInit = false;
  Bag().tabHeirloom.SetActive(data.has_value());
}

// Adds to running rates, so a second call in the same life would count the properties twice.
void HeirloomSpecialEvent::FixedEvent() {
  if (!data) return;
  using enum HeirloomPropertyType;
  ThePlayer().gamblingRate += GetPropertyValue<float>(*data, GambleRate);
  ThePlayer().industryRateOfReturn += GetPropertyValue<double>(*data, CompanyEarningRate);
  ThePlayer().m_Payment_Recreation_RollFere->ReaddNullFereWeight(GetPropertyValue<float>(*data, RollFereRate));
}

void HeirloomSpecialEvent::ActEveryYearEvent() {
  if (!data) return;
  using enum HeirloomPropertyType;
  Player& player = ThePlayer();
  const double percent = GetPropertyValue<double>(*data, TotalMoney);
  // Worked out before the cash below is added, so that cash is not part of the sum: 5 percent of
  // 2,000 earns 100.
  player.Earn(RoundToLong(percent * static_cast<double>(player.GetTotalMoney()) / 100));
  player.Earn(GetPropertyValue<Money>(*data, Cash));
  player.ChangeHealth(GetPropertyValue<int>(*data, Health));
  player.ChangeReputation(GetPropertyValue<int>(*data, Reputation));
  player.GrantPackRoom(GetPropertyValue<int>(*data, Room));
}

void HeirloomSpecialEvent::TreasureTime() {
  if (!Has(Skill::kKeepAge) || RollSkill() >= Registry().heirloom_treasureTimeRate) return;
  Registry().m_UIController->objKeepAgeNextyear.Show();
  Registry().m_UIController->tag_keepAge = true;
  QueueSkillHint();
}

void HeirloomSpecialEvent::GetOneMoreFere() {
  if (!Has(Skill::kOneMorePartner)) return;
  // A copy of the list, so the filtering below leaves the registry's own untouched. If no partner
  // belongs to an heirloom, nothing happens and no hint is queued.
  std::vector<Appointment_Person*> candidates = Registry().Appointment_FactRollPersons_Datas;
  std::erase_if(candidates, [](const Appointment_Person* partner) { return !partner->tag_belongHeirloom; });
  if (candidates.empty()) return;
  Registry().m_AppointmentController->Deal(*candidates[RandomIndex(candidates.size())]);
  QueueSkillHint();
}

void HeirloomSpecialEvent::Goodluck() {
  if (!Has(Skill::kGoodLuck)) return;
  // This skill only sets marks on the player and queues no hint.
  ThePlayer().tag_mustpregnant = true;
  ThePlayer().tag_resurgence = true;
}

// The gift is offered every year until it is taken. Its price is the idle years that may follow.
void HeirloomSpecialEvent::IdleAbout() {
  if (!Has(Skill::kIdleAbout)) return;
  // Until the tab's flag is set, each call offers the gift; after that, each call rolls for an
  // idle year instead.
  if (!objIdleAboutTab.tag_IdleAboutInit) {
    QueueSkillHint();
    QueueSkillHint(HintType_Other::TreasureSkill_IdleAbout);
  } else if (RollSkill() <= Registry().heirloom_treasureIdleAboutRate) {
    ThePlayer().tag_idleAbout = true;
    QueueSkillHint();
  }
}

void HeirloomSpecialEvent::RagingStorm() {
  // Does nothing in the starting year, so no roll is made then.
  if (!Has(Skill::kRagingStorm) || Registry().year == kStartingAge) return;
  if (RollSkill() > Registry().heirloom_treasureRagingStormRate) return;
  QueueSkillHint();
  QueueSkillHint(HintType_Other::TreasureSkill_RagingStorm);
}

void HeirloomSpecialEvent::HeirloomSkill_1006() {
  if (!Has(Skill::kIndustryBoom) || Registry().year == kStartingAge) return;
  IndustryController& industries = *Registry().m_IndustryController;
  bool announced = false;
  for (Industry_Type* row : industries.m_IndustryTypes) {
    IndustryData& industry = row->m_Data;
    // Rolled before the filters, so a closed or hidden industry uses up a draw as well.
    const bool lucky = RollSkill() <= kBoomChance;
    if (!lucky || !industry.tag_show || row->m_State != IndustryState::open) continue;
    industry.currentPrice *= kBoomFactor;
    if (industry.m_IndustryName == IndustryName::Null) return;
    industries.UpdateIndustryUIOnlyText(industry.m_IndustryName, industry.currentPrice);
    // However many prices rise, the hint is queued once, at the first.
    if (!std::exchange(announced, true)) QueueSkillHint();
  }
}

bool HeirloomSpecialEvent::ShowSkillPanel(HintType_Other type) {
  if (!data) return false;
  switch (type) {
    case HintType_Other::TreasureSkill:
      m_HintForTreasure.SetMsg(*data);
      return true;
    case HintType_Other::TreasureSkill_IdleAbout:
      objIdleAboutTab.Show();
      return true;
    case HintType_Other::TreasureSkill_RagingStorm:
      return OfferRagingStorm();
    default:
      return false;
  }
}

bool HeirloomSpecialEvent::OfferRagingStorm() {
  const Money value = ThePlayer().GetAllItemValueForRagingStorm();
  // With no goods of value the offer is dropped, and false tells the hint queue that no panel
  // opened.
  if (value == 0) {
    Hints().ShowError(Tr("tx_code_heirloomRagingStormIncomeNoGoods"));
    return false;
  }
  txRagingStormTab.SetRichText(Tr("tx_code_askMulPriceSeal", N0(value)));
  objRagingStormTab.Show();
  return true;
}

// The offer only named a sum; the goods are not touched until the player presses the button.
void HeirloomSpecialEvent::RagingStorm_SealAllGoods() {
  objRagingStormTab.Hide();
  ThePlayer().SealAllItemForRagingStorm();
}

}  // namespace qianfan
