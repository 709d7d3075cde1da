#pragma once

namespace qianfan {

// Gives a class a static `instance`: a non-owning pointer to its object, for as long as that lives.
template <class T>
class Instanced {
 public:
  static inline T* instance = nullptr;

  Instanced(const Instanced&) = delete;
  Instanced& operator=(const Instanced&) = delete;

 protected:
  explicit Instanced(T* self) { instance = self; }
  ~Instanced() { instance = nullptr; }
};

}  // namespace qianfan
