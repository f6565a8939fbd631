#pragma once

#include "bake/Recipe.h"

namespace bake {

/// The folder "fonts": a BMFont description and a picture for each weight that the game uses.
std::vector<Recipe> fontRecipes();

} // namespace bake
