#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <map>
#include <memory>

#include "engine/scene/node.h"
#include "shell/bridge/node_list.h"

namespace qianfan {

class Bridge;

// A node as QML sees it. One class serves every kind of widget: what a node does not have reads as empty.
class NodeRef : public QObject, public NodeObserver, public std::enable_shared_from_this<NodeRef> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Nodes belong to the game")

  Q_PROPERTY(QString name READ name CONSTANT)
  // It is shown whenever its surface is.
  Q_PROPERTY(bool visible READ visible NOTIFY changed)
  Q_PROPERTY(QString look READ look NOTIFY changed)
  Q_PROPERTY(bool selected READ selected NOTIFY changed)
  Q_PROPERTY(bool hasColor READ hasColor NOTIFY changed)
  Q_PROPERTY(QColor color READ color NOTIFY changed)
  Q_PROPERTY(QPointF position READ position NOTIFY changed)
  Q_PROPERTY(QSizeF size READ size NOTIFY changed)
  Q_PROPERTY(QPointF scale READ scale NOTIFY changed)
  // Its active children, in the role "node".
  Q_PROPERTY(qianfan::NodeList* rows READ rows CONSTANT)
  // Of a text or an input, or the label of a button. Rich text comes as HTML.
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(bool rich READ rich NOTIFY changed)
  Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
  Q_PROPERTY(bool grey READ grey NOTIFY changed)
  // How far a progress bar or a slider stands, from 0 to 1.
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(QList<double> values READ values NOTIFY changed)
  Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
  Q_PROPERTY(bool interactable READ interactable NOTIFY changed)
  Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
  Q_PROPERTY(int maxLength READ maxLength NOTIFY changed)
  Q_PROPERTY(QString clip READ clip NOTIFY changed)
  Q_PROPERTY(double seconds READ seconds NOTIFY changed)
  Q_PROPERTY(int plays READ plays NOTIFY changed)
  // Of a surface: its QML file, its place in the stack (-1 while it cannot be seen), and whether it gets the keys.
  Q_PROPERTY(QUrl view READ view CONSTANT)
  Q_PROPERTY(int depth READ depth NOTIFY stacked)
  Q_PROPERTY(bool onTop READ onTop NOTIFY stacked)

 public:
  // Without a node it stands for one that is missing or gone.
  NodeRef(Bridge& bridge, Node* node);
  ~NodeRef() override;

  // The nearest descendant of that name, or "a/b". Nodes that come and go are reached through `rows` instead.
  Q_INVOKABLE qianfan::NodeRef* child(const QString& path);

  // The player's side.
  Q_INVOKABLE void press();
  // For Enter and Esc, which do not reach a weighty button unless the player means them.
  Q_INVOKABLE void pressByKey(bool repeat);
  Q_INVOKABLE void pointerDown();
  Q_INVOKABLE void pointerUp();
  Q_INVOKABLE void drag(double fraction);
  Q_INVOKABLE void type(const QString& text);
  Q_INVOKABLE void endEdit();

  QString name() const { return name_; }
  bool visible() const;
  QString look() const;
  bool selected() const { return node_ && node_->selected(); }
  bool hasColor() const { return node_ && node_->color(); }
  QColor color() const;
  QPointF position() const;
  QSizeF size() const;
  QPointF scale() const;
  NodeList* rows();
  QString text() const;
  bool rich() const;
  QString sprite() const;
  bool grey() const;
  double fraction() const;
  QList<double> values() const;
  QStringList labels() const;
  bool interactable() const;
  QString placeholder() const;
  int maxLength() const;
  QString clip() const;
  double seconds() const;
  int plays() const;
  QUrl view() const;
  int depth() const { return depth_; }
  bool onTop() const { return onTop_; }

  Node* node() const { return node_; }
  // QML draws its children as rows, perhaps only those that are scrolled into view.
  bool listed() const { return rows_ != nullptr; }
  void SetStacking(int depth, bool onTop);
  // Tells QML of the changes since the last time.
  void Publish();

 Q_SIGNALS:
  void changed();
  void stacked();

 private:
  void NodeChanged() override;
  void NodeDestroyed() override;
  void RefreshRows();
  template <class Widget>
  Widget* As() const;
  template <class Widget, class Action>
  void Work(Action action);

  Bridge& bridge_;
  Node* node_;
  QString name_;
  std::map<QString, std::shared_ptr<NodeRef>> children_;
  NodeList* rows_ = nullptr;
  bool dirty_ = false;
  int depth_ = -1;
  bool onTop_ = false;
};

}  // namespace qianfan
