#include <gmock/gmock.h>

#include "datafiles/catalogue.h"
#include "platform/image_library.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/typesetter.h"

namespace kovelta {
namespace {

TEST(shipped_exercises, have_their_pictures_and_fit_their_rows_and_panels_at_full_size) {
  const compiled_resources shipped;
  const image_library images(shipped);
  const typesetter texts;
  const auto fits = [&](std::string_view text, extent room) {
    return texts.measure(text, {.size = 15}, room.width).height <= room.height;
  };

  for (const muscle_group group : muscle_groups) {
    for (const catalogueline& exercise : read_catalogue(shipped, group)) {
      SCOPED_TRACE(exercise.name);
      EXPECT_TRUE(fits(exercise.name, {155, 35}));
      EXPECT_TRUE(fits(exercise.description, {235, 160}));
      for (const std::string& picture : exercise.pictures) {
        EXPECT_TRUE(picture.empty() || images.find(picture)) << picture;
      }
    }
  }
}

}  // namespace
}  // namespace kovelta
