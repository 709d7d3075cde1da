/*
 * Queues news for the player by kind and shows it piece by piece. Methods such as
 * ShowItemEventHint only store a text; ShowHintText then tries the kinds in a fixed order and
 * stops at the first that has something to show. It has to be called again after each hint, and
 * once the news has run out it hides the plain hint and opens the next waiting dialog. Errors skip
 * the queues and appear at once. Init drops part of the waiting news, ClearHintRecord the rest as
 * well.
 */
#include "core/hints/game_hint_controller.h"

#include <vector>

#include "company/bbc_controller.h"
#include "core/life/guid_controller.h"
#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "economy/daily_events/daily_event_controller.h"
#include "economy/top_up/watch_ad_add_money_new.h"
#include "engine/base/text.h"
#include "family/children/child_controller.h"
#include "family/partners/encounters.h"
#include "family/partners/roster.h"
#include "family/reunion/classmates_reunion_controller.h"
#include "foundation/language/language_controller.h"
#include "online/leaderboards/top_controller.h"
#include "platform/ads/hint_health_broken_ad.h"
#include "progression/heirlooms/heirloom_special_event.h"
#include "progression/talents/hint_for_science_tree_point.h"

namespace qianfan {
namespace {

HeirloomSpecialEvent& Heirloom() { return *Registry().m_UIController->m_HeirloomSpecialEvent; }

void PlayNewsSound(bool isGood) {
  if (isGood) {
    Sound().PlayAchievemtnShowSound();
  } else {
    Sound().PlayEventBadSound();
  }
}

std::string IdentityTip(Identity identity) {
  switch (identity) {
    case Identity::Difficult:
      return Tr("tx_code_indentityTip_01");
    case Identity::Normal:
      return Tr("tx_code_indentityTip_02");
    case Identity::simple:
      return Tr("tx_code_indentityTip_03");
  }
  return "";
}

}  // namespace

// The newest controller becomes the instance, and destroying one clears it, so two must not live
// at once.
GameHintController::GameHintController(Node* parent) : Node(parent, "GameHintController") { _instance = this; }

GameHintController::~GameHintController() { _instance = nullptr; }

void GameHintController::ShowHintText() {
  // The order is the priority. Each call returns true if it had something to show, so illness, for
  // example, waits until goods, industry and company news are through.
  if (ShowTalentPoints()) return;
  if (ShowNextOtherInform()) return;
  if (ShowGoodsNews()) return;
  if (ShowNextIndustryIncome()) return;
  if (ShowNextCompanyIncome()) return;
  if (ShowNextIndustryClosure()) return;
  if (ShowIllness()) return;
  if (ShowNextNews(reputationEventList, "reputation")) return;
  if (ShowNextNews(appointmentEventList, "partner")) return;
  if (ShowNextNews(achievementEventList, "achievement")) return;
  // Left open until now, because the next piece of news may use the same plain hint.
  hint_UI.Hide();
  OpenNextDialog();
}

bool GameHintController::ShowTalentPoints() {
  if (ScienceTreeInformEventList.empty()) return false;
  Sound().PlayAchievemtnShowSound();
  m_HintForScienceTreePoint->SetMsg(TakeFirst(ScienceTreeInformEventList).text);
  return true;
}

bool GameHintController::ShowNextOtherInform() {
  if (otherInformEventList.empty()) return false;
  // Taken out of the queue first, so what follows may queue further news without disturbing it.
  const Event event = TakeFirst(otherInformEventList);
  ShowPlain(event.text, event.isGoodEvent ? "good" : "bad");
  if (event.ifPlaySound && event.isGoodEvent) Sound().PlayEventGoodSound();
  if (event.ifPlaySound && !event.isGoodEvent) Sound().PlayOnClickButtonFailedSound();
  if (event.hint_type == BBCHint::BBC_ShowAnimation) Registry().m_BBCController->BBC_Button.PlayShowBBCAnimation();
  if (event.tag_showChallengeBtn) {
    Registry().m_UIController->PlayShowChallengeAnimation();
    Registry().m_TopController->tag_showChallenge = true;
    Registry().m_TopController->ShowLocalData();
  }
  if (event.tag_showChildSchoolOrWorkHint) {
    hint_UI.Hide();
    m_HintForChildSchoolOrWork.ShowText(event.text);
  }
  if (Heirloom().ShowSkillPanel(event.type)) hint_UI.Hide();
  // ShowIllness queues this type, so the skill takes effect when its hint is shown and not when it
  // is queued.
  if (event.type == HintType_Other::ArtisticYoungPeopleSkill) Partner<Appointment_Ps_ArtisticYoungPeople>()->Skill();
  return true;
}

bool GameHintController::ShowGoodsNews() {
  // Item news waits for this flag, however much is queued. Reading clears it, so one setting gives
  // one hint, even if there is nothing to report.
  if (!std::exchange(ThePlayer().tag_ShowGoodsMsgYear, false)) return false;
  if (itemEventList.empty()) {
    Heirloom().TreasureTime();
    Heirloom().RagingStorm();
    objGoodsMsg.ShowText(Tr("tx_code_NoMaskEvent"));
    return true;
  }
  std::vector<std::string> news;
  // The exchange empties the queue and keeps the events in a temporary that lives until the loop
  // ends, so their texts can be moved out. Together they fill a single hint.
  for (Event& event : std::exchange(itemEventList, {})) news.push_back(std::move(event.text));
  Sound().PlayEventGoodSound();
  objGoodsMsg.ShowText(Join(news, "\n\n"));
  return true;
}

bool GameHintController::ShowNextIndustryIncome() {
  if (industryIncomHintList.empty()) return false;
  ShowPlain(TakeFirst(industryIncomHintList).text, "income");
  Sound().PlayEventGoodSound();
  return true;
}

bool GameHintController::ShowNextCompanyIncome() {
  if (BBCIncomeEventList.empty()) return false;
  const Event event = TakeFirst(BBCIncomeEventList);
  objBBCHint.ShowText(event.text);
  PlayNewsSound(event.isGoodEvent);
  if (event.hint_type == BBCHint::BBC_CoalMineClose) Sound().PlayBBCCoalMineCloseSound();
  return true;
}

bool GameHintController::ShowNextIndustryClosure() {
  if (industryCloseHintTextList.empty()) return false;
  ShowPlain(TakeFirst(industryCloseHintTextList), "closure");
  Sound().PlayEventBadSound();
  return true;
}

bool GameHintController::ShowIllness() {
  if (illHintText.empty()) return false;
  // Illness has one text and no queue; taking it out keeps it from showing again.
  std::string text = std::exchange(illHintText, "");
  // With the flag set, the hint with the advertisement replaces the text, which is then dropped.
  if (std::exchange(Registry().showIllAD, false)) {
    hintHealthBrokenAD->ShowHint();
  } else {
    needWait_Obj.ShowText(std::move(text));
    Sound().PlayEventBadSound();
  }
  if (std::exchange(ThePlayer().tag_actArtisticYoungPeopleSkill, false)) {
    // Only queued here, so it comes with a later ShowHintText, ahead of news of reputation,
    // partners and achievements.
    ShowOtherInformEventHint(Tr("tx_code_ArtisticYoungPeopleSkillWord"), true, true, false,
                             HintType_Other::ArtisticYoungPeopleSkill);
  }
  return true;
}

bool GameHintController::ShowNextNews(std::deque<Event>& queue, const char* look) {
  if (queue.empty()) return false;
  const Event event = TakeFirst(queue);
  ShowPlain(event.text, look);
  PlayNewsSound(event.isGoodEvent);
  return true;
}

void GameHintController::OpenNextDialog() {
  // The flag is cleared as it is read, so the dialog opens once for each time it is set. One
  // dialog at most opens per call, and the later ones keep waiting.
  if (std::exchange(tag_ShowDailyEvent, false)) return Registry().m_UIController->dailyEventController->Show();
  if (std::exchange(tag_ShowClassmatesReunion, false)) return m_ClassmatesReunionController->Show();
  if (OpenChildDialog()) return;
  if (watchADAddMoneyNew->CheckAppear()) return;
  if (std::exchange(tag_showComment, false)) return objHintForComment->Show();
  if (std::exchange(tag_showGuidIndustry, false)) return objGuidIndustry.ShowText(Tr("tx_ui_guideIndustry"));
  // IsPending is asked first, so checkGuid is used up only when there is a guide to go on with.
  if (GuidController::IsPending() && std::exchange(checkGuid, false)) GuidController::instance->GuidNextEvent();
}

// Opens at most one dialog and says whether it did; a child is named before the child tab is
// shown.
bool GameHintController::OpenChildDialog() {
  ChildController& children = *ThePlayer().m_ChildController;
  if (!listChildStudyOrWork.empty()) {
    // The queues hold pointers, so a child must still exist when its turn comes.
    children.studyOrWork.SetMsg(*TakeFirst(listChildStudyOrWork));
  } else if (!listChildRedPocket.empty()) {
    children.m_ChildRedPocket.SetMsg(*TakeFirst(listChildRedPocket));
  } else if (std::exchange(tag_SetChildName, false)) {
    Sound().PlayChildBornSound();
    children.m_SetChildName.Show();
  } else if (std::exchange(tag_ShowChildTab, false)) {
    children.ShowChildTab();
  } else {
    return false;
  }
  return true;
}

void GameHintController::CloseIndustryGuide() {
  Registry().m_UIController->FinishGuidIndustry();
  ShowHintText();
}

void GameHintController::ShowPlain(std::string text, const char* look) {
  hint_UI.SetLook(look);
  hint_UI.ShowText(std::move(text));
}

void GameHintController::TellGood(const std::string& text) {
  ShowOtherInformEventHint(text, true);
  // Talent points and earlier news of this kind go first, so the new text is not necessarily what
  // appears now.
  ShowHintText();
}

void GameHintController::TellBad(const std::string& text) {
  ShowOtherInformEventHint(text, false);
  ShowHintText();
}

void GameHintController::ShowScienceTreeInformEventHint(const std::string& text, bool isGoodEvent) {
  ScienceTreeInformEventList.push_back({WithAsciiCommas(text), isGoodEvent});
}

void GameHintController::ShowOtherInformEventHint(const std::string& text, bool isGoodEvent, bool ifPlaySound,
                                                  bool isShowChildSchoolOrWork, HintType_Other type) {
  otherInformEventList.push_back({.text = WithAsciiCommas(text),
                                  .isGoodEvent = isGoodEvent,
                                  .ifPlaySound = ifPlaySound,
                                  .tag_showChildSchoolOrWorkHint = isShowChildSchoolOrWork,
                                  .type = type});
}

void GameHintController::ShowStartBBCEventHint(const std::string& text, BBCHint hint) {
  // The unnamed fields keep their defaults. ShowNextOtherInform plays the button's animation only
  // for BBC_ShowAnimation.
  otherInformEventList.push_back({.text = WithAsciiCommas(text), .hint_type = hint});
}

void GameHintController::ShowStartChallengeEventHint(const std::string& text) {
  otherInformEventList.push_back({.text = WithAsciiCommas(text), .tag_showChallengeBtn = true});
}

void GameHintController::ShowItemEventHint(const std::string& text, bool isGoodEvent) {
  itemEventList.push_back({text, isGoodEvent});
}

void GameHintController::ShowIndustryIncome(const std::string& text, bool isGoodEvent) {
  industryIncomHintList.push_back({text, isGoodEvent});
}

void GameHintController::ShowBBCIncome(const std::string& text, BBCHint hint_Type, bool isGoodEvent) {
  BBCIncomeEventList.push_back({.text = text, .isGoodEvent = isGoodEvent, .hint_type = hint_Type});
}

void GameHintController::ShowIndusCloseHint(const std::string& industry, float sale_K, Money saleTotalMoney) {
  industryCloseHintTextList.push_back(Tr("tx_code_IndusCloseHint_line_1", industry) +
                                      Tr("tx_code_IndusCloseHint_line_2", sale_K) +
                                      Tr("tx_code_IndusCloseHint_line_3", industry, saleTotalMoney));
  // Closing an industry may also lead to an encounter, so this method does more than queue a text.
  TryEncounterAtIndustryClosure();
}

void GameHintController::ShowReputarionEventHint(const std::string& text, bool isGoodEvent) {
  reputationEventList.push_back({WithAsciiCommas(text), isGoodEvent});
}

void GameHintController::ShowAppointmentHidePersonEventHint(const std::string& text, bool isGoodEvent) {
  appointmentEventList.push_back({text, isGoodEvent});
}

void GameHintController::ShowAchievementEventHint(const std::string& text, bool isGoodEvent) {
  achievementEventList.push_back({Tr("tx_code_AchievementEventTip", text), isGoodEvent});
}

// Overwrites what was there, whereas ShowIllTimeEvent adds to it while the illness lasts.
void GameHintController::ShowIsill(int currentillTime) { illHintText = Tr("tx_code_isIllTip", currentillTime); }

void GameHintController::ShowHealthEvent(WealthSwing illState) {
  illHintText = illState == WealthSwing::kRise ? Tr("tx_code_healthToHeight") : Tr("tx_code_healthToLow");
}

void GameHintController::ShowIllTimeEvent(int illTime) {
  // At zero the illness is over, and the recovery text replaces the earlier ones.
  if (illTime <= 0) {
    illHintText = Tr("tx_coad_illrecoveryTip");
    return;
  }
  // After a text A this gives A, a line break and the tip; with nothing before it, the tip alone.
  illHintText += (illHintText.empty() ? "" : "\n") + Tr("tx_code_illStateTip", illTime);
}

// Replaces the text in the plain hint at once, leaving the queues untouched.
void GameHintController::ShowError(const std::string& errorText) { ShowPlain(errorText, "bad"); }

void GameHintController::ShowNotEnough() {
  ShowError(Tr("tx_code_NotEnoughMoney_tip"));
  Sound().PlayEventBadSound();
}

void GameHintController::ShowIdentity(Identity indentityType) {
  // In a ranked life the text waits its turn; otherwise it is shown now. The sound plays at once
  // either way.
  if (Registry().m_UIController->mode == LifeMode::kRanked) {
    ShowOtherInformEventHint(IdentityTip(indentityType), true);
  } else {
    ShowPlain(IdentityTip(indentityType), "identity");
  }
  Sound().PlayEventGoodSound();
}

// Leaves talent points, other news, reputation, partners and achievements waiting; those go only
// with ClearHintRecord.
void GameHintController::Init() {
  BBCIncomeEventList.clear();
  industryCloseHintTextList.clear();
  industryIncomHintList.clear();
  itemEventList.clear();
  illHintText.clear();
}

void GameHintController::BBCHint_Init() {
  BBCIncomeEventList.clear();
  objBBCHint.txContent.SetText("");
}

void GameHintController::ClearHintRecord() {
  Init();
  ScienceTreeInformEventList.clear();
  otherInformEventList.clear();
  reputationEventList.clear();
  appointmentEventList.clear();
  achievementEventList.clear();
  tag_ShowDailyEvent = false;
  tag_ShowClassmatesReunion = false;
  listChildStudyOrWork.clear();
  listChildRedPocket.clear();
  tag_SetChildName = false;
  tag_ShowChildTab = false;
  tag_showComment = false;
  tag_showGuidIndustry = false;
  // Set and not cleared like the flags above: it allows OpenNextDialog to start a pending guide
  // once more.
  checkGuid = true;
}

}  // namespace qianfan
