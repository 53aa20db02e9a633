// The headless gadget library has no list view to ask.
#include "../reference_list.h"

std::optional<MarksOutcome> ReferenceListOutcome(const std::vector<std::vector<std::string>>&,
                                                 const std::vector<GridStep>&) {
    return std::nullopt;
}
