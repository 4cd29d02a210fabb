/*
 * Ties the page document, the form designer and the side windows together in one main window. Menu
 * commands change the document; as its listener the window is told of changes and then refreshes
 * the title, the commands, the property grid and the tree. Page changes also start a timer that
 * writes a recovery copy, which OpenPage offers again and which saving or giving up the changes
 * removes. The menu commands that replace the page, and closing the window, first ask
 * ChangesSettled; OpenPage and NewFromPhotograph do not ask. Construction order matters: the form
 * designer comes before the menus, and the menus before the first UpdateCommands, which finds its
 * actions by name.
 */
#include "designer/windows/DesignerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "designer/document/RecentPages.h"
#include "designer/document/RecoveryCopy.h"
#include "designer/windows/ArrangeMenu.h"
#include "designer/windows/ComponentTree.h"
#include "designer/windows/Palette.h"
#include "designer/windows/PropertyGrid.h"
#include "platform/application/TApplication.h"
#include "platform/controls/TForm.h"

namespace {
// Both the title of the message boxes and the tail of the window title; it does not go through tr,
// so it reads the same in every language.
const char* const Caption = "Settings Designer";

void ShowError(const std::string& Text) { Application->MessageBox(Text, Caption, MB_OK | MB_ICONERROR); }

QString PageFilter() { return TDesignerWindow::tr("Page files (*.json)"); }

// The recovery copy is written once the changes have been quiet this long,
// and never later than RecoveryAtMostMs after the first of them.
constexpr int RecoveryQuietMs = 1000;
constexpr int RecoveryAtMostMs = 4000;
}  // namespace

TDesignerWindow::TDesignerWindow() {
  setObjectName("designerWindow");
  // Comes first because the zoom and popup menus read its current settings while they are built,
  // and the Arrange menu and the palette use it too.
  FFormDesigner = std::make_unique<TFormDesigner>(FDocument);
  FDocument.AddListener(this);
  MakeMenus();
  MakePalette();
  MakeDocks();
  auto* note = new QLabel(tr("The page's form opens in a window of its own.\n"
                             "File > New from Photograph... starts a page, File > Open... opens one."),
                          this);
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  setCentralWidget(note);
  resize(720, 360);
  // RecoverySoon uses this timer without a null test, so no page change may be reported to the
  // window before it exists.
  FRecoveryTimer = new QTimer(this);
  FRecoveryTimer->setSingleShot(true);
  connect(FRecoveryTimer, &QTimer::timeout, this, [this] { WriteRecoveryNow(); });
  // Sets the commands for the still empty designer; it needs the actions that MakeMenus made.
  UpdateCommands();
}

void TDesignerWindow::PageChanged() {
  PageOrSelectionChanged(true);
  RecoverySoon();
}

// Puts the write off while changes keep coming, but not beyond the limit counted from the first
// change of the burst.
void TDesignerWindow::RecoverySoon() {
  // A page without a file has nowhere to be offered again; an unchanged one
  // needs no copy unless this designer wrote one for it (undone since).
  const bool wanted = !FDocument.Path().empty() && (FDocument.Modified() || FRecovered == FDocument.Path());
  // Leaving here does not stop a timer that already runs; WriteRecoveryNow looks at the document
  // afresh when it fires.
  if (!wanted) return;
  // An idle timer means a new burst, so the clock starts over. During a burst the timer is active
  // and the clock keeps counting from the first change.
  if (!FRecoveryTimer->isActive()) FRecoveryPending.start();
  const qint64 left = RecoveryAtMostMs - FRecoveryPending.elapsed();
  // The first change waits 1000 ms. In a steady burst, a change 3500 ms after the first has 500 ms
  // left, so the write comes at 4000 ms. The lower bound of 0 keeps an overdue write from asking
  // for a negative interval.
  FRecoveryTimer->start(static_cast<int>(std::clamp<qint64>(left, 0, RecoveryQuietMs)));
}

