#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/numbers.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// A count field and a slider that keep in step. Whatever is typed, the count lies within the range.
class CountPicker : public Node {
 public:
  CountPicker(Node* parent, std::string name, std::function<void(std::int64_t)> onChange = {})
      : Node(parent, std::move(name)), onChange_(std::move(onChange)) {}

  // Offers `least` to `most` and starts at the most.
  void Offer(std::int64_t most, std::int64_t least = 0) {
    slider_UI.SetRange(least, most);
    Set(most);
  }
  void Set(std::int64_t count) {
    slider_UI.SetValue(count);
    sliderValueChangeEvent();
  }
  std::int64_t count() const {
    return std::clamp(ParseCount(input_UI.text()), slider_UI.minimum(), slider_UI.maximum());
  }
  void SetInteractable(bool interactable) {
    input_UI.SetInteractable(interactable);
    slider_UI.SetInteractable(interactable);
  }

  ui::Input input_UI{this, "input_UI", [this] { OnEndEdit(); }};
  ui::Slider slider_UI{this, "slider_UI", [this] { sliderValueChangeEvent(); }};

 private:
  void OnEndEdit() { Set(count()); }
  void sliderValueChangeEvent() {
    input_UI.SetText(std::to_string(slider_UI.value()));
    if (onChange_) onChange_(slider_UI.value());
  }

  std::function<void(std::int64_t)> onChange_;
};

}  // namespace qianfan
