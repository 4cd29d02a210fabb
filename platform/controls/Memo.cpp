// TMemo and TRichEdit: multi-line text on a QTextEdit (plain text for the
// memo, rich text read from RTF for the rich edit). Lines and the widget
// are kept in step both ways.
#include <QScrollBar>
#include <QTextEdit>
#include <QVariant>

#include "platform/controls/Memo.h"
#include "platform/controls/RtfReader.h"
#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/QtGraphics.h"
#include "platform/toolkit/WidgetHandle.h"

namespace {

// Dynamic property on the editor widget that holds the HTML of the last rich text load; Html reads
// it back.
const char* const kHtmlProperty = "settingsRichHtml";

QTextEdit* EditOf(const TWinControl* Control) {
  return Control->Widget() ? qobject_cast<QTextEdit*>(Control->Widget()->Widget.data()) : nullptr;
}

std::string FromQ(const QString& S) { return S.toStdString(); }

// Yields at least one line: "" gives one empty line, and "a\n" gives "a" and "". The text after
// the last LF is kept even when empty.
std::vector<std::string> SplitAtLf(const std::string& Text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = Text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(Text.substr(start));
      break;
    }
    lines.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The memo's Lines: knows its memo so that reading a stream into a rich
// edit's lines reads RTF, and carries the flag that stops the two-way sync
// from echoing.
class TMemoStrings : public TStringList {
public:
  explicit TMemoStrings(TMemo* Memo) : FMemo(Memo) {}
  bool Syncing = false;

  void LoadFromStream(const std::string& Stream) override {
    QTextEdit* edit = EditOf(FMemo);
    // RTF is read only for a rich edit with a live editor; otherwise the stream is taken as plain
    // lines.
    if (!FMemo->InheritsFrom("TRichEdit") || !edit) {
      TStringList::LoadFromStream(Stream);
      return;
    }
    const TRtfDocument doc = ReadRtf(Stream);
    const std::string html = RtfToHtml(doc, PinnedFontFamily);
    // setHtml fires textChanged at once. With Syncing set, the typing handler and LinesChanged
    // both return early, so neither overwrites the formatted text with plain lines.
    Syncing = true;
    try {
      edit->setHtml(QString::fromStdString(html));
      edit->setProperty(kHtmlProperty, QString::fromStdString(html));
      std::vector<std::string> lines;
      for (const auto& paragraph : doc.Paragraphs) lines.push_back(paragraph.Text());
      SetItems(std::move(lines));
    } catch (...) {
      Syncing = false;
      throw;
    }
    Syncing = false;
    FMemo->Invalidate();
  }

private:
  TMemo* FMemo;
};

// The cast holds because TMemo's constructor puts a TMemoStrings into FLines; any other list there
// would make it invalid.
TMemoStrings& MemoLines(TStrings* Lines) { return static_cast<TMemoStrings&>(*Lines); }

std::unique_ptr<TWidgetHandle> MakeEditor(TWinControl& Control) {
  auto* edit = new QTextEdit;
  // Pasted text loses its formatting in a plain memo; TRichEdit's constructor turns rich text back
  // on.
  edit->setAcceptRichText(false);
  edit->setFont(ToQFont(*Control.Font()));
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return std::make_unique<TWidgetHandle>(edit);
}
}  // namespace

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, MakeEditor) {
  FLines = std::make_unique<TMemoStrings>(this);
  auto* edit = static_cast<QTextEdit*>(Widget()->Widget.data());
  SetTabStop(true);
  SetBounds(Left(), Top(), 185, 89);
  // Connected only after FLines exists, since both directions of the sync go through it:
  // LinesChanged carries list changes to the widget, the lambda below carries edits to the list.
  FLines->OnChange = TNotifyEvent::Of(this, &TMemo::LinesChanged);
  // What the user types goes back into Lines.
  QObject::connect(edit, &QTextEdit::textChanged, edit, [this, edit] {
    TMemoStrings& lines = MemoLines(FLines.get());
    if (lines.Syncing) return;
    Platform::Guarded(this, [&] {
      lines.Syncing = true;
      try {
        // Replaces the whole list on each edit, so a line's index follows the LF count before it
        // in the editor's text.
        lines.SetItems(SplitAtLf(FromQ(edit->toPlainText())));
      } catch (...) {
        lines.Syncing = false;
        throw;
      }
      lines.Syncing = false;
    });
  });
}

