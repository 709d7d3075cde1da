#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/bridge/node_list.h"

namespace qianfan {

// Keeps QML up to date with a scene. Changes are collected while the game runs and published in between, so that QML
// never runs in the middle of a rule; those on a surface that cannot be seen wait until it can.
class Bridge : public QObject {
  Q_OBJECT

 public:
  explicit Bridge(const QString& qmlFolder);
  ~Bridge() override;

  // Null before a scene ends.
  void SetScene(Scene* scene);
  Scene* scene() const { return scene_; }
  // Returns whether anything that can be seen has changed.
  bool Publish();
  // The surfaces whose views are loaded: those that can be seen, and a few that were.
  NodeList& surfaces() { return surfaces_; }

  std::shared_ptr<NodeRef> RefTo(Node* node);
  void NoteChange(std::shared_ptr<NodeRef> ref) { changed_.push_back(std::move(ref)); }
  void Forget(const Node& node) { refs_.erase(&node); }
  // <view>.qml, wherever it lies below the QML folder.
  QUrl ViewFile(const QString& view) const;

 Q_SIGNALS:
  // The player has worked a control.
  void worked();

 private:
  bool Restack(const std::vector<Surface*>& visible);

  // Declared first: it owns the refs that QML may still be looking at, and so must go last.
  QObject refOwner_;
  Scene* scene_ = nullptr;
  QHash<QString, QUrl> views_;
  std::unordered_map<const Node*, std::shared_ptr<NodeRef>> refs_;
  std::vector<std::shared_ptr<NodeRef>> changed_;
  NodeList surfaces_;
  NodeList::Rows lastSeen_;  // the same surfaces, from the one seen longest ago
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qianfan
