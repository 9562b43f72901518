/*
 * Holds the shipped catalogue against the room its texts have on the screens. Every exercise of
 * every muscle group is fitted into each name box with the real typesetter, its description into
 * one further box, and its pictures are looked up among the shipped images. The boxes are copied
 * here by hand, so a screen that changes its layout needs the same change in this table.
 */
#include <gmock/gmock.h>

#include "common/text.h"
#include "datafiles/catalogue.h"
#include "platform/image_library.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/typesetter.h"
#include "platform/text_fitting.h"

namespace kovelta {
namespace {

/// A box that shows an exercise's name, styled as its screen styles it.
struct name_box {
  const char* shown_in;
  text_style style;
  // Set for the box that shows the name in capitals, which are wider and so may not fit where the
  // normal spelling does.
  bool upper_case = false;
};

const name_box name_boxes[] = {
    {"routine editor", {.width = 155, .height = 35}},
    {"plan editor", {.width = 200, .height = 35}},
    {"exercise statistics list", {.width = 190}},
    {"training overview", {.width = 170, .height = 35}},
    {"trained day", {.width = 208}},
    {"records", {.width = 156, .height = 36}},
    {"exercise detail title", {.size = 18, .align = alignment::centre, .width = 270, .height = 44}},
    {"exercise statistics title",
     {.size = 18, .align = alignment::centre, .width = 256, .height = 46},
     true},
};

/// Neither set smaller nor cut short.
testing::AssertionResult fits_at_full_size(std::string_view text, const text_style& style,
                                           const text_metrics& metrics) {
  // Fitting answers with what would be drawn, so a changed size or a changed text shows that the
  // room was too small.
  const fitted_text fitted = fit_text(text, style, metrics);
  if (fitted.drawn.text == text && fitted.drawn.type.size == style.size) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "shown as \"" << fitted.drawn.text << "\" at " << fitted.drawn.type.size << " points";
}

TEST(shipped_exercises, have_their_pictures_and_fit_their_rows_and_panels_at_full_size) {
  const compiled_resources shipped;
  const image_library images(shipped);
  const typesetter texts;

  for (const muscle_group group : muscle_groups) {
    for (const catalogueline& exercise : read_catalogue(shipped, group)) {
      // Names the exercise in each failure below, as the box's own message tells only where it was
      // shown.
      SCOPED_TRACE(exercise.name);
      for (const auto& [shown_in, style, upper] : name_boxes) {
        EXPECT_TRUE(
            fits_at_full_size(upper ? upper_case(exercise.name) : exercise.name, style, texts))
            << shown_in;
      }
      EXPECT_TRUE(fits_at_full_size(exercise.description, {.width = 235, .height = 160}, texts));
      for (const std::string& picture : exercise.pictures) {
        // An empty entry means that there is no picture in that place, which is allowed.
        EXPECT_TRUE(picture.empty() || images.find(picture)) << picture;
      }
    }
  }
}

}  // namespace
}  // namespace kovelta
