/*
 * Gives each test a project of its own on disk and runs the compiler over it. SetUp makes the root
 * and the settings, a test adds sources with Write, Build compiles them and returns the errors,
 * and Made reads back what landed in out/. TearDown deletes the whole tree, so nothing carries
 * over to the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content_compiler/compiler.h"
#include "content_compiler/source.h"

namespace qianfan::content {

// A scratch project with the folders content/, code/ and out/, holding nothing but valid settings.
class CompilerFixture : public testing::Test {
 protected:
  using Errors = std::vector<std::string>;

  static constexpr std::string_view kKey = "0123456789abcdefghijkl";

  void SetUp() override {
    // mkdtemp fills in the X's in place, so the root is taken from the pattern only after the
    // call.
    std::string pattern = testing::TempDir() + "content_compiler_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directory(root_ / "code");
    Write("content/settings.json", R"({"packedTableKey": ")" + std::string(kKey) + "\"}");
  }

  void TearDown() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
  }

  // The errors of one run, with paths relative to the project.
  Errors Build() {
    Errors errors = Compile({root_ / "content", root_ / "out", {root_ / "code"}});
    const std::string prefix = root_.string() + '/';
    for (std::string& error : errors) {
      // Repeats until no prefix is left, since one message may hold several paths.
      for (size_t at = error.find(prefix); at != std::string::npos; at = error.find(prefix))
        error.erase(at, prefix.size());
    }
    return errors;
  }

  // A file that was not made reads as "(missing)", which cannot be mistaken for an empty output.
  std::string Made(const std::string& path) { return ReadFile(root_ / "out" / path).value_or("(missing)"); }

  std::filesystem::path root_;
};

}  // namespace qianfan::content
