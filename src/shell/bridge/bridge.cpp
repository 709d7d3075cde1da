/*
 * Links a scene's nodes to QML through one shared NodeRef per node. A ref whose node changes is
 * queued in `changed_`; Publish sends out those on visible surfaces, keeps the others queued, and
 * lets Restack bring the loaded views and their depths up to date. Restack has no other caller, so
 * a surface that opens or closes reaches QML at the next Publish.
 */
#include "shell/bridge/bridge.h"

#include <QDirIterator>
#include <QQmlEngine>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/scene/surface.h"
#include "shell/bridge/node_ref.h"

namespace qianfan {
namespace {

// A view opens faster the second time, but all of them together would double the game's memory.
constexpr std::size_t kHiddenViewsKept = 6;

}  // namespace

Bridge::Bridge(const QString& qmlFolder) {
  for (QDirIterator files(qmlFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    views_.insert(file.baseName(), QUrl::fromLocalFile(file.filePath()));
  }
}

// With `alive_` gone, the deleter in RefTo does nothing, and `refOwner_` deletes the remaining
// refs as its children.
Bridge::~Bridge() { alive_.reset(); }

void Bridge::SetScene(Scene* scene) {
  scene_ = scene;
  surfaces_.Assign({});
  lastSeen_.clear();
  Publish();
}

std::shared_ptr<NodeRef> Bridge::RefTo(Node* node) {
  if (const auto known = refs_.find(node); known != refs_.end()) return known->second;
  // A delegate outlives its row by a moment, and must still be able to read it.
  const auto retire = [alive = std::weak_ptr(alive_)](NodeRef* ref) {
    if (!alive.expired()) QTimer::singleShot(std::chrono::seconds(1), ref, &QObject::deleteLater);
  };
  std::shared_ptr<NodeRef> ref(new NodeRef(*this, node), retire);
  ref->setParent(&refOwner_);
  // Otherwise QML's garbage collector could claim a ref that C++ still shares.
  QQmlEngine::setObjectOwnership(ref.get(), QQmlEngine::CppOwnership);
  if (node) refs_.emplace(node, ref);
  return ref;
}

bool Bridge::Publish() {
  const std::vector<Surface*> visible = scene_ ? scene_->VisibleSurfaces() : std::vector<Surface*>{};
  bool published = false;
  // The queue is emptied first, so a change noted while QML reacts joins the next round and does
  // not disturb this loop.
  for (std::shared_ptr<NodeRef>& ref : std::exchange(changed_, {})) {
    if (!ref->node()) continue;
    if (std::ranges::find(visible, ref->node()->surface()) == visible.end()) {
      changed_.push_back(std::move(ref));
      continue;
    }
    ref->Publish();
    published = true;
  }
  return Restack(visible) || published;
}

bool Bridge::Restack(const std::vector<Surface*>& visible) {
  NodeList::Rows known = surfaces_.rows();
  std::erase_if(known, [](const auto& ref) { return !ref->node(); });
  for (Surface* surface : visible) {
    const std::shared_ptr<NodeRef> ref = RefTo(surface);
    if (std::ranges::find(known, ref) == known.end()) known.push_back(ref);
    std::erase(lastSeen_, ref);
    lastSeen_.push_back(ref);
  }
  // The visible surfaces were just moved to the back, so the front is a hidden one. With two
  // visible, eight refs may stay, and a ninth drops the one seen longest ago.
  while (lastSeen_.size() > visible.size() + kHiddenViewsKept) {
    lastSeen_.front()->SetStacking(-1, false);
    std::erase(known, lastSeen_.front());
    lastSeen_.erase(lastSeen_.begin());
  }
  surfaces_.Assign(known);

  // Searched from the top down; with no modal surface visible, none is marked as on top.
  const auto top = std::find_if(visible.rbegin(), visible.rend(), std::mem_fn(&Surface::modal));
  bool moved = false;
  for (const std::shared_ptr<NodeRef>& ref : known) {
    const auto place = std::ranges::find(visible, ref->node());
    const int depth = place == visible.end() ? -1 : static_cast<int>(place - visible.begin());
    moved = moved || depth != ref->depth();
    ref->SetStacking(depth, top != visible.rend() && *top == ref->node());
  }
  return moved;
}

QUrl Bridge::ViewFile(const QString& view) const {
  if (!views_.contains(view)) qWarning("there is no %s.qml", qUtf8Printable(view));
  return views_.value(view);
}

}  // namespace qianfan
