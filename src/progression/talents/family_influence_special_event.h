#pragma once

namespace qianfan {

enum class IndustryName;
enum class ItemName;
struct FamilyInfluenceItem;

// What family influence unlocks. Only the goods are kept in the profile; the rest is applied to the loaded tables at
// the start of every life. Whatever a table lacks is left alone.
class FamilyInfluenceSpecialEvent {
 public:
  // Gives the item the effect of its `ID`.
  static void GetSpecialEvent(FamilyInfluenceItem& target);

  // The market offers them only once the player has selected them.
  static void UnlockGoods(ItemName name);
  static void UnlockIndustry(IndustryName name);
  static void UnlockCar(int ID);
  static void UnlockHouse(int ID);
  static void UnlockFere(int ID);
  static void UnlockCreateMoreCompany(int count);
  static void UnlockCreateMoreBallTeam(int count);
};

}  // namespace qianfan
