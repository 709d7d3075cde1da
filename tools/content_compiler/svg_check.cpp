/*
 * Scans an SVG text once, tag by tag, without building a tree. Check looks for the next '<' and
 * ReadTag consumes the tag from there, moving the shared position at_ forward. On the way the
 * checker keeps a stack of open elements and collects ids and references. What needs the whole
 * picture, such as unclosed elements and missing ids, is judged after the scan.
 */
#include "content_compiler/svg_check.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content_compiler/source.h"
#include "content_compiler/strings.h"

namespace qianfan::content {

namespace {

bool IsSupportedElement(std::string_view name) {
  static const NameSet kElements = {
      "svg",    "g",       "defs", "use",     "title",    "desc",           "path",           "rect",
      "circle", "ellipse", "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
  return kElements.contains(name);
}

bool IsUnsupportedAttribute(std::string_view name) {
  return name == "style" || name == "class" || name == "filter" || name == "mask" || name == "clip-path";
}

class SvgChecker {
 public:
  SvgChecker(std::string_view svg, const std::string& file, Diagnostics& diagnostics)
      : svg_(svg), file_(file), diagnostics_(diagnostics) {}

  void Check() {
    while ((at_ = svg_.find('<', at_)) != std::string_view::npos) {
      const size_t start = at_++;
      if (!ReadTag()) {
        diagnostics_.Error(PlaceOf(start), "malformed or unpaired tag");
        // Past a malformed tag the position and the stack no longer fit the text, so the scan ends
        // and the closing checks are skipped.
        return;
      }
    }
    if (!open_elements_.empty()) diagnostics_.Error({file_}, "<{}> is never closed", open_elements_.back());
    if (!has_view_box_) diagnostics_.Error({file_}, "the picture has no viewBox");
    // References wait until here because a reference may stand before the element that carries its
    // id.
    for (const auto& [id, offset] : references_) {
      if (!ids_.contains(id)) diagnostics_.Error(PlaceOf(offset), "nothing has the id '{}'", id);
    }
  }

 private:
  // Each Read function returns false when the text is not well formed.
  bool ReadTag() {
    // Comments are tried before other "!" tags, since a comment may hold a '>' that does not end
    // it.
    if (Take("!--")) return SkipPast("-->");
    if (Take("?") || Take("!")) return SkipPast(">");
    if (Take("/")) {
      if (open_elements_.empty() || open_elements_.back() != TakeName()) return false;
      open_elements_.pop_back();
      return Take(">");
    }
    const std::string_view element = TakeName();
    if (!IsSupportedElement(element)) diagnostics_.Error(PlaceOf(at_), "unsupported element <{}>", element);
    NameSet attributes;
    // A self-closed element leaves here without entering the stack, so no closing tag is expected
    // for it. At the end of the text ReadAttribute finds no name and fails, which ends the loop.
    while (!Take("/>")) {
      if (Take(">")) {
        open_elements_.push_back(element);
        break;
      }
      if (!ReadAttribute(attributes)) return false;
    }
    if (element == "svg" && attributes.contains("viewBox")) has_view_box_ = true;
    return true;
  }

  bool ReadAttribute(NameSet& attributes) {
    const std::string_view name = TakeName();
    if (name.empty() || !attributes.emplace(name).second || !Take("=")) return false;
    const bool double_quoted = Take("\"");
    if (!double_quoted && !Take("'")) return false;
    const size_t start = at_;
    if (!SkipPast(double_quoted ? "\"" : "'")) return false;
    // at_ is already one past the closing quote, hence the 1 taken off.
    const std::string_view value = svg_.substr(start, at_ - 1 - start);

    constexpr std::string_view kUrl = "url(#";
    if (IsUnsupportedAttribute(name)) {
      diagnostics_.Error(PlaceOf(start), "unsupported attribute '{}'", name);
    } else if (name == "id") {
      ids_.emplace(value);
    } else if (name.ends_with("href")) {
      references_.emplace_back(value.substr(value.starts_with('#') ? 1 : 0), start);
    } else if (value.starts_with(kUrl)) {
      // For "url(#sky)" the bracket is at 8 and the prefix is 5 long, so 3 characters remain:
      // "sky".
      references_.emplace_back(value.substr(kUrl.size(), value.find(')') - kUrl.size()), start);
    }
    return true;
  }

  // Without the clamp, at_ could become npos and the substr in Take would throw.
  void SkipBlanks() { at_ = std::min(svg_.find_first_not_of(" \t\n", at_), svg_.size()); }

  bool Take(std::string_view text) {
    SkipBlanks();
    if (!svg_.substr(at_).starts_with(text)) return false;
    at_ += text.size();
    return true;
  }

  std::string_view TakeName() {
    SkipBlanks();
    const size_t start = at_;
    at_ = std::min(svg_.find_first_of(" \t\n=/<>", at_), svg_.size());
    return svg_.substr(start, at_ - start);
  }

  bool SkipPast(std::string_view text) {
    const size_t found = svg_.find(text, at_);
    if (found == std::string_view::npos) return false;
    at_ = found + text.size();
    return true;
  }

  Place PlaceOf(size_t offset) const { return {file_, RowAt(svg_, offset)}; }

  // The stack and the references hold views into this text, so it must outlive the checker.
  std::string_view svg_;
  const std::string& file_;
  Diagnostics& diagnostics_;
  size_t at_ = 0;
  bool has_view_box_ = false;
  std::vector<std::string_view> open_elements_;
  NameSet ids_;
  std::vector<std::pair<std::string_view, size_t>> references_;  // id and offset
};

}  // namespace

void CheckSvg(std::string_view svg, const std::string& file, Diagnostics& diagnostics) {
  SvgChecker(svg, file, diagnostics).Check();
}

}  // namespace qianfan::content
