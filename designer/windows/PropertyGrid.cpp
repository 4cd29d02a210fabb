/*
 * Shows the properties of the selected components as a tree of rows, most with an editor in the
 * value column, and turns what is edited into changes of the page. Refresh builds it all from the
 * page, and rows and editors are found again by their property path. An editor's signal leads
 * through SetValue or straight to Apply, which changes each selected component and then queues a
 * new Refresh, since a rebuild replaces the very editor whose signal is being handled. FApplying
 * holds back a Refresh during a change, and FRebuilding drops edits reported during a rebuild. The
 * chosen language decides whether a translatable row edits the page's own text or its translation.
 */
#include "designer/windows/PropertyGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "designer/document/DesignPage.h"
#include "designer/document/PropertyGroups.h"

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Column 0 of a row's item holds its property path here. Group headings are given none, so an
// empty path marks an item that stands for no property.
constexpr int PathRole = Qt::UserRole;
// Marks the colour list's last entry, which opens the colour dialog.
constexpr int CustomColorEntry = Qt::UserRole + 1;

// "a\nb\n" splits into "a", "b" and an empty string, and gives two lines. Only one empty end is
// dropped: "a\n\n" gives "a" and an empty line, and an empty text gives no lines at all.
std::vector<std::string> LinesOf(const QString& Text) {
  std::vector<std::string> lines;
  for (const QString& line : Text.split('\n')) lines.push_back(line.toStdString());
  // A final line break ends the last line; it starts no empty one.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A number editor that can show no number: the chosen components disagree,
// and the box stays empty until the user types or steps a value into it.
class TNumberBox : public QSpinBox {
public:
  TNumberBox() {
    // textEdited comes from typing, not from setText, so filling the box in code does not count as
    // an edit here. It also catches the user typing the very number the box holds behind its empty
    // text, for which no valueChanged would come.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      FEdited = true;
      FMixed = false;
    });
    // The box shows the new value before it says so: shown again.
    connect(this, &QSpinBox::valueChanged, this, [this] {
      FEdited = true;
      if (std::exchange(FMixed, false)) lineEdit()->setText(textFromValue(value()));
    });
  }
  // Shows no number (true) until a value is typed or stepped into it.
  void SetMixed(bool Value) {
    // The flag comes first, because textFromValue looks at it; the text must then be set by hand,
    // as the value itself has not changed and the box would not redraw it.
    FMixed = Value;
    lineEdit()->setText(textFromValue(value()));
  }
  bool Mixed() const { return FMixed; }
  // Typed into or stepped since the last time this was asked.
  bool TakeEdited() { return std::exchange(FEdited, false); }

protected:
  QString textFromValue(int Value) const override { return FMixed ? QString() : QSpinBox::textFromValue(Value); }
  // The flag is cleared before the step, or the new number would be written as an empty text. The
  // step starts from the value held behind that text: with a range of 0 to 100 and no value set,
  // one step up gives 1.
  void stepBy(int Steps) override {
    FMixed = false;
    QSpinBox::stepBy(Steps);
  }

private:
  bool FMixed = false;
  bool FEdited = false;
};

}  // namespace

