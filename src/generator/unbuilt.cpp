/*
 * Gives both generator scenes the same bare screen, which adds nothing to its base, so both names
 * lead to a scene.
 */
#include "generator/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

struct unbuilt_screen final : screen {
  explicit unbuilt_screen(context& app) : screen(app) {}
};

}  // namespace

std::unique_ptr<scene> build_generate(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_generateplan(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

}  // namespace kovelta
