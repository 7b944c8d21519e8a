#pragma once

#include <string_view>

#include "app/OptionsDialogModel.h"

namespace veltrix::ui {

// The object name of each control of the Options dialog ("indexFileBox",
// "topLeftRadio", ...): the one place a control is named, for the dialog's
// widgets and for the tests that find them.
std::string_view OptionControlName(OptionControl control);

}  // namespace veltrix::ui
