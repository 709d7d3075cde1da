#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "content_compiler/source.h"

namespace qianfan::content {
namespace {

// The content that this build ships, beside the test in <prefix>/bin.
std::filesystem::path ShippedContent() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "qianfan" /
         "content";
}

// The packed texts with their key undone: the cells lie whole between their lengths.
std::string UnpackedTexts(const std::filesystem::path& content) {
  const std::string key = nlohmann::json::parse(ReadFile(content / "settings.json").value_or("{}"))["packedTableKey"];
  const std::string packed = ReadFile(content / "AutoLanguage" / "LanguageTextDic.data").value_or("");
  std::string bytes(1 << 20, '\0');
  uLongf size = bytes.size();
  const auto* source = reinterpret_cast<const Bytef*>(packed.data());
  if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, source, packed.size()) != Z_OK) return "";
  bytes.resize(size);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

// Words that a Taiwanese player found wrong in the Traditional script: misread characters, surnames turned into
// other words, objects counted like animals, and mainland terms.
TEST(ShippedTraditionalTest, NoWordThatPlayersFoundWrongComesBack) {
  const std::filesystem::path content = ShippedContent();
  std::vector<std::pair<std::string, std::string>> texts = {{"LanguageTextDic.data", UnpackedTexts(content)}};
  for (const std::string folder : {"ChineseTraditionalData", "Language/Traditional"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
      if (entry.is_regular_file()) texts.emplace_back(entry.path().filename(), ReadFile(entry.path()).value_or(""));
    }
  }
  ASSERT_GT(texts.size(), 40u);
  ASSERT_NE(texts[0].second.find("存檔"), std::string::npos);

  for (const std::string wrong :
       {"髮卡",   "範青柚",   "嶽聽泉",     "餘數字",     ",嶽,",   "鬱南燭",  "沒松過",   "客機制造", "丈母孃",
        "許可權", "一隻錢包", "一隻舊硬碟", "一隻化肥袋", "萬一隻", "運營",    "網路地址", "網路超時", "婚禮攝像",
        "前臺",   "列印店",   "公交",       "實時",       "滑塊",   "當前",    "小區",     "外賣",     "本科",
        "一箇",   "台歷",     "幾千裡",     "白乾一年",   "帶只鵝", "喂他那隻"}) {
    for (const auto& [file, text] : texts) EXPECT_EQ(text.find(wrong), std::string::npos) << wrong << " in " << file;
  }
  // Quotations are in corner brackets. The packed texts hold both scripts, so only the Traditional files are read.
  for (const auto& [file, text] : std::span(texts).subspan(1)) {
    for (const std::string mark : {"“", "”"}) EXPECT_EQ(text.find(mark), std::string::npos) << mark << " in " << file;
  }
}

}  // namespace
}  // namespace qianfan::content
