/*
 * Lays text out at one fixed pixel size and reaches the size asked for by scaling, so that
 * measuring and drawing break lines alike. Widths in content points are divided by the scale on
 * the way in, and extents are multiplied by it on the way out. Both paths share the layout routine
 * of a master, which is built once per typeface and also remembers the unwrapped extents of recent
 * texts.
 */
#include "platform/qt/typesetter.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

constexpr int master_size = 256;
// In master pixels. It only has to exceed any real line, since alignment goes by a line's natural
// width.
constexpr double unlimited_width = 1e6;
constexpr qsizetype remembered_texts = 2000;

/// A layout knows no "\n".
QString with_line_separators(std::string_view text) {
  return to_qt(text).replace(u'\n', QChar::LineSeparator);
}

double scale_of(font type) {
  return type.size / master_size;
}

/// How much of a line lies to the left of the point about which it is aligned.
double share_before_anchor(alignment align) {
  switch (align) {
    case alignment::left: return 0;
    case alignment::centre: return 0.5;
    case alignment::right: return 1;
  }
  return 0;
}

/// The face that the app ships and draws with on every machine, whatever the system has installed
/// under the name of "Helvetica", or under the shipped face's own name.
const QString& shipped_family() {
  static const QString family = [] {
    const int loaded =
        QFontDatabase::addApplicationFont(":/assets/fonts/LiberationSans-Regular.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(loaded);
    // A font that failed to load has no families, so that failure ends the program here too.
    if (families.isEmpty()) qFatal("The shipped typeface cannot be loaded.");
    return families.front();
  }();
  return family;
}

}  // namespace

QFont make_font(typeface face, int pixel_size) {
  QFont made;
  if (face == typeface::shipped) made.setFamily(shipped_family());
  made.setPixelSize(pixel_size);
  made.setHintingPreference(QFont::PreferNoHinting);
  made.setStyleStrategy(QFont::NoSubpixelAntialias);
  return made;
}

// The font must remain the first member, because both metrics are read from it.
typesetter::master::master(typeface face)
    : font_(make_font(face, master_size)),
      baseline_(QFontMetricsF(font_).ascent()),
      line_height_(QFontMetricsF(font_).height()),
      unwrapped_(remembered_texts) {}

extent typesetter::master::lay_out(QTextLayout& layout, std::optional<double> wrap_width,
                                   alignment align) const {
  // Qt always aligns left here, even for right-to-left text; the position given to each line does
  // the real aligning.
  QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
  options.setWrapMode(wrap_width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  options.setUseDesignMetrics(true);
  layout.setTextOption(options);
  layout.setFont(font_);
  layout.setCacheEnabled(true);

  extent whole;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap_width.value_or(unlimited_width));
    // A character borrowed from a taller font must not move the baseline.
    line.setPosition({-share_before_anchor(align) * line.naturalTextWidth(),
                      whole.height + baseline_ - line.ascent()});
    // Lines advance by the master font's height, whatever fonts their characters come from.
    whole = {std::max(whole.width, line.naturalTextWidth()), whole.height + line_height_};
  }
  layout.endLayout();
  return whole;
}

extent typesetter::master::measure(const QString& text, std::optional<double> wrap_width) const {
  const auto laid_out = [&](std::optional<double> width) {
    QTextLayout layout(text);
    return lay_out(layout, width, alignment::left);
  };
  // Each entry has the default cost of 1, so the cache holds as many texts as its limit says and a
  // new entry is never refused.
  if (!unwrapped_.contains(text)) unwrapped_.insert(text, new extent(laid_out(std::nullopt)));
  // Copied, because the cache owns the object and may drop it on a later insertion.
  const extent unwrapped = *unwrapped_.object(text);
  return wrap_width && unwrapped.width > *wrap_width ? laid_out(wrap_width) : unwrapped;
}

extent typesetter::measure(std::string_view text, font type,
                           std::optional<double> wrap_width) const {
  const double scale = scale_of(type);
  // Into master pixels: at size 16 the scale is 16 / 256 = 0.0625, so 100 points unstretched
  // become 1600.
  if (wrap_width) *wrap_width /= scale * type.stretch;
  const extent laid_out = master_of(type.face).measure(with_line_separators(text), wrap_width);
  // Stretch acts on the width alone; the line height follows the size.
  return {laid_out.width * scale * type.stretch, laid_out.height * scale};
}

void typesetter::draw(QPainter& painter, const text_figure& text, double width) const {
  const double scale = scale_of(text.type);
  // Wraps only what is too wide, the same choice that measuring makes.
  const bool wraps = text.wraps && measure(text.text, text.type, std::nullopt).width > width;
  QTextLayout layout(with_line_separators(text.text));
  master_of(text.type.face)
      .lay_out(layout, wraps ? std::optional(width / (scale * text.type.stretch)) : std::nullopt,
               text.align);

  painter.save();
  painter.translate(share_before_anchor(text.align) * width, 0);
  painter.scale(scale * text.type.stretch, scale);
  painter.setPen(to_qt(text.colour));
  layout.draw(&painter, {});
  painter.restore();
}

const typesetter::master& typesetter::master_of(typeface face) const {
  std::optional<master>& loaded = masters_.at(static_cast<std::size_t>(face));
  return loaded ? *loaded : loaded.emplace(face);
}

}  // namespace kovelta
