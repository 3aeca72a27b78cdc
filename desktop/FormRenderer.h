#pragma once

#include "desktop/FormBuilder.h"

namespace quillet {

// Copies the screen's state into its window: the caption, the controls' captions
// and texts, the progress bar, the slider, the check box and the focused control.
void renderForm(QMainWindow& window, const Form& form, const BuiltForm& built);

} // namespace quillet
