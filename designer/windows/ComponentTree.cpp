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
    AddRows(nullptr, PageOutline(*root));
    expandAll();
    QTreeWidgetItem* last = nullptr;
    for (TComponent* selected : FPage.Selection())
      if (QTreeWidgetItem* item = ItemOf(selected)) {
        item->setSelected(true);
        last = item;
      }
    if (last) {
      setCurrentItem(last, 0, QItemSelectionModel::NoUpdate);
      scrollToItem(last);
    }
  }
  FRebuilding = false;
}

QTreeWidgetItem* TComponentTree::ItemOf(const TComponent* Component) const {
  auto it = FItems.find(Component);
  return it == FItems.end() ? nullptr : it->second;
}

void TComponentTree::AddRows(QTreeWidgetItem* Parent, const TOutlineNode& Node) {
  auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(this);
  item->setText(0, QString::fromStdString(OutlineCaption(*Node.Component)));
  FItems[Node.Component] = item;
  FComponents[item] = Node.Component;
  for (const TOutlineNode& child : Node.Children) AddRows(item, child);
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