TMemo::~TMemo() {
  // The widget outlives this part of the memo (the windowed control frees it): no more syncing.
  if (QTextEdit* edit = EditOf(this)) QObject::disconnect(edit, &QTextEdit::textChanged, nullptr, nullptr);
  // Cleared so that the list cannot call LinesChanged on a memo that is being destroyed.
  FLines->OnChange.Clear();
}

void TMemo::LinesChanged(TObject*) {
  TMemoStrings& lines = MemoLines(FLines.get());
  QTextEdit* edit = EditOf(this);
  if (lines.Syncing || !edit) return;
  std::string text;
  for (int i = 0; i < FLines->Count(); ++i) {
    // LF goes between lines only: "a", "b" gives "a\nb" with no trailing LF, which SplitAtLf turns
    // back into the same two lines.
    if (i) text += '\n';
    text += FLines->Get(i);
  }
  // setPlainText fires textChanged; without the flag the handler would write the same text back
  // into the list being reported.
  lines.Syncing = true;
  edit->setPlainText(QString::fromStdString(text));
  // An invalid QVariant removes the property, so Html returns "" once plain lines have replaced
  // the rich text.
  edit->setProperty(kHtmlProperty, QVariant());
  lines.Syncing = false;
  Invalidate();
}

void TMemo::SetReadOnly(bool Value) {
  FReadOnly = Value;
  if (QTextEdit* edit = EditOf(this)) edit->setReadOnly(Value);
}

// Equal values are not skipped: the editor starts with bars shown as needed while FScrollBars is
// already ssNone, so setting ssNone still changes the policy to always off.
void TMemo::SetScrollBars(TScrollStyle Value) {
  FScrollBars = Value;
  QTextEdit* edit = EditOf(this);
  if (!edit) return;
  const bool vertical = Value == ssVertical || Value == ssBoth;
  const bool horizontal = Value == ssHorizontal || Value == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool Value) {
  FWordWrap = Value;
  if (QTextEdit* edit = EditOf(this)) edit->setLineWrapMode(Value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TMemo::SetColor(TColor Value) {
  TWinControl::SetColor(Value);
  QTextEdit* edit = EditOf(this);
  if (!edit) return;
  QPalette palette = edit->palette();
  // Base is the palette role a text editor paints behind its text.
  palette.setColor(QPalette::Base, ToQColor(Value));
  edit->setPalette(palette);
}

void TMemo::FontChanged() {
  TWinControl::FontChanged();
  if (QTextEdit* edit = EditOf(this)) {
    // A QFont carries no colour, so the font's colour goes separately into the palette's Text
    // role.
    edit->setFont(ToQFont(*Font()));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
    edit->setPalette(palette);
  }
}

std::string TMemo::DisplayedText() const {
  QTextEdit* edit = EditOf(this);
  return edit ? FromQ(edit->toPlainText()) : std::string();
}

// TMemo's constructor has already made the editor, so only the paste setting differs here.
TRichEdit::TRichEdit(TComponent* AOwner) : TMemo(AOwner) {
  if (QTextEdit* edit = EditOf(this)) edit->setAcceptRichText(true);
}

// Returns the HTML stored at load, not the widget's current content, so typing does not change it;
// "" when no rich text was loaded.
std::string TRichEdit::Html() const {
  QTextEdit* edit = EditOf(this);
  return edit ? FromQ(edit->property(kHtmlProperty).toString()) : std::string();
}

std::string TRichEdit::PlainText() const { return DisplayedText(); }
