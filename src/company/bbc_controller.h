#pragma once

#include <vector>

#include "company/business.h"
#include "company/company_button.h"
#include "core/hints/popup.h"
#include "engine/base/numbers.h"

namespace qianfan {

class BBC_BallTeamController;
class BBC_CoalMineController;
class BBC_FilmingController;
class BBC_FTradeController;
class BBC_ResearchController;

enum class BBCState { none, ballTeam, coalMine, research, filming, fTrade };

// How the businesses work, in words.
class BBC_Explain : public MessagePanel {
 public:
  explicit BBC_Explain(Node* parent) : MessagePanel(parent, "BBC_Explain", "rules", {}, Layer::kPanel) {}

 private:
  void OnActivate() override { WriteContent(); }
  void WriteContent();
};

// The company: a page of the game screen with one tab for each business. It holds no state of theirs.
class BBCController : public Component {
 public:
  BBCController(Node* parent, ScienceTreeTabBtnController& bottomBar);

  // Shows the page, whatever the argument.
  void ShowObj(bool /*state*/) { SetScale({1, 1}); }
  void HideObj() { SetScale({0, 1}); }
  void Switch(BBCState state, bool ifPlaySound);

  // At the start of a life: the businesses start one after another.
  void Init();
  Money GetTotalMoney() const;
  // The year that ends is paid before the next is prepared.
  void UpdateBBCIncome();
  void UpdateNextYear();
  // At the end of a life.
  void Reset();

  BBCState curState = BBCState::none;
  CompanyButton BBC_Button;

  BBC_BallTeamController& m_BallTeamController;
  BBC_CoalMineController& m_CoalMineController;
  BBC_ResearchController& m_ResearchController;
  BBC_FilmingController& m_FilmingController;
  BBC_FTradeController& m_FTradeController;

 private:
  struct Tab {
    BBCState state;
    ui::Button& button;
    Business& business;
    void (GameSoundController::*playSound)();
  };

  void OnFirstFrame() override { Switch(BBCState::ballTeam, false); }
  void OnFrame(float seconds) override;
  bool PassTradeGate();
  void FinishStartUp();
  void ShowIntroduce();

  const bool openFilm;
  StagedStart startUp_{this};
  std::vector<Tab> tabs_;

  ui::Button ballTeam_btn{this, "ballTeam_btn"};
  ui::Button coalMine_btn{this, "coalMine_btn"};
  ui::Button research_btn{this, "research_btn", {}, kHidden};  // the tab is not offered
  ui::Button filming_btn{this, "filming_btn"};
  ui::Button fTrade_btn{this, "fTrade_btn"};
  ui::Button introduce_btn{this, "introduce_btn", [this] { ShowIntroduce(); }};
  BBC_Explain introduce_Obj{this};
  ui::Text money_Text{this, "money_Text"};
};

}  // namespace qianfan
