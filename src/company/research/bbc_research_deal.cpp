/*
 * Words the confirmation dialog for a research attempt; showing it and giving its button an action
 * are left to the caller.
 */
#include "company/research/bbc_research_deal.h"

#include "foundation/language/language_controller.h"

namespace qianfan {

std::string BBC_ResearchDeal::CheckProperty(const Research_Data& project) {
  // A change of 0 adds nothing. Reputation 5 and health -3 give the gain text with 5, then the
  // loss text with -3, sign included.
  const auto effect = [](int change, const char* gainKey, const char* lossKey) {
    return change == 0 ? "" : Tr(change > 0 ? gainKey : lossKey) + ToText(change) + " ";
  };
  return effect(project.reputarion, "tx_code_reputarionAdd", "tx_code_reputarionDis") +
         effect(project.health, "tx_code_healthAdd", "tx_code_healthDis");
}

void BBC_ResearchDeal::Init(const Research_Data& project) {
  cost_UI.SetText(Tr("tx_code_cost_research", project.money));
  txItem.SetText(Tr("tx_code_txItem_research", project.name));
  txProperty.SetText(Tr("tx_code_txProperty_research"));
}

}  // namespace qianfan
