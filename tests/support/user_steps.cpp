/*
 * Wraps each user action in a function that does nothing until it is given a user. The steps own
 * copies of their labels and texts, so they can be stored and run after the caller's strings are
 * gone, and more than once.
 */
#include "support/user_steps.h"

namespace kovelta::steps {

step tap(std::string label, std::size_t index) {
  return [label = std::move(label), index](phone_user& user) { user.tap(label, index); };
}

step tap(point at) {
  return [at](phone_user& user) { user.tap(at); };
}

step tap_each(std::vector<std::string> labels) {
  return [labels = std::move(labels)](phone_user& user) {
    for (const std::string& label : labels) user.tap(label);
  };
}

step type(std::string text) {
  return [text = std::move(text)](phone_user& user) { user.type(text); };
}

step submit() {
  return [](phone_user& user) { user.phone().submit(); };
}

step answer(std::string button) {
  return [button = std::move(button)](phone_user& user) { user.answer(button); };
}

step back(int times) {
  return [times](phone_user& user) {
    for (int press = 0; press < times; ++press) user.back();
  };
}

step wait(milliseconds time) {
  return [time](phone_user& user) { user.wait(time); };
}

// Chains group from the left, so a >> b >> c does a, then b, then c. An exception in the first
// keeps the second from running.
step operator>>(step first, step second) {
  return [first = std::move(first), second = std::move(second)](phone_user& user) {
    first(user);
    second(user);
  };
}

}  // namespace kovelta::steps
