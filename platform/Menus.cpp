#include "platform/Menus.h"

#include <algorithm>
#include <vector>

#include "platform/MenuImpl.h"
#include "platform/PlatformInternal.h"

namespace {
QString MenuText(const std::string& Caption) { return QString::fromStdString(Caption); }
}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->Action = new QAction();
  FImpl->Menu = new QMenu();
  QObject::connect(FImpl->Action.data(), &QAction::triggered, [this] {
    // The toolkit toggles checkable entries itself; the item's Checked decides.
    if (FImpl->Action) FImpl->Action->setChecked(FChecked);
    Platform::Guarded(this, [this] { Click(); });
  });
  // A sub-menu being opened is the click of its item.
  QObject::connect(FImpl->Menu.data(), &QMenu::aboutToShow, [this] { Platform::Guarded(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  BeginDestroy();
  while (!FItems.empty()) {
    TMenuItem* sub = FItems.back();
    delete sub;  // leaves FItems through Remove
    if (!FItems.empty() && FItems.back() == sub) FItems.pop_back();
  }
  if (FParent) FParent->Remove(this);
  delete FImpl->Action.data();
  delete FImpl->Menu.data();
}

namespace {
// The action that stands for Item in its parent's menu.
QAction* EntryAction(const TMenuItem* Item) {
  TMenuItem::Impl* impl = Item->ImplPtr();
  if (Item->Count() > 0 && impl->Menu) return impl->Menu->menuAction();
  return impl->Action;
}
}  // namespace

// Brings the entries of this item's menu (the menu bar for the root) in line
// with its items, in order. Only the entries that differ are touched: every
// change makes the toolkit measure the menu again.
static void Rebuild(TMenuItem* Item, QWidget* Container) {
  if (!Container) return;
  std::vector<QAction*> wanted;
  for (int i = 0; i < Item->Count(); ++i)
    if (QAction* a = EntryAction(Item->Items(i))) wanted.push_back(a);
  for (QAction* a : Container->actions())
    if (std::find(wanted.begin(), wanted.end(), a) == wanted.end()) Container->removeAction(a);
  for (qsizetype i = 0; i < static_cast<qsizetype>(wanted.size()); ++i) {
    const QList<QAction*> now = Container->actions();
    if (i < now.size() && now[i] == wanted[i]) continue;
    Container->insertAction(i < now.size() ? now[i] : nullptr, wanted[i]);  // moves it when already listed
  }
}

void TMenuItem::SetCaption(const std::string& Value) {
  FCaption = Value;
  FImpl->Action->setText(MenuText(Value));
  FImpl->Action->setSeparator(Value == "-");
  FImpl->Menu->setTitle(MenuText(Value));
}

void TMenuItem::SetChecked(bool Value) {
  FChecked = Value;
  FImpl->Action->setCheckable(Value);
  FImpl->Action->setChecked(Value);
}

void TMenuItem::SetEnabled(bool Value) {
  FEnabled = Value;
  FImpl->Action->setEnabled(Value);
  FImpl->Menu->menuAction()->setEnabled(Value);
}

void TMenuItem::SetVisible(bool Value) {
  FVisible = Value;
  FImpl->Action->setVisible(Value);
  FImpl->Menu->menuAction()->setVisible(Value);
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
  if (TMainMenu* m = Item->Parent() ? nullptr : Item->Menu()) return m->ImplPtr()->Bar;
  return Item->ImplPtr()->Menu;
}
}  // namespace

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  if (Item == this) throw EComponentError("A menu item cannot contain itself");
  if (Item->FParent) Item->FParent->Remove(Item);
  if (Index < 0 || Index > Count()) throw EComponentError("Menu index out of range");
  const bool wasEmpty = FItems.empty();
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
  Rebuild(this, ContainerOf(this));
  if (wasEmpty && FParent) Rebuild(FParent, ContainerOf(FParent));  // now shown as a sub-menu
}

void TMenuItem::Remove(TMenuItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  Item->FParent = nullptr;
  if (HasState(csDestroying)) return;
  Rebuild(this, ContainerOf(this));
  if (FItems.empty() && FParent) Rebuild(FParent, ContainerOf(FParent));
}

TMainMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->FParent) root = root->FParent;
  return root->FMenu;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), FImpl(std::make_unique<Impl>()) {
  FImpl->Bar = new QMenuBar();
  FImpl->Bar->setNativeMenuBar(false);
  // The root is structural only: no owner, so it never appears among components.
  FItems = new TMenuItem(nullptr);
  FItems->FMenu = this;
}

TMainMenu::~TMainMenu() {
  BeginDestroy();
  delete FItems;
  delete FImpl->Bar.data();
}
