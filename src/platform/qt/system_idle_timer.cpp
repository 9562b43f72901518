/*
 * Keeps the display lit while the idle timer is disabled, through a flag on the activity's window.
 */
#include "platform/qt/system_idle_timer.h"

#include <QCoreApplication>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#endif

namespace kovelta {

void system_idle_timer::set_enabled([[maybe_unused]] bool enabled) {
#ifdef Q_OS_ANDROID
  using android = QNativeInterface::QAndroidApplication;
  // Views belong to Android's main thread, so the change is handed to it with its own copy of
  // `enabled`.
  android::runOnAndroidMainThread([enabled] {
    constexpr jint flag_keep_screen_on = 0x80;
    const QJniObject activity = android::context();
    const QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
    // An enabled timer may dim the display, so enabling clears the flag.
    window.callMethod<void>(enabled ? "clearFlags" : "addFlags", "(I)V", flag_keep_screen_on);
  });
#endif
}

}  // namespace kovelta
