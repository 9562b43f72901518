/*
 * Paints figures with the real renderer into an image in memory and judges the result by its
 * pixels. The drawings come from a stub that hands out the same two-coloured picture under any
 * name and counts how often it is read, which shows what the renderer keeps. Others measure texts
 * or look into the font in use, and the last test decodes the shipped images themselves. Positions
 * are given on a display 320 wide and scaled to the pixels of the image.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRawFont>

#include "common/text.h"
#include "platform/image_library.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/image_decoding.h"
#include "platform/qt/renderer.h"

namespace kovelta {
namespace {

/// Every resource is a drawing of two halves, red on the left and blue on the right.
struct counted_drawings final : resources {
  bool contains(const std::string& /*path*/) const override { return true; }
  std::optional<std::string> read(const std::string& /*path*/) const override {
    ++reads;
    return R"(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="red"/>
              <rect x="1" width="1" height="1" fill="blue"/></svg>)";
  }

  // Mutable because read is const in the interface, yet has to count.
  mutable int reads = 0;
};

class drawing : public testing::Test {
 protected:
  QImage paint(const std::vector<std::pair<figure, rect>>& figures, QSize display = {1080, 2340}) {
    // A new QImage holds undefined pixels, so the tests rely on the renderer to paint the
    // background as well.
    QImage pixels(display, QImage::Format_RGB32);
    QPainter painter(&pixels);
    renderer_.paint(painter, display, [&](const canvas& target) {
      for (const auto& [drawn, box] : figures) target(drawn, box, 1);
    });
    // The painter has to let go of the image before it is returned.
    painter.end();
    return pixels;
  }

  // Different numbers give different names and so separate images for the renderer, though they
  // look alike.
  static image_figure picture(int number, int quarter_turns = 0) {
    return {"", std::to_string(number) + ".svg", quarter_turns};
  }

  counted_drawings shipped_;
  typesetter texts_;
  // Declared last because it is built from the two members above.
  renderer renderer_{shipped_, texts_};
};