TPropertyGrid::TPropertyGrid(TDesignPage& Page, QWidget* Parent)
    : QWidget(Parent),
      FPage(Page),
      FFilter(new QLineEdit(this)),
      FGrid(new QTreeWidget(this)),
      FResetAction(new QAction(tr("Reset to initial value"), this)),
      FRowMenu(new QMenu(this)),
      FLanguageChooser(new QComboBox(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFilter->setObjectName("propertyFilter");
  FFilter->setPlaceholderText(tr("Filter"));
  FFilter->setClearButtonEnabled(true);
  connect(FFilter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  layout->addWidget(FLanguageChooser);
  layout->addWidget(FFilter);
  layout->addWidget(FGrid);
  // The value column takes what is left: the grid never scrolls sideways
  // (a focused editor would pull it there after an edit).
  FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Without its bar the view can still be scrolled by code that brings a cell into sight, so each
  // move is set back. The inner call arrives here again with 0 and ends there.
  connect(FGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int Value) {
    if (Value != 0) FGrid->horizontalScrollBar()->setValue(0);
  });
  FLanguageChooser->setObjectName("LanguageChooser");
  FLanguageChooser->setToolTip(tr("The language of the texts shown and edited"));
  // An entry's data is its language tag, empty for the page's own texts. FillLanguageChooser
  // refills the list with its signals blocked, so only a real choice arrives here.
  connect(FLanguageChooser, &QComboBox::currentIndexChanged, this,
          [this] { SetLanguage(FLanguageChooser->currentData().toString().toStdString()); });
  FGrid->setColumnCount(2);
  FGrid->setHeaderLabels({tr("Property"), tr("Value")});
  FGrid->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // The menu opens without a loop of its own, so the page is never changed
  // under a menu that is waiting for its answer.
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  FRowMenu->addAction(FResetAction);
  connect(FGrid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { FRowMenu->popup(FGrid->viewport()->mapToGlobal(At)); });
  connect(FResetAction, &QAction::triggered, this, [this] { ResetCurrentRow(); });
  connect(FGrid, &QTreeWidget::currentItemChanged, this, [this] { UpdateResetAction(); });
  // Open rows are remembered by path, not by item, because Refresh throws the items away. A path
  // stays remembered when the selection changes, so the same property opens again for the next
  // component that has it.
  connect(FGrid, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* Item) { FExpanded.insert(Item->data(0, PathRole).toString().toStdString()); });
  connect(FGrid, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* Item) { FExpanded.erase(Item->data(0, PathRole).toString().toStdString()); });
  Refresh();
}

TPropertyGrid::~TPropertyGrid() {
  // The grid and its editors go while the rows they report to still exist,
  // and tell nobody of the focus and current row they lose on the way.
  for (auto& [path, editor] : FEditors) editor->blockSignals(true);
  FGrid->blockSignals(true);
  delete FGrid;
}

// Rebuilds the whole grid and then puts back the current row, the open rows, the scroll position
// and the keyboard focus. A path that the new selection lacks is simply not restored, as RowItem
// and Editor return null for it.
void TPropertyGrid::Refresh() {
  // An editor that is applying its value asked for the change: the grid is
  // rebuilt once it has returned.
  if (FApplying) return;
  FRebuilding = true;
  // These are noted as paths and a number before anything is cleared: the items do not outlive the
  // clear, and FocusedRow searches FEditors, which is emptied below.
  const std::string current =
      FGrid->currentItem() ? FGrid->currentItem()->data(0, PathRole).toString().toStdString() : std::string();
  const std::string focused = FocusedRow();
  const int scrolled = FGrid->verticalScrollBar()->value();
  // The old editors say nothing more (a focused one would report its focus
  // going away); the view deletes them later.
  for (auto& [path, editor] : FEditors) editor->blockSignals(true);
  FEditors.clear();
  FItems.clear();
  FGrid->clear();
  FRows = PropertyRows(FPage, FPage.Selection(), FInitial);
  FillLanguageChooser();
  // Has to come before the items and editors are made, since they copy the text and the
  // Untranslated mark out of the rows.
  ShowRowsInLanguage(FRows, FPage.Selection(), FLanguage);

  // Every group first, in order; the empty ones go afterwards.
  QTreeWidgetItem* groups[PropertyGroupCount];
  for (int g = 0; g < PropertyGroupCount; ++g) {
    groups[g] = new QTreeWidgetItem(FGrid);
    groups[g]->setText(0, tr(PropertyGroupCaption(static_cast<TPropertyGroup>(g))));
    groups[g]->setFirstColumnSpanned(true);
    groups[g]->setFlags(Qt::ItemIsEnabled);
    QFont font = groups[g]->font(0);
    font.setItalic(true);
    groups[g]->setFont(0, font);
  }
  // The items above the next row, one for each depth. A row of depth 0 empties the list and hangs
  // from its group; Font (0) followed by Font.Size (1) leaves Font at the back as the parent. A
  // following row of depth 0 drops both again. The depth may therefore grow by at most one from
  // row to row: a jump would pad the list with nulls and leave the item outside the tree.
  std::vector<QTreeWidgetItem*> parents;
  for (const TPropertyRow& row : FRows) {
    parents.resize(static_cast<std::size_t>(row.Depth));
    QTreeWidgetItem* parent = parents.empty() ? groups[static_cast<int>(PropertyGroupOf(row))] : parents.back();
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, Q(row.Caption));
    item->setData(0, PathRole, Q(row.Path));
    item->setText(1, Q(row.Text));
    QFont font = item->font(0);
    font.setBold(row.Differs);
    font.setItalic(row.Untranslated);
    item->setFont(0, font);
    item->setFont(1, font);
    if (row.Untranslated) item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
    FItems[row.Path] = item;
    parents.push_back(item);
    if (QWidget* editor = MakeEditor(row)) {
      editor->setFont(font);
      if (row.Untranslated) {
        QPalette grey = editor->palette();
        grey.setBrush(QPalette::Text, palette().brush(QPalette::Disabled, QPalette::Text));
        grey.setBrush(QPalette::ButtonText, palette().brush(QPalette::Disabled, QPalette::Text));
        editor->setPalette(grey);
      }
      // The cell's own text, set above, lies beneath the editor and would show through an unfilled
      // background. Rows without an editor show that text.
      editor->setAutoFillBackground(true);
      FGrid->setItemWidget(item, 1, editor);
      FEditors[row.Path] = editor;
    }
  }
  for (QTreeWidgetItem* group : groups)
    if (group->childCount() == 0)
      delete group;
    else
      group->setExpanded(true);
  for (const std::string& path : FExpanded)
    if (QTreeWidgetItem* item = RowItem(path)) item->setExpanded(true);
  if (QTreeWidgetItem* item = RowItem(current)) FGrid->setCurrentItem(item);
  ApplyFilter();
  // Scrolling is restored after the current row and the filter, because making a row current and
  // opening or hiding rows can move the view.
  FGrid->horizontalScrollBar()->setValue(0);
  FGrid->verticalScrollBar()->setValue(scrolled);
  // The row being typed into keeps the keyboard: the rebuild is no reason to
  // lose it (an Enter, or a click into the next row, goes on there).
  if (QWidget* editor = Editor(focused)) {
    editor->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->selectAll();
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) spin->selectAll();
  }
  FRebuilding = false;
  UpdateResetAction();
}

