#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TComponent.h"

class TMainMenu;

// A menu entry or a top-level menu. Captions mark the mnemonic with "&".
// The structural parent frees its sub-items when it is destroyed; each item
// also leaves its owner's list then.
class TMenuItem : public TComponent {
  T_CLASS(TMenuItem, TComponent)
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int IndexOf(const TMenuItem* Item) const;
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  void Remove(TMenuItem* Item);
  TMenuItem* Parent() const { return FParent; }
  TMainMenu* Menu() const;

  // What choosing the entry does: fires OnClick when assigned.
  virtual void Click();
  TNotifyEvent OnClick;

  struct Impl;  // toolkit side (action or menu)
  Impl* ImplPtr() const { return FImpl.get(); }

private:
  friend class TMainMenu;
  void MakeSubMenu();
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMainMenu* FMenu = nullptr;  // set on the root item
  std::string FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  std::unique_ptr<Impl> FImpl;
};

// The menu bar of a form (the form shows it when its Menu names it).
class TMainMenu : public TComponent {
  T_CLASS(TMainMenu, TComponent)
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  // The invisible root; its sub-items are the menu bar entries.
  TMenuItem* Items() const { return FItems; }

  struct Impl;
  Impl* ImplPtr() const { return FImpl.get(); }

private:
  TMenuItem* FItems;
  std::unique_ptr<Impl> FImpl;
};
