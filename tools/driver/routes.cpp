// The driver's usual ways through the game.

#include <array>

#include "driver/driver.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/record_json.h"
#include "foundation/profile/local_self_json_data.h"
#include "platform/ads/house_ads.h"

namespace qianfan {
namespace {

// The buttons that get a player out of a dialog at no cost, the best first.
constexpr std::array kWaysOut{"btnOk",     "objBtnNoAD", "btnDouble", "btnRetire",  "btnWork",   "btnSkip",
                              "close_Btn", "btnNo",      "btnGuid",   "btnStep_RD", "btnStep_LU"};
// Ends the loops below when each dismissed dialog brings up another.
constexpr int kMostDialogs = 200;

}  // namespace

// Only logs, so a route goes on after a step that failed.
void Driver::Expect(bool arrived, std::string_view where) const {
  if (!arrived) LogError(Format("{0} was not reached; on top is {1}", where, Top().Path()));
}

// Writes straight to the store, so it has to come before Launch for the game to start with these
// values.
void Driver::SkipFirstSteps() {
  LocalSelfJsonData profile;
  profile.name = "阿帆";
  profile.gameVersion = QIANFAN_VERSION;
  profile.tag_FirstTimeIn = true;
  profile.tag_hasGuidIndustry = true;
  profile.tag_scienceTreeGuid = true;
  profile.tag_onHookGuid = true;
  store->SetString(PlayerPrfsTools::kKey, ToJson(profile));
  store->SetInt("IsFirst_Record", 1);
  store->SetInt("agreePrivacy", 1);
  store->SetInt("doAntiAddiction", 1);
  store->SetString("birthday", "19900101");
}

// Each dialog is handled only if it is shown, so a start that needs neither passes straight
// through.
void Driver::PassFirstScene() {
  if (Shows("ConsentDialog")) Press("agree_Btn");
  if (!Shows("IdentityDialog")) return;
  Run(0.1);  // for the service's key
  for (const char* button : {"btnSample", "agreeToggle", "ok_Button"}) Press(button);
  Expect(RunUntil([this] { return !Shows("FirstScene"); }), "the game");
}

void Driver::ReachTitle() {
  Launch();
  PassFirstScene();
  Expect(RunUntil([this] { return Shows("TitleMenu"); }), "the title menu");
  if (CanPress("NoticeDialog/close_Btn")) Press("NoticeDialog/close_Btn");
}

void Driver::StartAtTitle() {
  SkipFirstSteps();
  ReachTitle();
}

void Driver::StartInLife() {
  StartAtTitle();
  BeginLife();
}

void Driver::BeginLife() {
  Press("TitleMenu/btnStart");
  Expect(RunUntil([this] { return !Shows("TitleMenu") && Shows("GameScreen"); }), "the game screen");
  DismissAll();
}

// Presses the first button in the order of kWaysOut that can be pressed, whatever its position in
// the dialog.
bool Driver::Dismiss() {
  const std::string top = Top().name() + "/";
  // A surface that covers everything is a screen and not a dialog, so there is nothing to dismiss
  // and no error.
  if (Top().cover() == Surface::Cover::kAll) return false;
  // Gives the button up to 60 seconds of game time to become usable. If it does not, the search
  // below still tries the other ways.
  if (top == "ReunionDialog/") RunUntil([&] { return CanPress(top + "close_Btn"); });
  for (const char* way : kWaysOut) {
    if (!CanPress(top + way)) continue;
    Press(top + way);
    return true;
  }
  Expect(false, "a way out");
  return false;
}

std::vector<std::string> Driver::DismissAll() {
  std::vector<std::string> messages;
  for (int dismissed = 0; dismissed < kMostDialogs; ++dismissed) {
    // The text has to be read before the dismissal, which may take it off the screen.
    if (const std::string text = Top().name() + "/txContent"; Shows(text)) messages.push_back(TextOf(text));
    if (!Dismiss()) return messages;
  }
  Expect(false, "the last dialog");
  return messages;
}

void Driver::DismissUntil(std::string_view path) {
  // The path is looked for before each dismissal, so a dialog that holds it stays open.
  for (int dismissed = 0; dismissed < kMostDialogs && !Shows(path) && Dismiss();) ++dismissed;
  Expect(Shows(path), path);
}

std::vector<std::string> Driver::NextYear() {
  Press("btnNextYear");
  Run(0.1);
  return DismissAll();
}

void Driver::Retire() {
  Press("btnAheadRetired");
  Press("btnYes");
  // Allows 300 seconds of game time instead of the usual 60, but stops as soon as the button is
  // shown.
  Expect(RunUntil([this] { return Shows("SettlementScreen/Ok_Button"); }, 300), "the end of the settlement");
  DismissAll();
}

void Driver::LeaveSettlement() {
  Press("SettlementScreen/Ok_Button");
  Expect(RunUntil([this] { return Shows("TitleMenu"); }), "the title menu");
  DismissAll();
}

void Driver::WatchAd() {
  Expect(Shows("AdCard"), "a video");
  RunUntil([this] { return !Shows("AdCard"); });
  // The next video counts as loaded only after this time, so a caller can ask for another at once.
  Run(HouseAds::kLoadSeconds);
}

}  // namespace qianfan