// The path of the row whose editor has the keyboard, also when the focus sits on a child widget
// inside the editor; empty when the focus is elsewhere.
std::string TPropertyGrid::FocusedRow() const {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return {};
  for (const auto& [path, editor] : FEditors)
    if (editor == focus || editor->isAncestorOf(focus)) return path;
  return {};
}

QTreeWidgetItem* TPropertyGrid::RowItem(const std::string& Path) const {
  auto it = FItems.find(Path);
  return it == FItems.end() ? nullptr : it->second;
}

QWidget* TPropertyGrid::Editor(const std::string& Path) const {
  auto it = FEditors.find(Path);
  return it == FEditors.end() ? nullptr : it->second;
}

// The order of the checks counts. A row without Info is the component's name and has no Kind to
// look at; a row with a Bit is one member of a set and gets a check box, where the switch would
// give a set nothing. Null means no editor. The editors' handlers copy the path and whatever else
// they need, because Row belongs to FRows, which the next Refresh replaces.
QWidget* TPropertyGrid::MakeEditor(const TPropertyRow& Row) {
  if (!Row.Info) return MakeNameEditor(Row);
  if (Row.Bit >= 0) return MakeCheckBox(Row);
  switch (Row.Info->Kind) {
    case TPropKind::Bool: return MakeCheckBox(Row);
    case TPropKind::Int: return MakeIntEditor(Row);
    case TPropKind::Float:
    case TPropKind::String: return MakeTextEditor(Row);
    case TPropKind::Color: return MakeColorChoice(Row);
    case TPropKind::Enum:
    case TPropKind::Component:
    case TPropKind::Event: return MakeChoice(Row);
    case TPropKind::Strings: return MakeLinesButton(Row);
    case TPropKind::Picture: return MakePictureButton(Row);
    // A set opens into its members, an object into its properties.
    case TPropKind::Set:
    case TPropKind::Object: return nullptr;
  }
  return nullptr;
}

QWidget* TPropertyGrid::MakeNameEditor(const TPropertyRow& Row) {
  auto* edit = new QLineEdit(Q(Row.Text));
  SelectAllOnFocus(edit);
  // Shared by the two handlers below and alive as long as either is. editingFinished also comes
  // when the focus merely leaves the box, so without this mark passing through the row would
  // rename the component.
  auto edited = std::make_shared<bool>(false);
  connect(edit, &QLineEdit::textEdited, this, [edited] { *edited = true; });
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, edited] {
    if (!*edited) return;
    *edited = false;
    const std::string name = edit->text().toStdString();
    Apply(tr("Rename to %1").arg(QString::fromStdString(name)).toStdString(),
          [this, name](TComponent& C) { RenameComponent(*FPage.Root(), C, name); });
  });
  return edit;
}

