/*
 * Declares one class for each kind of partner and the two lookups that find them by type.
 * PartnerKind ties a class to its table row at compile time; the loader uses that ID to build the
 * object, and Partner uses it to find the object again. The classes then override only the hooks
 * in which they differ: appearance, wedding condition, perk, yearly gifts and reset. State that a
 * kind keeps for itself lives in its own fields and outlasts a life unless its ResetData clears
 * it.
 */
#pragma once

#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "family/partners/appointment_person.h"

// The kinds of partner, one for each row of the table.
namespace qianfan {

// IDs must be unique, because the loader picks the class by them. Their range counts too: it
// decides which extra pool a partner joins.
template <int kRowID>
class PartnerKind : public Appointment_Person {
 public:
  static constexpr int kID = kRowID;
};

// The partner of that kind; null when the table lacks it.
template <class Kind>
Kind* Partner() {
  // The cast gives null for a missing partner and also for one of another class, so callers must
  // test the result.
  return dynamic_cast<Kind*>(FindPartner(Kind::kID));
}

// The spouse, if it is of that kind.
template <class Kind>
Kind* Spouse() {
  // With no spouse the cast is given null and returns null, so one test covers both being single
  // and being married to another kind.
  return dynamic_cast<Kind*>(ThePlayer().fere);
}

// Met at school

class Appointment_Ps_CollegeBrother : public PartnerKind<1001> {
 public:
  bool MarryCondition() const override;

 private:
  // Runs after the year's incomes, unlike the gifts of other kinds here, which come before them.
  void AfterIncomes() override { AddPackRoom(); }
  static void AddPackRoom();
};

// Differs from the base class only in its wedding condition; it has no appearance check or perk of
// its own.
class Appointment_Ps_HighSchoolClassFlower : public PartnerKind<1002> {
 public:
  bool MarryCondition() const override;
};

class Appointment_Ps_JuniorSister : public PartnerKind<1003> {
 public:
  bool MarryCondition() const override;
};

class Appointment_Ps_PrimarySchoolClassmates : public PartnerKind<1004> {
 public:
  bool MarryCondition() const override;
};

class Appointment_Ps_BasketballCaptain : public PartnerKind<1005> {
 public:
  bool MarryCondition() const override;
  // He is only ever met by the deal.
  void CheckAppearCondition() override {}
};

// Met along the way

class Appointment_Ps_ThreeLineIdol : public PartnerKind<2001> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
  // Needed because of IndustryBrokeNum; kinds without a count of their own do without this
  // override.
  void ResetData() override;

  // Raised by TryEncounterAtIndustryClosure before each check, even after the two have met.
  int IndustryBrokeNum = 0;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_MaterialGirl : public PartnerKind<2002> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_TheLandlord : public PartnerKind<2003> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
  void ResetData() override;

  // Overwritten at each purchase, so only the latest house counts, not the sum.
  Money latestHousePrice = 0;
  // The price at which the chance would be 100 percent, were it not capped at 50; raising it makes
  // meetings rarer.
  double rateCoefficient = 3'000'000;
};

class Appointment_Ps_NurseSister : public PartnerKind<2004> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
  void ResetData() override;

  // Counts treatments alone; TryEncounterInHospital makes the same check without raising it.
  int treatTimes = 0;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_BunnyGirl : public PartnerKind<2005> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
  void ResetData() override;

  // Raised at the casino only. Recreation runs the same check but leaves the count alone.
  int joinGamblingCount = 0;

 private:
  void BeforeIncomes() override { AddBTC(); }
  static void AddBTC();
};

class Appointment_Ps_ArtisticYoungPeople : public PartnerKind<2006> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
  // The royalties of a book about the player's ups and downs.
  void Skill() const;

  bool blYoung = false;  // the game screen shows every age as 18
  // Paid in full by every call of Skill, which keeps no note of earlier payments; spacing the
  // calls is up to the caller.
  Money skillMoney = 2'000'000;

 private:
  // The perk is a flag on the partner, not on the player, so it has to be read through this
  // object.
  void SetPerk(bool married) override { blYoung = married; }
};

class Appointment_Ps_EldestBrother : public PartnerKind<2007> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
};

class Appointment_Ps_FinancialGiant : public PartnerKind<2008> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;

  // Nothing in this class applies the bonus; whoever works out the incomes has to read it from
  // here.
  float IndustryIncomeAdding = 1;  // percentage points, on every industry
};

class Appointment_Ps_WelfareGoddess : public PartnerKind<2009> {
 public:
  bool MarryCondition() const override;
  void CheckAppearCondition() override;
};

// Met through family influence

class Appointment_Ps_SpicyTeacher : public PartnerKind<3001> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_CoolPresident : public PartnerKind<3002> {
 public:
  bool MarryCondition() const override;

 private:
  // Comes before the year's incomes, so the percentage is taken of the wealth held at that point.
  void BeforeIncomes() override { AddDifferentMoney(); }
  static void AddDifferentMoney();
};

class Appointment_Ps_ChessMan : public PartnerKind<3003> {
 public:
  bool MarryCondition() const override;

  // An industry's ID, separate from the partner's own kID, which is 3003.
  static constexpr int kIndustryID = 1008;
  float IndustryIncomeAdding = 5;  // percentage points, on that industry alone
};

// Met through the idle mode

class Appointment_Ps_Japanese : public PartnerKind<4001> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;

  // Must not change during a marriage, since the same amount is added at the start and taken off
  // at the end.
  double filmIncomeUpRate = 0.2;
};

class Appointment_Ps_Indian : public PartnerKind<4002> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_Saudi : public PartnerKind<4003> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_Turks : public PartnerKind<4004> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_British : public PartnerKind<4005> {
 public:
  bool MarryCondition() const override;

 private:
  // Called whatever the age; the age test sits inside the method.
  void BeforeIncomes() override { AddCashAfterTargetYear(); }
  void AddCashAfterTargetYear() const;

  Money addCashAfterTargetYearNum = 1'000'000;
};

class Appointment_Ps_French : public PartnerKind<4006> {
 public:
  bool MarryCondition() const override;

 private:
  void BeforeIncomes() override;
  // Not static, unlike the payout below, because it ends this partner's own marriage.
  void SayGoodBye();
  static void AddCashByAssociatePersonCount();
};

class Appointment_Ps_SouthAfrican : public PartnerKind<4007> {
 public:
  bool MarryCondition() const override;

 private:
  void BeforeIncomes() override { AddGold(); }
  static void AddGold();
};

class Appointment_Ps_Brazilian : public PartnerKind<4008> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
};

class Appointment_Ps_American : public PartnerKind<4009> {
 public:
  bool MarryCondition() const override;

 private:
  void SetPerk(bool married) override;
  // The argument says whether a running freeze may be changed; the industry's state is refreshed
  // in either case.
  static void UpdateXinPianChang(bool changeFreeze);
};

// The lottery's entry for meeting nobody. It has no row.
class Appointment_Ps_NullRollFere : public Appointment_Person {
 public:
  // Keeps this entry from ever becoming a spouse. The lottery recognises it by its address and
  // reports a miss, so the empty check below is not reached from a draw.
  bool MarryCondition() const override { return false; }
  void CheckAppearCondition() override {}
};

}  // namespace qianfan
