/*
 * Lays a dimmed layer over a view and ties the modal state to the object's lifetime: the
 * constructor switches it on, the destructor off.
 */
#include "widgets/overlay.h"

namespace kovelta {

overlay::overlay(context& app, group& view, rgba dim_colour)
    : app_(app),
      layer_(view.add_group()),
      dim_(layer_.add_rect(content_area.grown_by(500), dim_colour)) {
  dim_.set_opacity(0.9).stop_touches().stop_taps();
  app_.run.backboolean = false;
  app_.events.touches.interrupt();
}

overlay::~overlay() {
  layer_.remove();
  app_.events.field.close();
  app_.run.backboolean = true;
  app_.events.touches.interrupt();
}

}  // namespace kovelta
