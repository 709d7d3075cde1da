#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/scripted_random.h"
#include "engine/host/host.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "game/game.h"

namespace qianfan {

// Notes what would be heard.
class NotingAudio : public Audio {
 public:
  void Play(const std::string& sound, float volume, bool loop) override;
  void PlayOneShot(const std::string& sound, float /*volume*/) override { played.push_back(sound); }
  void Stop(const std::string& sound) override { playing.erase(sound); }
  void SetVolume(const std::string& sound, float volume) override;

  std::vector<std::string> played;
  // The volume of each sound that was started and not stopped.
  std::map<std::string, float> playing;
};

// Notes what the desktop is asked to do.
class NotingDesktop : public Desktop {
 public:
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void Quit() override { askedToQuit = true; }
  bool SaveScreenshot(const std::filesystem::path& file) override { return SavePicture("", file); }
  bool SavePicture(const std::string& picture, const std::filesystem::path& file) override {
    pictured.push_back(picture);
    return !camera || camera(picture, file);
  }

  std::vector<std::string> opened;
  bool askedToQuit = false;
  // "" stands for the screen. Without a camera no file is written.
  std::vector<std::string> pictured;
  std::function<bool(const std::string& picture, const std::filesystem::path& file)> camera;
};

// Runs the real game on a virtual clock and works it as a player does. The tests, `autoplay`, `gallery` and `bench`
// are all built on it.
//
// A path names something that is shown, on the topmost surface that has it: "btnOk", "BuyGoodsDialog/btnBuy".
// A number stands for a row of a list: "m_IndustryTypes/0/btnSale".
class Driver {
 public:
  explicit Driver(std::uint64_t seed = 1);
  virtual ~Driver();

  // Starts the game, or quits it and starts it again on the same store. It is then at its first screen.
  void Launch();
  void Quit();
  Game& game() const { return *game_; }

  // Lets time pass, for the game and for the calendar.
  void Run(double seconds, double frame = 0.1);
  // Returns false if `done` still does not hold after that much game time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60);
  // The same for what arrives from another thread: real time passes too, and game time barely does.
  bool AwaitReply(const std::function<bool()>& done, double realSeconds = 10);

  // Null when nothing of that path is shown.
  Node* Find(std::string_view path) const;
  bool Shows(std::string_view path) const { return Find(path) != nullptr; }
  bool CanPress(std::string_view path) const;
  // Of a text without its markup, of an input, or a button's label.
  std::string TextOf(std::string_view path) const;
  std::vector<Node*> RowsOf(std::string_view path) const;
  // The topmost modal surface.
  const Surface& Top() const;

  // Each logs an error if a player could not do it now. No time passes.
  void Press(std::string_view path);
  void Type(std::string_view path, std::string_view text);
  // Keys in the text and stays in the field, as a player who then presses a button at once.
  void TypeOnly(std::string_view path, std::string_view text);
  void Drag(std::string_view path, std::int64_t value);
  // Only says whether a player could.
  bool Press(ui::Button& button);
  // Enter or Esc, as the window turns it into a press of that button, which must be shown. Says whether it reached it.
  bool HitKey(std::string_view path, bool repeat = false);
  bool HitKey(ui::Button& button, bool repeat);

  // The usual ways through the game.
  // On a first start, agrees to the terms and gives the made-up identity.
  void PassFirstScene();
  // Launches the game and waits for the title menu, closing the notice that a new player gets.
  void ReachTitle();
  // Before the launch: the player is a verified adult, has a name and has been through the first guides.
  void SkipFirstSteps();
  // Launches the game for such a player, and goes to the title menu or on to the first year of a life.
  void StartAtTitle();
  void StartInLife();
  // From the title menu to the first year, with nothing left open.
  void BeginLife();
  // Answers the dialog on top in the cheapest way. Returns false if there is none.
  bool Dismiss();
  // The same until none is left. Returns the messages that it read.
  std::vector<std::string> DismissAll();
  // The same, but only until something of that path is shown, which it must be in the end.
  void DismissUntil(std::string_view path);
  std::vector<std::string> NextYear();
  // Retires early and waits for the whole settlement to be shown.
  void Retire();
  // From the settlement to the title menu.
  void LeaveSettlement();
  // Watches the video that has just begun to its end, and waits until the next one is loaded.
  void WatchAd();

  LanguageType language = LanguageType::ChineseSimplified;
  Settings settings;
  ContentFiles content;
  std::unique_ptr<Store> store = std::make_unique<Store>();
  ManualClock clock;
  ScriptedRandom random;
  NotingAudio audio;
  NotingDesktop desktop;
  // No frame begins while anything is on its way to or from a stand-in service, so that its replies come at the same
  // tick in every run, however fast the virtual clock goes.
  bool awaitsStandIns = true;
  // A temporary folder, which goes with the driver.
  const std::filesystem::path dataFolder;

 protected:
  // For a driver with a window, which must let go of a game before it ends.
  virtual void GameChanged(Game* /*game*/) {}
  virtual void Pressed(const ui::Button& /*button*/) {}

 private:
  template <class Widget>
  Widget* Usable(std::string_view path) const;
  void AwaitStandIns() const;
  void Expect(bool arrived, std::string_view where) const;

  std::unique_ptr<Game> game_;
  double unclockedSeconds_ = 0;
};

// The node's shown descendants that lie on its own surface, nearest first.
std::vector<Node*> ShownBelow(const Node& node);
// The first of them with that name, or null.
Node* NearestShown(const Node& node, std::string_view name);
// Of a text without its markup, of an input, or a button's label; nothing for any other node.
std::optional<std::string> ShownText(const Node& node);

}  // namespace qianfan
