#pragma once

#include "foundation/singleton.h"

namespace qianfan {

// Starts the outside services, once in a run.
class ThirdPluginsInit : public SingletonMono<ThirdPluginsInit> {
 public:
  using SingletonMono::SingletonMono;

  void Init();

 private:
  bool isInit = false;
};

}  // namespace qianfan
