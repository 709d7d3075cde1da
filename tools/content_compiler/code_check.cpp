/*
 * Checks the string literals in a folder's code against the catalog of the content. Each source
 * file is split into tokens, and the tokens just before a literal decide whether it names a
 * picture or a sound, while text keys are known by their own prefix. The catalog has to be
 * complete before the check starts, since a name that it lacks is reported as an error.
 */
#include "content_compiler/code_check.h"

#include <initializer_list>
#include <optional>

#include "content_compiler/code_tokens.h"
#include "content_compiler/source.h"

namespace qianfan::content {

namespace {

bool LooksLikeTextKey(std::string_view text) {
  // A literal such as tx_code_Risk_01 is taken for a key, but tx_code_Risk_ is not, because it
  // ends like a prefix that is completed at run time.
  return (text.starts_with("tx_code_") || text.starts_with("tx_ui_")) && IsName(text) && !text.ends_with('_');
}

class CodeChecker {
 public:
  CodeChecker(const std::filesystem::path& file, const Catalog& catalog, Diagnostics& diagnostics)
      : file_(file),
        code_(ReadFile(file).value_or("")),
        language_(file.extension() == ".qml" ? CodeLanguage::kQml : CodeLanguage::kCpp),
        tokens_(Tokenize(code_, language_)),
        catalog_(catalog),
        diagnostics_(diagnostics) {}

  void Check() {
    for (size_t at = 0; at < tokens_.size(); ++at) {
      // A literal that something is appended to is only the prefix of a name.
      if (tokens_[at].kind == CodeToken::Kind::kString && !Is(at + 1, "+")) CheckLiteral(at);
    }
  }

 private:
  static constexpr std::string_view kAnyToken{};

  void CheckLiteral(size_t at) {
    const std::string_view name = tokens_[at].text;
    if (LooksLikeTextKey(name)) CheckText(at);
    if (name.empty()) return;
    if (!IsAscii(name)) CheckSpelling(at);
    const bool is_qml = language_ == CodeLanguage::kQml;
    // In QML a sprite property names a picture. In a ? sprite : b the same two tokens belong to a
    // conditional, so b is not checked.
    const bool names_picture =
        is_qml ? Follows(at, {"sprite", ":"}) && !Follows(at, {"?", "sprite", ":"}) : Follows(at, {"SetSprite", "("});
    if (names_picture && !catalog_.pictures.contains(name)) {
      diagnostics_.Error(PlaceOf(at), "'{}' is not a picture", name);
    }
    if (!is_qml && Follows(at, {"AudioSource", kAnyToken, "{"}) && !catalog_.sounds.contains(name)) {
      diagnostics_.Error(PlaceOf(at), "'{}' is not a sound", name);
    }
  }

  void CheckSpelling(size_t at) {
    if (const auto cell = catalog_.phrased_cells.find(tokens_[at].text); cell != catalog_.phrased_cells.end()) {
      diagnostics_.Error(PlaceOf(at),
                         "'{}' matches the table cell '{}', which the Taiwanese phrases turn into '{}': give the cell "
                         "a row in traditional.csv",
                         tokens_[at].text, cell->second.simplified, cell->second.traditional);
    }
  }

  void CheckText(size_t at) {
    const std::string_view key = tokens_[at].text;
    const auto text = catalog_.text_arguments.find(key);
    if (text == catalog_.text_arguments.end()) {
      // Only too few arguments are an error; extra ones pass.
      diagnostics_.Error(PlaceOf(at), "'{}' is not a text key", key);
    } else if (const auto passed = ArgumentsPassedWith(at); passed && *passed < text->second) {
      diagnostics_.Error(PlaceOf(at), "'{}' needs {} argument(s), but gets {}", key, text->second, *passed);
    }
  }

  // Nothing when the key does not begin a call, or when the arguments are not written out.
  std::optional<int> ArgumentsPassedWith(size_t key) const {
    if (language_ == CodeLanguage::kCpp) {
      if (!Follows(key, {"Tr", "("})) return std::nullopt;
      // The key is itself the first item: Tr(key, a, b) counts 3 and so passes 2.
      return CountItems(key) - 1;
    }
    if (!Follows(key, {"Lang", ".", "text", "("})) return std::nullopt;
    if (Is(key + 1, ")")) return 0;
    // Counting starts behind the square bracket, so [a, b] gives 2 and [] gives 0.
    if (Is(key + 1, ",") && Is(key + 2, "[")) return CountItems(key + 3);
    return std::nullopt;
  }

  // The comma-separated items from `first` up to the bracket that closes their list.
  int CountItems(size_t first) const {
    int items = 0;
    int depth = 0;
    for (size_t at = first; at < tokens_.size(); ++at) {
      const bool closes = Is(at, ")") || Is(at, "]") || Is(at, "}");
      if (depth == 0 && closes) break;
      // For a, g(b, c)) it counts a and g, as the inner comma lies at depth 1. The test comes
      // before the depth changes, so that an item that opens with a bracket counts too. A comma
      // right before the closing bracket adds nothing, because the loop has ended by then.
      if (depth == 0 && (at == first || Is(at - 1, ","))) ++items;
      if (closes) --depth;
      if (Is(at, "(") || Is(at, "[") || Is(at, "{")) ++depth;
    }
    return items;
  }

  bool Is(size_t at, std::string_view text) const { return at < tokens_.size() && tokens_[at].Is(text); }

  // Whether the token at `at` comes straight after `pattern`.
  bool Follows(size_t at, std::initializer_list<std::string_view> pattern) const {
    // Without this the unsigned subtraction below would wrap around near the start of a file.
    if (at < pattern.size()) return false;
    at -= pattern.size();
    for (const std::string_view expected : pattern) {
      if (expected != kAnyToken && !Is(at, expected)) return false;
      ++at;
    }
    return true;
  }

  Place PlaceOf(size_t at) const {
    return {file_, RowAt(code_, static_cast<size_t>(tokens_[at].text.data() - code_.data()))};
  }

  std::string file_;
  // Must stay declared above tokens_, as must language_: members are initialised in this order.
  // The tokens also point into this string, which is how PlaceOf gets their offset, so it must not
  // change after they are cut.
  std::string code_;
  CodeLanguage language_;
  std::vector<CodeToken> tokens_;
  const Catalog& catalog_;
  Diagnostics& diagnostics_;
};

}  // namespace

void CheckCode(const std::filesystem::path& folder, const Catalog& catalog, Diagnostics& diagnostics) {
  for (const std::string_view extension : {".h", ".cpp", ".qml"}) {
    for (const auto& file : ListFiles(folder, extension)) CodeChecker(file, catalog, diagnostics).Check();
  }
}

}  // namespace qianfan::content
