/*
 * Brings a child into the world and carries it through each year. Init draws sex, name and traits;
 * NextYear then ages the child and settles its step of upbringing and its mode. ExecuteData does
 * the rest in a fixed order: the mode picks the row in propertyData, the row becomes increments,
 * the unlocked traits bend them into properties, and the money follows. When a decision is due,
 * NextYear stops short of ExecuteData, which has to be called once the answer is known.
 */
#include "family/children/child.h"

#include <utility>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/bag/knapsack_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "family/children/child_rows.h"
#include "family/partners/appointment_person.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

constexpr std::array kTraitAges{3, 8, 13};

std::string GetSchoolName(SchoolType type) {
  const GameDataController& registry = Registry();
  const std::array lists{&registry.KindergartenName_Data, &registry.PrimarySchoolName_Data,
                         &registry.JuniorSchoolName_Data, &registry.HighSchoolName_Data};
  const std::vector<std::string>& names = *lists.at(static_cast<std::size_t>(type));
  const std::string name(Trim(names.at(RandomIndex(names.size()))));
  return type == SchoolType::kindergarten ? name + Tr("tx_ui_childKindergarten") : name;
}

// A copy of the row with its random points, and those of the spouse, houses and cars, spread over it.
ChildPropertyData RandomAddPropety(ChildPropertyData row) {
  // The row came by value, so the table keeps its own increments. A total of zero or less adds
  // nothing.
  const int points =
      RandomInt(row.min, row.max + 1) + ThePlayer().chileExtraProperty + Bag().GetKnapsackChildRollProperty();
  for (int point = 0; point < points; ++point) ++row.increments[RandomIndex(kPropertyCount)];
  return row;
}

}  // namespace

const GrowUpData& Child::curGrowUpData() const { return Registry().GrowUp_Data.at(growUpState); }

std::string Child::escapedName() const { return EscapeMarkup(name); }

std::string Child::portrait() const {
  if (age < kTraitAges.front()) return "Child/baby";
  if (age < kAdultAge) return isSon() ? "Child/boy" : "Child/girl";
  return isSon() ? "Child/man" : "Child/woman";
}

std::string Child::GetSexName() const { return isSon() ? Tr("tx_code_child_ManNick") : Tr("tx_code_child_WomanNick"); }

void Child::Init() {
  // The spouse must exist, since the traits are drawn from there too. The spouse is given a bare
  // pointer, so the child must already stand at its lasting address.
  parent = ThePlayer().fere;
  parent->children.push_back(this);
  SetSex();
  SetName();
  SetCharactor();
}

void Child::SetSex() {
  childSex = RandomInt(0, 100) < 50 ? "Man" : "Woman";
  sex = isSon() ? Tr("tx_code_childSex_Man") : Tr("tx_code_childSex_Woman");
}

// The player's surname, then one character from each of a few different given names.
void Child::SetName() {
  const int roll = RandomInt(0, 100);
  // Rolls 0 to 14 give one character after the surname, 15 to 93 two, and the rest three.
  std::vector<std::string> sources(roll < 15 ? 1 : roll < 94 ? 2 : 3);
  std::vector<std::string> names = Registry().ChildName_Data;
  for (std::string& source : sources) source = TakeAtRandom(names);
  name = FirstCharacters(Profile().name, 1);
  for (const std::string& source : sources) name += Characters(source).at(RandomIndex(2));
}

void Child::SetCharactor() {
  std::vector<int> inheritable = parent->listCharacterNum;
  for (CharacterData& trait : characters) {
    const int itemID = TakeAtRandom(inheritable);
    // An unknown trait leaves the default one in its slot, which starts with nothing and
    // multiplies by 1, so it enters the mean as the plain increment.
    if (const CharacterData* row = Registry().Character_Datas.Find(itemID)) {
      trait = *row;
    } else {
      LogError(Format("partner {0} has the unknown trait {1}", parent->ID, itemID));
    }
  }
}

void Child::NextYear() {
  if (!tag_createUI()) return;
  ++age;
  UpdateCharactor();
  m_ChildMsgItem_Pre->UpdateGrowUpMoney();
  UpdateGrowUpMode();
  if (!tag_delayUpdateProperty) ExecuteData();
}

