#pragma once

#include <string>

// The stand-ins that only hand out fixed texts.
namespace qianfan {

class WebServer;

// The newest version, which is this one, the notice and the about text.
void ServeContent(WebServer& server, const std::string& title, const std::string& content, const std::string& about);
void ServeIpEcho(WebServer& server);
// Every address lies in that province.
void ServeIpLocation(WebServer& server, const std::string& province);

}  // namespace qianfan
