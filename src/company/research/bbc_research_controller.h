#pragma once

#include <string>

#include "company/business.h"
#include "company/research/bbc_research.h"
#include "company/research/bbc_research_deal.h"
#include "company/research/research_link.h"

namespace qianfan {

// The company's research tab. The server holds each project's progress and decides how an attempt ends; the player
// pays when its answer comes.
class BBC_ResearchController : public Business, private ResearchLink::Listener {
 public:
  explicit BBC_ResearchController(Node* parent) : Business(parent, "ResearchPage") {}

  // At the start of a life.
  void Init();
  // Showing it asks for the progress.
  void ShowObj(bool state) override;
  void ResetData() { link.ResetData(); }
  void DoResearch(const BBC_Research& t_Research);
  void CloseAllIntroduce(const BBC_Research& t_Research);

  ResearchLink link{this, *this};

 private:
  void OnFirstFrame() override { link.Register(); }
  BBC_Research* RowOf(int serverID) const;
  void ResearchEvent(const Research_Data& project);
  void ShowTip(TipType type, const std::string& projectName = "");

  void OnProgress(const ProgressMsg& progress) override;
  void OnResearched(int projectId, ResearchState state) override;
  void OnTimeout(ResearchLink::Query /*query*/) override { ShowTip(TipType::ResearchNoNet); }

  ui::List<BBC_Research> m_ResearchList{this, "m_ResearchList"};
  BBC_ResearchDeal m_ResearchDeal{this};
  MessagePanel m_ResearchTip{this, "BBC_ResearchTip", "research"};
};

}  // namespace qianfan
