#pragma once

#include "app/context.h"
#include "widgets/tabbar.h"

namespace kovelta {

inline constexpr double day_title_size = 20;

/// Where the content of a trained day's screens begins.
inline constexpr double day_content_top = 100;

/// The band of a trained day: the date `globaldate`, over the tabs that join the day's two screens.
void add_day_heading(context& app, group& view, std::size_t trainings, tab_side active);

}  // namespace kovelta
