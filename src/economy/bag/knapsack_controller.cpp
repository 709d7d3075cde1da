/*
 * Keeps the houses and cars of a life, values them and sells them. Each page maps an ID to its
 * units in the order they came; a new unit goes to the back, and a sale takes one from the back.
 * Changes to the units are followed by SetMsg, which brings the rows in line. A sale has two
 * steps: SetShowSaleMsg stores the page and ID on offer, and SaleSure acts on them, so it must not
 * run without an offer.
 */
#include "economy/bag/knapsack_controller.h"

#include <algorithm>

#include "family/partners/payment_recreation_roll_fere.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

// The table prices from which a purchase is worth remembering.
constexpr Money kGrandCar = 490'000;
constexpr Money kGrandHouse = 3'000'000;

void RecordPurchase(Knapsack_Payment kind, const PropertyData& item) {
  const bool car = kind == Knapsack_Payment::Car;
  // The limits are inclusive and use the table price, not the price paid: a car listed at 490,000
  // is recorded even if bought for less, one listed at 489,999 is not.
  if (item.money < (car ? kGrandCar : kGrandHouse)) return;
  const std::string line = Tr(car ? "tx_code_BuyCarRecord" : "tx_code_BuyHouseRecord", Registry().year, item.name);
  // The line is built from the year and the name, so selling something and buying it again within
  // a year adds no second entry.
  if (std::ranges::count(ThePlayer().m_RecordList, line) == 0) ThePlayer().addPlayerRecord(line);
}

// Adds up the measure of each unit, not of each ID, so three units of one car count three times.
// An empty page gives 0.
template <class Measure>
Money SumOver(const KnapsackShow& page, Measure measure) {
  Money sum = 0;
  for (const auto& [id, group] : page.units) {
    for (const IKnapsack_Payment& unit : group) sum = SatAdd(sum, measure(unit));
  }
  return sum;
}

Money PricePaid(const IKnapsack_Payment& unit) { return unit.cost; }

}  // namespace

void KnapsackController::Add(Knapsack_Payment kind, const PropertyData& item, Money cost, bool tag_canRecord) {
  KnapsackShow& page = kind == Knapsack_Payment::Car ? cars : houses;
  // Asked before the unit goes in, since afterwards the ID would always be found. Selling the last
  // unit erases its ID, so the next purchase counts as a first one again.
  if (tag_canRecord && !page.units.contains(item.ID)) RecordPurchase(kind, item);
  // Only the address of the item is kept, so it must outlive the unit, as a table row does and a
  // temporary would not.
  page.units[item.ID].push_back({&item, cost});
  page.SetMsg();
}

void KnapsackController::Give(Knapsack_Payment kind, const PropertyData& item) {
  Add(kind, item, item.money, false);
  MarkNew(kind);
}

void KnapsackController::MarkNew(Knapsack_Payment kind) {
  (kind == Knapsack_Payment::Car ? tabCars : tabHouses).MarkNew();
}

const KnapsackDictionary* KnapsackController::GetKnapsackDictionary(std::string_view kind) const {
  if (kind == "DwellingHouse") return &houses.units;
  return kind == "Car" ? &cars.units : nullptr;
}

int KnapsackController::CountOf(Knapsack_Payment kind, int ID) const {
  const auto* group = (kind == Knapsack_Payment::Car ? cars : houses).units.Find(ID);
  return group ? static_cast<int>(group->size()) : 0;
}

Money KnapsackController::GetKnapsackValues() const { return SatAdd(SumOver(cars, PricePaid), GetHouseValue()); }

Money KnapsackController::GetHouseValue() const { return SumOver(houses, PricePaid); }

int KnapsackController::GetHouseCount() const {
  // Measuring each unit as 1 turns the sum into a count.
  return static_cast<int>(SumOver(houses, [](const IKnapsack_Payment&) { return 1; }));
}

int KnapsackController::GetKnapsackChildRollProperty() const {
  const auto bonus = [](const IKnapsack_Payment& unit) { return unit.data->childRollProperty; };
  return static_cast<int>(SumOver(cars, bonus) + SumOver(houses, bonus));
}

int KnapsackController::ReputationLostWith(const PropertyData& item) const {
  // With the share at 0.5, an item of reputation 10 takes 5 with it. A negative reputation gives
  // 0, so selling such an item never raises the player's.
  return std::max(RoundToInt(itemReputationCoefficient * static_cast<float>(item.reputarion)), 0);
}

void KnapsackController::SetShowSaleMsg(KnapsackShow& page, int ID) {
  curKnapsackShow = &page;
  curKnapsackItem = ID;
  // back() needs a list with something in it. The rows that call this exist only for IDs with
  // units, and SaleSure takes the same last unit.
  const IKnapsack_Payment& unit = page.units[ID].back();
  const PropertyData& item = *unit.data;

  std::string terms = Tr("tx_code_saleItem_Kna", unit.SalePrice());
  if (const int lost = ReputationLostWith(item); lost > 0) terms += Tr("tx_code_saleItemRep_Kna", lost);
  if (item.childRollProperty > 0) terms += Tr("tx_code_saleItemRep_ChildProperty", item.childRollProperty);
  if (item.dateSucceeRate > 0) terms += Tr("tx_code_saleItemRep_RollFereRate", item.dateSucceeRate);
  txItemCost.SetRichText(terms);
  txItenName.SetText(Tr("tx_code_saleItemTip_Kna", item.name));
  imgIcon.SetSprite(Registry().m_IconGatherController->dicIcon_Payment[item.iconName]);
  objKnapsackSale.Show();
}

void KnapsackController::SaleSure() {
  KnapsackDictionary& units = curKnapsackShow->units;
  std::vector<IKnapsack_Payment>& group = units[curKnapsackItem];
  const IKnapsack_Payment unit = group.back();
  Sound().PlayAddMoneySound();
  // The sale price is half the table price: a car listed at 490,000 brings 245,000, whether it was
  // bought at a discount or was a gift.
  ThePlayer().Earn(unit.SalePrice());
  ThePlayer().ChangeReputation(-ReputationLostWith(*unit.data));
  if (const int rate = unit.data->dateSucceeRate; rate > 0) {
    ThePlayer().m_Payment_Recreation_RollFere->ReaddNullFereWeight(static_cast<float>(-rate));
  }

  group.pop_back();
  // Keeps the rule that no list is empty, on which back() and front() rely, and lets SetMsg drop
  // the row. After the erase, group refers to nothing and must not be used.
  if (group.empty()) units.erase(curKnapsackItem);
  curKnapsackShow->SetMsg();
  objKnapsackSale.Hide();
}

void KnapsackController::KnapsackItemHide() {
  for (ScienceTreeTabButtonBase* tab : tabs.btns) tab->objRelationCont.Hide();
}

void KnapsackController::ResetData() {
  for (KnapsackShow* page : {&houses, &cars}) {
    page->units.clear();
    // Clearing the units leaves the rows in place; this call removes them.
    page->SetMsg();
  }
  tabs.dots.ResetRedPoint();
}

}  // namespace qianfan
