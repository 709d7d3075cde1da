#pragma once

#include "core/hints/popup.h"
#include "foundation/toolkit/science_tree_tabs.h"
#include "online/leaderboards/world_list.h"

namespace qianfan {

// The leaderboard of a life: the player among six famous fortunes, and the world list. Once the challenge has been
// announced, it takes the place of the first.
class TopController : public Page {
 public:
  explicit TopController(Node* parent);

  void ShowLocalData();
  void ShowWorldData();
  // Fills the local list from the lives that are stored on this device instead.
  void NewRanklistMethod();

  bool tag_showChallenge = false;
  // The challenge puts its components here.
  Node objChallenge{this, "objChallenge", kHidden};

 private:
  // A tab that leaves the pages to the panel.
  template <void (TopController::*kShowPage)()>
  class Tab : public ScienceTreeTabButtonBase {
   public:
    Tab(TopController& panel, std::string name, Node& page)
        : ScienceTreeTabButtonBase(&panel.m_ScienceTreeTabBtnController, std::move(name), page),
          m_TopController(panel) {}

    void ShowContent(bool selfSprite) override {
      SetHighlighted(true, selfSprite);
      if (!selfSprite) (m_TopController.*kShowPage)();
    }
    void HideContent(bool selfSprite) override { SetHighlighted(false, selfSprite); }

   private:
    TopController& m_TopController;
  };
  using Tab_LocalTop = Tab<&TopController::ShowLocalData>;
  using Tab_WorldTop = Tab<&TopController::ShowWorldData>;

  void OnActivate() override;
  void OnDeactivate() override { objWorldTop.UnRegister(); }
  void OnFrame(float seconds) override { objWorldTop.CalTime(seconds); }
  void OnClickClose() override { Cancel(); }

  void Cancel();
  void OldRanklistMethod();
  void ShowRank();

  Node objLocalTop{this, "objLocalTop"};
  Node playData_Obj{&objLocalTop, "playData_Obj"};
  ui::Text totalMoney_UI{&playData_Obj, "totalMoney_UI"};
  ui::Text level_Text{&playData_Obj, "level_Text"};
  ui::List<TopRow> arrObjTopItem{&objLocalTop, "arrObjTopItem"};
  WorldList objWorldTop;

  ScienceTreeTabBtnController m_ScienceTreeTabBtnController{this, "tabs"};
  Tab_LocalTop btnLocalTop{*this, "btnLocalTop", objLocalTop};
  Tab_WorldTop btnCountryTop{*this, "btnCountryTop", objWorldTop};
};

}  // namespace qianfan
