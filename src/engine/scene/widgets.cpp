/*
 * Applies what the player does to the widgets. Press, PointerDown, Drag, Type and EndEdit ask
 * usable first, while Invoke and setters such as SetValue work regardless. New values go through
 * Update, which tells the node's observer. Animator differs: it ends its defined clips by a timed
 * task.
 */
#include "engine/scene/widgets.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/surface.h"

namespace qianfan::ui {

void Progress::Set(double value, double maximum) {
  const double fraction = value / maximum;
  // Testing the maximum here also covers a division by zero above: 3 of 4 gives 0.75, 5 of 4 gives
  // 1, 3 of 0 gives 0.
  Update(fraction_, maximum > 0 && fraction > 0 ? std::min(fraction, 1.0) : 0.0);
}

bool Control::usable() const {
  if (!interactable_ || !shown()) return false;
  const Surface* const on = surface();
  return on && !on->covered();
}

Button::Button(Node* parent, std::string name, Action action, Initially initially)
    : Control(parent, std::move(name), initially) {
  onClick.Add(std::move(action));
}

bool Button::Press() {
  if (!usable()) return false;
  Invoke();
  return true;
}

void Button::PointerDown() {
  if (!usable()) return;
  down_ = true;
  onPointerDown.Raise();
}

void Button::PointerUp() {
  // Does not ask usable: a press that began must end, even if the button has been hidden since.
  if (std::exchange(down_, false)) onPointerUp.Raise();
}

void Button::SetAction(Action action) {
  onClick.Clear();
  onClick.Add(std::move(action));
}

Toggle::Toggle(Node* parent, std::string name, std::function<void(bool)> onValueChanged)
    : Button(parent, std::move(name), [this, notify = std::move(onValueChanged)] {
        SetSelected(!selected());
        if (notify) notify(selected());
      }) {}

Slider::Slider(Node* parent, std::string name, Action onValueChanged)
    : Control(parent, std::move(name)), onValueChanged_(std::move(onValueChanged)) {}

bool Slider::Drag(std::int64_t value) {
  if (!usable()) return false;
  const std::int64_t before = value_;
  SetValue(value);
  // Compared after clamping: with the value at 10 in a range up to 10, a drag to 12 runs nothing,
  // yet returns true.
  if (value_ != before && onValueChanged_) onValueChanged_();
  return true;
}

void Slider::SetValue(std::int64_t value) { Update(value_, std::clamp(value, minimum_, maximum_)); }

void Slider::SetRange(std::int64_t minimum, std::int64_t maximum) {
  Update(minimum_, minimum);
  // std::clamp needs a minimum no greater than the maximum, so a lower maximum is raised to it.
  Update(maximum_, std::max(minimum, maximum));
  SetValue(value_);
}

Input::Input(Node* parent, std::string name, Action onEndEdit, Action onType)
    : Control(parent, std::move(name)), onEndEdit_(std::move(onEndEdit)), onType_(std::move(onType)) {}

bool Input::Type(std::string_view text) {
  if (!usable()) return false;
  SetText(FirstCharacters(text, maxLength_));
  if (onType_) onType_();
  return true;
}

void Input::EndEdit() {
  if (usable() && onEndEdit_) onEndEdit_();
}

void Animator::Define(const std::string& clip, float seconds, Action onEnd) {
  clips_[clip] = {seconds, std::move(onEnd)};
}

void Animator::Play(const std::string& clip) {
  StopAllTasks();
  clip_ = clip;
  ++plays_;
  Changed();
  const auto defined = clips_.find(clip);
  if (defined == clips_.end()) return;
  After(defined->second.seconds, [this, onEnd = defined->second.onEnd] {
    // Emptied before onEnd, which may Play the next clip; the other way round, that clip would be
    // wiped out.
    Update(clip_, {});
    if (onEnd) onEnd();
  });
}

void Animator::Stop() {
  StopAllTasks();
  Update(clip_, {});
}

float Animator::seconds() const {
  const auto defined = clips_.find(clip_);
  return defined == clips_.end() ? 0 : defined->second.seconds;
}

}  // namespace qianfan::ui
