#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace qianfan {

// The names of the pictures that exist.
class IconDictionary {
 public:
  // From the content's pictures.json. A missing or damaged one is logged and leaves the dictionary empty.
  void Load();

  bool contains(std::string_view name) const { return names_.contains(name); }
  // What to give to SetSprite: the name itself, or "icon_default" when there is no such picture.
  std::string operator[](std::string_view name) const;

 private:
  std::set<std::string, std::less<>> names_;
};

// For features that pick a picture by a name from a table.
class IconGatherController : public Component {
 public:
  explicit IconGatherController(Node* parent) : Component(parent, "IconGatherController") {}

  void SetAllDicIcon();

  // Picture names are unique across features, so the features' dictionaries are all this one.
  IconDictionary pictures;
  const IconDictionary& dicIcon_Payment = pictures;
  const IconDictionary& dicIcon_OnHookGuid = pictures;
  const IconDictionary& dicIcon_OnHook = pictures;
  const IconDictionary& dicIcon_QualifyingWangzheMedal = pictures;
  const IconDictionary& dicIcon_Qualifying = pictures;
  const IconDictionary& dicIcon_ItemState = pictures;

  // From the name that a ranked tier gives its share picture to that picture.
  std::map<std::string, std::string, std::less<>> dicShare_Qualifying;
};

}  // namespace qianfan
