#pragma once

#include <vector>

#include "engine/scene/widgets.h"

namespace qianfan {

// Switches the buttons that work only during a life. It closes them in its first frame, so it belongs under a parent
// that is live from the start.
class ButtonController : public Component {
 public:
  static inline ButtonController* _instance = nullptr;

  explicit ButtonController(Node* parent);
  ~ButtonController() override;

  void Add(ui::Button& button) { needButtons.push_back(&button); }
  void OpenAllButton();
  void CloseAllButton();

 private:
  void OnFirstFrame() override { CloseAllButton(); }

  std::vector<ui::Button*> needButtons;
};

}  // namespace qianfan
