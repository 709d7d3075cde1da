#pragma once

#include <string>
#include <string_view>

#include "engine/scene/task.h"

// The small texts of the content web service. A download that fails changes nothing.
namespace qianfan {

// The newest version, for the notice panel.
Task GetVisonMsg();
// The about text, for the gift-code panel.
Task GetAboutMsg();

// The URL of a file that each distribution channel has its own copy of.
std::string ChannelFileUrl(std::string_view file);
// The first three bytes go, whether or not they are a byte-order mark.
std::string_view AfterByteOrderMark(std::string_view bytes);

}  // namespace qianfan
