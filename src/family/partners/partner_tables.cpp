/*
 * Turns the partner table into objects. Each row's ID picks a class, ReadPartner copies the
 * columns into the new object, and JoinPools enters it in the lottery if its kind takes part. One
 * special row carries no partner, only the weight of meeting nobody.
 */
#include "family/partners/partner_tables.h"

#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "family/partners/roster.h"
#include "foundation/effects/icon_gather_controller.h"
#include "foundation/tables/table.h"

namespace qianfan {
namespace {

// The row with this ID holds a weight in column 2, where partners have their appearWords, so it
// must be caught before a partner is made.
constexpr int kNobodyRow = 1000;
constexpr int kFirstTraitColumn = 16;
constexpr int kTraitColumns = 10;

// Tries every kind in turn and builds an object only where kID equals the ID: 2005 makes an
// Appointment_Ps_BunnyGirl. With no match the result stays null. A new kind must be added to the
// list in ReturnAppointmentPersonType, or its row is skipped.
template <class... Kinds>
std::shared_ptr<Appointment_Person> MakeKindOf(int ID) {
  std::shared_ptr<Appointment_Person> partner;
  ((partner = ID == Kinds::kID ? std::make_shared<Kinds>() : partner), ...);
  return partner;
}

std::shared_ptr<Appointment_Person> ReturnAppointmentPersonType(int ID) {
  return MakeKindOf<Appointment_Ps_CollegeBrother, Appointment_Ps_HighSchoolClassFlower, Appointment_Ps_JuniorSister,
                    Appointment_Ps_PrimarySchoolClassmates, Appointment_Ps_BasketballCaptain,
                    Appointment_Ps_ThreeLineIdol, Appointment_Ps_MaterialGirl, Appointment_Ps_TheLandlord,
                    Appointment_Ps_NurseSister, Appointment_Ps_BunnyGirl, Appointment_Ps_ArtisticYoungPeople,
                    Appointment_Ps_EldestBrother, Appointment_Ps_FinancialGiant, Appointment_Ps_WelfareGoddess,
                    Appointment_Ps_SpicyTeacher, Appointment_Ps_CoolPresident, Appointment_Ps_ChessMan,
                    Appointment_Ps_Japanese, Appointment_Ps_Indian, Appointment_Ps_Saudi, Appointment_Ps_Turks,
                    Appointment_Ps_British, Appointment_Ps_French, Appointment_Ps_SouthAfrican,
                    Appointment_Ps_Brazilian, Appointment_Ps_American>(ID);
}

void ReadPartner(const TableRow& row, Appointment_Person& partner) {
  partner.ID = row.Int(0);
  partner.name = row.Text(1);
  partner.appearWords = row.Text(2);
  // Asks the kind itself; column 3 of the row is not read.
  partner.tag_Show = partner.isDefault();
  partner.afterMarriagePropertyWords = row.Text(4);
  partner.rejectionWords = row.Text(5);
  partner.afterMarriageWords = row.Text(6);
  partner.associateCost = row.Long(7);
  partner.goodFeeling_Min = row.Int(8);
  partner.goodFeeling_Max = row.Int(9);
  partner.afterMarriage_Money = row.Long(10);
  partner.afterMarriage_Health = row.Int(11);
  partner.afterMarriage_Reputation = row.Int(12);
  partner.strHeadSpritePath = row.Text(13);
  // spHead is set only for a picture that is loaded; otherwise it keeps its initial value, while
  // strHeadSpritePath still holds the path.
  if (Registry().m_IconGatherController->pictures.contains(partner.strHeadSpritePath)) {
    partner.spHead = partner.strHeadSpritePath;
  }
  partner.rollWeight = row.Float(14);
  partner.meetWords = row.Text(15);
  // Takes columns 16 to 25, so the next field starts at 26. The values are appended, so a partner
  // should be read only once.
  for (int i = 0; i < kTraitColumns; ++i) partner.listCharacterNum.push_back(row.Int(kFirstTraitColumn + i));
  partner.tag_belongHeirloom = Trim(row.Text(26)) == "yes";
  partner.onHookLockWord = Trim(row.Text(27));
  partner.onHookUnlockWord = Trim(row.Text(28));
}

// The pools hold plain pointers, which do not keep a partner alive; Appointment_Persons_Datas
// shares the ownership.
void JoinPools(Appointment_Person& partner) {
  GameDataController& registry = Registry();
  registry.Appointment_RollPersons_Datas.push_back(&partner);
  registry.Appointment_FactRollPersons_Datas.push_back(&partner);
  // Both ends are excluded: 3001 belongs to family influence, 4001 to the idle mode, and 2005 to
  // neither.
  partner.tag_BelongFamilyInfluence = partner.ID > 3000 && partner.ID < 4000;
  partner.tag_BelongOnHook = partner.ID > 4000 && partner.ID < 5000;
  if (partner.tag_BelongFamilyInfluence) registry.Appointment_FamilyInfluencePersons_Datas.push_back(&partner);
  if (partner.tag_BelongOnHook) registry.Appointment_OnHookPersons_Datas.push_back(&partner);
}

}  // namespace

void LoadAppointment_Person_Data() {
  GameDataController& registry = Registry();
  for (const TableRow& row : LoadTable("Appointment_Person_data")) {
    const int ID = row.Int(0);
    if (ID == kNobodyRow) {
      registry.nullFereOriginalWeight = static_cast<float>(row.Int(2));
      continue;
    }
    const std::shared_ptr<Appointment_Person> partner = ReturnAppointmentPersonType(ID);
    if (!partner) {
      row.Complain("伴侣的里氏转换要写上哦！");
      continue;
    }
    ReadPartner(row, *partner);
    // Pools are joined only after AddTo has accepted the partner, so a refused row leaves no
    // pointer behind in them.
    if (row.AddTo(registry.Appointment_Persons_Datas, ID, partner) && partner->inLottery()) JoinPools(*partner);
  }
}

}  // namespace qianfan
