#pragma once

#include <string>

namespace qianfan::Tarn {

enum class XieyiType { YHXY, YSZC, None };  // the user agreement, the privacy policy

// The legal texts, as rich text, with the operator's details filled in.
struct XieyiData {
  static std::string YHXY_Title();
  static std::string YSZC_Title();
  static std::string AuthTitle();
  std::string YHXY_Content() const;
  std::string YSZC_Content() const;
  static std::string AuthContent();

  std::string company;
  std::string address;
  std::string gameName;
  std::string email;
  std::string update_time;
  std::string effective_time;
};

}  // namespace qianfan::Tarn
