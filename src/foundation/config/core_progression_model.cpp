/*
 * Finds a row by its `Level` value, not its position, so numbering may have gaps.
 */
#include "foundation/config/core_progression_model.hpp"

#include "foundation/utils/list_extensions.hpp"

namespace moraine {

const CoreProgressionLevelModel* CoreProgressionModel::GetLevelProgression(int level) const {
    return ListExtensions::FindBy(Levels, &CoreProgressionLevelModel::Level, level);
}

}  // namespace moraine
