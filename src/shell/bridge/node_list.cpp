#include "shell/bridge/node_list.h"

#include <algorithm>

#include "shell/bridge/node_ref.h"

namespace qianfan {

void NodeList::Assign(const Rows& rows) {
  const int before = rowCount();
  for (int i = before - 1; i >= 0; --i) {
    if (std::ranges::find(rows, rows_[i]) != rows.end()) continue;
    beginRemoveRows({}, i, i);
    rows_.erase(rows_.begin() + i);
    endRemoveRows();
  }
  // Nodes never change places, so what is left is in order and only has gaps.
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (i < rowCount() && rows_[i] == rows[i]) continue;
    beginInsertRows({}, i, i);
    rows_.insert(rows_.begin() + i, rows[i]);
    endInsertRows();
  }
  if (rowCount() != before) Q_EMIT countChanged();
}

QVariant NodeList::data(const QModelIndex& index, int /*role*/) const {
  return QVariant::fromValue(rows_.at(index.row()).get());
}

}  // namespace qianfan
