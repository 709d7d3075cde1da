/*
 * Decides when the company's button appears and whether a press on it gets in. CheckBBC queues the
 * news at a wealth of 10,000,000, PlayShowBBCAnimation then reveals the button, and ShowBBC admits
 * the player from 100,000,000. The flags showBBC and openBBC remember both events until Withdraw
 * clears them.
 */
#include "company/company_button.h"

#include "company/bbc_controller.h"
#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "foundation/language/language_controller.h"

namespace qianfan {
namespace {

constexpr Money kWealthToHearOfIt = 10'000'000;
constexpr Money kWealthToEnter = 100'000'000;
constexpr float kRevealSeconds = 1.2f;

}  // namespace

BBC_AnimationEvent::BBC_AnimationEvent(Node* button)
    : Animator(button, "BBC_Button_Animation", kHidden), BBC_button(*button) {
  Define("BBC_Button", kRevealSeconds, [this] { AnimationOver(); });
}

void BBC_AnimationEvent::Reveal() {
  // The animator is a child of the button, which starts hidden, so the button is shown first.
  ShowButton();
  Show();
  Play("BBC_Button");
}

CompanyButton::CompanyButton(ScienceTreeTabBtnController* tabs, BBCController& company)
    : ScienceTreeTabButtonBase(tabs, "BBC_Button", company), company_(company) {
  Hide();
}

void CompanyButton::CheckBBC() {
  const Money wealth = ThePlayer().GetTotalMoney();
  // showBBC keeps the news from being queued twice while the button is still hidden.
  if (wealth >= kWealthToHearOfIt && !active() && !showBBC) {
    showBBC = true;
    Hints().ShowStartBBCEventHint(Tr("tx_code_hearBBCTip"), BBCHint::BBC_ShowAnimation);
  }
  if (wealth >= kWealthToEnter && !openBBC) objRedPoint_BBC.Show();
}

void CompanyButton::PlayShowBBCAnimation() {
  BBC_Button_Animation.Reveal();
  objRedPoint_BBC.Show();
}

void CompanyButton::Withdraw() {
  showBBC = openBBC = false;
  objRedPoint_BBC.Hide();
  BBC_Button_Animation.Hide();
  Hide();
}

bool CompanyButton::ShowBBC() {
  objRedPoint_BBC.Hide();
  // Wealth counts only for the first entry. With 60,000,000 the button may be there and still
  // refuse; once openBBC is set, becoming poorer shuts nobody out.
  if (!openBBC && ThePlayer().GetTotalMoney() < kWealthToEnter) {
    Hints().ShowOtherInformEventHint(Tr("tx_code_cantEnterBBCTip"), true, false);
    Hints().ShowHintText();
    return false;
  }
  openBBC = true;
  return true;
}

void CompanyButton::ShowContent(bool selfSprite) {
  company_.ShowObj(true);
  SetHighlighted(true, selfSprite);
}

void CompanyButton::HideContent(bool selfSprite) {
  company_.HideObj();
  SetHighlighted(false, selfSprite);
}

}  // namespace qianfan
