#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TComponent.h"

struct TMenuItemWidgets;
struct TMainMenuWidgets;

class TMenu;
class TMainMenu;

// A menu entry or a top-level menu. Captions mark the mnemonic with "&".
// The structural parent frees its sub-items when it is destroyed; each item
// also leaves its owner's list then.
class TMenuItem : public TComponent {
  T_CLASS(TMenuItem, TComponent)
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  // The page's own caption, also while the page's translation is shown.
  std::string OwnCaption() const { return PageTexts().OwnString("Caption", FCaption); }
  void SetCaption(const std::string& Value);
  // The caption that lookups compare, never a translation: the program's
  // untranslated text of a caption it shows translated (SetShownCaption with
  // its Key), else the page's own caption.
  std::string CaptionKey() const { return FCaptionKey.empty() ? OwnCaption() : FCaptionKey; }
  void SetShownCaption(const std::string& Value, const std::string& Key);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // The key that chooses the entry while its form is active, in the
  // toolkit's portable text ("Ctrl+P", "Ctrl+Shift+C"); "" for none.
  const std::string& ShortCut() const { return FShortCut; }
  void SetShortCut(const std::string& Value);

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int IndexOf(const TMenuItem* Item) const;
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  void Remove(TMenuItem* Item);
  TMenuItem* Parent() const { return FParent; }
  // The menu (menu bar or popup menu) the item belongs to, through its parents.
  TMenu* Menu() const;

  // What choosing the entry does: fires OnClick when assigned.
  virtual void Click();
  TNotifyEvent OnClick;

  using Impl = TMenuItemWidgets;  // toolkit side (action or menu)
  Impl* ImplPtr() const { return FImpl.get(); }

private:
  friend class TMenu;
  void MakeSubMenu();
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on the root item
  std::string FCaption;
  std::string FCaptionKey;
  std::string FShortCut;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  std::unique_ptr<Impl> FImpl;
};

// A list of menu items: a form's menu bar or a popup menu.
class TMenu : public TComponent {
  T_CLASS(TMenu, TComponent)
  // The invisible root; its sub-items are the menu's entries.
  TMenuItem* Items() const { return FItems; }

protected:
  explicit TMenu(TComponent* AOwner);
  // The root goes with the menu (called by the destructor of each kind of
  // menu, once its toolkit side is gone).
  void FreeItems();
  TMenuItem* FItems;
};

// The menu bar of a form (the form shows it when its Menu names it).
class TMainMenu : public TMenu {
  T_CLASS(TMainMenu, TMenu)
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  using Impl = TMainMenuWidgets;  // toolkit side (the menu bar)
  Impl* ImplPtr() const { return FImpl.get(); }

private:
  std::unique_ptr<Impl> FImpl;
};

// A menu that opens at the pointer when the user right-clicks a control whose
// PopupMenu names it (AutoPopup), or when Popup is called.
class TPopupMenu : public TMenu {
  T_CLASS(TPopupMenu, TMenu)
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  // The control that was right-clicked to open the menu last.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value);
  // Fires OnPopup, then shows the entries with their top-left corner at a
  // screen point; returns at once (an entry chosen later fires its OnClick).
  virtual void Popup(int X, int Y);
  // Whether the entries are on the screen now.
  bool Showing() const;
  TNotifyEvent OnPopup;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
};
