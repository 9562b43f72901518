#include "training/running_training.h"

namespace kovelta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

class training_summary : public running_training {
 protected:
  void finish(const std::string& routine) {
    start_logging(routine);
    while (scene() == "training2") press_done();
    tap("finishnew.png");
    phone().take_tracked();
  }
};

TEST_F(training_summary, lists_the_records_above_a_screen_that_takes_no_input) {
  disk.files["myfile.txt"] = sample::imperial_profile;
  disk.files["plan1log.txt"] = sample::bench("62.5|5");
  finish(sample::bench() + sample::plank() + sample::running());
  tap("new records");
  EXPECT_THAT(texts(), IsSupersetOf({"Last", "62.5 lbs", "65 lbs", "0 sec", "45 sec", "5 mi"}));

  back();
  tap("checkvalge.png");
  tap("suurnoolvasak.png");
  EXPECT_EQ(scene(), "summary");
  EXPECT_FALSE(shows("Records"));
}

TEST_F(training_summary, opens_no_list_without_a_record) {
  finish(sample::bench("0|10"));
  tap("new records");
  EXPECT_FALSE(shows("Records"));
  EXPECT_EQ(all("sininering.png").size(), 1);
  const auto press = EndsWith("Display all records in summary");
  EXPECT_THAT(phone().take_tracked(), ElementsAre(press, press));
}

TEST_F(training_summary, saves_the_weight_through_every_button_but_not_the_back_key) {
  finish(sample::bench());
  const std::string history = file("plan1log.txt");
  tap("weight");
  tap("+");
  tap("bluetick.png");
  enter("weight", "0");
  tap("statsnew.png");
  auto tracked = phone().take_tracked();
  tracked.resize(3);
  const auto press = EndsWith("Summary to Stats view");
  EXPECT_THAT(tracked, ElementsAre(press, press, EndsWith("Saving new weight after training")));

  back();
  EXPECT_TRUE(shows("80.5 kg"));
  tap("calendarnew.png");
  back();
  enter("weight", "90");
  back();
  EXPECT_EQ(scene(), "plan");
  EXPECT_EQ(file("plan1log.txt"), history + "weight|80.5\nweight|80.5\n");
  EXPECT_THAT(file("myfile.txt"), testing::StartsWith("Male\nmetric\n80.5\n"));
}

TEST_F(training_summary, still_shows_its_own_training_after_one_was_added_to_a_past_day) {
  finish(sample::bench() + sample::plank());
  const auto first_shown = labels();
  for (const char* control : {"calendarnew.png", "11", "menuadd.png", "Routine 2"}) tap(control);
  EXPECT_EQ(all("00:00:00").at(0).opacity, 0.01);
  open_first_row();
  press_done();
  tap("finishnew.png");
  ASSERT_EQ(scene(), "calendar");
  back();
  EXPECT_EQ(labels(), first_shown);
}

}  // namespace
}  // namespace kovelta
