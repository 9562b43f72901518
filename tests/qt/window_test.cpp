/*
 * Sends mouse, touch and key events to a real window and checks what reaches a bare engine behind
 * it. The fixture connects the two, and callbacks write what they are told to one list, `heard_`,
 * in order. Tests compare that list whole, so that an event too many fails them as well as a
 * missing one. Paint events are counted apart, in `paints_`.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/qt_host.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A bare engine in a window at twice the content's size, with bars of 20 above and below.
class window : public testing::Test, QObject {
 protected:
  window() {
    host_.window().resize(640, 1000);
    host_.window().installEventFilter(this);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host_.window()));
    engine_.key_listener = [this](key_event event) {
      heard_.emplace_back(event.phase == key_phase::down ? "back down" : "back up");
      return true;
    };
  }

  QWindow* surface() { return host_.window().windowHandle(); }

  QLineEdit& open_field(field_state field) {
    const auto edited = [this](const field_edit& edit) {
      heard_.push_back(edit.text + "+" + edit.added + "@" + std::to_string(edit.cursor));
      // Stands for the app: it accepts an edit by setting the text again, and refuses an added `x`
      // by leaving the text as it was.
      if (edit.added != "x") engine_.field.set_text(edit.text, edit.cursor);
    };
    const auto focus_changed = [this](bool has) { heard_.emplace_back(has ? "focus" : "blur"); };
    engine_.run_event([&] { engine_.field.open(field, {focus_changed, edited}); });
    return *host_.window().findChild<QLineEdit*>();
  }

  void raise_alert() {
    // The answer counts buttons from 1, and is 0 where the alert is dismissed.
    engine_.alerts.raise({"Alert", "Sure?", {"OK", "Cancel"}}, [this](int button) {
      heard_.push_back("answer " + std::to_string(button));
    });
  }

  static QMessageBox& shown_alert() {
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    return dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget());
  }

  bool eventFilter(QObject* /*receiver*/, QEvent* happened) override {
    if (happened->type() == QEvent::Paint) ++paints_;
    return false;
  }

  QTemporaryDir documents_;
  // The order counts: the engine takes its services from the host, and the connection, declared
  // after both, ends before either is destroyed.
  qt_host host_{documents_.path().toStdString()};
  engine engine_{host_.services({})};
  event_pump::connection connection_ = host_.open(engine_);
  std::vector<std::string> heard_;
  int paints_ = 0;
};

TEST_F(window, mouse_and_first_finger_touch_in_content_points) {
  engine_.root.add_touch_area(content_area).on_drag([this](const touch_event& touch) {
    heard_.push_back(QString("%1 %2").arg(touch.at.x).arg(touch.at.y).toStdString());
  });
  QTest::mouseClick(surface(), Qt::RightButton, {}, {50, 50});
  QTest::mouseClick(surface(), Qt::LeftButton, {}, {100, 220});
  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  QTest::touchEvent(surface(), screen.get()).press(0, {20, 40});
  QTest::touchEvent(surface(), screen.get()).move(0, {20, 60}).press(1, {300, 300});
  QTest::touchEvent(surface(), screen.get()).release(0, {20, 60}).release(1, {300, 300});
  // A press and a release each report, so one click is heard twice: (100, 220) less the bar of 20,
  // halved, is (50, 100). The right button and the second finger add nothing.
  EXPECT_THAT(heard_, ElementsAre("50 100", "50 100", "10 10", "10 20", "10 20"));
}

TEST_F(window, escape_is_one_back_key_also_in_a_field_and_when_held) {
  open_field({.box = {0, 0, 100, 40}, .focused = true});
  QTest::keyPress(surface(), Qt::Key_Escape);
  // A held key repeats as releases and presses marked as such, the last argument here; neither may
  // count as a new back key.
  for (const auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent repeat(type, Qt::Key_Escape, {}, {}, true);
    QApplication::sendEvent(surface(), &repeat);
  }
  QTest::keyRelease(surface(), Qt::Key_Escape);
  EXPECT_THAT(heard_, ElementsAre("back down", "back up"));
}