void TDesignerWindow::WriteRecoveryNow() {
  const std::filesystem::path page = FDocument.Path();
  if (page.empty()) return;
  // The page is back at its saved state, so a copy would have nothing to offer. Clearing
  // FRecovered also stops RecoverySoon from starting the timer for further notices about the
  // unchanged page.
  if (!FDocument.Modified()) {
    RemoveRecovery(page);
    FRecovered.clear();
    return;
  }
  FDocument.TakeInChanges();
  try {
    WriteRecovery(page, FDocument.PageText());
    // Set only once the write has returned. It lets RecoverySoon act even on an unmodified page,
    // so that undoing everything gets the copy removed.
    FRecovered = page;
  } catch (const std::exception&) {
    // A copy that cannot be written is tried again at the next change; the
    // page itself is unharmed.
  }
}

// Used when the changes are saved or given up. The timer stops first, or a pending write could
// follow the removal. The path is the document's current one, which after SaveAs is the new name.
void TDesignerWindow::DiscardRecovery() {
  FRecoveryTimer->stop();
  if (!FDocument.Path().empty()) RemoveRecovery(FDocument.Path());
  FRecovered.clear();
}

// Runs after the document has opened the page, because the copy is compared with the text of the
// page as opened.
void TDesignerWindow::OfferRecovery() {
  const std::filesystem::path page = FDocument.Path();
  const std::optional<std::string> kept = ReadRecovery(page);
  if (!kept) return;
  // The copy holds just what the page holds, so it goes without a question.
  if (*kept == FDocument.PageText()) {
    RemoveRecovery(page);
    return;
  }
  const int answer = Application->MessageBox(tr("%1 has changes that were not saved when the designer last ended.\n"
                                                "Restore them? (No discards them.)")
                                                 .arg(QString::fromStdString(FDocument.DisplayName()))
                                                 .toStdString(),
                                             Caption, MB_YESNO | MB_ICONQUESTION);
  // Any answer other than Yes discards the copy for good.
  if (answer != IDYES) {
    RemoveRecovery(page);
    return;
  }
  try {
    FDocument.TakeRecovered(*kept);
    // The copy is still on disk after a restore. Remembering the page lets an undo back to the
    // saved state remove it. When TakeRecovered throws, this is skipped and the copy is not
    // removed here.
    FRecovered = page;
  } catch (const std::exception& e) {
    ShowError(tr("The unsaved changes cannot be restored: %1").arg(QString::fromStdString(e.what())).toStdString());
  }
}

TDesignerWindow::~TDesignerWindow() {
  // No notice may reach the window from here on, since PageOrSelectionChanged would use the docks'
  // contents that are deleted next.
  FDocument.RemoveListener(this);
  // The side windows read the document: they go before it does.
  delete FPropertiesDock;
  delete FTreeDock;
  // Reset in the body, before any member's destructor runs, so the order does not depend on how
  // the members are declared.
  FFormDesigner.reset();
}

// PageToo tells a change of the page from one of the selection alone. The second keeps the tree's
// rows and only marks them anew, which spares a rebuild. The null tests allow a call before the
// docks are made.
void TDesignerWindow::PageOrSelectionChanged(bool PageToo) {
  UpdateCommands();
  // The folder can change with the page, for example after Save As, so the grid gets it before
  // each refresh.
  if (FPropertyGrid) FPropertyGrid->SetPictureFolder(StartFolder());
  if (FPropertyGrid) FPropertyGrid->Refresh();
  if (!FTree) return;
  if (PageToo)
    FTree->Refresh();
  else
    FTree->ShowSelection();
}

