#include "foundation/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qianfan {

Singletons::~Singletons() {
  // Newest first, since an object may use those that its constructor asked for. Each leaves the list before it goes.
  while (!objects_.empty()) {
    const std::shared_ptr<void> last = std::move(objects_.back().second);
    objects_.pop_back();
  }
}

void* Singletons::FindObject(std::type_index type) const {
  for (const auto& [keptType, object] : objects_) {
    if (keptType == type) return object.get();
  }
  return nullptr;
}

std::string ShortTypeName(const std::type_info& type) {
  char* const demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  const std::size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace qianfan
