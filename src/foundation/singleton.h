#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/instanced.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace qianfan {

// Owns the objects that are made on first use, so that they end with the run.
class Singletons : public Instanced<Singletons> {
 public:
  explicit Singletons(Scene& scene) : Instanced(this), scene_(scene) {}
  ~Singletons();

  Scene& scene() const { return scene_; }

  // Makes nothing, and may be called after the run has ended: this is the one for destructors.
  template <class T>
  static T* Find() {
    return instance ? static_cast<T*>(instance->FindObject(typeid(T))) : nullptr;
  }

  template <class T>
  T& Keep(std::unique_ptr<T> object) {
    T& kept = *object;
    objects_.emplace_back(typeid(T), std::move(object));
    return kept;
  }

 private:
  void* FindObject(std::type_index type) const;

  Scene& scene_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

// A plain object that lives from its first use to the end of the run. If its constructor throws, the next use tries
// again.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* existing = Singletons::Find<T>()) return *existing;
    return Singletons::instance->Keep(std::make_unique<T>());
  }
};

// The name of a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);

// A component that is made, as `T(Node* parent)`, under the scene's root on first use. The scene owns it and may
// outlive `Singletons`, so it keeps its own slot.
template <class T>
class SingletonMono : public Component {
 public:
  static T& Instance() {
    if (!slot_ || slot_->destroyed()) {
      creating_ = true;
      Singletons::instance->scene().root().Create<T>();
    }
    return static_cast<T&>(*slot_);
  }

  // The slot is taken here, so that T's own hooks already find it. A T that is placed by hand does not take it.
  explicit SingletonMono(Node* parent) : Component(parent, ShortTypeName(typeid(T))) {
    if (std::exchange(creating_, false)) slot_ = this;
  }
  ~SingletonMono() override {
    if (slot_ == this) slot_ = nullptr;
  }

 private:
  static inline SingletonMono* slot_ = nullptr;
  static inline bool creating_ = false;
};

}  // namespace qianfan
