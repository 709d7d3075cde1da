#pragma once

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "engine/host/host.h"

namespace qianfan {

class QtDesktop : public Desktop {
 public:
  void OpenUrl(const std::string& url) override { QDesktopServices::openUrl(QString::fromStdString(url)); }
  void Quit() override { QCoreApplication::exit(0); }
};

}  // namespace qianfan