void Child::UpdateCharactor() {
  // The count is tested first, so after the third trait nothing is read past the ages. With one
  // trait unlocked the next waits for age 8, which cannot be skipped as age grows by one at a
  // time.
  if (unlockCharactorNum < std::ssize(kTraitAges) && age == kTraitAges[unlockCharactorNum]) {
    characters[unlockCharactorNum++].tag_enable = true;
  }
}

void Child::ExecuteData() {
  GetGrowUpData();
  ChangeProperty(DealWithPropertyData());
  ExecuteGrowUpOrWorkOrCompany();
  IfGiveRedPocket();
  m_ChildItem_Pre->SetMsg();
  m_ChildMsgItem_Pre->RefreshMsg();
}

void Child::GetGrowUpData() {
  switch (growUpMode) {
    case ChildGrowUpMode::Domestic:
      return OnDomestic();
    case ChildGrowUpMode::Foreign:
      return OnForeign();
    case ChildGrowUpMode::Work:
      return OnWorking();
    case ChildGrowUpMode::Company:
      return OnCompany();
    default:
      return GrowUp();
  }
}

void Child::GrowUp() {
  propertyData = &curGrowUpData();
  if (age == 3) summary = GetSchoolName(SchoolType::kindergarten);
  if (age == 6) summary = GetSchoolName(SchoolType::PrimarySchool);
  if (age == 12) summary = GetSchoolName(SchoolType::Juniorhighschool);
  if (age == 15) summary = GetSchoolName(SchoolType::HighSchool);
}

// A student grows by both the university and the upbringing. The year of entry runs twice, and takes one each time.
PerProperty<int> Child::DealWithPropertyData() {
  ChildPropertyData stage = RandomAddPropety(*propertyData);
  if (!atUniversity()) return stage.increments;
  // The first run adds only the university's row and the next only the upbringing's. From then on
  // both add up, so 4 and 2 make 6.
  if (std::exchange(tag_newUniversity, false)) {
    tag_AfterNewUniversity = true;
    return stage.increments;
  }
  const ChildPropertyData upbringing = RandomAddPropety(curGrowUpData());
  if (std::exchange(tag_AfterNewUniversity, false)) return upbringing.increments;
  stage.AddAnotherData(upbringing);
  return stage.increments;
}

// Each property grows by the mean of what the unlocked traits make of its increment.
void Child::ChangeProperty(const PerProperty<int>& increments) {
  PerProperty<float> sums{};
  for (CharacterData& trait : characters) {
    if (!trait.tag_enable) continue;
    const bool isNew = !std::exchange(trait.tag_addDefault, true);
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      if (isNew) properties[i] += trait.init[i];
      sums[i] += trait.growth[i].Apply(static_cast<float>(increments[i]));
    }
  }
  // UpdateCharactor enables a trait whenever it raises this count, so it matches the number of
  // summands. An increment of 6 under a factor of 1.5 and an addend of 2 becomes 9 and 8, and the
  // property gains 8.5. With no trait unlocked the increment goes in as it is, which also avoids
  // dividing by zero.
  const auto traits = static_cast<float>(unlockCharactorNum);
  for (std::size_t i = 0; i < kPropertyCount; ++i) {
    properties[i] += unlockCharactorNum == 0 ? static_cast<float>(increments[i]) : sums[i] / traits;
  }
}

void Child::ExecuteGrowUpOrWorkOrCompany() {
  if (growUpMode == ChildGrowUpMode::Work) return EarnSalary();
  if (growUpMode == ChildGrowUpMode::Company) return CompanyFluctuation();
  // A run that waited for a decision only clears the flag and costs nothing; the next one pays.
  if (!std::exchange(tag_delayUpdateProperty, false)) ChargeUpbringing();
}

void Child::ChargeUpbringing() {
  // One paid year below the top cost is enough to lose the mark, and nothing here gives it back.
  if (CurCost() != Registry().GrowUp_Data.back().cost) tag_alwaysRichestGrowUp = false;
  ThePlayer().Pay(CurCost());
}

void Child::IfGiveRedPocket() {
  const int year = Registry().year;
  // This follows the year's money, so a child whose company has just broken has no asset left and
  // offers nothing.
  if (year != kStartingAge && year % 10 == 0 && asset != 0) Hints().ShowChildRedPocketEventHint(*this);
}

}  // namespace qianfan
