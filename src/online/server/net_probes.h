#pragma once

#include <string>

#include "engine/base/numbers.h"
#include "engine/scene/component.h"

// For trying out a game server during development. The game itself starts none of these.
namespace qianfan {

// Placed in a scene, it connects and sends one message a second later.
class NetTest : public Component {
 public:
  enum class Probe { kFixedScore, kRankList };

  NetTest(Node* parent, Probe probe) : Component(parent, "NetTest"), probe_(probe) {}

 private:
  void OnFirstFrame() override;

  const Probe probe_;
};

// Reports a score without points or platform, as soon as the province is known and the client is connected.
Task CommitData(std::string name, int age, Money money);
// Connects, and a second later asks for the world list in nobody's name.
Task GetRankListData();

}  // namespace qianfan
