#pragma once

#include "platform/ui/ui.h"
#include "project/shown_command.h"

// After the user's edit of a HEX box: the digits beyond what an entry takes, or beyond
// what the box showed before when it held more, are taken out again, so that the box
// shows every digit it holds (WithoutExcessDigits).
void DropExcessDigits(platform::ui::TextBox& hex, const ShownCommand& shown);
