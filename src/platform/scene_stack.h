#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/touch_router.h"

namespace kovelta {

/// The scene on show, and beneath it those that stay built, hidden, until it closes.
/// When building a scene throws, nothing changes. Names are string literals.
class scene_stack {
 public:
  using builder = std::function<std::unique_ptr<scene>()>;

  scene_stack(stage& shared, group& root, touch_router& touches)
      : stage_(shared), root_(root), touches_(touches) {}

  /// Shows a new scene and removes all others.
  void replace(std::string_view name, const builder& build);

  /// Shows a new scene and hides the present one.
  void push(std::string_view name, const builder& build);

  /// Removes the scene on show and shows the one beneath it again.
  void pop();
  /// Tells the scene on show that the one above it has closed.
  void uncover();

  /// Empty before the first scene.
  std::string_view current_name() const;

  void on_change(std::function<void(std::string_view name)> listener) {
    changed_ = std::move(listener);
  }

 private:
  struct entry {
    std::string_view name;
    std::shared_ptr<scene> built;
  };

  void show(entry next);
  void remove_top();
  void announce_change();

  stage& stage_;
  group& root_;
  touch_router& touches_;
  std::vector<entry> entries_;
  std::function<void(std::string_view)> changed_;
};

}  // namespace kovelta
