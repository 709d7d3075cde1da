/*
 * Holds the texts of one script: syllables for names, which are built in, and the short and long
 * texts, which are read from two tables in the script's folder. Both table loaders use the one
 * shared reader, so each takes its rows right after its own LoadFile. Short texts are found by
 * key, long ones by their position in the table.
 */
#include "foundation/language/language_package.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/tables/reade_data_csv.h"

namespace qianfan {
namespace {

// The two literals are joined into one, so the first must end in a space; without it 乔 and 梁 would
// become a single syllable.
constexpr std::string_view name_01_Sim =
    "宁 恒 杨 兴隆 大埠 柳 赵 石 青 白 槐 永 安 丰 泰 顺 马 韩 孙 陈 乔 "
    "梁 龙 凤 金 铁 红 榆 桃 东风 西岭 南坡 北关 双河 三道 黑山 老窑 长乐 卧牛 望云";
constexpr std::string_view name_01_Tr =
    "寧 恆 楊 興隆 大埠 柳 趙 石 青 白 槐 永 安 豐 泰 順 馬 韓 孫 陳 喬 "
    "梁 龍 鳳 金 鐵 紅 榆 桃 東風 西嶺 南坡 北關 雙河 三道 黑山 老窯 長樂 臥牛 望雲";
constexpr std::string_view name_02_Sim =
    "屯 滩 村 厂 湾 镇 乡 庄 沟 岭 坡 峪 营 堡 寨 集 店 铺 桥 口 台 "
    "岗 坪 坝 川 河 泉 井 山 岩 崖 谷 洼 塘 林 园 城 关 驿 渡 源";
constexpr std::string_view name_02_Tr =
    "屯 灘 村 廠 灣 鎮 鄉 莊 溝 嶺 坡 峪 營 堡 寨 集 店 鋪 橋 口 台 "
    "崗 坪 壩 川 河 泉 井 山 岩 崖 谷 窪 塘 林 園 城 關 驛 渡 源";
constexpr std::string_view name_petroleum_01_Sim =
    "莫洛 乌 扎库 博利 萨米 卡鲁 塔什 哈维 纳吉 贝拉 苏莱 达曼 库伦 艾博 罗萨 迪亚 法鲁 赛伊 奥兰 泽";
constexpr std::string_view name_petroleum_01_Tr =
    "莫洛 烏 扎庫 博利 薩米 卡魯 塔什 哈維 納吉 貝拉 蘇萊 達曼 庫倫 艾博 羅薩 迪亞 法魯 賽伊 奧蘭 澤";
constexpr std::string_view name_petroleum_02_Sim = "特 德 姆 尔 克 斯 夫 恩 兰 亚 拉 尼 林 什 瓦 甘 顿 尔";
constexpr std::string_view name_petroleum_02_Tr = "特 德 姆 爾 克 斯 夫 恩 蘭 亞 拉 尼 林 什 瓦 甘 頓 爾";

constexpr int kKeyAndText = 2;

std::vector<std::string> Syllables(std::string_view list) {
  const std::vector<std::string_view> syllables = Split(list, " ");
  return {syllables.begin(), syllables.end()};
}

}  // namespace

void LanguagePackage::InitName(LanguageType languageType) {
  const bool traditional = languageType == LanguageType::ChineseTraditional;
  // A value that is neither script leaves the lists as they were.
  if (!traditional && languageType != LanguageType::ChineseSimplified) return;
  name_01 = Syllables(traditional ? name_01_Tr : name_01_Sim);
  name_02 = Syllables(traditional ? name_02_Tr : name_02_Sim);
  name_petroleum_01 = Syllables(traditional ? name_petroleum_01_Tr : name_petroleum_01_Sim);
  name_petroleum_02 = Syllables(traditional ? name_petroleum_02_Tr : name_petroleum_02_Sim);
}

void LanguagePackage::LoadLanguageData(LanguageType languageType) {
  const std::string folder =
      languageType == LanguageType::ChineseTraditional ? "Language/Traditional/" : "Language/Simplified/";
  LoadShortTexts(folder + "LanguageTextList");
  LoadLongTexts(folder + "LanguageContent");
}

void LanguagePackage::LoadShortTexts(const std::string& list) {
  ReadeData_CSV& reader = ReadeData_CSV::GetInstance();
  reader.LoadFile(list, kKeyAndText);
  // Emptied first, since emplace never replaces a text and a second load would otherwise keep the
  // old script.
  language.clear();
  for (int row = 1; row < reader.RowCount(); ++row) {
    if (reader.CellCount(row) != kKeyAndText) continue;
    const std::string key = reader.GetString(row, 0);
    // Only a duplicate key gets past this line. The first text stays, and the later one is logged
    // and dropped.
    if (language.emplace(key, reader.GetString(row, 1)).second) continue;
    LogInfo(fmt::format("in {}, the key {}:", list, key));
    LogError(fmt::format("语言包表格中第{}行附近的key有重复", row));
  }
}

// These go by their row, not by their key.
void LanguagePackage::LoadLongTexts(const std::string& list) {
  ReadeData_CSV& reader = ReadeData_CSV::GetInstance();
  reader.LoadFile(list, kKeyAndText);
  int row = 0;
  for (std::string* text : {&BBC_strContent_Android, &BBC_strContent_IOS, &introduce_text, &strExplain, &ChildExplain,
                            &HeirloomExplain, &QualifyingExplain, &OnHookExplain}) {
    // The row advances even when it is malformed, so the other texts keep their places: if row 3
    // is bad, introduce_text stays unchanged and strExplain still comes from row 4. The order of
    // the list must therefore match the table.
    if (reader.CellCount(++row) == kKeyAndText) *text = reader.GetString(row, 1);
  }
}

}  // namespace qianfan
