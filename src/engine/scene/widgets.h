#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

// Widgets hold what is shown; QML decides how it looks.
namespace qianfan::ui {

using Action = std::function<void()>;

class Text : public Node {
 public:
  using Node::Node;

  const std::string& text() const { return text_; }
  bool rich() const { return rich_; }
  // Shown letter for letter.
  void SetText(std::string text) { Set(std::move(text), false); }
  // With <color> and <b>. Names from players or servers go through EscapeMarkup first.
  void SetRichText(std::string text) { Set(std::move(text), true); }
  void Append(const std::string& text) { Set(text_ + text, rich_); }

 private:
  void Set(std::string text, bool rich) {
    Update(rich_, rich);
    Update(text_, std::move(text));
  }

  std::string text_;
  bool rich_ = false;
};

class Image : public Node {
 public:
  using Node::Node;

  // The name of a picture in content/icons or content/art; "" shows nothing.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { Update(sprite_, std::move(sprite)); }
  bool grey() const { return grey_; }
  void SetGrey(bool grey) { Update(grey_, grey); }

 private:
  std::string sprite_;
  bool grey_ = false;
};

// A bar that the player only watches.
class Progress : public Node {
 public:
  using Node::Node;

  // From 0 to 1, whatever it was given.
  double fraction() const { return fraction_; }
  void Set(double value, double maximum = 1);

 private:
  double fraction_ = 0;
};

// The figures of a pie, radar or bar chart.
class Chart : public Node {
 public:
  using Node::Node;

  const std::vector<double>& values() const { return values_; }
  void SetValues(std::vector<double> values) { Update(values_, std::move(values)); }
  const std::vector<std::string>& labels() const { return labels_; }
  void SetLabels(std::vector<std::string> labels) { Update(labels_, std::move(labels)); }

 private:
  std::vector<double> values_;
  std::vector<std::string> labels_;
};

// A widget that the player works. What the player does to one that is hidden, disabled or covered has no effect.
class Control : public Node {
 public:
  using Node::Node;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { Update(interactable_, interactable); }
  bool usable() const;

 private:
  bool interactable_ = true;
};

class Button : public Control {
 public:
  Button(Node* parent, std::string name, Action action = {}, Initially initially = kShown);

  // The player's side. Press returns whether it reached the button.
  bool Press();
  void PointerDown();
  void PointerUp();

  // Runs the actions whatever the button's state.
  void Invoke() const { onClick.Raise(); }
  // Replaces the actions, for a button that serves one purpose after another.
  void SetAction(Action action);

  // For a caption that the rules choose; QML has the fixed ones.
  const std::string& label() const { return label_; }
  void SetLabel(std::string label) { Update(label_, std::move(label)); }

  // The pointer is down on it, and it can still be used: a long press lasts while this holds.
  bool held() const { return down_ && usable(); }

  // It passes a year, or ends or begins a life, so that a key which the player may not mean must not reach it.
  bool weighty() const { return weighty_; }
  void SetWeighty() { weighty_ = true; }

  Signal<> onClick;
  Signal<> onPointerDown;
  Signal<> onPointerUp;

 private:
  std::string label_;
  bool down_ = false;
  bool weighty_ = false;
};

// A button that flips `selected`.
class Toggle : public Button {
 public:
  Toggle(Node* parent, std::string name, std::function<void(bool)> onValueChanged = {});
};

class Slider : public Control {
 public:
  Slider(Node* parent, std::string name, Action onValueChanged = {});

  // The player's side: the only way to run `onValueChanged`.
  bool Drag(std::int64_t value);

  std::int64_t value() const { return value_; }
  std::int64_t minimum() const { return minimum_; }
  std::int64_t maximum() const { return maximum_; }
  // Both keep the value within the range.
  void SetValue(std::int64_t value);
  void SetRange(std::int64_t minimum, std::int64_t maximum);

 private:
  Action onValueChanged_;
  std::int64_t value_ = 0;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
};

class Input : public Control {
 public:
  // `onType` follows every key, `onEndEdit` the leaving of the field.
  Input(Node* parent, std::string name, Action onEndEdit = {}, Action onType = {});

  // The player's side: the whole text as it stands after a key, and leaving the field.
  bool Type(std::string_view text);
  void EndEdit();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Update(text_, std::move(text)); }
  const std::string& placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string placeholder) { Update(placeholder_, std::move(placeholder)); }
  // In characters.
  std::size_t maxLength() const { return maxLength_; }
  void SetMaxLength(std::size_t maxLength) { Update(maxLength_, maxLength); }

 private:
  Action onEndEdit_;
  Action onType_;
  std::string text_;
  std::string placeholder_;
  std::size_t maxLength_ = 64;
};

// Rows that come and go. QML draws the active ones, in order.
template <class Row>
class List : public Node {
 public:
  using Node::Node;

  template <class... Args>
  Row& Add(Args&&... args) {
    Row& row = Create<Row>(std::forward<Args>(args)...);
    rows_.push_back(&row);
    return row;
  }
  void Remove(Row& row) {
    std::erase(rows_, &row);
    row.Destroy();
  }
  void MoveToFront(Row& row) {
    std::erase(rows_, &row);
    rows_.insert(rows_.begin(), &row);
    row.MoveToFront();
  }
  void Clear() {
    for (Row* row : std::exchange(rows_, {})) row->Destroy();
  }

  bool empty() const { return rows_.empty(); }
  std::size_t size() const { return rows_.size(); }
  Row& operator[](std::size_t index) const { return *rows_.at(index); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  void ChildDestroyed(const Node& child) override { std::erase(rows_, &child); }

  std::vector<Row*> rows_;
};

// Says which animation is playing. Its length and its end run on the game's clock; QML only shows it.
class Animator : public Component {
 public:
  using Component::Component;

  // A clip that is never defined plays until another one does or it is stopped.
  void Define(const std::string& clip, float seconds, Action onEnd = {});
  void Play(const std::string& clip);
  void Stop();

  // "" when nothing plays.
  const std::string& clip() const { return clip_; }
  float seconds() const;
  // Goes up with every Play, so that a repeat of the same clip can be told.
  int plays() const { return plays_; }

 private:
  struct Clip {
    float seconds;
    Action onEnd;
  };

  void OnDeactivate() override { Stop(); }

  std::map<std::string, Clip> clips_;
  std::string clip_;
  int plays_ = 0;
};

}  // namespace qianfan::ui