// Makes a menu entry that calls the given member function on this window. Name becomes the object
// name by which Command finds the action again, so it must be unique among the window's children.
// The action is returned so that a caller can adjust it, as the Delete command does with its
// shortcut context.
QAction* TDesignerWindow::AddCommand(QMenu* Menu, const QString& Name, const QString& Text, const QKeySequence& Key,
                                     void (TDesignerWindow::*Handler)()) {
  QAction* action = Menu->addAction(Text);
  action->setObjectName(Name);
  if (!Key.isEmpty()) action->setShortcut(Key);
  // The form being designed is a window of its own: the shortcuts work there too.
  action->setShortcutContext(Qt::ApplicationShortcut);
  connect(action, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
  return action;
}

void TDesignerWindow::MakeMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  AddCommand(file, "newFromPhotograph", tr("&New from Photograph..."), QKeySequence::New, &TDesignerWindow::NewCommand);
  AddCommand(file, "open", tr("&Open..."), QKeySequence::Open, &TDesignerWindow::OpenCommand);
  FRecentMenu = file->addMenu(tr("Open &Recent"));
  FRecentMenu->setObjectName("openRecent");
  // Must follow the assignment of FRecentMenu, which it clears and fills through the pointer.
  ShowRecentPages();
  AddCommand(file, "save", tr("&Save"), QKeySequence::Save, &TDesignerWindow::SaveCommand);
  AddCommand(file, "saveAs", tr("Save &As..."), QKeySequence::SaveAs, &TDesignerWindow::SaveAsCommand);
  file->addSeparator();
  AddCommand(file, "run", tr("&Run"), QKeySequence(Qt::Key_F9), &TDesignerWindow::RunCommand);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"));
  quit->setObjectName("quit");
  // Ctrl+Q everywhere: the standard Quit key is empty on some platforms
  // (the offscreen one).
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Quit goes through close(), so closeEvent gets to ask about unsaved changes, just as when the
  // window is closed by its frame.
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  AddCommand(edit, "undo", tr("&Undo"), QKeySequence::Undo, &TDesignerWindow::UndoCommand);
  AddCommand(edit, "redo", tr("&Redo"), QKeySequence::Redo, &TDesignerWindow::RedoCommand);
  edit->addSeparator();
  AddCommand(edit, "cut", tr("Cu&t"), QKeySequence::Cut, &TDesignerWindow::CutCommand);
  AddCommand(edit, "copy", tr("&Copy"), QKeySequence::Copy, &TDesignerWindow::CopyCommand);
  AddCommand(edit, "paste", tr("&Paste"), QKeySequence::Paste, &TDesignerWindow::PasteCommand);
  // On the form being designed its surface hears the Delete key itself.
  AddCommand(edit, "delete", tr("&Delete"), QKeySequence::Delete, &TDesignerWindow::DeleteCommand)
      ->setShortcutContext(Qt::WindowShortcut);
  AddCommand(edit, "selectAll", tr("Select &All"), QKeySequence::SelectAll, &TDesignerWindow::SelectAllCommand);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  MakeZoomMenu(view);
  view->addSeparator();
  MakePopupPlaceMenu(view);
  // Takes the form designer by reference, one more reason for it to exist before the menus.
  FArrangeMenu = new TArrangeMenu(*this, FDocument, *FFormDesigner);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  AddCommand(help, "about", tr("&About Settings Designer"), {}, &TDesignerWindow::AboutCommand);
}

void TDesignerWindow::AboutCommand() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, tr("About Settings Designer"),
                              tr("Settings Designer %1\n\n"
                                 "Designs the card pages that QX-400 Settings shows with --page: a "
                                 "card's photograph, the circles over its parts and the panels with "
                                 "the jumpers, switches and radio buttons their windows show.\n\n"
                                 "Listed on the desktop as QX-400 Settings Designer, installed as "
                                 "qx400-settings-designer.\n\n"
                                 "Licence: LicenseRef-proprietary. No licence has been granted yet; "
                                 "the QX-400 Settings developers keep all rights.")
                                  .arg(QStringLiteral(SETTINGS_VERSION)),
                              QMessageBox::Ok, this);
  box->setObjectName("aboutBox");
  box->setIconPixmap(windowIcon().pixmap(64));
  // The box is made on the heap and deletes itself on closing, because it is still showing when
  // this method has returned.
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Modal for this window; open() returns at once (Escape and OK close it).
  box->open();
}

