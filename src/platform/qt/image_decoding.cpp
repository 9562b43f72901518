#include "platform/qt/image_decoding.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kovelta {
namespace {

QSize unturned_size(const image_request& request) {
  return request.quarter_turns % 2 == 0 ? request.size : request.size.transposed();
}

/// The requested part of whatever `draw` paints into the box of the whole, unturned image.
template <class Draw>
QImage paint_part(const image_request& request, QImage::Format format, const Draw& draw) {
  QImage part(request.part.size(), format);
  part.fill(Qt::transparent);

  QPainter painter(&part);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(QRectF({}, request.size).center() - request.part.topLeft());
  painter.rotate(90 * request.quarter_turns);
  QRectF whole({}, unturned_size(request));
  whole.moveCenter({});
  draw(painter, whole);
  painter.end();
  return part;
}

QImage from_drawing(const QByteArray& bytes, const image_request& request) {
  QSvgRenderer drawing(bytes);
  if (!drawing.isValid()) return {};
  return paint_part(request, QImage::Format_ARGB32_Premultiplied,
                    [&](QPainter& painter, const QRectF& box) { drawing.render(&painter, box); });
}

QImage from_bitmap(const QByteArray& bytes, const image_request& request) {
  QImage bitmap = QImage::fromData(bytes);
  if (bitmap.isNull()) return {};
  // An opaque image is copied to the display, which is much faster than blending it.
  bitmap.convertTo(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
  // A painter enlarges well, but skips pixels when it reduces.
  bitmap = bitmap.scaled(bitmap.size().boundedTo(unturned_size(request)), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  return paint_part(request, bitmap.format(),
                    [&](QPainter& painter, const QRectF& box) { painter.drawImage(box, bitmap); });
}

}  // namespace

QImage decode_image(const resources& shipped, const image_request& request) {
  const auto bytes = QByteArray::fromStdString(shipped.read(request.resource).value_or(""));
  return request.resource.ends_with(".svg") ? from_drawing(bytes, request)
                                            : from_bitmap(bytes, request);
}

}  // namespace kovelta