// When the components disagree the box starts half checked, and the first click makes it checked,
// which sets true for all of them. An agreed Value must hold a bool, for a member of a set as
// well, or std::get throws. clicked is used because it comes from the user's click and not from
// setting the state in code.
QWidget* TPropertyGrid::MakeCheckBox(const TPropertyRow& Row) {
  auto* box = new QCheckBox;
  if (!Row.Agreed) {
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
  } else {
    box->setChecked(std::get<bool>(Row.Value));
  }
  const std::string path = Row.Path;
  connect(box, &QCheckBox::clicked, this, [this, box, path] { SetValue(path, box->checkState() != Qt::Unchecked); });
  return box;
}

QWidget* TPropertyGrid::MakeIntEditor(const TPropertyRow& Row) {
  // The spin box keeps every value inside the property's range (and inside
  // what it can hold); the change itself checks the range again.
  auto* spin = new TNumberBox;
  // The range is kept in 64 bits but the box holds an int: a Max of 4294967295 becomes 2147483647
  // here.
  const std::int64_t min = std::max<std::int64_t>(Row.Info->Range.Min, INT_MIN);
  const std::int64_t max = std::min<std::int64_t>(Row.Info->Range.Max, INT_MAX);
  spin->setRange(static_cast<int>(min), static_cast<int>(max));
  // With tracking off, typing 120 reports one value at the end and not 1, 12 and 120 in turn.
  spin->setKeyboardTracking(false);
  SelectAllOnFocus(spin);
  // A value outside the range is only shown clamped: 300 in a range of 0 to 255 appears as 255,
  // and the page keeps 300 until the user edits the box.
  if (Row.Agreed) spin->setValue(static_cast<int>(std::clamp(std::get<std::int64_t>(Row.Value), min, max)));
  spin->SetMixed(!Row.Agreed);
  // setValue above has marked the box as edited. Taking the mark away here keeps a mere pass of
  // the focus from writing the shown number to the page.
  spin->TakeEdited();
  const std::string path = Row.Path;
  // Typed and stepped values both wait for this signal, so several steps in a row reach the page
  // as one change, on Enter or when the focus leaves.
  connect(spin, &QSpinBox::editingFinished, this, [this, spin, path] {
    // Empty (the components disagree and nothing was typed): nothing to set.
    if (!spin->TakeEdited() || spin->Mixed()) return;
    SetValue(path, static_cast<std::int64_t>(spin->value()));
  });
  return spin;
}

QWidget* TPropertyGrid::MakeTextEditor(const TPropertyRow& Row) {
  auto* edit = new QLineEdit(Q(Row.Text));
  SelectAllOnFocus(edit);
  const bool isFloat = Row.Info->Kind == TPropKind::Float;
  if (isFloat) edit->setValidator(new QDoubleValidator(edit));
  auto edited = std::make_shared<bool>(false);
  connect(edit, &QLineEdit::textEdited, this, [edited] { *edited = true; });
  const std::string path = Row.Path;
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, edited, path, isFloat] {
    if (!*edited) return;
    *edited = false;
    if (isFloat)
      SetValue(path, edit->text().toDouble());
    else
      SetValue(path, edit->text().toStdString());
  });
  return edit;
}

