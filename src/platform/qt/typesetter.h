#pragma once

#include <QCache>
#include <QFont>
#include <QPainter>
#include <QTextLayout>

#include <array>

#include "platform/text_metrics.h"

namespace kovelta {

/// Unhinted, so that a text's width is in proportion to its size.
QFont make_font(typeface face, int pixel_size);

/// Measures and draws text. It lays every text out at one large size and scales the result, so
/// lines are as wide and break alike on every display.
class typesetter final : public text_metrics {
 public:
  extent measure(std::string_view text, font type, std::optional<double> wrap_width) const override;

  /// Into a box whose top-left corner is the painter's origin. Its units are content points.
  void draw(QPainter& painter, const text_figure& text, double width) const;

 private:
  /// A typeface at the size at which texts are laid out.
  class master {
   public:
    explicit master(typeface face);

    /// Gives the layout its lines, each aligned about x = 0, and returns their extent.
    extent lay_out(QTextLayout& layout, std::optional<double> wrap_width, alignment align) const;
    extent measure(const QString& text, std::optional<double> wrap_width) const;

   private:
    QFont font_;
    double baseline_;
    double line_height_;
    mutable QCache<QString, extent> unwrapped_;  ///< Fitting tries one text at many sizes.
  };

  const master& master_of(typeface face) const;

  mutable std::array<std::optional<master>, 2> masters_;  ///< Each loaded when first needed.
};

}  // namespace kovelta
