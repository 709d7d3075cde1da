/*
 * Serves pictures to QML by name. Pictures turns a name into an image URL, with a prefix for the
 * grey form; the provider takes the prefix off again, finds the entry in its own copy of the
 * index, and draws an emoji or an SVG file. An index that cannot be opened leaves every name
 * unknown.
 */
#include "shell/bridge/pictures.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "engine/host/content_files.h"

namespace qianfan {
namespace {

const QString kGreyPrefix = "grey/";

QString ContentPath(const QString& name) { return QString::fromStdString(ShareFolder() / "content") + "/" + name; }

QImage ClearImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawEmoji(const QString& emoji, int side) {
  QImage image = ClearImage({side, side});
  QFont font("Noto Color Emoji");
  // A side of 100 gives a font of 80, whose glyphs are about 100 wide.
  font.setPixelSize(std::max(1, side * 4 / 5));  // the glyphs are a quarter wider than their size
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, emoji);
  return image;
}

QImage DrawArt(const QString& file, QSize size) {
  QSvgRenderer svg(ContentPath(file));
  // The result covers the wanted size and may exceed it: a 200 by 100 drawing asked for at 50 by
  // 50 becomes 100 by 50.
  QImage image = ClearImage(svg.viewBox().size().scaled(size, Qt::KeepAspectRatioByExpanding));
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

void MakeGrey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
      // The channels are premultiplied, and their weighted mean cannot exceed the alpha, so the
      // pixel stays valid.
      const int grey = qGray(*pixel);
      *pixel = qRgba(grey, grey, grey, qAlpha(*pixel));
    }
  }
}

}  // namespace

Pictures::Pictures() {
  QFile file(ContentPath("pictures.json"));
  if (file.open(QFile::ReadOnly)) index_ = QJsonDocument::fromJson(file.readAll()).object();
}

QUrl Pictures::source(const QString& name, bool grey) const {
  if (name.isEmpty()) return {};
  return "image://picture/" + (grey ? kGreyPrefix : "") + name;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const bool grey = id.startsWith(kGreyPrefix);
  const QJsonObject entry = pictures_.Entry(grey ? id.mid(kGreyPrefix.size()) : id);
  if (entry.isEmpty()) return {};
  // A dimension that QML leaves open comes as zero or less and is raised to 1; for art the other
  // one then sets the scale.
  const QSize wanted = requestedSize.expandedTo({1, 1});
  QImage image = entry.contains("emoji")
                     ? DrawEmoji(entry["emoji"].toString(), std::min(wanted.width(), wanted.height()))
                     : DrawArt(entry["file"].toString(), wanted);
  if (grey) MakeGrey(image);
  *size = image.size();
  return image;
}

}  // namespace qianfan
