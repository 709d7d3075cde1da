/*
 * Ranks the player's money among six fixed fortunes and offers a server list as the second tab.
 * Opening the panel selects the first tab, registers for the server's reply and rebuilds the local
 * rows. The world list is asked for only when its tab is chosen, through ShowWorldData.
 * ShowLocalData and ShowWorldData each hide what the other shows, so the two must change together
 * when a page is added.
 */
#include "online/leaderboards/top_controller.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "core/life/ui_controller.h"
#include "core/player/player.h"
#include "core/registry/game_data_controller.h"
#include "core/settlement/ranklist.h"
#include "foundation/language/language_controller.h"
#include "foundation/profile/player_prfs_tools.h"

namespace qianfan {
namespace {

struct TopPlayer {
  std::string name;
  Money money;
};

// Whoever has as much as one of them belongs to that one's class.
struct RichFigure {
  const char* nameKey;
  Money money;
  const char* classKey;  // the first three classes are only numbered
};

// Has to run from the largest fortune to the smallest, because WealthClass stops at the first one
// that the total reaches.
constexpr std::array<RichFigure, 6> kRichFigures{{
    {"tx_code_richNpc1", 10'000'000'000, nullptr},
    {"tx_code_richNpc2", 5'000'000'000, nullptr},
    {"tx_code_richNpc3", 1'000'000'000, nullptr},
    {"tx_code_richNpc4", 100'000'000, "tx_code_ECount_summ"},
    {"tx_code_richNpc5", 10'000'000, "tx_code_BCount_summ"},
    {"tx_code_richNpc6", 1'000'000, "tx_code_MCount_summ"},
}};

// A total of 2'000'000'000 misses the first two figures and reaches the third, which has no class
// key, so it reads "Top 3". With 50'000'000 the fifth is the first one reached, and its class text
// is returned. Below 1'000'000 none matches.
std::string WealthClass(Money total) {
  for (int place = 1; const RichFigure& figure : kRichFigures) {
    if (total >= figure.money) return figure.classKey ? Tr(figure.classKey) : Format("Top {0}", place);
    ++place;
  }
  return Tr("tx_code_NotDuringTop");
}

}  // namespace

TopController::TopController(Node* parent)
    : Page(parent, "LifeLeaderboard"),
      objWorldTop(this, "objWorldTop",
                  {.request = "get_user_ranklist",
                   .loaded = &GameDataController::tag_GameTopLoadFinished,
                   .waitsForConnection = false}) {}

void TopController::OnActivate() {
  const bool challenge = Registry().m_UIController->showChallenge;
  btnLocalTop.SetLabel(challenge ? Tr("tx_code_challengeRankName") : Tr("tx_code_localRankName"));
  SetLook(challenge ? "challenge" : "");
  m_ScienceTreeTabBtnController.ShowFirstBtn();
  // OnDeactivate takes this back, so the list gets replies only between opening and closing.
  objWorldTop.Register();
  OldRanklistMethod();
  ShowRank();
  // A list that is already loaded is still worth showing without a network, so only an empty one
  // turns to the offline message.
  if (!NetManager::HasNetwork() && !objWorldTop.loaded()) return objWorldTop.ShowOffline();
  // This world list does not wait for a connection before it sends, so the connection is started
  // here, ahead of the tab being pressed.
  if (!NetManager::instance->isInit) NetManager::instance->InitNet();
}

void TopController::Cancel() {
  Page::OnClickClose();
  objWorldTop.ClearUnlessLoaded();
  // Puts the local page back in front, whichever tab was open on closing.
  ShowLocalData();
}

void TopController::ShowLocalData() {
  objWorldTop.Hide();
  objLocalTop.SetActive(!tag_showChallenge);
  objChallenge.SetActive(tag_showChallenge);
}

void TopController::ShowWorldData() {
  objChallenge.Hide();
  objLocalTop.Hide();
  objWorldTop.Show();
  objWorldTop.GetMsgFromServer();
}

void TopController::OldRanklistMethod() {
  playData_Obj.SetActive(Registry().isGameStart);
  if (!Registry().isGameStart) return;
  const Money total = ThePlayer().GetTotalMoney();
  totalMoney_UI.SetText(ToText(total));
  level_Text.SetText(WealthClass(total));
}

void TopController::ShowRank() {
  std::vector<TopPlayer> entries;
  for (const RichFigure& figure : kRichFigures) entries.push_back({Tr(figure.nameKey), figure.money});
  entries.push_back({Profile().name, ThePlayer().GetTotalMoney()});
  // The player is added last and the sort is stable, so on a tie the player stands below the
  // figure: with exactly 1'000'000'000 the row is the fourth.
  std::ranges::stable_sort(entries, std::greater{}, &TopPlayer::money);
  arrObjTopItem.Clear();
  for (int place = 0; const TopPlayer& entry : entries) {
    arrObjTopItem.Add(++place, "", entry.name, N0(entry.money), entry.name == Profile().name);
  }
}

void TopController::NewRanklistMethod() {
  const std::vector<RanklistPlayer> lives = ReadRanklist().listRanklistPlayer;
  arrObjTopItem.Clear();
  for (const RanklistPlayer& life : lives) arrObjTopItem.Add(life.rankNo, "", life.name, ToText(life.money), false);
  // Takes the first stored life that bears the profile's name. If there is none, the money reads 0
  // and the class text says so.
  const auto best = std::ranges::find(lives, Profile().name, &RanklistPlayer::name);
  const bool listed = best != lives.end();
  totalMoney_UI.SetText(ToText(listed ? best->money : 0));
  level_Text.SetText(listed ? "Top." + ToText(best->rankNo) : Tr("tx_code_NoTop"));
}

}  // namespace qianfan
