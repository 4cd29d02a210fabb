#pragma once
// The main window's Arrange menu and its tool bar: align, distribute and
// size the chosen controls alike, bring them to the front or send them to
// the back, and the grid (its step, snapping on or off; drawn while on).
// The commands work from the form being designed too.
#include <QCoreApplication>
#include <QObject>

#include "designer/document/Arrange.h"

class QAction;
class QMainWindow;
class QMenu;
class TDesignDocument;
class TFormDesigner;

class TArrangeMenu : public QObject {
public:
  // Its words under its own name in the catalogues (it declares no Q_OBJECT).
  static QString tr(const char* SourceText) { return QCoreApplication::translate("TArrangeMenu", SourceText); }
  TArrangeMenu(QMainWindow& Window, TDesignDocument& Document, TFormDesigner& Designer);

  // Enabled as far as the selection allows: aligning and sizing want two
  // controls, distributing three.
  void UpdateCommands();

private:
  QAction* AddArrange(QMenu* Menu, const char* Name, const QString& Text, const QKeySequence& Key, TArrangeKind Kind);
  QAction* Add(QMenu* Menu, const char* Name, const QString& Text, const QKeySequence& Key);
  void MakeGridMenu(QMenu* Menu);
  int ChosenControlCount() const;

  QMainWindow& FWindow;
  TDesignDocument& FDocument;
  TFormDesigner& FDesigner;
  std::vector<std::pair<QAction*, int>> FNeeding;  // each command and the controls it needs
};
