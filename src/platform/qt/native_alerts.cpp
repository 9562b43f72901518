#include "platform/qt/native_alerts.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

class alert_box final : public QMessageBox {
 public:
  alert_box(const alert& shown, QWidget& window) : QMessageBox(&window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(to_qt(shown.title));
    setTextFormat(Qt::PlainText);
    setText(to_qt(shown.message));
    // Buttons of one role stay in their order.
    for (const std::string& label : shown.buttons) {
      buttons_.append(addButton(to_qt(label).replace("&", "&&"), ActionRole));
    }
  }

  /// Counted from 1; 0 for none.
  int pressed_button() const { return static_cast<int>(buttons_.indexOf(clickedButton())) + 1; }

 private:
  // A message box would press a button of its own choice, or refuse to close.
  void closeEvent(QCloseEvent* /*request*/) override { reject(); }

  QList<QAbstractButton*> buttons_;
};

}  // namespace

void native_alerts::show(const alert& shown) {
  auto* const box = new alert_box(shown, window_);
  QObject::connect(box, &QDialog::finished, [this, box] {
    on_show_.clear();
    events_.deliver([button = box->pressed_button()](engine& app) { app.answer_alert(button); });
  });
  on_show_ = box;
  // An alert raised at launch waits for the window that it covers.
  QMetaObject::invokeMethod(box, qOverload<>(&QDialog::open), Qt::QueuedConnection);
}

bool native_alerts::dismiss() {
  if (!on_show_) return false;
  on_show_->reject();
  return true;
}

}  // namespace kovelta