// An enumeration's entries stand in the order of EnumNames, and the index itself is the value:
// choosing the third name sets 2. Links and events begin with an empty entry that means none. If
// the components disagree, or the text is not in the list, no entry is current.
QWidget* TPropertyGrid::MakeChoice(const TPropertyRow& Row) {
  auto* combo = new QComboBox;
  const TPropInfo& info = *Row.Info;
  switch (info.Kind) {
    case TPropKind::Enum:
      for (const std::string& name : info.EnumNames) combo->addItem(Q(name));
      break;
    case TPropKind::Component:
      combo->addItem(QString());
      if (TComponent* root = FPage.Root())
        for (TComponent* candidate : LinkCandidates(*root, info)) combo->addItem(Q(candidate->Name()));
      break;
    default:
      combo->addItem(QString());
      for (const std::string& handler : FPage.HandlersFitting(*info.EventType)) combo->addItem(Q(handler));
      break;
  }
  combo->setCurrentIndex(Row.Agreed ? combo->findText(Q(Row.Text)) : -1);
  const std::string path = Row.Path;
  const TPropKind kind = info.Kind;
  // Connected only after the current entry is set, so filling the list is not taken for a choice;
  // the same holds for the colour list.
  connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, path, kind](int Index) {
    if (Index < 0) return;
    const std::string text = combo->itemText(Index).toStdString();
    if (kind == TPropKind::Enum) {
      SetValue(path, static_cast<std::int64_t>(Index));
    } else if (kind == TPropKind::Event) {
      SetValue(path, TMethodValue{!text.empty(), text, {}});
    } else {
      // Only the name is carried into the change, and the component is looked up as the change
      // runs. The root is compared by its own name first, then searched. The empty entry leaves
      // the link null, which clears the property.
      Apply(tr("Set %1").arg(QString::fromStdString(path)).toStdString(), [this, path, text](TComponent& C) {
        TComponent* root = FPage.Root();
        TComponent* link = nullptr;
        if (!text.empty()) link = root->Name() == text ? root : root->FindComponent(text);
        SetPropertyValue(FPage, C, path, link);
      });
    }
  });
  return combo;
}

QWidget* TPropertyGrid::MakeColorChoice(const TPropertyRow& Row) {
  auto* combo = new QComboBox;
  for (const TColorName& named : ColorNames) combo->addItem(named.Name, static_cast<qlonglong>(named.Value));
  const std::int64_t value = Row.Agreed ? std::get<std::int64_t>(Row.Value) : 0;
  int current = Row.Agreed ? combo->findData(static_cast<qlonglong>(value)) : -1;
  // A colour without a name gets an entry of its own, so that the list can show it as current.
  if (Row.Agreed && current < 0) {
    combo->addItem(Q(ColorText(value)), static_cast<qlonglong>(value));
    current = combo->count() - 1;
  }
  combo->addItem(tr("Custom..."));
  // The entry is known by this mark and not by its place or caption, as both vary with the named
  // colours, the extra entry above and the user's language.
  combo->setItemData(combo->count() - 1, true, CustomColorEntry);
  combo->setCurrentIndex(current);
  const std::string path = Row.Path;
  connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, path, value](int Index) {
    if (Index < 0) return;
    if (combo->itemData(Index, CustomColorEntry).toBool())
      ChooseCustomColor(path, value);
    else
      SetValue(path, static_cast<std::int64_t>(combo->itemData(Index).toLongLong()));
  });
  return combo;
}

// Current is only where the dialog starts: white for a value below 0, and black when the
// components disagree, since MakeColorChoice then passes 0. The dialog belongs to the grid and not
// to the list that opened it, so it outlives a rebuild of the rows. open returns at once; the
// answer is applied by path to the components selected at that time.
void TPropertyGrid::ChooseCustomColor(const std::string& Path, std::int64_t Current) {
  const auto color = static_cast<TColor>(Current);
  const QColor initial = color < 0 ? QColor(Qt::white) : QColor(GetRValue(color), GetGValue(color), GetBValue(color));
  auto* dialog = new QColorDialog(initial, this);
  dialog->setObjectName("CustomColor");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QColorDialog::colorSelected, this, [this, Path](const QColor& Chosen) {
    SetValue(Path, static_cast<std::int64_t>(RGB(Chosen.red(), Chosen.green(), Chosen.blue())));
  });
  // Cancelled: the list shows the colour the component has again.
  connect(dialog, &QDialog::rejected, this, [this] { RefreshLater(); });
  dialog->open();
}

QWidget* TPropertyGrid::MakeLinesButton(const TPropertyRow& Row) {
  auto* button = new QPushButton(Row.Agreed ? (Row.Text.empty() ? tr("(none)") : Q(Row.Text)) : QString());
  button->setStyleSheet("text-align: left");
  const std::string path = Row.Path;
  // Components that disagree give the dialog an empty text to start from, and accepting it gives
  // all of them the same lines.
  const std::vector<std::string> lines =
      Row.Agreed ? std::get<std::vector<std::string>>(Row.Value) : std::vector<std::string>();
  connect(button, &QPushButton::clicked, this, [this, path, lines] { EditLines(path, lines); });
  return button;
}

