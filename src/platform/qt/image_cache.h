#pragma once

#include <QCache>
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

  friend bool operator==(const image_request&, const image_request&) = default;
  friend std::size_t qHash(const image_request& request, std::size_t seed) {
    return qHashMulti(seed, QByteArrayView(request.resource), request.size, request.part);
  }
};

/// Decodes images when they are asked for, and keeps those last used, ready to be copied to the
/// display.
class image_cache {
 public:
  explicit image_cache(const resources& shipped) : shipped_(shipped) {}

  /// A null image for a resource that is missing or cannot be decoded.
  QImage get(const image_request& request);

  void set_budget(qsizetype bytes) { images_.setMaxCost(bytes); }

 private:
  const resources& shipped_;
  QCache<image_request, QImage> images_;
};

}  // namespace kovelta
