/*
 * Links nodes into a tree and carries changes of state through it. Constructors only link a node
 * to its parent; the hooks wait for Awaken, which Adopt calls once the whole object is built. A
 * node is live when it is ready, active and not below a parent that isn't live, and RefreshLive
 * passes that down. Destroy only hides a node and queues it in the scene's doomed_ list, which the
 * scene empties at the end of its frame.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace qianfan {
namespace {

Node* NearestNamed(const Node& from, std::string_view name) {
  std::vector<Node*> queue = from.children();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    // Skipping it here leaves out its descendants as well, since they would only be queued below.
    if (node->destroyed()) continue;
    if (node->name() == name) return node;
    queue.insert(queue.end(), node->children().begin(), node->children().end());
  }
  return nullptr;
}

}  // namespace

Node::Node(Scene& scene) : scene_(&scene) {}

Node::Node(Node* parent, std::string name, Initially initially)
    : scene_(parent->scene_), parent_(parent), name_(std::move(name)), active_(initially == kShown) {
  parent_->children_.push_back(this);
}

Node::~Node() {
  // Newest first, as members go: a node may rely on those that were there before it.
  while (!owned_.empty()) owned_.pop_back();
  // Children still linked are owned elsewhere; without this their destructors would reach into a
  // dead parent.
  for (Node* orphan : children_) orphan->parent_ = nullptr;
  if (observer_) observer_->NodeDestroyed();
  if (destroyed_) std::erase(scene_->doomed_, this);
  if (parent_) std::erase(parent_->children_, this);
}

void Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *owned_.emplace_back(std::move(child));
  if (awake_) adopted.Awaken();
  Changed();
}

void Node::Destroy() {
  if (destroyed_) return;
  // Must come before destroyed_ is set, as SetActive ignores a destroyed node.
  Hide();
  destroyed_ = true;
  scene_->doomed_.push_back(this);
  if (parent_) parent_->ChildDestroyed(*this);
}

void Node::MoveToFront() {
  const auto self = std::ranges::find(parent_->children_, this);
  std::rotate(parent_->children_.begin(), self, self + 1);
  parent_->Changed();
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

Node* Node::Find(std::string_view path) const {
  Node* found = nullptr;
  for (const std::string_view name : Split(path, "/")) {
    // There is no way back: if the nearest "dialog" has no "btnOk" below it, a farther "dialog" is
    // not tried.
    found = NearestNamed(found ? *found : *this, name);
    if (!found) break;
  }
  return found;
}

const Surface* Node::surface() const {
  if (const Surface* self = AsSurface()) return self;
  return parent_ ? parent_->surface() : nullptr;
}

void Node::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  active_ = active;
  SubtreeChanged();
  if (parent_) parent_->Changed();
  RefreshLive();
}

bool Node::shown() const {
  if (!live_) return false;
  for (const Node* node = this; node; node = node->parent_) {
    if (node->scale_.x == 0 || node->scale_.y == 0) return false;
  }
  return true;
}

void Node::SetScale(Vec2 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  SubtreeChanged();
}

void Node::Changed() const {
  if (observer_) observer_->NodeChanged();
}

void Node::SubtreeChanged() const {
  Changed();
  for (const Node* child : children_) child->SubtreeChanged();
}

void Node::Awaken() {
  AnnounceCreation();
  RefreshLive();
}

// Hooks may add children, so these two walk by index.
void Node::AnnounceCreation() {
  if (awake_) return;
  // Set before the hook, so that a child created in it is awakened by Adopt at once, and the loop
  // then passes over it.
  awake_ = true;
  Created();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AnnounceCreation();
  ready_ = true;
}

void Node::RefreshLive() {
  const bool live = ready_ && active_ && (!parent_ || parent_->live_);
  if (live == live_) return;
  // Children read this flag, so it changes before the walk. BecomingLive thus runs from the top
  // down, LiveChanged from the bottom up.
  live_ = live;
  if (live) BecomingLive();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLive();
  LiveChanged();
}

}  // namespace qianfan
