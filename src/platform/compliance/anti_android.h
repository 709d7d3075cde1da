#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace qianfan::Tarn {

// What the game needs of the platform's way into Java.
class JavaBridge {
 public:
  using Object = int;  // a handle

  virtual ~JavaBridge() = default;
  virtual Object CurrentActivity() = 0;
  virtual void CallStatic(const std::string& className, const std::string& method, Object activity,
                          const std::vector<std::string>& arguments) = 0;
};

class AntiAndroid : public Singleton<AntiAndroid> {
 public:
  AntiAndroid();

  JavaBridge::Object GetActivity() const { return activity; }
  // The player's answer is not awaited.
  void requestPermission(const std::vector<std::string>& permissions);

 private:
  std::unique_ptr<JavaBridge> bridge_;
  JavaBridge::Object activity;
};

}  // namespace qianfan::Tarn
