#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QQuickImageProvider>

namespace qianfan {

// The content's index of pictures.
class Pictures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Pictures();

  // What an Image shows the picture from; empty for an empty name.
  Q_INVOKABLE QUrl source(const QString& name, bool grey) const;
  Q_INVOKABLE bool isIcon(const QString& name) const { return Entry(name).contains("emoji"); }
  // The colour of the tile behind it.
  Q_INVOKABLE QColor tint(const QString& name) const { return Entry(name)["tint"].toString("#FCEBD0"); }

  QJsonObject Entry(const QString& name) const { return index_[name].toObject(); }

 private:
  QJsonObject index_;
};

// Draws icons and art at the size that they are shown in.
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  Pictures pictures_;
};

}  // namespace qianfan
