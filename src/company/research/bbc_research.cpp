/*
 * Fills a project's row and keeps it in step with the server's progress messages. The fixed texts
 * are set once in the constructor, and UpdateUI rewrites the rest on each message. Clicks on the
 * row or its research button go through the controller, which knows the other rows and owns the
 * dialog.
 */
#include "company/research/bbc_research.h"

#include <algorithm>
#include <chrono>

#include "company/research/bbc_research_controller.h"
#include "engine/host/host.h"
#include "foundation/language/language_controller.h"

namespace qianfan {

BBC_Research::BBC_Research(Node* parent, BBC_ResearchController& controller, const Research_Data& data)
    : Button(parent, "BBC_Research", Click([this] { SwitchShowState(); })),
      m_controller(controller),
      m_ResearchData(data) {
  spBtnBG.SetSprite(data.spritePath);
  name_Text.SetText(data.name);
  cost_Text.SetText(PriceText(data.money));
  describe_Text.SetText(data.describe);
  // Gives the row a defined look until the first message arrives: no researcher, and default
  // values elsewhere.
  UpdateUI({.researcherName = Tr("tx_code_none")});
}

std::string BBC_Research::GetDateTime(std::int64_t timeStamp) {
  using namespace std::chrono;
  constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
  // The local clock minus the UTC clock is the zone's offset. The two are read at slightly
  // different moments, so rounding to minutes removes the gap.
  const auto zone = round<minutes>(TheHost().clock.Now() - TheHost().clock.UtcNow());
  // Clamped to keep the year within four digits before the offset is added. A time of 86400 in a
  // zone 8 hours ahead becomes 115200 seconds, which is 2 January 1970.
  const local_seconds time{seconds(std::clamp<std::int64_t>(timeStamp, 0, kEndOfYear9999)) + zone};
  const year_month_day date{floor<days>(time)};
  return Tr("tx_code_ResearchDateTime", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void BBC_Research::UpdateUI(const ProgressMsg& progress) {
  txProgress.SetText(ToText(progress.progress) + " %");
  imgProgress.Set(progress.progress, 100);
  people_researchCount_Text.SetText(ToText(progress.researchCount));
  totalMoney_Text.SetText(ConvertMoney(progress.totalMoney, 100'000'000));
  researcherName_Text.SetText(progress.researcherName);
  researchData_Text.SetText(GetDateTime(progress.researchData));
  completion.SetActive(progress.progress >= 100);
  // Reads the state set on the line above, so a project shows either its completion or its
  // research button.
  research_Btn.SetActive(!completion.active());
}

void BBC_Research::SwitchShowState() {
  // The controller skips this row. If it were closed here too, the toggle below would reopen an
  // open introduction instead of folding it.
  m_controller.CloseAllIntroduce(*this);
  obj_introduce.SetActive(!obj_introduce.active());
}

void BBC_Research::DoResearch() { m_controller.DoResearch(*this); }

}  // namespace qianfan
