#pragma once

#include "engine/base/instanced.h"
#include "engine/scene/component.h"
#include "foundation/language/language_type.h"

namespace qianfan {

class GameLoadingController;

// The start-up load: fills the registry's tables in small steps, so that the loading screen keeps moving.
class FileController : public Component, public Instanced<FileController> {
 public:
  FileController(Node* parent, LanguageType language, GameLoadingController& loadingScreen);

  static FileController& GetInstance() { return *instance; }

  const LanguageType languageType;

 private:
  void OnFirstFrame() override;
  Task StartGame();

  GameLoadingController& m_GameLoadingController;
};

}  // namespace qianfan
