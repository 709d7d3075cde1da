#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace qianfan::Tarn {

// A line in which every 《title》 is a link. Its children are its pieces in order: texts, and a button for each link.
class LinkText : public Node {
 public:
  // `onClick` gets the link with its brackets.
  LinkText(Node* parent, std::string name, std::string_view line,
           const std::function<void(const std::string&)>& onClick);

  static std::string LinkTo(const std::string& title) { return "《" + title + "》"; }
};

}  // namespace qianfan::Tarn
