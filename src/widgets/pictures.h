#pragma once

#include "datafiles/exercise.h"
#include "platform/group.h"

namespace kovelta {

/// The name itself if the app ships such a picture, or else the picture of custom exercises.
std::string_view shipped_picture(const group& view, std::string_view name);

/// An exercise's first picture at `scale` times picture_size.
image_node& add_thumbnail(group& view, const catalogueline& exercise, placement place,
                          double scale);

/// A teal panel to cover the pictures with, hidden at first. An arrow at its top closes it.
group& add_picture_panel(group& view, const rect& box, action close);

/// The text of such a panel that describes an exercise.
text_node& add_description(group& panel, const rect& box, std::string_view description);

}  // namespace kovelta
