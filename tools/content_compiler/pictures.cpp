/*
 * Builds a single index of pictures from the emoji lists in icons/ and the SVG files in art/, and
 * passes the SVGs on to the output. Both steps share one UniqueNames, so an icon and a piece of
 * art cannot have the same name. The finished index supplies both pictures.json and the names in
 * the catalog.
 */
#include "content_compiler/pictures.h"

#include <nlohmann/json.hpp>

#include "content_compiler/source.h"
#include "content_compiler/svg_check.h"
#include "content_compiler/unique_names.h"

namespace qianfan::content {

namespace {

constexpr char kDefaultTint[] = "#FCEBD0";

// Takes "#FCEBD0" but not the short form "#FFF", which fails on its length.
bool IsTint(std::string_view text) { return text.size() == 7 && text[0] == '#' && IsHexDigits(text.substr(1)); }

void IndexIcons(Build& build, UniqueNames& names, nlohmann::json& index) {
  for (const auto& file : ListFiles(build.content / "icons", ".csv")) {
    for (const auto& [place, cells] : ReadRows(file, "name,emoji,tint", LastColumn::kPlain, build.diagnostics)) {
      const std::string& name = cells[0];
      const std::string& emoji = cells[1];
      const std::string tint = cells[2].empty() ? kDefaultTint : cells[2];
      if (name.empty()) build.diagnostics.Error(place, "the name is empty");
      if (IsAscii(emoji)) build.diagnostics.Error(place, "'{}' is not an emoji", emoji);
      if (!IsTint(tint)) build.diagnostics.Error(place, "the tint '{}' is not #RRGGBB", tint);
      // Only a name that was accepted reaches the index, so a duplicate does not overwrite the
      // first entry.
      if (names.Add(name, place, build.diagnostics)) index[name] = {{"emoji", emoji}, {"tint", tint}};
    }
  }
}

void IndexArt(Build& build, UniqueNames& names, nlohmann::json& index) {
  const std::filesystem::path folder = build.content / "art";
  for (const auto& file : ListFiles(folder, ".svg")) {
    // "shop/coin" gives "shop" and "coin". The index uses only the second part, so two features
    // cannot both have a "coin".
    const std::vector<std::string> feature_and_name = Split(NameBelow(folder, file), '/', 2);
    if (feature_and_name.size() < 2) build.diagnostics.Error({file}, "art belongs in the folder of a feature");
    const std::string& name = feature_and_name.back();
    std::string svg = ReadSource(file, build.diagnostics);
    CheckSvg(svg, file, build.diagnostics);
    // A duplicate is skipped because its output path would be that of the first file, whose bytes
    // it would replace.
    if (!names.Add(name, {file}, build.diagnostics)) continue;
    const std::string path = "art/" + name + ".svg";
    index[name] = {{"file", path}};
    build.output.Add(path, std::move(svg));
  }
}

}  // namespace

void CompilePictures(Build& build) {
  UniqueNames names("picture name");
  // Starts as an object, since a default json value is null and would be dumped as "null" when
  // there are no pictures. Its keys are kept sorted, so the order of the files does not affect the
  // output.
  nlohmann::json index = nlohmann::json::object();
  IndexIcons(build, names, index);
  IndexArt(build, names, index);
  for (const auto& picture : index.items()) build.catalog.pictures.insert(picture.key());
  build.output.Add("pictures.json", index.dump(1) + '\n');
}

}  // namespace qianfan::content
