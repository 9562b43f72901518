/*
 * Cycles one image node through a list of pictures on a one-second timer. The constructor shows
 * the first picture before it starts the beat.
 */
#include "widgets/slideshow.h"

#include "platform/image_library.h"
#include "widgets/pictures.h"

namespace kovelta {

using namespace std::chrono_literals;

slideshow::slideshow(scheduler& timers, group& view, point corner, picture_names pictures)
    : timers_(timers),
      view_(view),
      picture_(view.add_image(custom_picture, top_left(corner).box_of(picture_size))) {
  set_pictures(std::move(pictures));
  resume();
}

void slideshow::set_pictures(picture_names pictures) {
  pictures_ = std::move(pictures);
  show(0);
}

void slideshow::resume() {
  taimerike_ = timers_.every(1s, [this] { changepics(); });
}

void slideshow::changepics() {
  const std::size_t next = reached_ + 1;
  // Wraps to 0 past the last name or at an empty one: a, b and an empty third show as a, b, a.
  reached_ = next < pictures_.size() && !pictures_[next].empty() ? next : 0;
  show(reached_);
}

void slideshow::show(std::size_t index) {
  picture_.set_image(shipped_picture(view_, pictures_[index]));
}

}  // namespace kovelta
