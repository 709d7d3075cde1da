#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace qianfan {

// The game's texts and typefaces, in the script that it runs in.
class Lang : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString sans READ sans CONSTANT)
  Q_PROPERTY(QString serif READ serif CONSTANT)

 public:
  static inline bool traditional = false;

  // A "tx_" key's text without its markup, and the same as HTML.
  Q_INVOKABLE QString text(const QString& key, const QStringList& args = {}) const;
  Q_INVOKABLE QString rich(const QString& key, const QStringList& args = {}) const;
  // The text with its numbers, units and set phrases held together, for a text that wraps.
  Q_INVOKABLE QString unbroken(const QString& text) const;
  // From the packed dictionary, which is there before the load.
  Q_INVOKABLE QString packed(const QString& key) const;

  QString sans() const { return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC"; }
  QString serif() const { return traditional ? "Noto Serif CJK TC" : "Noto Serif CJK SC"; }
};

}  // namespace qianfan
