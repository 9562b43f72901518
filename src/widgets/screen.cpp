/*
 * Places the background first, beneath what a derived screen adds, and reads the date once for the
 * screen's lifetime.
 */
#include "widgets/screen.h"

#include "widgets/frame.h"

namespace kovelta {

screen::screen(context& app)
    : scene(app.events.display),
      app_(app),
      run_(app.run),
      files_(app.files),
      today_(app.device.clock.today()) {
  view().add_image("taust5.png", top_left(backdrop.origin()));
}

}  // namespace kovelta
