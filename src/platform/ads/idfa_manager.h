#pragma once

#include "foundation/singleton.h"

namespace qianfan {

class IDFARequireCallback {
 public:
  virtual void OnResult(bool hasAuthorized) = 0;

 protected:
  ~IDFARequireCallback() = default;
};

// Asks for the device's advertising identifier, which this platform does not have.
class IDFAManager : public Singleton<IDFAManager> {
 public:
  void RequireIDFA(IDFARequireCallback& callback) const { callback.OnResult(false); }
};

}  // namespace qianfan
