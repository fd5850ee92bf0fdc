// Connecting a view resource's outlet to a panel field. The loader lends the
// widget (see host/appkit/NSNib.h), so the field does not retain it; null
// clears the field.
#pragma once

#include <optional>
#include <string_view>

#include "host/cf/CFBase.h"

template <class Widget>
bool ConnectOutlet(Widget*& field, NSObject* value) {
  if (value == nullptr) {
    field = nullptr;
    return true;
  }
  auto* widget = dynamic_cast<Widget*>(value);
  if (widget == nullptr) return false;
  field = widget;
  return true;
}

// One of a panel's outlet fields, by the name the view resource gives it.
template <class Panel, class Widget>
struct OutletField {
  std::string_view name;
  Widget* Panel::*field;
};

// Connects `value` to the field named `key` among `fields`: the connection's
// result, or nothing when no field has that name.
template <class Panel, class Widget, size_t Count>
std::optional<bool> ConnectNamedOutlet(Panel& panel,
                                       const OutletField<Panel, Widget> (&fields)[Count],
                                       std::string_view key, NSObject* value) {
  for (const OutletField<Panel, Widget>& outlet : fields)
    if (key == outlet.name) return ConnectOutlet(panel.*outlet.field, value);
  return std::nullopt;
}
