/*
 * Parses versions of three dotted integers and compares them number by number.
 */
#include "platform/plugins/public_tools.h"

#include <array>
#include <optional>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace qianfan {
namespace {

using Version = std::array<int, 3>;

std::optional<Version> ParseVersion(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ".");
  Version version{};
  if (parts.size() != version.size()) return std::nullopt;
  for (std::size_t i = 0; i < version.size(); ++i) {
    const std::optional<int> number = ParseInt(parts[i]);
    if (!number) return std::nullopt;
    version[i] = *number;
  }
  return version;
}

}  // namespace

bool PublicTools::IsVersion(std::string_view text) { return ParseVersion(text).has_value(); }

bool PublicTools::CheckVersion(std::string_view localVersion, std::string_view netVersion) {
  const std::optional<Version> local = ParseVersion(localVersion);
  const std::optional<Version> net = ParseVersion(netVersion);
  // Arrays compare from the first element on, as numbers: 1.9.0 is older than 1.10.0, although
  // text order would say otherwise. Equal versions give false.
  return local && net && *local < *net;
}

}  // namespace qianfan