void TDesignerWindow::MakeZoomMenu(QMenu* View) {
  // An action group is exclusive by default: checking one zoom unchecks the one before.
  auto* group = new QActionGroup(View);
  struct TChoice {
    const char* Name;
    QString Text;
    QKeySequence Key;
    int Percent;
  };
  for (const TChoice& choice :
       {TChoice{"zoomToFit", tr("Zoom to &Fit"), QKeySequence(Qt::CTRL | Qt::Key_9), TFormDesigner::FitZoom},
        TChoice{"actualSize", tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), ActualSizePercent},
        TChoice{"zoom200", tr("&Zoom 200 %"), QKeySequence(Qt::CTRL | Qt::Key_2), 200}}) {
    QAction* action = View->addAction(choice.Text);
    action->setObjectName(choice.Name);
    action->setShortcut(choice.Key);
    // The form being designed is a window of its own: the keys work there too.
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setCheckable(true);
    // The check mark starts from the designer's present zoom; if that were none of the three, no
    // entry would be checked.
    action->setChecked(FFormDesigner->Zoom() == choice.Percent);
    group->addAction(action);
    // Copied for the handler, which runs long after the loop's list of choices is gone; a
    // reference to choice would dangle.
    const int percent = choice.Percent;
    connect(action, &QAction::triggered, this, [this, percent] { FFormDesigner->SetZoom(percent); });
  }
}

// Built like the zoom menu, but its value is optional: no size stands for the None entry.
void TDesignerWindow::MakePopupPlaceMenu(QMenu* View) {
  QMenu* place = View->addMenu(tr("&Popup Place"));
  place->setObjectName("popupPlaceMenu");
  auto* group = new QActionGroup(place);
  struct TChoice {
    const char* Name;
    QString Text;
    std::optional<TPoint> Size;
  };
  for (const TChoice& choice : {TChoice{"popupPlace1280", tr("For 1280 x 1024"), TPoint{1280, 1024}},
                                TChoice{"popupPlace1024", tr("For 1024 x 768"), TPoint{1024, 768}},
                                TChoice{"popupPlace800", tr("For 800 x 600"), TPoint{800, 600}},
                                TChoice{"popupPlaceNone", tr("&None"), std::nullopt}}) {
    QAction* action = place->addAction(choice.Text);
    action->setObjectName(choice.Name);
    action->setCheckable(true);
    // Two empty optionals compare equal, so None is checked when the designer has no popup screen
    // set, and a size matches only the same size.
    action->setChecked(FFormDesigner->PopupScreen() == choice.Size);
    group->addAction(action);
    const std::optional<TPoint> size = choice.Size;
    connect(action, &QAction::triggered, this, [this, size] { FFormDesigner->SetPopupScreen(size); });
  }
}

void TDesignerWindow::MakePalette() {
  auto* dock = new QDockWidget(tr("Palette"), this);
  dock->setObjectName("paletteDock");
  FPaletteBox = new TPalette(dock);
  FPalette = FPaletteBox->List();
  // The row's class name is kept in its user data. Without a current row the designer gets an
  // empty string, which UpdateCommands reads as nothing to add. The way back, from the designer to
  // the list, is the callback set below.
  connect(FPalette, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* Item) {
    FFormDesigner->SetClassToAdd(Item ? Item->data(Qt::UserRole).toString().toStdString() : std::string());
  });
  // An addition without Shift, or Escape on the form: back to choosing.
  FFormDesigner->SetOnClassToAddGone([this] { FPalette->setCurrentRow(0); });
  dock->setWidget(FPaletteBox);
  addDockWidget(Qt::RightDockWidgetArea, dock);
}