TEST_F(window, alerts_answer_in_turn_and_the_escape_that_dismisses_one_is_no_back_key) {
  raise_alert();
  raise_alert();
  shown_alert().buttons().at(1)->click();
  QTest::keyPress(shown_alert().windowHandle(), Qt::Key_Escape);
  // The alert is gone by now, so this release reaches the window without its press.
  QTest::keyRelease(surface(), Qt::Key_Escape);
  EXPECT_THAT(heard_, ElementsAre("answer 2", "answer 0"));
}

TEST_F(window, the_field_reports_what_the_user_does_and_nothing_else) {
  QLineEdit& field = open_field({.box = {10, 10, 100, 40}, .text = "💪", .cursor = 1});
  EXPECT_EQ(field.geometry(), QRect(20, 40, 200, 80));
  EXPECT_THAT(heard_, IsEmpty());

  QTest::mouseClick(surface(), Qt::LeftButton, {}, {210, 80});
  QTest::keyClicks(&field, "ax");
  EXPECT_EQ(field.text(), "💪a");
  QTest::keyClick(&field, Qt::Key_Home);
  QTest::keyClick(&field, Qt::Key_Backspace);
  field.selectAll();
  QTest::keyClicks(&field, "b");
  engine_.run_event([&] { engine_.field.close(); });
  // Cursors count the emoji as one character, though it takes two UTF-16 units. The refused `x` is
  // reported but does not stay, and a backspace at the start is reported though it deletes
  // nothing. Closing adds no blur.
  EXPECT_THAT(heard_, ElementsAre("focus", "💪a+a@2", "💪ax+x@3", "💪a+@0", "b+b@1"));
  EXPECT_FALSE(field.isVisible());
}

TEST_F(window, the_field_stays_in_step_with_the_app) {
  QLineEdit& field = open_field({.box = {10, 10, 100, 40}, .text = "1"});
  QTest::mouseClick(surface(), Qt::LeftButton, {}, {210, 80});
  // The click lies far to the right of the text, yet the cursor stays where the app had it.
  EXPECT_EQ(field.cursorPosition(), 0);

  field.selectAll();
  QTest::keyClicks(&field, "1");
  raise_alert();
  QTest::keyClicks(&field, "2");
  // Typing over the 1 with another 1 is an edit, though the text stays the same. The 2, typed
  // while an alert is up, is neither heard nor kept.
  EXPECT_THAT(heard_, ElementsAre("focus", "1+1@1"));
  EXPECT_EQ(field.text(), "1");
}

TEST_F(window, an_empty_field_shows_its_placeholder_also_with_the_keyboard) {
  const auto look_with = [this](const char* hint) {
    QLineEdit& field = open_field({.box = {10, 10, 100, 40}, .placeholder = hint, .focused = true});
    return field.grab({0, 0, 90, 80}).toImage();  // Clear of the blinking cursor.
  };
  EXPECT_NE(look_with("Forename"), look_with(""));
}

TEST_F(window, paints_at_most_once_a_frame_and_not_at_all_when_still) {
  node& slider = engine_.root.add_rect(content_area, white);
  slider.on_tap([&] { slider.slide_to_y(100, 200ms); });
  QTest::qWait(100);
  const device_clock time;
  const milliseconds start = time.uptime();
  paints_ = 0;
  const timer busy = engine_.timers.every(2ms, [] {});  // Each wake-up moves the slide on.
  QTest::mouseClick(surface(), Qt::LeftButton, {}, {100, 100});
  ASSERT_TRUE(QTest::qWaitFor([&] { return slider.position().y == 100; }));
  EXPECT_LE(paints_, (time.uptime() - start) / frame_interval + 1);

  QTest::qWait(200);
  EXPECT_GT(std::exchange(paints_, 0), 0);
  // The timer still wakes the engine every 2 ms, so a paint caused by waking alone would be
  // counted here.
  QTest::qWait(200);
  EXPECT_EQ(paints_, 0);
}

}  // namespace
}  // namespace kovelta
