#pragma once
// The designer's main window: the File and Edit menus, the palette of the
// classes a page may create, and docks for the side windows. The page's
// form opens in a window of its own, as the program will show it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcessEnvironment>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "designer/document/DesignDocument.h"
#include "designer/document/FormDesigner.h"

class QAction;
class QDockWidget;
class QListWidget;
class TArrangeMenu;
class QTimer;
class TComponentTree;
class TPalette;
class TPropertyGrid;

class TDesignerWindow : public QMainWindow, public TDocumentListener {
public:
  // The window's words in the user's language, under this class's name (the
  // class declares no Q_OBJECT, so the toolkit's tr would look under QMainWindow).
  static QString tr(const char* SourceText) { return QCoreApplication::translate("TDesignerWindow", SourceText); }
  TDesignerWindow();
  ~TDesignerWindow() override;

  TDesignDocument& Document() { return FDocument; }
  TFormDesigner& FormDesigner() { return *FFormDesigner; }
  // The window's commands by their object names ("save", "undo").
  QAction* Command(const QString& Name) const;
  // The palette: "(choose)" first, then the classes a page may create (the
  // item's data is the class name; empty for choosing).
  QListWidget* Palette() const { return FPalette; }
  // The palette's list with its filter box above.
  TPalette& PaletteBox() const { return *FPaletteBox; }
  // The side windows and the docks they sit in.
  QDockWidget* PropertiesDock() const { return FPropertiesDock; }
  QDockWidget* TreeDock() const { return FTreeDock; }
  TPropertyGrid& PropertyGrid() const { return *FPropertyGrid; }
  TComponentTree& ComponentTree() const { return *FTree; }

  // File commands; each reports a failure in a message box and returns false.
  bool OpenPage(const std::filesystem::path& Path);
  bool NewFromPhotograph(const std::filesystem::path& Photograph);
  bool SavePage();
  bool SavePageAs();
  // Saves the page when it has changes or no file yet, then starts the
  // program on it, detached. False when it cannot.
  bool RunPage();
  // The program that runs pages: beside the designer, in the build tree's
  // app folder, or on the PATH; empty when none is found.
  static QString SettingsProgram();
  // The environment File > Run starts the program in: the page in Language
  // (a tag; empty: the page's own texts).
  static QProcessEnvironment RunEnvironment(const std::string& Language);
  // True (the program's own window): a close that the user lets happen ends
  // the program, whatever other windows are open.
  void SetQuitsOnClose(bool Value) { FQuitsOnClose = Value; }

  // Where the file dialogs open: the page's folder, else the last page's,
  // else the home folder.
  QString StartFolder() const;

  // TDocumentListener
  void PageChanged() override;
  void SelectionChanged() override { PageOrSelectionChanged(false); }
  void RootReplaced() override { PageOrSelectionChanged(true); }

protected:
  void closeEvent(QCloseEvent* Event) override;

private:
  void MakeMenus();
  // View > Zoom to Fit, Actual Size, Zoom 200 %: how large the form is shown.
  void MakeZoomMenu(QMenu* View);
  // View > Popup Place: the screen size the form's outline of a popup is for.
  void MakePopupPlaceMenu(QMenu* View);
  void MakePalette();
  void MakeDocks();
  void UpdateCommands();
  // The commands and the side windows follow the page and the selection
  // (the tree's rows only a change of the page).
  void PageOrSelectionChanged(bool PageToo);
  // Asks whether to save the changes; false when the user cancels.
  bool ChangesSettled();
  // The page's recovery copy follows its changes: written once they have
  // been quiet a moment, and at the latest RecoveryAtMostMs after the first
  // change not written yet; removed when the page is saved or its changes
  // are discarded.
  void RecoverySoon();
  void WriteRecoveryNow();
  // A page just opened: offers its recovery copy, when it holds changes.
  void OfferRecovery();
  void DiscardRecovery();
  QAction* AddCommand(QMenu* Menu, const QString& Name, const QString& Text, const QKeySequence& Key,
                      void (TDesignerWindow::*Handler)());
  // File > Open Recent lists the page (opened or saved) first.
  void Remembered(const std::filesystem::path& Path);
  void ShowRecentPages();
  void NewCommand();
  void OpenCommand();
  void SaveCommand() { SavePage(); }
  void SaveAsCommand() { SavePageAs(); }
  void RunCommand() { RunPage(); }
  void CutCommand();
  void CopyCommand();
  void PasteCommand();
  void DeleteCommand() { FDocument.DeleteSelection(); }
  void SelectAllCommand();
  void UndoCommand() { FDocument.Undo(); }
  void RedoCommand() { FDocument.Redo(); }
  // Help > About: the designer's name, version, licence and purpose, in a
  // modal box of this window.
  void AboutCommand();

  TDesignDocument FDocument;
  std::unique_ptr<TFormDesigner> FFormDesigner;
  QListWidget* FPalette = nullptr;
  TPalette* FPaletteBox = nullptr;
  TArrangeMenu* FArrangeMenu = nullptr;
  QMenu* FRecentMenu = nullptr;
  QDockWidget* FPropertiesDock = nullptr;
  QDockWidget* FTreeDock = nullptr;
  TPropertyGrid* FPropertyGrid = nullptr;
  TComponentTree* FTree = nullptr;
  bool FQuitsOnClose = false;
  QTimer* FRecoveryTimer = nullptr;
  QElapsedTimer FRecoveryPending;           // since the first change the copy lacks
  std::filesystem::path FRecovered;         // the page whose copy this designer wrote
  std::filesystem::path FPhotographFolder;  // where the last new page's photograph is
};
