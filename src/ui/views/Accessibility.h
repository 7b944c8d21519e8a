#pragma once

#include <QString>

#include "i18n/CaptionTable.h"
#include "i18n/InterfaceStrings.h"

// What assistive technology is told about the window's controls: names that
// stay put while the controls' contents change, taken from the caption
// table, with the changing state given as the value or description.
namespace veltrix::views {

// The accessible name of caption `id` with `strings`: the caption without
// its "&" markers, its shortcut text and a final colon ("Address:" gives
// "Address").
QString AccessibleNameOf(CaptionId id, const InterfaceStrings& strings);

// Registers, once per process, the accessibility interfaces of our own
// controls: the address bar reports its accessible name as its name and the
// folder in its field as its value (Qt's combo box would report the field's
// text as the name on Linux).
void InstallAccessibleInterfaces();

}  // namespace veltrix::views
