/*
 * Runs the company page: it ties each business to a tab and passes the start, the yearly steps and
 * the end of a life on to them. tabs_ links a state to its button, business and sound, and Switch
 * uses it to show one business and hide the rest. Init spreads the start over time through
 * startUp_, UpdateBBCIncome finishes what is left of it before paying, and Reset cancels it.
 * openFilm is read once, at construction, and decides whether filming is offered and takes part in
 * the yearly steps.
 */
#include "company/bbc_controller.h"

#include <algorithm>

#include "company/ball_team/bbc_ball_team_controller.h"
#include "company/film/bbc_filming_controller.h"
#include "company/mine/bbc_coal_mine_controller.h"
#include "company/research/bbc_research_controller.h"
#include "company/trade/bbc_ftrade_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"
#include "foundation/language/language_package.h"

namespace qianfan {
namespace {

constexpr float kBusinessPause = 0.2f;

}  // namespace

void BBC_Explain::WriteContent() { txContent.SetRichText(LanguagePackage::instance->BBC_strContent_Android); }

BBCController::BBCController(Node* parent, ScienceTreeTabBtnController& bottomBar)
    : Component(parent, "CompanyPage"),
      BBC_Button(&bottomBar, *this),
      m_BallTeamController(Create<BBC_BallTeamController>()),
      m_CoalMineController(Create<BBC_CoalMineController>(coalMine_btn)),
      m_ResearchController(Create<BBC_ResearchController>()),
      m_FilmingController(Create<BBC_FilmingController>()),
      m_FTradeController(Create<BBC_FTradeController>()),
      openFilm(TheHost().settings.Flag("openFilm")) {
  using Sounds = GameSoundController;
  tabs_.push_back({BBCState::ballTeam, ballTeam_btn, m_BallTeamController, &Sounds::PlayBBCBallTeamSound});
  tabs_.push_back({BBCState::coalMine, coalMine_btn, m_CoalMineController, &Sounds::PlayBBCCoalMineSound});
  tabs_.push_back({BBCState::research, research_btn, m_ResearchController, &Sounds::PlayBBCResearchSound});
  tabs_.push_back({BBCState::filming, filming_btn, m_FilmingController, &Sounds::PlayBBCFilmBtnSound});
  tabs_.push_back({BBCState::fTrade, fTrade_btn, m_FTradeController, &Sounds::PlayBBCResearchSound});
  for (const Tab& tab : tabs_) tab.button.SetAction([this, state = tab.state] { Switch(state, true); });
  // Filming keeps its entry in tabs_ even when its button is hidden, so Switch still hides its
  // business along with the others.
  filming_btn.SetActive(openFilm);
  HideObj();
}

void BBCController::OnFrame(float /*seconds*/) {
  if (Registry().isGameStart) money_Text.SetText(N0(ThePlayer().money));
}

void BBCController::Switch(BBCState state, bool ifPlaySound) {
  const auto chosen = std::ranges::find(tabs_, state, &Tab::state);
  // Both refusals come before curState changes, so the old tab stays on screen. BBCState::none has
  // no entry in tabs_ and ends here.
  if (chosen == tabs_.end()) return;
  if (state == BBCState::fTrade && !PassTradeGate()) return;

  curState = state;
  for (const Tab& tab : tabs_) {
    tab.button.SetSelected(tab.state == state);
    tab.business.ShowObj(tab.state == state);
  }
  if (ifPlaySound) (Sound().*chosen->playSound)();
}

// Whoever has once been rich enough for foreign trade may come back for the rest of the life.
bool BBCController::PassTradeGate() {
  BBC_FTradeController& trade = m_FTradeController;
  // One of three things is enough: an earlier pass, tag_testFTrade, or total wealth of at least
  // investLowestMoney. Each way sets tag_unlock below, so a later fall in wealth does not close
  // the tab again.
  if (!trade.tag_unlock && !trade.tag_testFTrade && ThePlayer().GetTotalMoney() < BBC_FTradeMsg::investLowestMoney) {
    Hints().TellBad(Tr("tx_code_FTradeOpenLimit"));
    return false;
  }
  trade.tag_unlock = true;
  return true;
}

void BBCController::ShowIntroduce() {
  Sound().PlayOnClickButtonSound();
  introduce_Obj.SetActive(!introduce_Obj.active());
}

void BBCController::Init() {
  Switch(BBCState::ballTeam, false);
  startUp_.Then(kBusinessPause, [this] { m_BallTeamController.Init(); });
  startUp_.Then(kBusinessPause, [this] { m_CoalMineController.Init(); });
  startUp_.Then(kBusinessPause, [this] { m_ResearchController.Init(); });
  if (openFilm) startUp_.Then(kBusinessPause, [this] { m_FilmingController.Init(); });
}

void BBCController::FinishStartUp() {
  // The company's steps go first because they call the businesses' Init. Whatever an Init puts
  // into its own startUp is then there for the loop to finish.
  startUp_.Finish();
  for (const Tab& tab : tabs_) tab.business.startUp.Finish();
}

Money BBCController::GetTotalMoney() const {
  // Teams, mines and foreign trade count towards the total; research and filming add nothing here.
  const Money owned = SatAdd(m_BallTeamController.GetTotalMoney(), m_CoalMineController.GetTotalMoney());
  return SatAdd(owned, m_FTradeController.GetTotalMoney());
}

void BBCController::UpdateBBCIncome() {
  FinishStartUp();
  m_BallTeamController.Income();
  m_CoalMineController.Income();
  // Everything below is for films alone, so income of another business has to be paid above this
  // line.
  if (!openFilm) return;
  m_FilmingController.UpdateTotalBoxOfficeData();
  m_FilmingController.UpdateFilmHeatDataIncomes();
  m_FilmingController.Income();
}

void BBCController::UpdateNextYear() {
  m_BallTeamController.NextYear();
  m_CoalMineController.NextYear();
  if (openFilm) m_FilmingController.NextYear();
}

void BBCController::Reset() {
  // The pending steps are cancelled before the resets, or one left from the old life could still
  // call Init on a business that has just been cleared.
  startUp_.Cancel();
  for (const Tab& tab : tabs_) tab.business.startUp.Cancel();
  m_BallTeamController.ResetBallTeam();
  m_CoalMineController.ResetCoalMine();
}

}  // namespace qianfan
