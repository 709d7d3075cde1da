#pragma once

#include <string>

// The stand-ins that only hand out fixed texts.
namespace qianfan {

class Settings;
class WebServer;

// The newest version, which is this one, the about text and the notice.
void ServeContent(WebServer& server, const Settings& settings);
void ServeIpEcho(WebServer& server);
// Every address lies in that province.
void ServeIpLocation(WebServer& server, const std::string& province);

}  // namespace qianfan
