/*
 * Finds a location by its `Index` field, which need not match its position in `Locations`.
 */
#include "foundation/config/locations_model.hpp"

#include "foundation/utils/list_extensions.hpp"

namespace moraine {

const LocationModel* LocationsModel::GetModelByIndex(int index) const {
    return ListExtensions::FindBy(Locations, &LocationModel::Index, index);
}

}  // namespace moraine
