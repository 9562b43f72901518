/*
 * Keeps the built scenes in a stack whose last entry is on show. A new scene is built before the
 * stack is touched, so a builder that throws leaves it as it was.
 */
#include "platform/scene_stack.h"

namespace kovelta {

void scene_stack::replace(std::string_view name, const builder& build) {
  for (const entry& left : entries_) left.built->on_leaving();
  entry next{name, build()};
  while (!entries_.empty()) remove_top();
  show(std::move(next));
}

void scene_stack::push(std::string_view name, const builder& build) {
  entry next{name, build()};
  if (!entries_.empty()) entries_.back().built->view().set_shown(false);
  show(std::move(next));
}

void scene_stack::pop() {
  // The bottom scene cannot be popped, as nothing would be left to show.
  if (entries_.size() < 2) return;
  entries_.back().built->on_leaving();
  remove_top();
  entries_.back().built->view().set_shown(true);
  announce_change();
}

void scene_stack::uncover() {
  if (!entries_.empty()) entries_.back().built->on_uncovered();
}

std::string_view scene_stack::current_name() const {
  return entries_.empty() ? std::string_view() : entries_.back().name;
}

void scene_stack::show(entry next) {
  root_.add(next.built->view_);
  entries_.push_back(std::move(next));
  announce_change();
}

void scene_stack::remove_top() {
  entries_.back().built->view().remove();
  // The stage holds the scene until the event is over, since the scene's own code may have asked
  // for its removal.
  stage_.retire(std::move(entries_.back().built));
  entries_.pop_back();
}

void scene_stack::announce_change() {
  // Stops a gesture begun on the old scene from acting on the new one.
  touches_.interrupt();
  if (changed_) changed_(current_name());
}

}  // namespace kovelta
