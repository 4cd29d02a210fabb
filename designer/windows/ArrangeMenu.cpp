/*
 * Builds the Arrange menu and its toolbar, which share the same QAction objects, so enabling an
 * action or giving it a shortcut counts for both. Arranging and stacking actions work on the
 * document's selection, while the grid actions set the designer's snapping and step. FNeeding
 * pairs each selection command with the number of chosen controls it needs, and UpdateCommands
 * enables or disables them by it. Nothing here listens for selection changes, so UpdateCommands
 * has to be called after each one.
 */
#include "designer/windows/ArrangeMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include "designer/document/FormDesigner.h"
#include "designer/document/LayoutCommands.h"
#include "platform/controls/TControl.h"

namespace {
constexpr int GridSteps[] = {2, 4, 8, 10, 16, 20};
}

// The window is the QObject parent and deletes this object. The document and designer are held by
// reference and must remain alive as long as the actions can fire.
TArrangeMenu::TArrangeMenu(QMainWindow& Window, TDesignDocument& Document, TFormDesigner& Designer)
    : QObject(&Window), FWindow(Window), FDocument(Document), FDesigner(Designer) {
  QMenu* menu = Window.menuBar()->addMenu(tr("&Arrange"));
  menu->setObjectName("arrangeMenu");
  QToolBar* bar = Window.addToolBar(tr("Arrange"));
  // QMainWindow identifies toolbars by object name when it saves and restores their state.
  bar->setObjectName("arrangeToolBar");
  const auto onBar = [bar](QAction* Action) { bar->addAction(Action); };
  using K = TArrangeKind;
  onBar(AddArrange(menu, "alignLefts", tr("Align &Left Edges"), QKeySequence(tr("Ctrl+Shift+Left")), K::AlignLefts));
  onBar(
      AddArrange(menu, "alignRights", tr("Align &Right Edges"), QKeySequence(tr("Ctrl+Shift+Right")), K::AlignRights));
  onBar(AddArrange(menu, "alignTops", tr("Align &Top Edges"), QKeySequence(tr("Ctrl+Shift+Up")), K::AlignTops));
  onBar(AddArrange(menu, "alignBottoms", tr("Align &Bottom Edges"), QKeySequence(tr("Ctrl+Shift+Down")),
                   K::AlignBottoms));
  onBar(AddArrange(menu, "alignHorizontalCentres", tr("Align &Horizontal Centres"), QKeySequence(tr("Ctrl+Alt+H")),
                   K::AlignHorizontalCentres));
  onBar(AddArrange(menu, "alignVerticalCentres", tr("Align &Vertical Centres"), QKeySequence(tr("Ctrl+Alt+V")),
                   K::AlignVerticalCentres));
  menu->addSeparator();
  bar->addSeparator();
  onBar(AddArrange(menu, "distributeHorizontally", tr("&Distribute Horizontally"), QKeySequence(tr("Ctrl+Alt+J")),
                   K::DistributeHorizontally));
  onBar(AddArrange(menu, "distributeVertically", tr("Distribute V&ertically"), QKeySequence(tr("Ctrl+Alt+K")),
                   K::DistributeVertically));
  menu->addSeparator();
  bar->addSeparator();
  onBar(AddArrange(menu, "sameWidth", tr("Same &Width"), QKeySequence(tr("Ctrl+Alt+W")), K::SameWidth));
  onBar(AddArrange(menu, "sameHeight", tr("Same Hei&ght"), QKeySequence(tr("Ctrl+Alt+E")), K::SameHeight));
  menu->addSeparator();
  bar->addSeparator();
  QAction* front = Add(menu, "bringToFront", tr("Bring to &Front"), QKeySequence(tr("Ctrl+Alt+F")));
  connect(front, &QAction::triggered, this, [this] { BringSelectionToFront(FDocument); });
  // Changing the stacking order makes sense for a single control, so one is enough.
  FNeeding.emplace_back(front, 1);
  onBar(front);
  QAction* back = Add(menu, "sendToBack", tr("Send to &Back"), QKeySequence(tr("Ctrl+Alt+B")));
  connect(back, &QAction::triggered, this, [this] { SendSelectionToBack(FDocument); });
  FNeeding.emplace_back(back, 1);
  onBar(back);
  menu->addSeparator();
  // The grid actions are in the menu only and stay out of FNeeding, so they remain enabled with
  // nothing selected.
  MakeGridMenu(menu);
  // New actions start enabled; this brings them in line with the current selection.
  UpdateCommands();
}

// The menu owns the action it returns; the toolbar only shows it.
QAction* TArrangeMenu::Add(QMenu* Menu, const char* Name, const QString& Text, const QKeySequence& Key) {
  QAction* action = Menu->addAction(Text);
  action->setObjectName(Name);
  action->setShortcut(Key);
  // The form being designed is a window of its own: the keys work there too.
  action->setShortcutContext(Qt::ApplicationShortcut);
  return action;
}

QAction* TArrangeMenu::AddArrange(QMenu* Menu, const char* Name, const QString& Text, const QKeySequence& Key,
                                  TArrangeKind Kind) {
  QAction* action = Add(Menu, Name, Text, Key);
  connect(action, &QAction::triggered, this, [this, Kind] { ArrangeSelection(FDocument, Kind); });
  // Even spacing needs two gaps to compare and so three controls; aligning or matching sizes needs
  // two.
  const bool distributing = Kind == TArrangeKind::DistributeHorizontally || Kind == TArrangeKind::DistributeVertically;
  FNeeding.emplace_back(action, distributing ? 3 : 2);
  return action;
}

void TArrangeMenu::MakeGridMenu(QMenu* Menu) {
  QAction* snap = Add(Menu, "snapToGrid", tr("&Snap to Grid"), QKeySequence(tr("Ctrl+Alt+G")));
  snap->setCheckable(true);
  // Set before connecting, so that showing the present state does not call SetSnapToGrid.
  snap->setChecked(FDesigner.SnapToGrid());
  connect(snap, &QAction::toggled, this, [this](bool On) { FDesigner.SetSnapToGrid(On); });
  QMenu* steps = Menu->addMenu(tr("Grid S&tep"));
  steps->setObjectName("gridStepMenu");
  // An action group is exclusive by default: checking one step unchecks the previous one.
  auto* group = new QActionGroup(steps);
  for (int step : GridSteps) {
    QAction* action = steps->addAction(tr("%1 pixels").arg(step));
    action->setObjectName(QStringLiteral("gridStep%1").arg(step));
    action->setCheckable(true);
    // When the designer's step is not among GridSteps, no entry starts checked.
    action->setChecked(step == FDesigner.GridStep());
    group->addAction(action);
    // Unlike toggled, triggered does not fire for the entry that loses its check mark, so a choice
    // sets the step once.
    connect(action, &QAction::triggered, this, [this, step] { FDesigner.SetGridStep(step); });
  }
}

// Components that are not controls and the root don't count. The root, two controls and a
// non-visual component selected together give 2: aligning is enabled, distributing is not.
int TArrangeMenu::ChosenControlCount() const {
  int count = 0;
  for (TComponent* c : FDocument.Selection())
    if (dynamic_cast<TControl*>(c) && c != FDocument.Root()) ++count;
  return count;
}

void TArrangeMenu::UpdateCommands() {
  const int count = ChosenControlCount();
  for (auto& [action, needed] : FNeeding) action->setEnabled(count >= needed);
}
