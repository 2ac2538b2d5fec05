#include "platform/ui/text_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "platform/cp1252.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/shown_text.h"

namespace platform::ui {
namespace {

Qt::Alignment QtAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

constexpr int kAccentRoom = 2;
constexpr int kNoLimit = 32767;  // QLineEdit's default

bool IsLineBreak(char32_t character) {
  return character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

// A document's raw text with its paragraph and line separators as CR LF.
QString WithCrLf(QString raw) {
  for (const QChar separator : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
    raw.replace(separator, QStringLiteral("\r\n"));
  }
  return raw;
}

// Each character that Windows-1252 lacks becomes one "?", as the records will hold it;
// a multi-line box keeps its line breaks.
QString Fitted(const QString& text, bool multiLine) {
  QString fitted;
  for (const char32_t character : text.toUcs4()) {
    unsigned char byte = 0;
    if ((multiLine && IsLineBreak(character)) || UnicodeToCp1252(character, byte)) {
      fitted += QString::fromUcs4(&character, 1);
    } else {
      fitted += QChar('?');
    }
  }
  return fitted;
}

// Where two texts differ: before's [start, end) became after's [start, afterEnd). A
// character of two UTF-16 units is never split.
struct Splice {
  qsizetype start = 0;
  qsizetype end = 0;
  qsizetype afterEnd = 0;
};

Splice SpliceBetween(const QString& before, const QString& after) {
  Splice splice;
  const qsizetype shorter = std::min(before.size(), after.size());
  while (splice.start < shorter && before[splice.start] == after[splice.start]) {
    ++splice.start;
  }
  if (splice.start > 0 && before[splice.start - 1].isHighSurrogate()) {
    --splice.start;
  }
  splice.end = before.size();
  splice.afterEnd = after.size();
  while (splice.end > splice.start && splice.afterEnd > splice.start &&
         before[splice.end - 1] == after[splice.afterEnd - 1]) {
    --splice.end;
    --splice.afterEnd;
  }
  if (splice.end < before.size() && before[splice.end].isLowSurrogate()) {
    ++splice.end;
    ++splice.afterEnd;
  }
  return splice;
}

// Qt 6.4 reads the first format of what it pastes without looking whether there is one:
// a paste, middle-click or drop with nothing to paste would end the program.
class PlainTextEdit : public QPlainTextEdit {
 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source != nullptr && source->hasText()) {
      QPlainTextEdit::insertFromMimeData(source);
    }
  }
};

}  // namespace

Label::Label(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QLabel) {
  label_ = static_cast<QLabel*>(Widget());
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Common fonts draw the marks over capitals (the dots of "Ü") above their ascent;
  // without room above, a top-aligned caption loses them.
  label_->setContentsMargins(0, kAccentRoom, 0, 0);
  InitColors(vbButtonText, vbButtonFace);
  ClickOnRelease();
}

void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  label_->setText(ShownText(caption));
}

std::string Label::Caption() const {
  return caption_;
}

void Label::SetAlignment(Alignment alignment) {
  label_->setAlignment(QtAlignment(alignment) | Qt::AlignTop);
}

void Label::SetWordWrap(bool wrap) {
  label_->setWordWrap(wrap);
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ApplyColors();
}

void Label::ApplyColors() {
  Control::ApplyColors();
  label_->setAutoFillBackground(!transparent_);
}

TextBox::TextBox(Container& parent, std::string name, int index, bool multiLine)
    : Control(parent, std::move(name), index,
              multiLine ? static_cast<QWidget*>(new PlainTextEdit)
                        : static_cast<QWidget*>(new QLineEdit)) {
  InitColors(vbWindowText, vbWindowBackground);
  if (multiLine) {
    edit_ = static_cast<QPlainTextEdit*>(Widget());
    edit_->setTabChangesFocus(true);  // Tab moves on, as from a single-line box
    ListenTo(edit_->viewport(), edit_);
    // SetText changes the document with its signals blocked: what arrives here is the
    // user's.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
      if (TakeDocumentEdit()) {
        RaiseChange();
        RaiseEdited();
      }
    });
  } else {
    line_ = static_cast<QLineEdit*>(Widget());
    // The box's own limit would cut a paste by UTF-16 units; TakenEdit counts characters.
    line_->setMaxLength(kNoLimit);
    // The line reports a user's edit just before the change it makes; a text set inside
    // the Change handler is the program's.
    QObject::connect(line_, &QLineEdit::textEdited, line_, [this] { lineEdited_ = true; });
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      const bool edited = std::exchange(lineEdited_, false);
      if (edited && !TakeLineEdit()) {
        return;
      }
      shownText_ = line_->text();
      RaiseChange();
      if (edited) {
        RaiseEdited();
      }
    });
  }
}

// Multi-line text crosses the layer with CR LF line ends. The document turns a lone CR
// into a line break, so text the user has not edited is given back as it was set; the
// raw text keeps a non-breaking space, which toPlainText() makes a blank.
std::string TextBox::Text() const {
  if (line_ != nullptr) {
    return FromQt(line_->text());
  }
  const QString document = edit_->document()->toRawText();
  if (setText_ && setText_->document == document) {
    return setText_->bytes;
  }
  return FromQt(WithCrLf(document));
}

