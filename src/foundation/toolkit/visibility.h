#pragma once

#include <string>

#include "engine/scene/component.h"

// Small ways to make a node come and go.
namespace qianfan {

// Hides a node by flattening it, so that it stays live and its tasks go on.
class ObjectShowORHide {
 public:
  static void ShowObj(Node& obj) { obj.SetScale({1, 1}); }
  static void HideObj(Node& obj) { obj.SetScale({1, 0}); }
};
using ControlShowOrHide = ObjectShowORHide;

// Something that not every edition of the game offers.
class ControlShowByPlay : public Component {
 public:
  using Component::Component;

  bool android_Show = true;

 private:
  void OnFirstFrame() override { SetActive(android_Show); }
};

// Hides its target some time after each of its own activations.
class AutoDisappear : public Component {
 public:
  AutoDisappear(Node* parent, std::string name, Node& target, float seconds);

  float limitTime;

 private:
  void OnActivate() override;

  Node& objTarget;
};

// For a node that was made with Create.
class DestroySelf : public Component {
 public:
  using Component::Component;

  void Destroy_self() { Destroy(); }
};

}  // namespace qianfan
