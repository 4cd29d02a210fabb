#pragma once
// Platform-internal: the toolkit side of menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

struct TMenuItemWidgets {
  QPointer<QAction> Action;  // the entry of an item without sub-items
  QPointer<QMenu> Menu;      // the sub-menu of an item with sub-items
};

struct TMainMenuWidgets {
  QPointer<QMenuBar> Bar;
};
