/*
 * Describes the simulated phone as a JSON object for the driver's answers. report_state() collects
 * the parts, and a to_json() overload for each type converts them, down to the single figures on
 * the screen. An alert or field that is not there becomes null, so its key is present in each
 * report.
 */
#include "drive/state_report.h"

#include <QJsonArray>

#include <cmath>

#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

QJsonArray to_json(const rect& box) {
  // Rounds to thousandths, so 12.34567 is reported as 12.346 and tiny floating-point differences
  // do not show.
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  return {rounded(box.left), rounded(box.top), rounded(box.width), rounded(box.height)};
}

QJsonArray to_json(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(to_qt(text));
  return array;
}

QString name_of(shape_kind kind) {
  switch (kind) {
    case shape_kind::rect: return "rect";
    case shape_kind::circle: return "circle";
    case shape_kind::line: return "line";
    case shape_kind::polygon: return "polygon";
  }
  return {};
}

QJsonObject to_json(const shape_figure& shape) {
  QJsonObject object{{"kind", name_of(shape.kind)}};
  // A line is reported without a fill.
  if (shape.kind == shape_kind::line) return object;
  object["fill"] = QJsonArray{shape.fill.red, shape.fill.green, shape.fill.blue};
  // Left out when it equals the default alpha, which keeps ordinary shapes short.
  if (shape.fill.alpha != rgba{}.alpha) object["fillalpha"] = shape.fill.alpha;
  return object;
}

QJsonObject to_json(const text_figure& text) {
  return {{"kind", "text"}, {"text", to_qt(text.text)}};
}

QJsonObject to_json(const image_figure& image) {
  return {{"kind", "image"}, {"name", to_qt(image.name)}};
}

QJsonArray to_json(const std::vector<drawn_object>& objects) {
  QJsonArray array;
  for (const drawn_object& drawn : objects) {
    // The type held in the variant selects the overload, so a new kind of figure does not compile
    // until it has a to_json() of its own. The box and the opacity are common to all kinds and are
    // added afterwards.
    QJsonObject object = std::visit([](const auto& look) { return to_json(look); }, drawn.look);
    object["box"] = to_json(drawn.box);
    object["opacity"] = drawn.opacity;
    array.append(object);
  }
  return array;
}

QJsonValue to_json(const std::optional<alert>& shown) {
  if (!shown) return QJsonValue::Null;
  return QJsonObject{{"title", to_qt(shown->title)},
                     {"message", to_qt(shown->message)},
                     {"buttons", to_json(shown->buttons)}};
}

QJsonValue to_json(const std::optional<field_state>& field) {
  if (!field) return QJsonValue::Null;
  return QJsonObject{{"text", to_qt(field->text)},
                     {"placeholder", to_qt(field->placeholder)},
                     {"focused", field->focused},
                     {"box", to_json(field->box)}};
}

}  // namespace

// Takes the phone by non-const reference because take_tracked() hands over the recorded events and
// starts afresh. A second report straight after the first would therefore lack them.
QJsonObject report_state(simulated_phone& phone) {
  return {{"scene", to_qt(phone.scene())},
          {"alert", to_json(phone.shown_alert())},
          {"field", to_json(phone.field())},
          {"objects", to_json(phone.objects())},
          {"idletimer", phone.idle_timer_enabled()},
          {"tracked", to_json(phone.take_tracked())},
          {"ended", phone.ended()}};
}

}  // namespace kovelta
