#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qianfan {

class Scene;
class Surface;

// In the window's logical units, of which the screen has 450 x 800.
struct Vec2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// Whoever draws a node. It is told of every change, at once, and must not touch the scene in return.
class NodeObserver {
 public:
  virtual void NodeChanged() = 0;
  virtual void NodeDestroyed() = 0;

 protected:
  ~NodeObserver() = default;
};

// How a node begins: `Node marker{this, "marker", kHidden};`
enum Initially { kShown, kHidden };

// One thing in the scene's tree. A node is either a member of its parent or made, and owned, by `Create`.
class Node {
 public:
  Node(Node* parent, std::string name, Initially initially = kShown);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Makes a child `T(this, args...)`, which lives until it is destroyed or this node is.
  template <class T, class... Args>
  T& Create(Args&&... args) {
    auto* child = new T(this, std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Node>(child));
    return *child;
  }
  // Hides a created node now and deletes it at the end of the frame, so that a row may be destroyed by its own button.
  void Destroy();
  // Makes it the first of its parent's children.
  void MoveToFront();

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  Scene& scene() const { return *scene_; }
  // The names from below the root down to this node, joined by "/".
  std::string Path() const;
  // The nearest descendant of that name. In "dialog/btnOk" each name is looked for below the one before.
  Node* Find(std::string_view path) const;
  // The screen or dialog that this node is, or lies on.
  const Surface* surface() const;

  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // Its own switch.
  bool active() const { return active_; }
  // It and all its ancestors are active.
  bool live() const { return live_; }
  // It is live, and neither it nor an ancestor is scaled to zero.
  bool shown() const;
  bool destroyed() const { return destroyed_; }

  Vec2 scale() const { return scale_; }
  void SetScale(Vec2 scale);
  // For nodes that the rules move; QML lays out all others.
  Vec2 position() const { return position_; }
  void SetPosition(Vec2 position) { Update(position_, position); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { Update(size_, size); }
  // Without one, the theme decides.
  std::optional<Color> color() const { return color_; }
  void SetColor(std::optional<Color> color) { Update(color_, color); }
  // A word, such as "rise", by which QML picks one of several looks.
  const std::string& look() const { return look_; }
  void SetLook(std::string look) { Update(look_, std::move(look)); }
  // The highlighted one of several tabs, rows or choices.
  bool selected() const { return selected_; }
  void SetSelected(bool selected) { Update(selected_, selected); }

  NodeObserver* observer() const { return observer_; }
  void SetObserver(NodeObserver* observer) { observer_ = observer; }

 protected:
  template <class T>
  void Update(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }
  void Changed() const;

 private:
  friend class Scene;
  friend class Component;
  friend class Surface;

  explicit Node(Scene& scene);

  virtual void Created() {}
  virtual void BecomingLive() {}
  virtual void LiveChanged() {}
  virtual void ChildDestroyed(const Node& /*child*/) {}
  virtual const Surface* AsSurface() const { return nullptr; }

  void Adopt(std::unique_ptr<Node> child);
  void Awaken();
  void AnnounceCreation();
  void RefreshLive();
  void SubtreeChanged() const;

  Scene* scene_;
  Node* parent_ = nullptr;
  std::string name_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Node>> owned_;
  NodeObserver* observer_ = nullptr;
  Vec2 scale_{1, 1};
  Vec2 position_;
  Vec2 size_;
  std::optional<Color> color_;
  std::string look_;
  bool selected_ = false;
  bool active_ = true;
  bool awake_ = false;
  bool ready_ = false;  // it and all below it have had their OnCreate, so it may go live
  bool live_ = false;
  bool destroyed_ = false;
};

}  // namespace qianfan
