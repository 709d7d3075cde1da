/*
 * Shows one scene node to QML and carries the player's actions back to it. Getters read the live
 * node at each call, and QML reads them again when `changed` is emitted. A change in the node
 * marks the ref dirty and queues it at the bridge, which later calls Publish; actions go through
 * Work, which also reports them to the bridge. When the node is destroyed the ref stays usable and
 * gives empty values.
 */
#include "shell/bridge/node_ref.h"

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/surface.h"
#include "engine/scene/widgets.h"
#include "shell/bridge/bridge.h"

namespace qianfan {
namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

QPointF ToQt(Vec2 vector) { return {vector.x, vector.y}; }

// In a double, because the difference may not fit 64 bits.
double Span(const ui::Slider& slider) {
  return static_cast<double>(slider.maximum()) - static_cast<double>(slider.minimum());
}

}  // namespace

NodeRef::NodeRef(Bridge& bridge, Node* node) : bridge_(bridge), node_(node) {
  if (!node_) return;
  name_ = ToQt(node_->name());
  node_->SetObserver(this);
}

// A node that outlives its ref must not go on calling it.
NodeRef::~NodeRef() {
  if (node_) node_->SetObserver(nullptr);
}

template <class Widget>
Widget* NodeRef::As() const {
  return dynamic_cast<Widget*>(node_);
}

template <class Widget, class Action>
void NodeRef::Work(Action action) {
  // A missing node or another kind of widget skips the action, yet the signal still goes out.
  if (auto* widget = As<Widget>()) action(*widget);
  Q_EMIT bridge_.worked();
}

NodeRef* NodeRef::child(const QString& path) {
  // The result is kept even when nothing was found, so a missing path warns once, and a node that
  // appears there later is not picked up.
  std::shared_ptr<NodeRef>& child = children_[path];
  if (!child) {
    Node* const found = node_ ? node_->Find(path.toStdString()) : nullptr;
    if (node_ && !found) qWarning("%s has no node %s", node_->Path().c_str(), qUtf8Printable(path));
    child = bridge_.RefTo(found);
  }
  return child.get();
}

void NodeRef::press() { Work<ui::Button>(std::mem_fn(&ui::Button::Press)); }

void NodeRef::pressByKey(bool repeat) {
  Work<ui::Button>([repeat](ui::Button& button) { button.scene().PressByKey(button, repeat); });
}

void NodeRef::pointerDown() { Work<ui::Button>(std::mem_fn(&ui::Button::PointerDown)); }

void NodeRef::pointerUp() { Work<ui::Button>(std::mem_fn(&ui::Button::PointerUp)); }

void NodeRef::drag(double fraction) {
  Work<ui::Slider>([fraction](ui::Slider& slider) {
    // From 10 to 50, a fraction of 0.25 gives 10 + 10 = 20. The far end is taken directly, because
    // a large range loses its last digits in a double.
    slider.Drag(fraction >= 1 ? slider.maximum() : SatAdd(slider.minimum(), RoundToLong(fraction * Span(slider))));
  });
}

void NodeRef::type(const QString& text) {
  Work<ui::Input>([&text](ui::Input& input) { input.Type(text.toStdString()); });
  // The field now holds what was typed, even where the game took less of it or none.
  NodeChanged();
}

void NodeRef::endEdit() { Work<ui::Input>(std::mem_fn(&ui::Input::EndEdit)); }

bool NodeRef::visible() const {
  if (!node_) return false;
  const Node* const surface = node_->surface();
  // The walk stops below the surface, whose own state does not count here. A scale of zero on
  // either axis hides a node as surely as being inactive.
  for (const Node* node = node_; node && node != surface; node = node->parent()) {
    if (!node->active() || node->scale().x == 0 || node->scale().y == 0) return false;
  }
  return true;
}

QString NodeRef::look() const { return node_ ? ToQt(node_->look()) : QString(); }

QColor NodeRef::color() const {
  const Color color = node_ ? node_->color().value_or(Color{}) : Color{};
  return {color.r, color.g, color.b, color.a};
}

QPointF NodeRef::position() const { return node_ ? ToQt(node_->position()) : QPointF(); }

QSizeF NodeRef::size() const { return node_ ? QSizeF(node_->size().x, node_->size().y) : QSizeF(0, 0); }