QRect inked_area(const QImage& pixels) {
  QRect area;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      // The limit leaves out the dark background and the faintest edges of the letters.
      if (qGray(pixels.pixel(x, y)) > 64) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

TEST_F(drawing, lines_break_at_newlines_between_words_and_within_a_long_word) {
  const font type{20};
  const extent word = texts_.measure("press", type, std::nullopt);
  EXPECT_NEAR(word.width, 48.9, 0.2);  // By the shipped face's own widths.

  // A word is 48.9 wide, so two of them with a space go into 110 but not into 60. The case with
  // exactly the word's width must not wrap through rounding, and an empty text still takes one
  // line.
  const struct {
    std::string_view text;
    std::optional<double> wrap_width;
    int lines;
  } cases[] = {{"", std::nullopt, 1},         {"press\n\npress", std::nullopt, 3},
               {"press", word.width, 1},      {"press press press", 60, 3},
               {"press press press", 110, 2}, {"presspress", 60, 2}};
  for (const auto& [text, wrap_width, lines] : cases) {
    const extent size = texts_.measure(text, type, wrap_width);
    EXPECT_DOUBLE_EQ(size.height, lines * word.height) << text;
    EXPECT_LE(size.width, wrap_width.value_or(word.width)) << text;
  }
}

TEST_F(drawing, a_text_fills_its_measured_box_at_every_scale) {
  const text_figure texts[] = {
      {"Elbows high and Hold", {17.3}, white, alignment::right, true},
      {"11665.5", {.size = 10, .stretch = 0.6}, white, alignment::right},
  };
  for (const text_figure& text : texts) {
    const extent size = texts_.measure(text.text, text.type, 100);
    for (const double scale : {1.0, 3.375, 4.5}) {
      // The box spans 50 to 150 and the text is set to the right, so the ink should begin at 150
      // less the measured width. Dividing by the scale brings pixels back to the units of the box.
      const QRect ink =
          inked_area(paint({{text, {50, 50, 100, size.height}}}, QSize(320, 480) * scale));
      EXPECT_NEAR(ink.left() / scale, 150 - size.width, 2.5) << text.text;
      EXPECT_NEAR(ink.right() / scale, 150, 2.5) << text.text;
      EXPECT_NEAR(ink.bottom() / scale, 50 + size.height, 5) << text.text;
    }
  }
}

TEST(typeface, texts_are_set_in_the_shipped_face_whatever_the_system_has) {
  QFile shipped(":/assets/fonts/LiberationSans-Regular.ttf");
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QRawFont own(shipped.readAll(), 20);
  // The comparison font is loaded straight from the shipped file, so equal tables mean that no
  // font of the system took its place.
  const QRawFont used = QRawFont::fromFont(make_font(typeface::shipped, 20));
  ASSERT_TRUE(own.isValid() && used.isValid());
  // The naming table holds the face's version, which systems that have it may hold in another.
  EXPECT_EQ(used.fontTable("name"), own.fontTable("name"));
  // This table holds the widths of the letters, on which line breaks and fitting depend.
  EXPECT_EQ(used.fontTable("hmtx"), own.fontTable("hmtx"));
}

TEST_F(drawing, things_that_abut_show_no_hairline) {
  std::vector<std::pair<figure, rect>> rows;
  for (int row = 0; row < 80; ++row) {
    // At 3.375 pixels per unit a row is about 34.09 pixels high, so most edges fall between
    // pixels. Every third row is a picture, and x = 100 lies in its red left half.
    const figure look = row % 3 == 0 ? figure(picture(1)) : shape_figure{.fill = {255, 0, 0}};
    rows.emplace_back(look, rect{0, -120 + row * 10.1, 320, 10.1});
  }
  const QImage pixels = paint(rows);
  for (int y = 0; y < pixels.height(); ++y) ASSERT_EQ(pixels.pixelColor(100, y), Qt::red) << y;
}

TEST_F(drawing, an_image_turns_clockwise_also_when_it_is_larger_than_the_display) {
  // The box runs from -300 to 500, so its middle is at 100. A clockwise quarter turn brings the
  // red left half to the top, hence red at 99 and blue at 100.
  const QImage pixels = paint({{picture(1, 1), {-140, -300, 600, 800}}}, {320, 480});
  EXPECT_EQ(pixels.pixelColor(0, 99), Qt::red);
  EXPECT_EQ(pixels.pixelColor(319, 100), Qt::blue);
}

TEST_F(drawing, an_image_is_decoded_when_it_first_shows_and_kept_only_within_a_budget) {
  // Lies below the display, so the picture must not even be read.
  paint({{picture(0), {0, 900, 270, 205}}});
  EXPECT_EQ(shipped_.reads, 0);
  paint({{picture(0), {0, 0, 270, 205}}});
  // Still shows a strip 5 high and has to use the image already decoded.
  paint({{picture(0), {0, -200, 270, 205}}});
  EXPECT_EQ(shipped_.reads, 1);

  // At 3.375 pixels per unit and 4 bytes per pixel a picture takes about 2.4 MiB, so 17 of them
  // come to just over 40 MiB and push out picture 0.
  constexpr int pictures_in_40_mib = 17;
  for (int number = 1; number <= pictures_in_40_mib; ++number) {
    paint({{picture(number), {0, 0, 270, 205}}});
  }
  shipped_.reads = 0;
  paint({{picture(0), {0, 0, 270, 205}}});
  EXPECT_EQ(shipped_.reads, 1);
}

TEST(shipped_images, all_decode) {
  const compiled_resources shipped;
  const std::string listing = shipped.read("images.txt").value();
  std::vector<std::string> names;
  for (const std::string_view line : split(listing, '\n')) names.emplace_back(split(line, '|')[0]);
  for (const QString& picture : QDir(":/assets/exercises").entryList()) {
    names.push_back(picture.toStdString());
  }

  const image_library library(shipped);
  for (const std::string& name : names) {
    // A listed name that is not found goes on with an empty resource, so it fails below under its
    // own name and the loop continues.
    const std::string resource = library.find(name).value_or(shipped_image{}).resource;
    EXPECT_FALSE(decode_image(shipped, {resource, 0, {32, 32}, {0, 0, 32, 32}}).isNull()) << name;
  }
}

}  // namespace
}  // namespace kovelta