void TDesignerWindow::MakeDocks() {
  FPropertiesDock = new QDockWidget(tr("Properties"), this);
  FPropertiesDock->setObjectName("propertiesDock");
  // The grid, and the tree below, are children of their docks, so deleting the docks in the
  // destructor deletes them as well.
  FPropertyGrid = new TPropertyGrid(FDocument, FPropertiesDock);
  FPropertiesDock->setWidget(FPropertyGrid);
  addDockWidget(Qt::LeftDockWidgetArea, FPropertiesDock);
  FTreeDock = new QDockWidget(tr("Components"), this);
  FTreeDock->setObjectName("treeDock");
  FTree = new TComponentTree(FDocument, FTreeDock);
  FTreeDock->setWidget(FTree);
  addDockWidget(Qt::LeftDockWidgetArea, FTreeDock);
  // The tree above the property grid: choose a component, then set its properties.
  splitDockWidget(FTreeDock, FPropertiesDock, Qt::Vertical);
}

// Searches all the window's children by object name and gives nullptr for an unknown one.
// UpdateCommands uses the result untested, so the names there must be those given in MakeMenus.
QAction* TDesignerWindow::Command(const QString& Name) const { return findChild<QAction*>(Name); }

// Brings the title and the commands in line with the document. It works from the present state
// alone, so it may be called at any time once the menus are there.
void TDesignerWindow::UpdateCommands() {
  const bool open = FDocument.Root() != nullptr;
  bool chosen = false;
  // The root does not count, as it cannot be cut or deleted like a control: with only the form
  // selected cut, copy and delete are off, with the form and one control selected they are on.
  for (TComponent* c : FDocument.Selection()) chosen = chosen || c != FDocument.Root();
  // Qt shows "[*]" as an asterisk while the window is marked modified and as nothing otherwise;
  // the marker must be in the title for setWindowModified to show.
  setWindowTitle(open ? QString::fromStdString(FDocument.DisplayName()) + "[*] - " + Caption : QString(Caption));
  setWindowModified(FDocument.Modified());
  Command("save")->setEnabled(open);
  Command("saveAs")->setEnabled(open);
  Command("run")->setEnabled(open);
  Command("undo")->setEnabled(FDocument.CanUndo());
  Command("undo")->setText(FDocument.CanUndo() ? tr("&Undo %1").arg(QString::fromStdString(FDocument.UndoDescription()))
                                               : tr("&Undo"));
  Command("redo")->setEnabled(FDocument.CanRedo());
  Command("redo")->setText(FDocument.CanRedo() ? tr("&Redo %1").arg(QString::fromStdString(FDocument.RedoDescription()))
                                               : tr("&Redo"));
  Command("cut")->setEnabled(chosen);
  Command("copy")->setEnabled(chosen);
  Command("delete")->setEnabled(chosen);
  // Depends only on an open page; the clipboard is not looked at until the command runs.
  Command("paste")->setEnabled(open);
  Command("selectAll")->setEnabled(open);
  if (FArrangeMenu) FArrangeMenu->UpdateCommands();
  // A component added: the palette goes back to choosing.
  if (FFormDesigner && FFormDesigner->ClassToAdd().empty() && FPalette && FPalette->currentRow() != 0)
    FPalette->setCurrentRow(0);
}

