#pragma once

#include <QString>
#include <optional>

#include "platform/ui/control.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

class Label : public Control {
 public:
  Label(Container& parent, std::string name, int index = -1);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetAlignment(Alignment alignment);
  void SetWordWrap(bool wrap);
  // A transparent label shows its container through it.
  void SetTransparent(bool transparent);

 private:
  void ApplyColors() override;
  QLabel* label_;
  std::string caption_;
  bool transparent_ = false;
};

// A text box, single line or multi-line. MaxLength limits what the user brings in, each
// character counted once: text set from code shows whole, and an edit never makes a box
// that holds more any longer. A multi-line box gives back the bytes it was set with
// until the user edits its text. Change comes for every new text, Edited only for the
// user's (Control::Edited).
class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = -1, bool multiLine = false);
  void SetCaption(const std::string& caption) override { SetText(caption); }
  std::string Caption() const override { return Text(); }

  std::string Text() const;
  void SetText(const std::string& text);
  int MaxLength() const;  // 0: no limit
  void SetMaxLength(int length);
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  std::string SelText() const;
  bool Locked() const;
  void SetLocked(bool locked);
  void SetAlignment(Alignment alignment);
  bool MultiLine() const { return edit_ != nullptr; }

 private:
  // The text the user's edit leaves in the box (undone: it was the user's Undo).
  QString TakenEdit(const QString& edited, bool undone) const;
  // Make the user's edit what the box takes; false when the text is as it was.
  bool TakeLineEdit();
  bool TakeDocumentEdit();
  // What SetText was given and the document's raw text that it made.
  struct SetBytes {
    std::string bytes;
    QString document;
  };
  QLineEdit* line_ = nullptr;       // single line
  QPlainTextEdit* edit_ = nullptr;  // multi-line
  int maxLength_ = 0;
  bool lineEdited_ = false;          // single line: the user's edit is under way
  QString shownText_;                // before the user's edit; a document's raw text
  std::optional<SetBytes> setText_;  // multi-line
};

}  // namespace platform::ui
