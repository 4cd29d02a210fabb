/*
 * Fills the list once and afterwards only hides rows or moves the current one, so row numbers stay
 * fixed and row 0 remains the choosing entry. The filter box, Enter and Escape all act on that one
 * list. The chosen class is the data of its current row.
 */
#include "designer/windows/Palette.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "designer/document/DesignDocument.h"

TPalette::TPalette(QWidget* Parent) : QWidget(Parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFilter = new QLineEdit(this);
  FFilter->setObjectName("paletteFilter");
  FFilter->setPlaceholderText(tr("Filter"));
  FFilter->setClearButtonEnabled(true);
  layout->addWidget(FFilter);
  FList = new QListWidget(this);
  FList->setObjectName("palette");
  layout->addWidget(FList);
  auto* choose = new QListWidgetItem(tr("(choose)"), FList);
  choose->setData(Qt::UserRole, QString());
  for (const std::string& name : TDesignDocument::CreatableClasses()) {
    const QString className = QString::fromStdString(name);
    // The first letter is left off, so "TButton" would be listed as "Button"; the filter searches
    // this shorter text, while Choose compares the full name.
    auto* item = new QListWidgetItem(className.mid(1), FList);
    item->setData(Qt::UserRole, className);
    item->setToolTip(
        tr("Click on the form to add a %1, drag to give its size; Shift keeps it for more").arg(className));
  }
  FList->setCurrentRow(0);
  connect(FFilter, &QLineEdit::textChanged, this, &TPalette::ApplyFilter);
  connect(FFilter, &QLineEdit::returnPressed, this, &TPalette::ChooseFirstShown);
  FFilter->installEventFilter(this);
  FList->installEventFilter(this);
}

// A row that the filter hides can be chosen too; the filter's text stays as it is.
bool TPalette::Choose(const QString& ClassName) {
  for (int i = 0; i < FList->count(); ++i)
    if (FList->item(i)->data(Qt::UserRole).toString() == ClassName) {
      FList->setCurrentRow(i);
      return true;
    }
  return false;
}

void TPalette::ApplyFilter(const QString& Text) {
  // "(choose)" stays: the way back to choosing.
  for (int i = 1; i < FList->count(); ++i)
    FList->item(i)->setHidden(!FList->item(i)->text().contains(Text.trimmed(), Qt::CaseInsensitive));
}

void TPalette::ChooseFirstShown() {
  for (int i = 1; i < FList->count(); ++i)
    if (!FList->item(i)->isHidden()) {
      FList->setCurrentRow(i);
      return;
    }
}

// Sees the keys of the box and the list before they do. With row 0 already current, Escape goes on
// to them as usual.
bool TPalette::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape &&
      FList->currentRow() != 0) {
    FList->setCurrentRow(0);
    return true;
  }
  return QWidget::eventFilter(Watched, Event);
}