QWidget* TPropertyGrid::MakePictureButton(const TPropertyRow& Row) {
  auto* button =
      new QPushButton(Row.Agreed ? Q(Row.Text.empty() ? "(none)" : Row.Text) + QStringLiteral("...") : QString());
  button->setStyleSheet("text-align: left");
  const std::string path = Row.Path;
  connect(button, &QPushButton::clicked, this, [this, path] { ChoosePicture(path); });
  return button;
}

void TPropertyGrid::ChoosePicture(const std::string& Path) {
  auto* dialog = new QFileDialog(this, tr("Choose a Photograph"), QString(), tr("Photographs (*.jpg *.jpeg)"));
  dialog->setObjectName("PictureFile");
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (!FPictureFolder.isEmpty()) dialog->setDirectory(FPictureFolder);
  connect(dialog, &QFileDialog::fileSelected, this, [this, Path](const QString& File) {
    // The steps of Apply written out, because the picture is changed by one call on the page and
    // not by a function run on each selected component. A Refresh asked for during the call
    // returns at once; the queued one shows the result.
    if (FApplying || FRebuilding) return;
    FApplying = true;
    FPage.ChangePicture(Path, File.toStdString());
    FApplying = false;
    RefreshLater();
  });
  dialog->open();
}

void TPropertyGrid::EditLines(const std::string& Path, const std::vector<std::string>& Lines) {
  auto* dialog = new QDialog(this);
  dialog->setObjectName("LinesEditor");
  dialog->setWindowTitle(Q(Path));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(dialog);
  auto* text = new QPlainTextEdit(dialog);
  text->setObjectName("Lines");
  // Each line gets a line break, the last one too, which LinesOf takes off again. That way a list
  // ending in an empty line survives: "a" and "" become "a\n\n" and come back as two lines.
  QString joined;
  for (const std::string& line : Lines) joined += Q(line) + '\n';
  text->setPlainText(joined);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  connect(dialog, &QDialog::accepted, this, [this, Path, text] { SetValue(Path, LinesOf(text->toPlainText())); });
  dialog->open();
}

// With "de" chosen, an edit of a translatable row goes to that language's translation. A row that
// cannot be translated still changes the page's own value, whichever language is shown.
void TPropertyGrid::SetValue(const std::string& Path, const TPropValue& Value) {
  if (EditsTranslation(Path)) {
    const std::string language = FLanguage;
    Apply(tr("Set %1 in %2").arg(QString::fromStdString(Path), QString::fromStdString(language)).toStdString(),
          [Path, Value, language](TComponent& C) { SetPropertyTranslation(C, Path, language, Value); });
    return;
  }
  Apply(tr("Set %1").arg(QString::fromStdString(Path)).toStdString(),
        [this, Path, Value](TComponent& C) { SetPropertyValue(FPage, C, Path, Value); });
}

// Every edit of the selected components passes through here: one call of FPage.Edit covers them
// all, so three selected components make one described change. Calls made during a change or a
// rebuild are dropped.
void TPropertyGrid::Apply(const std::string& Description, const std::function<void(TComponent&)>& Change) {
  if (FApplying || FRebuilding) return;
  FApplying = true;
  // Change is captured by reference, so Edit has to run this function before it returns.
  FPage.Edit(Description, [this, &Change] {
    for (TComponent* c : FPage.Selection()) Change(*c);
  });
  FApplying = false;
  RefreshLater();
}

// Group headings, with their empty path, and the name row are left alone. In a chosen language a
// translatable row loses its translation, and the page's own value is not reset.
void TPropertyGrid::ResetCurrentRow() {
  QTreeWidgetItem* item = FGrid->currentItem();
  if (!item) return;
  const std::string path = item->data(0, PathRole).toString().toStdString();
  if (path.empty() || path == NameRowPath) return;
  if (EditsTranslation(path)) {
    const std::string language = FLanguage;
    Apply(tr("Reset %1 in %2").arg(QString::fromStdString(path), QString::fromStdString(language)).toStdString(),
          [path, language](TComponent& C) { RemovePropertyTranslation(C, path, language); });
    return;
  }
  Apply(tr("Reset %1").arg(QString::fromStdString(path)).toStdString(),
        [this, path](TComponent& C) { ResetPropertyValue(FPage, FInitial, C, path); });
}

