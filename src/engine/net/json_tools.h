#pragma once

#include <string>
#include <string_view>

#include "engine/base/record_json.h"

namespace qianfan {

// A message to or from the game server: the JSON array of a name and a body.
struct ServerMessage {
  std::string name;
  std::string body;
};

class JsonTools {
 public:
  // Both are pure ASCII. A message without a body is an array of its name alone.
  static std::string JsonDataToJson(std::string_view funcName);
  template <record_json::Record Body>
  static std::string JsonDataToJson(std::string_view funcName, const Body& funcValue) {
    return EscapeToAscii(StrToJson(funcName, ToJson(funcValue)));
  }
  static std::string StrToJson(std::string_view funcName, std::string_view funcValue);

  // The body may also come as a JSON string. Whatever the text lacks is "".
  static ServerMessage ReadMessage(std::string_view json);
  static std::string GetFuncName(std::string_view json);
  static std::string GetFuncBody(std::string_view json);

 private:
  static std::string EscapeToAscii(std::string_view json);
};

}  // namespace qianfan