QPointF NodeRef::scale() const { return node_ ? ToQt(node_->scale()) : QPointF(1, 1); }

NodeList* NodeRef::rows() {
  if (!rows_) {
    // Made on first use, so a node that QML never lists keeps no rows. From then on Publish
    // refreshes them.
    rows_ = new NodeList(this);
    RefreshRows();
  }
  return rows_;
}

QString NodeRef::text() const {
  if (const auto* text = As<ui::Text>()) return ToQt(text->rich() ? MarkupToHtml(text->text()) : text->text());
  if (const auto* input = As<ui::Input>()) return ToQt(input->text());
  if (const auto* button = As<ui::Button>()) return ToQt(button->label());
  return {};
}

bool NodeRef::rich() const { return As<ui::Text>() && As<ui::Text>()->rich(); }

QString NodeRef::sprite() const { return As<ui::Image>() ? ToQt(As<ui::Image>()->sprite()) : QString(); }

bool NodeRef::grey() const { return As<ui::Image>() && As<ui::Image>()->grey(); }

double NodeRef::fraction() const {
  if (const auto* progress = As<ui::Progress>()) return progress->fraction();
  const auto* slider = As<ui::Slider>();
  // An empty range would divide by zero. From 10 to 50, a value of 20 gives 10 / 40 = 0.25.
  if (!slider || Span(*slider) <= 0) return 0;
  return (static_cast<double>(slider->value()) - static_cast<double>(slider->minimum())) / Span(*slider);
}

QList<double> NodeRef::values() const {
  const auto* chart = As<ui::Chart>();
  return chart ? QList<double>(chart->values().begin(), chart->values().end()) : QList<double>();
}

QStringList NodeRef::labels() const {
  QStringList labels;
  if (const auto* chart = As<ui::Chart>()) {
    for (const std::string& label : chart->labels()) labels << ToQt(label);
  }
  return labels;
}

bool NodeRef::interactable() const { return As<ui::Control>() && As<ui::Control>()->interactable(); }

QString NodeRef::placeholder() const { return As<ui::Input>() ? ToQt(As<ui::Input>()->placeholder()) : QString(); }

int NodeRef::maxLength() const { return As<ui::Input>() ? static_cast<int>(As<ui::Input>()->maxLength()) : 0; }

QString NodeRef::clip() const { return As<ui::Animator>() ? ToQt(As<ui::Animator>()->clip()) : QString(); }

double NodeRef::seconds() const { return As<ui::Animator>() ? As<ui::Animator>()->seconds() : 0; }

int NodeRef::plays() const { return As<ui::Animator>() ? As<ui::Animator>()->plays() : 0; }

// A surface names its view itself; any other node uses the file called after the node.
QUrl NodeRef::view() const { return bridge_.ViewFile(As<Surface>() ? ToQt(As<Surface>()->view()) : name_); }

void NodeRef::SetStacking(int depth, bool onTop) {
  if (depth == depth_ && onTop == onTop_) return;
  depth_ = depth;
  onTop_ = onTop;
  Q_EMIT stacked();
}

void NodeRef::Publish() {
  // Cleared before the signal, so that a change made while QML reacts is queued again and not
  // lost.
  dirty_ = false;
  if (rows_) RefreshRows();
  Q_EMIT changed();
}

void NodeRef::RefreshRows() {
  NodeList::Rows rows;
  if (node_) {
    for (Node* child : node_->children()) {
      // A child that is a surface of its own is left out, since the bridge lists surfaces
      // separately.
      if (child->active() && child->surface() != child) rows.push_back(bridge_.RefTo(child));
    }
  }
  rows_->Assign(rows);
}

void NodeRef::NodeChanged() {
  // The flag keeps a ref from being queued twice between two publishes, however often its node
  // changes.
  if (!std::exchange(dirty_, true)) bridge_.NoteChange(shared_from_this());
}

// The pointer is cleared first, so the destructor will not touch the dead node. Forget may drop
// the last share, but the bridge's deleter puts off the deletion, so this call can still return.
void NodeRef::NodeDestroyed() { bridge_.Forget(*std::exchange(node_, nullptr)); }

}  // namespace qianfan
