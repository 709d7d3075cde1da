/*
 * Collects a run's files and brings the output folder into line with them. The constructor loads
 * the last manifest into previous_, while Add and KeepIfCurrent record in current_ what this run
 * claims. Commit compares the two to decide what to remove.
 */
#include "content_compiler/output.h"

#include <fstream>
#include <stdexcept>

#include "content_compiler/source.h"
#include "content_compiler/strings.h"

namespace qianfan::content {

namespace fs = std::filesystem;

namespace {

constexpr char kManifestName[] = ".manifest";

// Goes through a temporary file, so that an interrupted build never leaves half a file under the real name.
void WriteIfDifferent(const fs::path& file, const std::string& bytes) {
  if (ReadFile(file) == bytes) return;
  fs::create_directories(file.parent_path());
  const fs::path temporary = file.string() + ".tmp";
  std::ofstream stream(temporary, std::ios::binary);
  stream << bytes;
  stream.close();
  // Checked after close, so that a failed open, write or flush is caught before the rename
  // replaces the old file.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  fs::rename(temporary, file);
}

}  // namespace

Output::Output(fs::path folder) : folder_(std::move(folder)) {
  for (const std::string& line : Split(ReadFile(folder_ / kManifestName).value_or(""), '\n')) {
    const std::vector<std::string> parts = Split(line, '\t', 2);
    if (parts.size() == 2) previous_[parts[0]] = parts[1];
  }
}

// A second Add for the same path replaces the first; CompileSettings relies on this.
void Output::Add(const std::string& path, std::string bytes, const std::string& recipe) {
  files_[path] = std::move(bytes);
  current_[path] = recipe;
}

bool Output::KeepIfCurrent(const std::string& path, const std::string& recipe) {
  const auto made = previous_.find(path);
  if (made == previous_.end() || made->second != recipe || !fs::exists(folder_ / path)) return false;
  // Claims the path without adding bytes to files_, so Commit neither removes the file nor writes
  // it.
  current_.insert(*made);
  return true;
}

void Output::Commit() {
  // Removal comes before writing, so that a path that was a file can become a folder.
  for (const auto& [path, recipe] : previous_) {
    if (!current_.contains(path)) RemoveWithEmptyFolders(path);
  }
  for (const auto& [path, bytes] : files_) WriteIfDifferent(folder_ / path, bytes);

  std::string manifest;
  for (const auto& [path, recipe] : current_) manifest += path + '\t' + recipe + '\n';
  WriteIfDifferent(folder_ / kManifestName, manifest);
}

void Output::RemoveWithEmptyFolders(const fs::path& path) {
  std::error_code not_empty;
  // For "a/b/c.wav" this tries the file, then "a/b", then "a". Removing a folder that still holds
  // something sets the error, which ends the loop.
  for (fs::path below = path; below.has_filename() && !not_empty; below = below.parent_path()) {
    fs::remove(folder_ / below, not_empty);
  }
}

}  // namespace qianfan::content
