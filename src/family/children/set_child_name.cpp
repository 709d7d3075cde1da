/*
 * Runs the naming of newborns, from the title and one row for each child to the effects of the
 * birth on the rest of the game. SetWriteNameUI fills the rows and AffirmName reads them back.
 * Hiding the dialog empties the list, so whatever is needed from the rows must be taken before
 * that.
 */
#include "family/children/set_child_name.h"

#include <algorithm>

#include "core/hints/game_hint_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "engine/base/text.h"
#include "family/children/child_controller.h"
#include "foundation/language/language_controller.h"
#include "progression/achievements/achievement_controller.h"

namespace qianfan {
namespace {

constexpr std::size_t kLongestChildName = 8;
constexpr int kOldParentAge = 70;

// Needs at least one newborn. Only the first and last are compared, which covers a single child
// and twins.
std::string GetSexWords(const std::vector<Child*>& newborns) {
  const bool son = newborns.front()->isSon();
  if (newborns.size() == 1) return son ? Tr("tx_code_child_0") : Tr("tx_code_child_1");
  if (son != newborns.back()->isSon()) return Tr("tx_code_child_4");
  return son ? Tr("tx_code_child_2") : Tr("tx_code_child_3");
}

}  // namespace

SetChildName::NameRow::NameRow(Node* parent, Child& newborn) : Node(parent, "NameRow"), child(newborn) {
  input.SetMaxLength(kLongestChildName);
  // A name the child already has is offered as the starting text, so it can be confirmed
  // unchanged.
  input.SetText(child.name);
  txSex.SetText(child.sex);
}

void SetChildName::SetWriteNameUI(const std::vector<Child*>& newborns) {
  const std::string sexWords = GetSexWords(newborns);
  txTitle.SetText(Tr("tx_code_hasChild", sexWords));
  tfContent.Clear();
  for (Child* newborn : newborns) tfContent.Add(*newborn);
  ThePlayer().addPlayerRecord(Tr("tx_code_hasChildRecord", Registry().year, sexWords));
}

void SetChildName::AffirmName() {
  // Trimming serves this test only: a name of mere spaces is refused, but spaces around a real
  // name are stored with it.
  if (std::ranges::any_of(tfContent, [](const NameRow* row) { return Trim(row->input.text()).empty(); })) {
    return Hints().TellBad(Tr("tx_code_child_CallName"));
  }
  for (NameRow* row : tfContent) row->child.name = row->input.text();
  // Worked out before Hide, which destroys the rows it looks at.
  const bool sonAndDaughter = tfContent.size() == 2 && tfContent[0].child.isSon() != tfContent[1].child.isSon();
  Hide();

  Player& player = ThePlayer();
  player.m_ChildController->SetUI();
  player.m_ChildController->ShowRedPoints();
  // The limit itself does not count: 70 leaves the tag alone and 71 sets it.
  if (Registry().year > kOldParentAge) player.tag_GetChildWhenOld = true;
  if (sonAndDaughter) Achievements().SonAndDaughter();
  Hints().SetShowChildTab();
  Hints().ShowHintText();
}

}  // namespace qianfan
