#include "designer/windows/ComponentTree.h"

#include <algorithm>

#include "designer/document/DesignPage.h"
#include "designer/document/PageOutline.h"

TComponentTree::TComponentTree(TDesignPage& Page, QWidget* Parent) : QTreeWidget(Parent), FPage(Page) {
  setColumnCount(1);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChangedHere(); });
  Refresh();
}

// The rows go without selecting anything on the page on their way out.
TComponentTree::~TComponentTree() { blockSignals(true); }

void TComponentTree::Refresh() {
  // The page may answer Select with a Refresh: the rows are rebuilt once the
  // view has finished handling the click that changed the selection.
  if (FSelecting) {
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
    return;
  }
  FRebuilding = true;
  FItems.clear();
  FComponents.clear();
  clear();
  if (TComponent* root = FPage.Root()) {
    // Built apart from the view and handed over whole: the view hears of one
    // new row, not of each.
    addTopLevelItem(AddRows(PageOutline(*root)));
    expandAll();
  }
  FRebuilding = false;
  ShowSelection();
}

void TComponentTree::ShowSelection() {
  if (FSelecting) {
    QMetaObject::invokeMethod(
        this, [this] { ShowSelection(); }, Qt::QueuedConnection);
    return;
  }
  FRebuilding = true;
  // One selection for all the rows: selecting them one by one costs the
  // view a comparison with every row already selected.
  QItemSelection rows;
  QTreeWidgetItem* last = nullptr;
  if (FPage.Root())
    for (TComponent* selected : FPage.Selection())
      if (QTreeWidgetItem* item = ItemOf(selected)) {
        const QModelIndex index = indexFromItem(item);
        rows.select(index, index);
        last = item;
      }
  selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
  if (last) {
    setCurrentItem(last, 0, QItemSelectionModel::NoUpdate);
    scrollToItem(last);
  }
  FRebuilding = false;
}

QTreeWidgetItem* TComponentTree::ItemOf(const TComponent* Component) const {
  auto it = FItems.find(Component);
  return it == FItems.end() ? nullptr : it->second;
}

QTreeWidgetItem* TComponentTree::AddRows(const TOutlineNode& Node) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, QString::fromStdString(OutlineCaption(*Node.Component)));
  FItems[Node.Component] = item;
  FComponents[item] = Node.Component;
  QList<QTreeWidgetItem*> children;
  children.reserve(static_cast<qsizetype>(Node.Children.size()));
  for (const TOutlineNode& child : Node.Children) children.append(AddRows(child));
  item->addChildren(children);
  return item;
}

void TComponentTree::SelectionChangedHere() {
  if (FRebuilding) return;
  std::vector<TComponent*> selection;
  for (QTreeWidgetItem* item : selectedItems()) {
    auto it = FComponents.find(item);
    if (it != FComponents.end()) selection.push_back(it->second);
  }
  FSelecting = true;
  FPage.Select(selection);
  FSelecting = false;
}
