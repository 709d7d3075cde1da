#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content_compiler/diagnostics.h"

namespace qianfan::content {

// Names that may be defined only once. A second definition is reported together with the place of the first.
class UniqueNames {
 public:
  // `kind` says what the names are, as in "duplicate text key 'x'".
  explicit UniqueNames(std::string_view kind) : kind_(kind) {}

  bool Add(const std::string& name, const Place& place, Diagnostics& diagnostics) {
    const auto [first, added] = places_.try_emplace(name, place);
    if (!added) diagnostics.Error(place, "duplicate {} '{}', first at {}", kind_, name, first->second.ToString());
    return added;
  }

 private:
  std::string kind_;
  std::map<std::string, Place> places_;
};

}  // namespace qianfan::content
