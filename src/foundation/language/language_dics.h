#pragma once

#include <string>

#include "foundation/tables/packed_table.h"

namespace qianfan {

// Texts by key, in Simplified and in Traditional script.
class LanguageTextDic : public AbstractDic<LanguageTextDic> {
 public:
  Dictionary CN_content;
  Dictionary TW_content;

 private:
  std::string FileName() const override { return "LanguageTextDic.data"; }
  void MakeDic(const GameDataTableParser& parse) override;
};

// Names of pictures by key, likewise.
class LanguageImgDic : public AbstractDic<LanguageImgDic> {
 public:
  Dictionary CN_img_Path;
  Dictionary TW_img_Path;

 private:
  std::string FileName() const override { return "LanguageImgDic.data"; }
  void MakeDic(const GameDataTableParser& parse) override;
};

}  // namespace qianfan
