#pragma once
// The components of the page as a tree, in page order and nested as the page
// file nests them, one row "Name: ClassName" each. Selecting rows (Ctrl and
// Shift add to the selection) selects the components on the page.
#include <QTreeWidget>
#include <map>

class TComponent;
class TDesignPage;
struct TOutlineNode;

class TComponentTree : public QTreeWidget {
public:
  explicit TComponentTree(TDesignPage& Page, QWidget* Parent = nullptr);
  ~TComponentTree() override;
  TComponentTree(const TComponentTree&) = delete;
  TComponentTree& operator=(const TComponentTree&) = delete;

  // Rebuilds the rows from the page's root and selects the page's selection.
  // Call it after any change of the page, an undo, or a new root.
  void Refresh();
  // Selects the page's selection on the rows there are (after a change of
  // the selection alone).
  void ShowSelection();

  // The row of a component on the page; nullptr when it has none.
  QTreeWidgetItem* ItemOf(const TComponent* Component) const;

private:
  QTreeWidgetItem* AddRows(const TOutlineNode& Node);
  void SelectionChangedHere();

  TDesignPage& FPage;
  // Rows and components, as the last Refresh built them.
  std::map<const TComponent*, QTreeWidgetItem*> FItems;
  std::map<const QTreeWidgetItem*, TComponent*> FComponents;
  bool FRebuilding = false;
  bool FSelecting = false;
};
