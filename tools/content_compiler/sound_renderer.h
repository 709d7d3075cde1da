#pragma once

#include <vector>

#include "content_compiler/build.h"
#include "content_compiler/sound_recipe.h"

namespace qianfan::content {

// Makes sounds/<name>.wav for each recipe that changed since the last run. SoX renders each distinct note once; the
// notes are mixed here.
void RenderSounds(const std::vector<SoundRecipe>& recipes, Build& build);

}  // namespace qianfan::content