// Returns whether the page was opened. If Open throws, the steps after it are skipped, so a page
// that cannot be read does not enter the recent list.
bool TDesignerWindow::OpenPage(const std::filesystem::path& Path) {
  try {
    FDocument.Open(Path);
    // The name still belongs to the page before. It is cleared ahead of OfferRecovery, which sets
    // it again if a copy is restored.
    FRecovered.clear();
    OfferRecovery();
    Remembered(Path);
    return true;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

bool TDesignerWindow::NewFromPhotograph(const std::filesystem::path& Photograph) {
  try {
    FDocument.NewFromPhotograph(Photograph);
    // A new page has no path yet, so StartFolder falls back on this folder for the first save. It
    // is made absolute so that a relative name such as "card.jpg" still gives a folder.
    FPhotographFolder = std::filesystem::absolute(Photograph).parent_path();
    return true;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

// True only when the page is on disk. No page, a cancelled file dialog and a failed write all give
// false, which RunPage and ChangesSettled take as a reason to stop.
bool TDesignerWindow::SavePage() {
  if (!FDocument.Root()) return false;
  if (FDocument.Path().empty()) return SavePageAs();
  try {
    FDocument.Save();
    // Only after Save has returned: if it throws, the recovery copy stays as the way back to the
    // changes.
    DiscardRecovery();
    return true;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

bool TDesignerWindow::SavePageAs() {
  if (!FDocument.Root()) return false;
  QString start =
      FDocument.Path().empty() ? StartFolder() + "/page.json" : QString::fromStdString(FDocument.Path().string());
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Page As"), start, PageFilter());
  if (path.isEmpty()) return false;
  try {
    // Taken before SaveAs, after which the document gives its new path.
    const std::filesystem::path before = FDocument.Path();
    FDocument.SaveAs(path.toStdString());
    // The copy kept for the page under its old name goes too.
    if (!before.empty()) RemoveRecovery(before);
    DiscardRecovery();
    Remembered(FDocument.Path());
    return true;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

// Looks beside the designer first, so that the two programs of one installation or build go
// together, and then on the PATH. An empty string means that none was found.
QString TDesignerWindow::SettingsProgram() {
  const QString here = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {here + "/qx400-settings", here + "/Settings", here + "/../app/Settings"}) {
    const QFileInfo info(candidate);
    // The canonical path has links and the ".." of the third candidate resolved.
    if (info.isFile() && info.isExecutable()) return info.canonicalFilePath();
  }
  for (const QString& name : {QStringLiteral("qx400-settings"), QStringLiteral("Settings")}) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

// The page runs in the language the property grid shows: the locale the
// program reads its language from says it (the page's own texts: C).
QProcessEnvironment TDesignerWindow::RunEnvironment(const std::string& Language) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (Language.empty()) {
    // A LANGUAGE inherited from the designer's own session could still name another language, so
    // it goes.
    environment.remove("LANGUAGE");
    environment.insert("LC_ALL", "C.UTF-8");
  } else {
    // Turns a tag such as "pt-BR" into "pt_BR", with LC_ALL then "pt_BR.UTF-8". LC_ALL outranks
    // LANG and the other LC_ variables that the environment brings along.
    QString locale = QString::fromStdString(Language).replace('-', '_');
    environment.insert("LANGUAGE", locale);
    environment.insert("LC_ALL", locale + ".UTF-8");
  }
  return environment;
}

bool TDesignerWindow::RunPage() {
  if (!FDocument.Root()) return false;
  // The other program reads the page from its file, so changes and a page never saved must reach
  // the disk first. Without a successful save nothing is started.
  if ((FDocument.Modified() || FDocument.Path().empty()) && !SavePage()) return false;
  const QString program = SettingsProgram();
  if (program.isEmpty()) {
    ShowError(tr("The Settings program was found neither beside the designer nor on the PATH.").toStdString());
    return false;
  }
  const QString page = QString::fromStdString(FDocument.Path().string());
  QProcess run;
  run.setProgram(program);
  run.setArguments({"--page", page});
  run.setWorkingDirectory(QFileInfo(page).absolutePath());
  run.setProcessEnvironment(RunEnvironment(FPropertyGrid ? FPropertyGrid->Language() : std::string()));
  // Started detached, the program goes on when run is destroyed and even when the designer ends.
  // Success says only that it started, not how it fares afterwards.
  if (!run.startDetached()) {
    ShowError(tr("Settings could not be started: %1").arg(program).toStdString());
    return false;
  }
  return true;
}

void TDesignerWindow::NewCommand() {
  // Asked before the file dialog; Cancel, or a save that does not succeed, ends the command with
  // the present page still open.
  if (!ChangesSettled()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("New Page from Photograph"), StartFolder(),
                                                    tr("Photographs (*.jpg *.jpeg)"));
  if (!path.isEmpty()) NewFromPhotograph(path.toStdString());
}

void TDesignerWindow::OpenCommand() {
  if (!ChangesSettled()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Page"), StartFolder(), PageFilter());
  if (!path.isEmpty()) OpenPage(path.toStdString());
}

QString TDesignerWindow::StartFolder() const {
  // The page's own folder; a new page's photograph's folder (the card's
  // files are kept together); else the folder of the last page, else home.
  if (!FDocument.Path().empty()) return QString::fromStdString(FDocument.Path().parent_path().string());
  if (!FPhotographFolder.empty()) return QString::fromStdString(FPhotographFolder.string());
  const std::vector<std::string> recent = ReadRecentPages();
  if (!recent.empty() && QFileInfo(QString::fromStdString(recent.front())).dir().exists())
    return QFileInfo(QString::fromStdString(recent.front())).absolutePath();
  return QDir::homePath();
}

// The list is stored first, because the menu is rebuilt from what is stored.
void TDesignerWindow::Remembered(const std::filesystem::path& Path) {
  RememberRecentPage(Path);
  ShowRecentPages();
}

void TDesignerWindow::ShowRecentPages() {
  FRecentMenu->clear();
  const std::vector<std::string> recent = ReadRecentPages();
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const QString path = QString::fromStdString(recent[i]);
    // The "&" makes the number the entry's access key: the first path shows as "1" with that digit
    // underlined where the platform does so.
    QAction* action = FRecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
    action->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    // The path is captured by value, since the loop's variable is gone when the entry is chosen.
    connect(action, &QAction::triggered, this, [this, path] {
      if (ChangesSettled()) OpenPage(path.toStdString());
    });
  }
  FRecentMenu->setEnabled(!recent.empty());
}

void TDesignerWindow::CutCommand() {
  const std::string fragment = FDocument.CutSelection();
  // An empty fragment means that nothing was cut, and then the clipboard keeps what it had.
  if (!fragment.empty()) QApplication::clipboard()->setText(QString::fromStdString(fragment));
}

void TDesignerWindow::CopyCommand() {
  const std::string fragment = FDocument.CopySelection();
  if (!fragment.empty()) QApplication::clipboard()->setText(QString::fromStdString(fragment));
}

void TDesignerWindow::PasteCommand() { FDocument.Paste(QApplication::clipboard()->text().toStdString()); }

// Selects the controls the form itself lists. The form is left out, so with at least one control
// the cut, copy and delete commands become available; an empty form gives an empty selection.
void TDesignerWindow::SelectAllCommand() {
  TForm* root = FDocument.RootForm();
  if (!root) return;
  std::vector<TComponent*> all;
  for (int i = 0; i < root->ControlCount(); ++i) all.push_back(root->Controls(i));
  FDocument.Select(all);
}

// True means that the caller may drop the page: it had no changes, they were saved, or the user
// gave them up.
bool TDesignerWindow::ChangesSettled() {
  if (!FDocument.Modified()) return true;
  const int answer = Application->MessageBox(
      tr("Save the changes to %1?").arg(QString::fromStdString(FDocument.DisplayName())).toStdString(), Caption,
      MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  // A cancelled Save As dialog or a failed write counts as not settled, so choosing Yes cannot
  // lose the changes.
  if (answer == IDYES) return SavePage();
  // The user has given the changes up, so they must not be offered again at the next opening.
  DiscardRecovery();
  return true;
}

void TDesignerWindow::closeEvent(QCloseEvent* Event) {
  if (!ChangesSettled()) {
    // Ignoring the event keeps the window open, and with it the page.
    Event->ignore();
    return;
  }
  Event->accept();
  // The form being designed goes with the designer's window.
  FDocument.Close();
  // The platform keeps running when its last window closes (its programs
  // decide when they end): this window's close is the end.
  if (FQuitsOnClose) QCoreApplication::exit(0);
}
