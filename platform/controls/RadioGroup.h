#pragma once
#include <memory>
#include <string>

#include "platform/controls/TWinControl.h"
#include "platform/core/TStrings.h"

// A framed group of radio buttons; OnClick fires when ItemIndex changes,
// except while the page is loading. For the keyboard the group is one Tab
// stop, the chosen button (the first when none is), and the arrow keys
// choose the next or previous item.
class TRadioGroup : public TWinControl {
  T_CLASS(TRadioGroup, TWinControl)
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  void SetCaption(const std::string& Value) override;
  TStrings* Items() const { return FItems.get(); }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  int Columns() const { return FColumns; }
  void SetColumns(int Value);
  // The screen rectangle of button Index, for pointer-driven tests.
  TRect ButtonScreenRect(int Index) const;
  void PrepareForShow() override { Materialize(); }

protected:
  void FontChanged() override;
  void BoundsChanged() override;
  void Loaded() override;

private:
  void ItemsChanged(TObject* Sender);
  void Materialize();
  void RebuildButtons();
  void LayoutButtons();
  void ShowItemIndex();
  std::unique_ptr<TStrings> FItems;
  int FItemIndex = -1;
  int FColumns = 1;
  bool FMaterialized = false;  // title and buttons made (first shown or asked for)
};