void TextBox::SetText(const std::string& text) {
  if (line_ != nullptr) {
    lineEdited_ = false;
    line_->setText(ToQt(text));
    return;
  }
  if (text == Text()) {
    return;
  }
  {
    const QSignalBlocker blocker(edit_);
    edit_->setPlainText(ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
  shownText_ = edit_->document()->toRawText();
  setText_ = SetBytes{text, shownText_};
  RaiseChange();
}

int TextBox::MaxLength() const {
  return maxLength_;
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = std::max(length, 0);
}

// What the user's edit brought, each character Windows-1252 lacks as one "?", cut to the
// room the box has: its limit, or its length when it held more. An undo brings back what
// the box held and stays whole.
QString TextBox::TakenEdit(const QString& edited, bool undone) const {
  if (undone) {
    return edited;
  }
  const Splice splice = SpliceBetween(shownText_, edited);
  QString brought = Fitted(edited.mid(splice.start, splice.afterEnd - splice.start), MultiLine());
  if (maxLength_ > 0) {
    const qsizetype kept = shownText_.size() - (splice.end - splice.start);
    const qsizetype room = std::max<qsizetype>(maxLength_, shownText_.size()) - kept;
    brought.truncate(std::max<qsizetype>(room, 0));
  }
  return shownText_.left(splice.start) + brought + shownText_.mid(splice.end);
}

// The edit is undone and made again as the box takes it, so that one undo step still
// takes it back. False when the box is left as it was.
bool TextBox::TakeLineEdit() {
  const QString taken = TakenEdit(line_->text(), line_->isRedoAvailable());
  if (taken != line_->text()) {
    const QSignalBlocker blocker(line_);
    line_->undo();
    const QString undone = line_->text();
    if (undone != taken) {
      const Splice splice = SpliceBetween(undone, taken);
      line_->setSelection(static_cast<int>(splice.start),
                          static_cast<int>(splice.end - splice.start));
      line_->insert(taken.mid(splice.start, splice.afterEnd - splice.start));
    }
  }
  return taken != shownText_;
}

bool TextBox::TakeDocumentEdit() {
  QTextDocument& document = *edit_->document();
  const QString taken = TakenEdit(document.toRawText(), document.isRedoAvailable());
  if (taken != document.toRawText()) {
    const QSignalBlocker blocker(edit_);
    edit_->undo();
    const QString undone = document.toRawText();
    if (undone != taken) {
      const Splice splice = SpliceBetween(undone, taken);
      QTextCursor cursor(&document);
      cursor.setPosition(static_cast<int>(splice.start));
      cursor.setPosition(static_cast<int>(splice.end), QTextCursor::KeepAnchor);
      cursor.insertText(taken.mid(splice.start, splice.afterEnd - splice.start));
      edit_->setTextCursor(cursor);
    }
  }
  if (taken == shownText_) {
    return false;
  }
  shownText_ = taken;
  return true;
}

int TextBox::SelStart() const {
  if (line_ != nullptr) {
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  }
  return edit_->textCursor().selectionStart();
}

void TextBox::SetSelStart(int start) {
  if (line_ != nullptr) {
    line_->setCursorPosition(std::clamp(start, 0, static_cast<int>(line_->text().size())));
    return;
  }
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(std::clamp(start, 0, static_cast<int>(edit_->toPlainText().size())));
  edit_->setTextCursor(cursor);
}

int TextBox::SelLength() const {
  if (line_ != nullptr) {
    return static_cast<int>(line_->selectedText().size());
  }
  const QTextCursor cursor = edit_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::SetSelLength(int length) {
  const int start = SelStart();
  if (line_ != nullptr) {
    const int available = static_cast<int>(line_->text().size()) - start;
    line_->setSelection(start, std::clamp(length, 0, available));
    return;
  }
  QTextCursor cursor = edit_->textCursor();
  const int available = static_cast<int>(edit_->toPlainText().size()) - start;
  cursor.setPosition(start);
  cursor.setPosition(start + std::clamp(length, 0, available), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

std::string TextBox::SelText() const {
  return FromQt(line_ != nullptr ? line_->selectedText()
                                 : edit_->textCursor().selectedText().replace(
                                       QChar::ParagraphSeparator, QChar('\n')));
}

bool TextBox::Locked() const {
  return line_ != nullptr ? line_->isReadOnly() : edit_->isReadOnly();
}

void TextBox::SetLocked(bool locked) {
  if (line_ != nullptr) {
    line_->setReadOnly(locked);
  } else {
    // A locked box keeps its caret, which the keys move and which shows the focus.
    edit_->setReadOnly(locked);
    if (locked) {
      edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
  }
}

void TextBox::SetAlignment(Alignment alignment) {
  if (line_ != nullptr) {
    line_->setAlignment(QtAlignment(alignment) | Qt::AlignVCenter);
    return;
  }
  QTextOption option = edit_->document()->defaultTextOption();
  option.setAlignment(QtAlignment(alignment));
  edit_->document()->setDefaultTextOption(option);
}

}  // namespace platform::ui
