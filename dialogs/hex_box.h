#pragma once

#include "platform/ui/ui.h"

// After the user's edit of a HEX box: the digits beyond what an entry takes are taken
// out again, so that the box shows every digit it holds (WithoutExcessDigits).
void DropExcessDigits(platform::ui::TextBox& hex);
