#pragma once

#include <deque>
#include <string>
#include <utility>

#include "core/hints/popup.h"
#include "core/player/identity.h"
#include "engine/base/numbers.h"

namespace qianfan {

class Child;
class ClassmatesReunionController;
class HintForScienceTreePoint;
class HintHealthBrokenAD;
class WatchADAddMoneyNew;

enum class HintType_Other {
  None,
  Common,
  TreasureSkill,
  ArtisticYoungPeopleSkill,
  TreasureSkill_IdleAbout,
  TreasureSkill_RagingStorm
};
enum class BBCHint { BBC_Normal, BBC_CoalMineClose, BBC_ShowAnimation };

// One queued message of a life. Its text is rich text.
struct Event {
  std::string text;
  bool isGoodEvent = true;
  bool ifPlaySound = true;
  BBCHint hint_type = BBCHint::BBC_Normal;
  bool tag_showChallengeBtn = false;
  bool tag_showChildSchoolOrWorkHint = false;
  HintType_Other type = HintType_Other::None;
};

// All that happens to the player in a life reaches the screen through here. The Show operations only queue;
// `ShowHintText` shows the most urgent item, and each panel's confirm button calls it again.
class GameHintController : public Node {
 public:
  static inline GameHintController* _instance = nullptr;

  explicit GameHintController(Node* parent);
  ~GameHintController() override;

  void ShowHintText();

  // Queue a general message and show the queue at once.
  void TellGood(const std::string& text);
  void TellBad(const std::string& text);

  void ShowScienceTreeInformEventHint(const std::string& text, bool isGoodEvent);
  void ShowOtherInformEventHint(const std::string& text, bool isGoodEvent, bool ifPlaySound = true,
                                bool isShowChildSchoolOrWork = false, HintType_Other type = HintType_Other::Common);
  void ShowStartBBCEventHint(const std::string& text, BBCHint hint);
  void ShowStartChallengeEventHint(const std::string& text);
  void ShowItemEventHint(const std::string& text, bool isGoodEvent);
  void ShowIndustryIncome(const std::string& text, bool isGoodEvent);
  void ShowBBCIncome(const std::string& text, BBCHint hint_Type, bool isGoodEvent);
  void ShowIndusCloseHint(const std::string& industry, float sale_K, Money saleTotalMoney);
  void ShowReputarionEventHint(const std::string& text, bool isGoodEvent);
  void ShowAppointmentHidePersonEventHint(const std::string& text, bool isGoodEvent);
  void ShowAchievementEventHint(const std::string& text, bool isGoodEvent);
  void ShowStudyOrWorkEventHint(Child& child) { listChildStudyOrWork.push_back(&child); }
  void ShowChildRedPocketEventHint(Child& child) { listChildRedPocket.push_back(&child); }
  void ShowSetChildNameEventHint() { tag_SetChildName = true; }
  void SetShowChildTab() { tag_ShowChildTab = true; }
  void ShowIsill(int currentillTime);
  enum class WealthSwing { kRise = 1, kFall = 2 };
  void ShowHealthEvent(WealthSwing illState);
  void ShowIllTimeEvent(int illTime);
  void ShowDailyEventHint() { tag_ShowDailyEvent = true; }
  void ShowClassmatesReunion() { tag_ShowClassmatesReunion = true; }
  void ShowGameComment() { tag_showComment = true; }

  // These three do not queue.
  void ShowError(const std::string& errorText);
  void ShowNotEnough();
  void ShowIdentity(Identity indentityType);

  // At the start of each yearly turn: last year's news is stale.
  void Init();
  void BBCHint_Init();
  // At the end of a life: nothing of it may come up in the next.
  void ClearHintRecord();

  bool checkGuid = true;  // the first-run guide may advance once
  bool tag_showGuidIndustry = false;
  WatchADAddMoneyNew* watchADAddMoneyNew = nullptr;
  HintForScienceTreePoint* m_HintForScienceTreePoint = nullptr;
  HintHealthBrokenAD* hintHealthBrokenAD = nullptr;
  ClassmatesReunionController* m_ClassmatesReunionController = nullptr;
  Node* objHintForComment = nullptr;

 private:
  // Each shows its next item, if it has one, and says whether it had.
  bool ShowTalentPoints();
  bool ShowNextOtherInform();
  bool ShowGoodsNews();
  bool ShowNextIndustryIncome();
  bool ShowNextCompanyIncome();
  bool ShowNextIndustryClosure();
  bool ShowIllness();
  bool ShowNextNews(std::deque<Event>& queue, const char* look);
  void OpenNextDialog();
  bool OpenChildDialog();

  void ShowPlain(std::string text, const char* look);
  void CloseIndustryGuide();
  ui::Action Resume() {
    return [this] { ShowHintText(); };
  }

  std::deque<Event> ScienceTreeInformEventList;
  std::deque<Event> otherInformEventList;
  std::deque<Event> itemEventList;
  std::deque<Event> industryIncomHintList;
  std::deque<Event> BBCIncomeEventList;
  std::deque<std::string> industryCloseHintTextList;
  std::string illHintText;
  std::deque<Event> reputationEventList;
  std::deque<Event> appointmentEventList;
  std::deque<Event> achievementEventList;
  bool tag_ShowDailyEvent = false;
  bool tag_ShowClassmatesReunion = false;
  bool tag_showComment = false;
  std::deque<Child*> listChildStudyOrWork;
  std::deque<Child*> listChildRedPocket;
  bool tag_SetChildName = false;
  bool tag_ShowChildTab = false;

  MessagePanel hint_UI{this, "hint_UI", "info", Resume()};
  MessagePanel objGoodsMsg{this, "objGoodsMsg", "market", Resume()};
  MessagePanel objBBCHint{this, "objBBCHint", "company", Resume()};
  MessagePanel needWait_Obj{this, "needWait_Obj", "illness", Resume()};
  MessagePanel m_HintForChildSchoolOrWork{this, "HintForChildSchoolOrWork", "school", Resume()};
  MessagePanel objGuidIndustry{this, "objGuidIndustry", "industry", [this] { CloseIndustryGuide(); }};
};

inline GameHintController& Hints() { return *GameHintController::_instance; }

// Takes the head off a queue before it is acted on, since acting may add to the queue or clear it.
template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace qianfan
