#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/widgets.h"

// What the three kinds of tab bar share. A bar is declared before its tabs, which sign on with it in their order.
namespace qianfan {

// The current tab is `selected`, unless it shows pictures of its own instead.
class TabButton : public ui::Button {
 public:
  // The page that belongs to it.
  Node& objRelationCont;
  // Names of the tab's own pictures. `img` stays hidden for a tab that has none.
  std::string normalSprite;
  std::string highSprite;
  ui::Image img{this, "img", kHidden};

 protected:
  TabButton(Node* bar, std::string name, Node& page, ui::Action onClick)
      : Button(bar, std::move(name), std::move(onClick)), objRelationCont(page) {}

  // The look alone, for an override that deals with the page in its own way.
  void SetHighlighted(bool highlighted, bool selfSprite) {
    SetSelected(highlighted && !selfSprite);
    if (!selfSprite) return;
    img.SetSprite(highlighted ? highSprite : normalSprite);
    img.SetActive(!img.sprite().empty());
  }
};

template <class Tab>
class TabBar : public Component {
 public:
  using Component::Component;

  std::vector<Tab*> btns;
  // The first tab, until another is chosen.
  Tab* curTab = nullptr;

 protected:
  // Makes `tab` current and hides all others. A page is never shown under a tab that the bar hides, so a hidden
  // tab that is opened directly comes into view.
  void Choose(Tab& tab) {
    curTab = &tab;
    tab.Show();
    for (Tab* other : btns) {
      if (other != &tab) other->HideContent(false);
    }
  }

 private:
  friend Tab;

  void SignOn(Tab& tab) {
    btns.push_back(&tab);
    curTab = btns.front();
  }
};

}  // namespace qianfan
