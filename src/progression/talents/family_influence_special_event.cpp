#include "progression/talents/family_influence_special_event.h"

#include <algorithm>
#include <map>

#include "core/registry/game_data_controller.h"
#include "economy/economy_tables.h"
#include "economy/industry/industry_data.h"
#include "economy/market/item_data.h"
#include "economy/spending/spending_tables.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "family/partners/appointment_person.h"
#include "progression/talents/family_influence_item.h"
#include "progression/talents/saved_purchases.h"

namespace qianfan {
namespace {

template <class Row, class Key, class Field>
void ShowFirstRow(std::vector<Row>& rows, Key key, Field field) {
  const auto row = std::ranges::find(rows, key, field);
  if (row != rows.end()) row->tag_show = true;
}

}  // namespace

void FamilyInfluenceSpecialEvent::GetSpecialEvent(FamilyInfluenceItem& target) {
  const std::map<int, void (*)()> effects{
      {1001, [] { UnlockGoods(ItemName::Gouliang); }},
      {1002, [] { UnlockIndustry(IndustryName::ZhiYaoChang); }},
      {1003, [] { UnlockCar(1005); }},
      {1004, [] { UnlockHouse(1009); }},
      {1005, [] { UnlockFere(3001); }},
      {1006, [] { UnlockGoods(ItemName::Baobao); }},
      {1007, [] { UnlockIndustry(IndustryName::XinPianChang); }},
      {1008, [] { UnlockCar(1003); }},
      {1009, [] { UnlockHouse(1005); }},
      {1010, [] { UnlockFere(3002); }},
      {1011, [] { UnlockCreateMoreCompany(2); }},
      {1012, [] { UnlockGoods(ItemName::Wanju); }},
      {1013, [] { UnlockIndustry(IndustryName::RenGongZhiNeng); }},
      {1014, [] { UnlockCar(1001); }},
      {1015, [] { UnlockHouse(1001); }},
      {1016, [] { UnlockCreateMoreBallTeam(2); }},
      {1017, [] { UnlockFere(3003); }},
  };
  if (effects.contains(target.ID)) {
    target.delSpecialEvent = effects.at(target.ID);
  } else {
    target.delSpecialEvent = [ID = target.ID] { LogError(Format("不含有代号为 {0} 的家族势力方法", ID)); };
  }
}

void FamilyInfluenceSpecialEvent::UnlockGoods(ItemName name) {
  const auto good = std::ranges::find(Registry().itemDatas, name, &ItemData::m_ItemName);
  if (good == Registry().itemDatas.end()) return;
  good->tag_unlock = true;
  EditGoodsState([&](GoodsStateList& saved) { FindGoodsState(saved, good->ID).tag_unlock = true; });
}

void FamilyInfluenceSpecialEvent::UnlockIndustry(IndustryName name) {
  ShowFirstRow(Registry().IndustryDatas, name, &IndustryData::m_IndustryName);
}

void FamilyInfluenceSpecialEvent::UnlockCar(int ID) {
  ShowFirstRow(Registry().Payment_Car_Datas, ID, &PropertyData::ID);
}

void FamilyInfluenceSpecialEvent::UnlockHouse(int ID) {
  ShowFirstRow(Registry().Payment_DwellingHouse_Datas, ID, &PropertyData::ID);
}

void FamilyInfluenceSpecialEvent::UnlockFere(int ID) {
  if (const auto* partner = Registry().Appointment_Persons_Datas.Find(ID))
    (*partner)->tag_BelongFamilyInfluence = false;
}

void FamilyInfluenceSpecialEvent::UnlockCreateMoreCompany(int count) {
  Registry().allowCreateCompanyCount = std::max(Registry().allowCreateCompanyCount, count);
}

void FamilyInfluenceSpecialEvent::UnlockCreateMoreBallTeam(int count) {
  Registry().allowCreateBallTeamCount = std::max(Registry().allowCreateBallTeamCount, count);
}

}  // namespace qianfan
