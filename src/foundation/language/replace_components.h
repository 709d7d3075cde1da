#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

// Labels and pictures that fill themselves in the current language.
namespace qianfan {

// Follows the changes of MultiLanguageCtrl's language while it is live.
class LanguageFollower : public Component {
 public:
  using Component::Component;
  ~LanguageFollower() override { Unfollow(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override { Unfollow(); }
  void Refresh();
  virtual void doRefesh() = 0;

 private:
  void Unfollow();
};

// Its name is its key.
class ReplaceBase : public LanguageFollower {
 public:
  using LanguageFollower::LanguageFollower;

 private:
  void OnActivate() override;
};

// Its key is given by the rules.
class CodeReplaceBase : public LanguageFollower {
 public:
  using LanguageFollower::LanguageFollower;

  void doSet(std::string key, std::vector<std::string> arr = {});

  std::string cur_keyName;
  std::vector<std::string> arr_Params;
};

class TextReplace : public ReplaceBase {
 public:
  using ReplaceBase::ReplaceBase;

  ui::Text text{this, "text"};

 private:
  void doRefesh() override;
};

class ImgReplace : public ReplaceBase {
 public:
  using ReplaceBase::ReplaceBase;

  ui::Image image{this, "image"};

 private:
  void doRefesh() override;
};

class CodeTextReplace : public CodeReplaceBase {
 public:
  using CodeReplaceBase::CodeReplaceBase;

  ui::Text text{this, "text"};

 private:
  void doRefesh() override;
};

class CodeImgReplace : public CodeReplaceBase {
 public:
  using CodeReplaceBase::CodeReplaceBase;

  ui::Image image{this, "image"};

 private:
  void doRefesh() override;
};

// Shows, once, the text that LanguagePackage holds under its name.
class TextReplaceLanguage : public Component {
 public:
  using Component::Component;

  ui::Text text{this, "text"};

 private:
  void OnFirstFrame() override;
};

}  // namespace qianfan
