#pragma once

class QWidget;

namespace platform::ui {

// Makes the hidden top-level window a dialog of owner, or a window of its own when owner
// is null. An owned window stays above its owner, has no task-bar entry of its own and
// is placed centred over the owner, within the owner's screen.
void SetOwner(QWidget& window, QWidget* owner);

}  // namespace platform::ui
