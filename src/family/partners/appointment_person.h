#pragma once

#include <string>
#include <vector>

#include "engine/base/numbers.h"

namespace qianfan {

class Child;
class PartnerButton;

// Someone the player can date and marry. The table gives the texts and figures; the kind (roster.h) says how they are
// met, what they ask for and what they bring.
class Appointment_Person {
 public:
  static constexpr int kReadyToPropose = 99;
  static constexpr int kMarriedFeeling = 100;

  virtual ~Appointment_Person() = default;

  // At the end of a life.
  virtual void ResetData() { ResetDefaultData(); }
  virtual bool MarryCondition() const = 0;
  // Tries an encounter, which a kind may refuse.
  virtual void CheckAppearCondition() { Meet(); }

  // Start and end the yearly effects and the perk.
  void Marry();
  void Divorce();

  // The price of a date, and of the wedding.
  Money AssociateCost() const;
  void ChangeGoodFeelingUp();
  bool isDefault() const;
  bool inLottery() const { return rollWeight != -1; }

  int ID = 0;
  std::string name;
  std::string appearWords;
  bool tag_Show = true;    // met in this life
  bool tag_Marry = false;  // is, or has been, the spouse in this life
  std::string rejectionWords;
  std::string afterMarriagePropertyWords;
  std::string afterMarriageWords;
  int curGoodFeeling = 0;
  int goodFeeling_Max = 0;
  int goodFeeling_Min = 0;
  Money afterMarriage_Money = 0;
  int afterMarriage_Health = 0;
  int afterMarriage_Reputation = 0;
  std::string strHeadSpritePath;
  std::string spHead;  // for SetSprite
  float rollWeight = 0;
  float rollRate = 0;  // where its band of the lottery begins
  std::string meetWords;
  Money associateCost = 0;
  // Clearing one of these two lets the partner into the lottery from the next deal on.
  bool tag_BelongFamilyInfluence = false;
  bool tag_BelongOnHook = false;
  bool tag_belongHeirloom = false;
  std::vector<int> listCharacterNum;  // the traits that children may inherit
  std::vector<Child*> children;
  std::string onHookLockWord;
  std::string onHookUnlockWord;
  PartnerButton* objBtn = nullptr;  // none before the first life

 protected:
  // Turns the kind's perk on or off.
  virtual void SetPerk(bool /*married*/) {}
  // While married: before the year's incomes, and right after the common yearly effect.
  virtual void BeforeIncomes() {}
  virtual void AfterIncomes() {}

  void Meet();
  void MeetByChance();

 private:
  void Appear(const std::string& hint);
  void ChangeDefaultPropertyEveryYear() const;
  void SetHideOnDivorcing();
  void ResetDefaultData();
};

// Null when the table has no such partner.
Appointment_Person* FindPartner(int ID);

}  // namespace qianfan
