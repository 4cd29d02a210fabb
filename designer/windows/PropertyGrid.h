#pragma once
// The property grid: the published properties of the selected components,
// one row each (nested objects and set members below their property), with an
// editor per kind of value. A value that differs from its class's initial one
// is bold; the context menu's Reset puts it back. Every change is one Edit of
// the page, applied to every selected component.
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "designer/document/PropertyRows.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TDesignPage;

class TPropertyGrid : public QWidget {
public:
  // The grid's words in the user's language, under this class's name.
  static QString tr(const char* SourceText) { return QCoreApplication::translate("TPropertyGrid", SourceText); }
  explicit TPropertyGrid(TDesignPage& Page, QWidget* Parent = nullptr);
  ~TPropertyGrid() override;
  TPropertyGrid(const TPropertyGrid&) = delete;
  TPropertyGrid& operator=(const TPropertyGrid&) = delete;

  // Reads the selection and every value again. Call it after any change of
  // the page, an undo, or a new root: no component pointer is kept past it.
  void Refresh();

  // The grid, a row's item and its editor by path ("Font.Height"; nullptr
  // when not shown), and the Reset command of the context menu (it acts on
  // the current row; the menu opens on a right click).
  QTreeWidget* Grid() const { return FGrid; }
  // The filter box above the grid: only rows whose path holds its text are
  // shown (with the rows above them). The rows sit in groups: the
  // component's own properties, position and size, appearance, behaviour,
  // events; a group's item has no path.
  QLineEdit* Filter() const { return FFilter; }
  QTreeWidgetItem* RowItem(const std::string& Path) const;
  QWidget* Editor(const std::string& Path) const;
  QAction* ResetAction() const { return FResetAction; }
  const std::vector<TPropertyRow>& Rows() const { return FRows; }
  // Where the picture row's file dialog opens (the page's folder); empty: the dialog's own choice.
  void SetPictureFolder(const QString& Value) { FPictureFolder = Value; }
  // The language whose texts the grid shows and edits: empty for the page's
  // own texts, else a tag ("de"). A text the component lacks in it shows the
  // page's own, grey and italic.
  const std::string& Language() const { return FLanguage; }
  void SetLanguage(const std::string& Value);
  QComboBox* LanguageChooser() const { return FLanguageChooser; }

private:
  QWidget* MakeEditor(const TPropertyRow& Row);
  QWidget* MakeNameEditor(const TPropertyRow& Row);
  QWidget* MakeCheckBox(const TPropertyRow& Row);
  QWidget* MakeIntEditor(const TPropertyRow& Row);
  QWidget* MakeTextEditor(const TPropertyRow& Row);
  QWidget* MakeChoice(const TPropertyRow& Row);
  QWidget* MakeColorChoice(const TPropertyRow& Row);
  QWidget* MakeLinesButton(const TPropertyRow& Row);
  QWidget* MakePictureButton(const TPropertyRow& Row);
  // A file dialog for a photograph; the chosen one is shown as one Edit.
  void ChoosePicture(const std::string& Path);
  void EditLines(const std::string& Path, const std::vector<std::string>& Lines);
  void ChooseCustomColor(const std::string& Path, std::int64_t Current);

  // One Edit of the page that runs Change on every selected component; the
  // grid is rebuilt afterwards, once the editor that asked has returned.
  void Apply(const std::string& Description, const std::function<void(TComponent&)>& Change);
  void SetValue(const std::string& Path, const TPropValue& Value);
  void ResetCurrentRow();
  void UpdateResetAction();
  void RefreshLater();
  void ApplyFilter();
  // The path of the row whose editor has the keyboard; empty when none has.
  std::string FocusedRow() const;
  // A click into a number or text cell selects its text, to be typed over.
  void SelectAllOnFocus(QWidget* Editor);
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void FillLanguageChooser();
  bool EditsTranslation(const std::string& Path) const;

  TDesignPage& FPage;
  TInitialValues FInitial;
  QLineEdit* FFilter;
  QTreeWidget* FGrid;
  QAction* FResetAction;
  QMenu* FRowMenu;
  std::vector<TPropertyRow> FRows;
  std::map<std::string, QTreeWidgetItem*> FItems;
  std::map<std::string, QWidget*> FEditors;
  // Nested rows the user opened, by path: they stay open across a rebuild.
  std::set<std::string> FExpanded;
  QString FPictureFolder;
  QComboBox* FLanguageChooser;
  std::string FLanguage;
  bool FApplying = false;
  bool FRebuilding = false;
};
