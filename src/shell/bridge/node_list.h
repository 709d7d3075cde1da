/*
 * A list model that hands QML one NodeRef per row. Its owner passes the complete new list to
 * Assign, which works out the differences and signals them; the rows share ownership of their
 * refs, so a ref lives at least as long as its row.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace qianfan {

class NodeRef;

// Nodes as a model. Rows that stay keep their delegates.
class NodeList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Lists belong to their nodes")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  using Rows = std::vector<std::shared_ptr<NodeRef>>;
  using QAbstractListModel::QAbstractListModel;

  const Rows& rows() const { return rows_; }
  void Assign(const Rows& rows);

  int rowCount(const QModelIndex& /*parent*/ = {}) const override { return static_cast<int>(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  // The single role; `data` therefore ignores which role is asked for.
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "node"}}; }

 Q_SIGNALS:
  void countChanged();

 private:
  Rows rows_;
};

}  // namespace qianfan
