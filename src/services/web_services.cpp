/*
 * Registers GET paths on the shared server, each answering with a text that is built once at
 * registration and is the same for every request. The JSON frames are written out as raw strings,
 * and ToJson supplies the values inside them, quotes included. The server takes paths before its
 * `Start`, so these functions must run by then.
 */
#include "services/web_services.h"

#include <utility>

#include "engine/base/record_json.h"
#include "services/web_server.h"

namespace qianfan {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

struct ServedNotice {
  std::string title;
  std::string content;
  std::string titleUpdate;
  std::string updateContent;
  std::string date;
  JSON_FIELDS(title, content, titleUpdate, updateContent, date)
};

// The handler owns the text and returns a copy for each request, so the caller's string may end.
void ServeText(WebServer& server, const std::string& path, std::string text) {
  server.Get(path, [text = std::move(text)](const WebRequest& /*request*/) { return text; });
}

}  // namespace

void ServeContent(WebServer& server, const std::string& title, const std::string& content, const std::string& about) {
  const std::string notice = ToJson(ServedNotice{title, content, title, content, "V" QIANFAN_VERSION});
  for (const std::string folder : {"/qfymCN/taptap/", "/qfymCN/hykb/"}) {
    ServeText(server, folder + "version.txt", R"({"version":")" QIANFAN_VERSION R"("})");
    // The parentheses are needed: without them two character pointers would be added, which does
    // not compile.
    ServeText(server, folder + "notice_Info.txt", kByteOrderMark + (R"({"notice":[)" + notice + R"(],"activity":[]})"));
  }
  ServeText(server, "/qfymCN/about.txt", kByteOrderMark + (R"({"about":)" + ToJson(about) + "}"));
}

void ServeIpEcho(WebServer& server) { ServeText(server, "/dyndns/getip", "127.0.0.1\n"); }

void ServeIpLocation(WebServer& server, const std::string& province) {
  ServeText(server, "/location/ip",
            R"({"content":{"address_detail":{"province":)" + ToJson(province) + R"(}},"status":0})");
}

}  // namespace qianfan
