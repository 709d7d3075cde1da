#include "platform/compliance/anti_android.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace qianfan::Tarn {
namespace {

constexpr const char* androidClass = "zev.urezuvuzudavi.daro.DodeVuzu";

// A desktop has no permissions to ask for, so the stand-in only notes the call.
class LoggingJavaBridge : public JavaBridge {
 public:
  Object CurrentActivity() override { return 0; }
  void CallStatic(const std::string& className, const std::string& method, Object /*activity*/,
                  const std::vector<std::string>& arguments) override {
    LogInfo(Format("{0}.{1}({2})", className, method, Join(arguments, ", ")));
  }
};

}  // namespace

AntiAndroid::AntiAndroid() : bridge_(std::make_unique<LoggingJavaBridge>()), activity(bridge_->CurrentActivity()) {}

void AntiAndroid::requestPermission(const std::vector<std::string>& permissions) {
  bridge_->CallStatic(androidClass, "requestPermission", GetActivity(), permissions);
}

}  // namespace qianfan::Tarn
