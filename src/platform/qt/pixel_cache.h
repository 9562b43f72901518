#pragma once

#include <QCache>
#include <QDataStream>
#include <QIODevice>
#include <QImage>

namespace kovelta {

/// Keeps the images last used, ready to be copied to the display, within a budget.
class pixel_cache {
 public:
  /// The key of an image, from all the values on which its pixels depend.
  template <class... Values>
  static QByteArray key_of(const Values&... values) {
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    (stream << ... << values);
    return key;
  }

  /// Calls `make` when no image is kept under the key.
  template <class Make>
  QImage get(const QByteArray& key, const Make& make) {
    if (const QImage* kept = images_.object(key)) return *kept;
    QImage made = make();
    images_.insert(key, new QImage(made), key.size() + made.sizeInBytes());
    return made;
  }

  void set_budget(qsizetype bytes) { images_.setMaxCost(bytes); }

 private:
  QCache<QByteArray, QImage> images_;
};

}  // namespace kovelta
