#include "platform/controls/Menus.h"

#include <algorithm>
#include <vector>

#include "platform/core/ExceptionBoundary.h"
#include "platform/toolkit/MenuImpl.h"

namespace {
QString MenuText(const std::string& Caption) { return QString::fromStdString(Caption); }
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->Action = new QAction();
  QObject::connect(FImpl->Action.data(), &QAction::triggered, [this] {
    // The toolkit toggles checkable entries itself; the item's Checked decides.
    if (FImpl->Action) FImpl->Action->setChecked(FChecked);
    Platform::Guarded(this, [this] { Click(); });
  });
}

// The sub-menu is made with the first sub-item: most items never have one,
// and a page may hold thousands of items.
void TMenuItem::MakeSubMenu() {
  if (FImpl->Menu) return;
  FImpl->Menu = new QMenu();
  FImpl->Menu->setTitle(MenuText(FCaption));
  FImpl->Menu->menuAction()->setEnabled(FEnabled);
  FImpl->Menu->menuAction()->setVisible(FVisible);
  // A sub-menu being opened is the click of its item.
  QObject::connect(FImpl->Menu.data(), &QMenu::aboutToShow, [this] { Platform::Guarded(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  BeginDestroy();
  // The sub-menu goes first: its entries then leave no list one by one.
  delete FImpl->Menu.data();
  while (!FItems.empty()) {
    TMenuItem* sub = FItems.back();
    delete sub;  // leaves FItems through Remove
    if (!FItems.empty() && FItems.back() == sub) FItems.pop_back();
  }
  if (FParent) FParent->Remove(this);
  delete FImpl->Action.data();
}

namespace {
// The action that stands for Item in its parent's menu.
QAction* EntryAction(const TMenuItem* Item) {
  TMenuItem::Impl* impl = Item->ImplPtr();
  if (Item->Count() > 0 && impl->Menu) return impl->Menu->menuAction();
  return impl->Action;
}
}  // namespace

void TMenuItem::SetShownCaption(const std::string& Value, const std::string& Key) {
  SetCaption(Value);
  FCaptionKey = Key;
}

void TMenuItem::SetCaption(const std::string& Value) {
  FCaption = Value;
  FCaptionKey.clear();
  // A separator is a line only: the style draws an action's text beside it.
  const bool line = Value == "-";
  FImpl->Action->setSeparator(line);
  FImpl->Action->setText(line ? QString() : MenuText(Value));
  if (FImpl->Menu) FImpl->Menu->setTitle(MenuText(Value));
}

void TMenuItem::SetChecked(bool Value) {
  FChecked = Value;
  FImpl->Action->setCheckable(Value);
  FImpl->Action->setChecked(Value);
}

void TMenuItem::SetEnabled(bool Value) {
  FEnabled = Value;
  FImpl->Action->setEnabled(Value);
  if (FImpl->Menu) FImpl->Menu->menuAction()->setEnabled(Value);
}

void TMenuItem::SetVisible(bool Value) {
  FVisible = Value;
  FImpl->Action->setVisible(Value);
  if (FImpl->Menu) FImpl->Menu->menuAction()->setVisible(Value);
}

void TMenuItem::SetShortCut(const std::string& Value) {
  FShortCut = Value;
  FImpl->Action->setShortcut(QKeySequence(QString::fromStdString(Value), QKeySequence::PortableText));
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) {
  // An entry of this menu moves to its end: it leaves its place before the end is counted.
  if (Item && Item->FParent == this) Remove(Item);
  Insert(Count(), Item);
}

namespace {
QWidget* ContainerOf(TMenuItem* Item) {
  if (auto* m = dynamic_cast<TMainMenu*>(Item->Parent() ? nullptr : Item->Menu())) return m->ImplPtr()->Bar;
  return Item->ImplPtr()->Menu;
}

// An item's entry changes from its own action to its sub-menu (or back) as it
// gains its first sub-item (or loses its last): the new one takes the old
// one's place in the parent's menu.
void SwapEntry(TMenuItem* Item, QAction* Old) {
  TMenuItem* parent = Item->Parent();
  QWidget* container = parent ? ContainerOf(parent) : nullptr;
  QAction* now = EntryAction(Item);
  if (!container || !Old || !now || Old == now) return;
  container->insertAction(Old, now);
  container->removeAction(Old);
}
}  // namespace

// Each change touches only the entry concerned: the toolkit measures a menu
// again on every change, and a page may hold thousands of items.
void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  if (Item == this) throw EComponentError("A menu item cannot contain itself");
  if (Item->FParent) Item->FParent->Remove(Item);
  if (Index < 0 || Index > Count()) throw EComponentError("Menu index out of range");
  QAction* wasEntry = EntryAction(this);
  // A menu bar's root item lists its items in the bar; every other item
  // (a popup menu's root too) in a menu of its own.
  if (!dynamic_cast<TMainMenu*>(FMenu)) MakeSubMenu();
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
  if (QWidget* container = ContainerOf(this)) {
    QAction* next = Index + 1 < Count() ? EntryAction(FItems[static_cast<size_t>(Index) + 1]) : nullptr;
    if (QAction* entry = EntryAction(Item)) container->insertAction(next, entry);
  }
  if (Count() == 1) SwapEntry(this, wasEntry);  // now shown as a sub-menu
}

void TMenuItem::Remove(TMenuItem* Item) {
  // Sub-items leave last first when their item goes: look from the end.
  auto it = std::find(FItems.rbegin(), FItems.rend(), Item);
  if (it == FItems.rend()) return;
  QAction* entry = EntryAction(Item);
  QAction* wasEntry = EntryAction(this);
  FItems.erase(std::next(it).base());
  Item->FParent = nullptr;
  if (HasState(csDestroying)) return;
  if (QWidget* container = ContainerOf(this); container && entry) container->removeAction(entry);
  if (FItems.empty()) SwapEntry(this, wasEntry);
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  return root->FMenu;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner) {
  // The root is structural only: no owner, so it never appears among components.
  FItems = new TMenuItem(nullptr);
  FItems->FMenu = this;
}

void TMenu::FreeItems() {
  delete FItems;
  FItems = nullptr;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->Bar = new QMenuBar();
  FImpl->Bar->setNativeMenuBar(false);
}

TMainMenu::~TMainMenu() {
  BeginDestroy();
  // The bar goes first: its entries then leave no list one by one.
  delete FImpl->Bar.data();
  FreeItems();
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() {
  BeginDestroy();
  FreeItems();
}

void TPopupMenu::Popup(int X, int Y) {
  if (OnPopup) OnPopup(this);
  // OnPopup may have freed the menu's last entries or the menu's owner.
  QMenu* menu = FItems && FItems->Count() > 0 ? FItems->ImplPtr()->Menu.data() : nullptr;
  if (menu) menu->popup(QPoint(X, Y));
}

bool TPopupMenu::Showing() const {
  const QMenu* menu = FItems ? FItems->ImplPtr()->Menu.data() : nullptr;
  return menu && menu->isVisible();
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
  FPopupComponent = Value;
  if (Value) Value->FreeNotification(this);
}
