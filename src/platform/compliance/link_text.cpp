/*
 * Cuts a line into text and button children from left to right, one link per round of the loop.
 */
#include "platform/compliance/link_text.h"

#include "engine/scene/widgets.h"

namespace qianfan::Tarn {

LinkText::LinkText(Node* parent, std::string name, std::string_view line,
                   const std::function<void(const std::string&)>& onClick)
    : Node(parent, std::move(name)) {
  constexpr std::string_view kClosing = "》";
  while (!line.empty()) {
    const std::size_t open = line.find("《");
    const std::size_t close = line.find(kClosing, open);
    // Covers a missing opening bracket as well as a missing closing one, since a search from npos
    // finds nothing. The rest then becomes plain words.
    if (close == std::string_view::npos) break;
    if (open > 0) Create<ui::Text>("words").SetText(std::string(line.substr(0, open)));
    const std::string link(line.substr(open, close + kClosing.size() - open));
    Create<ui::Button>("link", [onClick, link] { onClick(link); }).SetLabel(link);
    line.remove_prefix(open + link.size());
  }
  if (!line.empty()) Create<ui::Text>("words").SetText(std::string(line));
}

}  // namespace qianfan::Tarn
