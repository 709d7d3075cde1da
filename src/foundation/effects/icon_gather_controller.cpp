/*
 * Loads the names of the pictures that exist, so that a lookup can fall back to a default icon,
 * and builds the paths of the ranked tiers' share pictures.
 */
#include "foundation/effects/icon_gather_controller.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/host/host.h"

namespace qianfan {

void IconDictionary::Load() {
  names_.clear();
  const std::string text = TheHost().content.Read("pictures.json").value_or("");
  // With exceptions off, damaged or empty text yields a discarded value, which is not an object
  // and so ends in the error below.
  const auto index = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!index.is_object()) {
    LogError("pictures.json is missing or damaged");
    return;
  }
  for (const auto& picture : index.items()) names_.insert(picture.key());
}

std::string IconDictionary::operator[](std::string_view name) const {
  if (contains(name)) return std::string(name);
  LogWarning("no picture is named '" + std::string(name) + "'");
  return "icon_default";
}

void IconGatherController::SetAllDicIcon() {
  pictures.Load();
  for (const char* tier : {"qingtong", "baiyin", "huangjin", "bojin", "zuanshi", "xingyao", "wangzhe"}) {
    const std::string name = std::string("qualifying_share_") + tier;
    // The name "qualifying_share_baiyin" leads to "Share/qualifying_share_baiyin".
    dicShare_Qualifying[name] = "Share/" + name;
  }
}

}  // namespace qianfan
