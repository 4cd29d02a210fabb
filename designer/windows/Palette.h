#pragma once
// The palette: a filter box above the list of the classes a page may create
// ("(choose)" first; an item's data is its class name, empty for choosing).
// Typing in the box shows only the classes whose names hold the text; Enter
// there chooses the first one shown. Escape in either goes back to choosing.
#include <QCoreApplication>
#include <QWidget>

class QLineEdit;
class QListWidget;

class TPalette : public QWidget {
public:
  // Its words under its own name in the catalogues (it declares no Q_OBJECT).
  static QString tr(const char* SourceText) { return QCoreApplication::translate("TPalette", SourceText); }
  explicit TPalette(QWidget* Parent);

  QListWidget* List() const { return FList; }
  QLineEdit* Filter() const { return FFilter; }
  // Chooses the class (empty: "(choose)"); false when the list has no such class.
  bool Choose(const QString& ClassName);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void ApplyFilter(const QString& Text);
  void ChooseFirstShown();

  QLineEdit* FFilter = nullptr;
  QListWidget* FList = nullptr;
};
