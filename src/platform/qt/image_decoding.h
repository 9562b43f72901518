#pragma once

#include <QImage>

#include <string>

#include "platform/resources.h"

namespace kovelta {

/// A part of a shipped image at one size, in device pixels.
struct image_request {
  std::string resource;
  int quarter_turns = 0;
  QSize size;  ///< Of the whole image, once turned.
  QRect part;
};

/// Reads a PNG, JPEG or SVG. Gives a null image for one that is missing or cannot be decoded.
QImage decode_image(const resources& shipped, const image_request& request);

}  // namespace kovelta
