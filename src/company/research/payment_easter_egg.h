#pragma once

#include <string>

#include "company/research/bbc_research_deal.h"
#include "company/research/research_link.h"

namespace qianfan {

class Payment_EasterEgg;

// A project's button on the spending screen's research page.
class Payment_EasterEgg_Data : public ui::Button {
 public:
  Payment_EasterEgg_Data(Node* parent, Payment_EasterEgg& m_Payment_EasterEgg, Research_Data data);

  void ShowProgress(float progress);

  const Research_Data project;

 private:
  ui::Image spBtnBG{this, "spBtnBG"};
  ui::Text name_Text{this, "name_Text"};
  ui::Text txProgress{this, "txProgress"};
  ui::Progress imgProgress{this, "imgProgress"};
  ui::Button BtnDonationMsg;
};

// A second front end to the shared research projects, for the spending screen. So far nothing opens it or fills it.
class Payment_EasterEgg : public Page, private ResearchLink::Listener {
 public:
  explicit Payment_EasterEgg(Node* parent);

  void Init();
  void ResetData() { link.ResetData(); }
  void SetCurrentValue(const Payment_EasterEgg_Data& prd) { curEasterEgg = &prd.project; }
  // 0 without a selection.
  Money CurCostMoney() const;
  // Asks whether to make an attempt at the selected project.
  void AskToPay();
  void SendDonationMsg(int projectID) { link.SendDonationMsg(projectID); }

  Money GetTotalValues() const { return TotalValues; }
  void ClearTotalValues() { TotalValues = 0; }

  double discount = 1;  // lowers the cash that an attempt asks for, but not what it costs
  ui::List<Payment_EasterEgg_Data> listEasterEgg{this, "listEasterEgg"};
  ResearchLink link{this, *this};

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void ShowDetailMsg();
  void Pay();
  void Cancel();

  void OnProgress(const ProgressMsg& progress) override;
  void OnResearched(int projectId, ResearchState state) override;
  void OnDonation(const DonationData& donation) override;
  void OnRefused() override;
  void OnTimeout(ResearchLink::Query query) override;

  Money TotalValues = 0;
  const Research_Data* curEasterEgg = nullptr;

  BBC_ResearchDeal ObjBG{this};
  MessagePanel objNotEnough{this, "objNotEnough", "bad"};
  MessagePanel objFeedback{this, "objFeedback", "research"};
};

}  // namespace qianfan
