/*
 * Writes each analytics call as one line of JSON, after merging in the shared properties, and
 * starts a new file when the current one is full.
 */
#include "platform/plugins/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/host/host.h"

namespace qianfan {

FileAnalytics::~FileAnalytics() {
  // Runs during destruction, so the host must still exist to give the time.
  if (autoTrack_ & kAppEnd) FileAnalytics::Track("app_end", {});
}

void FileAnalytics::EnableAutoTrack(int flags) {
  autoTrack_ = flags;
  if (flags & kAppStart) Track("app_start", {});
}

void FileAnalytics::SetSuperProperties(const Properties& properties) {
  for (const auto& [name, value] : properties) superProperties_[name] = value;
}

void FileAnalytics::Track(const std::string& event, const Properties& properties) {
  Properties all = properties;
  // Neither merge() nor insert() replaces a name already there, so the event's own properties win
  // over the dynamic ones, and those over the super properties.
  if (provider_) all.merge(provider_());
  all.insert(superProperties_.begin(), superProperties_.end());
  Write("event", event, all);
}

void FileAnalytics::Write(const char* kind, const std::string& name, const Properties& properties) const {
  nlohmann::ordered_json line{{"time", DateTimeText(TheHost().clock.Now())}, {"id", distinctId_}, {kind, name}};
  for (const auto& property : properties) {
    std::visit([&](const auto& value) { line[property.first] = value; }, property.second);
  }

  std::error_code failed;
  // On failure, as when there is no file yet, file_size() returns the largest value, so `failed`
  // must be checked too. The size is tested before writing, so a file can pass the limit by its
  // last line.
  if (std::filesystem::file_size(file_, failed) >= kMostBytes && !failed) {
    std::filesystem::rename(file_, file_.string() + ".1", failed);
  }
  // Invalid UTF-8 is replaced, since dump() would otherwise throw.
  std::ofstream(file_, std::ios::app) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace qianfan
