#pragma once

#include "platform/figures.h"

namespace kovelta::palette {

inline constexpr rgba teal{17, 116, 137};  ///< The house colour.
inline constexpr rgba dark_teal{9, 71, 84};
inline constexpr rgba light_blue{5, 156, 187};
inline constexpr rgba dark_grey{39, 39, 39};
inline constexpr rgba near_black{10, 10, 10};
inline constexpr rgba red{172, 21, 21};  ///< What a delete mode will act on.
inline constexpr rgba quiet_text{190, 204, 208};

}  // namespace kovelta::palette
