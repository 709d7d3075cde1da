#pragma once

#include <string>

#include "engine/base/instanced.h"
#include "engine/scene/component.h"

namespace qianfan {

// Finds the player's province: one service echoes the public address, and a map service places it.
class LocationByIP : public Component, public Instanced<LocationByIP> {
 public:
  explicit LocationByIP(Node* parent) : Component(parent, "LocationByIP"), Instanced(this) {}

  void Locate() { StartTask(GetPlayerLocal()); }
  const std::string& GetProvince() const { return currentLocation; }

  // As the map service writes it, such as "浙江省"; "" until a look-up succeeds.
  std::string currentLocation;

 private:
  void OnFirstFrame() override { Locate(); }
  Task GetPlayerLocal();
  void ReadProvince(const std::string& json);
};

}  // namespace qianfan
