// Connecting a view resource's outlet to a panel field. The loader lends the
// widget (see host/appkit/NSNib.h), so the field does not retain it; null
// clears the field.
#pragma once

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
