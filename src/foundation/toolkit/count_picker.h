#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/scene/widgets.h"

namespace qianfan {

// What a count field stands for while it is typed in: the text as a count within [least, most], empty being the
// least. `keep` says whether the text may stay as typed: it is replaced by the count as soon as no further digit could
// make it one, that is with a sign, a letter, a leading zero or a number above the most. A number below the least is
// kept, for the digits that may follow.
struct TypedCount {
  std::int64_t count = 0;
  bool keep = true;
};
TypedCount ReadTypedCount(std::string_view text, std::int64_t least, std::int64_t most);

// A count field and a slider that keep in step. Whatever is typed, the count lies within the range, and the slider and
// `onChange` follow every key, so that what the dialog shows is what its button does.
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
  std::int64_t count() const { return slider_UI.value(); }
  // Ends an edit that is still open, as a confirm button must before it acts on the count.
  std::int64_t Commit() {
    OnEndEdit();
    return count();
  }
  void SetInteractable(bool interactable) {
    input_UI.SetInteractable(interactable);
    slider_UI.SetInteractable(interactable);
  }

  ui::Input input_UI{this, "input_UI", [this] { OnEndEdit(); }, [this] { OnType(); }};
  ui::Slider slider_UI{this, "slider_UI", [this] { sliderValueChangeEvent(); }};

 private:
  void OnType();
  void OnEndEdit() { Set(count()); }
  void sliderValueChangeEvent() {
    input_UI.SetText(std::to_string(slider_UI.value()));
    if (onChange_) onChange_(slider_UI.value());
  }

  std::function<void(std::int64_t)> onChange_;
};

}  // namespace qianfan