// Runs when the current row changes and again at the end of Refresh, since an edit can change
// whether the same row differs from its initial value. It reads FRows, so the rows must be up to
// date first.
void TPropertyGrid::UpdateResetAction() {
  QTreeWidgetItem* item = FGrid->currentItem();
  const std::string path = item ? item->data(0, PathRole).toString().toStdString() : std::string();
  auto row = std::find_if(FRows.begin(), FRows.end(), [&](const TPropertyRow& R) { return R.Path == path; });
  if (row != FRows.end() && EditsTranslation(path)) {
    FResetAction->setEnabled(!row->Untranslated);  // back to the page's own text
    return;
  }
  FResetAction->setEnabled(row != FRows.end() && row->Differs && !row->ReadOnly);
}

// Refresh refills the chooser as well, so a language set from code appears there as the chosen
// one.
void TPropertyGrid::SetLanguage(const std::string& Value) {
  if (Value == FLanguage) return;
  FLanguage = Value;
  Refresh();
}

// Judged by the rows of the last Refresh; a path that is not among them counts as not
// translatable.
bool TPropertyGrid::EditsTranslation(const std::string& Path) const {
  if (FLanguage.empty()) return false;
  auto row = std::find_if(FRows.begin(), FRows.end(), [&](const TPropertyRow& R) { return R.Path == Path; });
  return row != FRows.end() && IsTranslatableRow(*row);
}

// The page's own texts, then the languages offered for the page (the one
// chosen stays, even when no text is given in it yet).
void TPropertyGrid::FillLanguageChooser() {
  // Clearing the list and adding its first entry both move the current index. Unblocked, that
  // would call SetLanguage with an empty tag in the middle of Refresh and lose the chosen
  // language.
  const QSignalBlocker quiet(FLanguageChooser);
  FLanguageChooser->clear();
  FLanguageChooser->addItem(tr("Page's own texts"), QString());
  std::vector<std::string> languages = FPage.Root() ? OfferedLanguages(*FPage.Root()) : std::vector<std::string>{};
  if (!FLanguage.empty() && std::find(languages.begin(), languages.end(), FLanguage) == languages.end())
    languages.push_back(FLanguage);
  for (const std::string& language : languages) FLanguageChooser->addItem(Q(language), Q(language));
  FLanguageChooser->setCurrentIndex(std::max(0, FLanguageChooser->findData(Q(FLanguage))));
}

// The rebuild waits until control is back in the event loop, when the editor's signal handler has
// ended. If the grid is destroyed first, the queued call is dropped with it.
void TPropertyGrid::RefreshLater() {
  QMetaObject::invokeMethod(
      this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void TPropertyGrid::ApplyFilter() {
  const std::string filter = FFilter->text().trimmed().toStdString();
  // Shown: a row that matches with all below it, and the rows above one that does.
  const std::function<bool(QTreeWidgetItem*, bool)> show = [&](QTreeWidgetItem* Item, bool Above) {
    const std::string path = Item->data(0, PathRole).toString().toStdString();
    const bool matches = Above || filter.empty() || (!path.empty() && PathMatches(path, filter));
    bool any = false;
    // show stands before "|| any" on purpose: the other way round, the first visible child would
    // end the evaluation and its later siblings would keep their old state.
    for (int i = 0; i < Item->childCount(); ++i) any = show(Item->child(i), matches && !path.empty()) || any;
    if (any && !filter.empty()) Item->setExpanded(true);
    Item->setHidden(!matches && !any);
    return matches || any;
  };
  for (int i = 0; i < FGrid->topLevelItemCount(); ++i) show(FGrid->topLevelItem(i), false);
}

void TPropertyGrid::SelectAllOnFocus(QWidget* Editor) { Editor->installEventFilter(this); }

bool TPropertyGrid::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::FocusIn) {
    // After the press that focused it has placed the cursor.
    QTimer::singleShot(0, Watched, [Watched] {
      if (auto* edit = qobject_cast<QLineEdit*>(Watched)) edit->selectAll();
      if (auto* spin = qobject_cast<QSpinBox*>(Watched)) spin->selectAll();
    });
  }
  return QWidget::eventFilter(Watched, Event);
}
