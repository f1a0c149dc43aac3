// Makes the widget class that a type id stands for.
#pragma once

#include "toolkit/views/view.h"
#include "toolkit/views/widget_type.h"

namespace foyer {

// Gives the new widget's view, which `parent` owns; null for an id without a class.
CView* WidgetFactoryCreate(WidgetTypeId type, CView& parent);

}  // namespace foyer
