/*
 * Checks the marriage conditions of two partners by asking MarryCondition before and after
 * purchases made through the company screens, and checks that divorce undoes what a marriage does
 * to the mine button's caption.
 */
#include "family/partners/roster.h"
#include "support/company_test.h"

namespace qianfan {
namespace {

using BusinessPartnersTest = CompanyTest;

TEST_F(BusinessPartnersTest, TheAgentAsksForATeamAndTheEngineerForTwoMinesWhichBecomeOilFields) {
  StartInLife();
  EnterCompany();
  Appointment_Person& agent = *Partner<Appointment_Ps_Brazilian>();
  EXPECT_FALSE(agent.MarryCondition());
  BuyTeam(0);
  DismissAll();
  EXPECT_TRUE(agent.MarryCondition());

  Appointment_Person& engineer = *Partner<Appointment_Ps_Saudi>();
  Press("coalMine_btn");
  // Asked before each purchase, so one mine is shown not to be enough.
  for (const int row : {0, 1}) {
    EXPECT_FALSE(engineer.MarryCondition());
    BuyMine(row);
    DismissAll();
  }
  EXPECT_TRUE(engineer.MarryCondition());
  engineer.Marry();
  EXPECT_EQ(TextOf("coalMine_btn"), Tr("tx_code_petroleum"));
  engineer.Divorce();
  EXPECT_EQ(TextOf("coalMine_btn"), Tr("tx_code_Coal"));
}

}  // namespace
}  // namespace qianfan
