// What a highlight circle tells assistive technology, and its keys.
#include "SetupCtrls/AccessibleText.h"
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/PopupForm.h"

const TBoardHighlight* TBoardHighlight::PopupOwner() const {
  if (FPopup) return this;
  const TBoardHighlight* owner = nullptr;
  const_cast<TBoardHighlight*>(this)->ForEachLinked([&](TBoardHighlight* Other) {
    if (!owner && Other->FPopup) owner = Other;
  });
  return owner;
}

void TBoardHighlight::NotifyLinkedAccessible() {
  NotifyAccessibleChange();
  ForEachLinked([this](TBoardHighlight* Other) {
    if (Other != this) Other->NotifyAccessibleChange();
  });
}

bool TBoardHighlight::AccessibleInfo(TAccessibleInfo& Info) const {
  const TBoardHighlight* owner = PopupOwner();
  // Open while lit with the group's popup showing; pinned while it also stays open.
  const bool open = FLit && owner && owner->FPopup->Visible();
  const bool pinned = open && owner->FPinned;
  Info.Role = TAccessibleRole::Button;
  Info.Name = FPlainTitle + ", " + HighlightKindName(FHighlightType);
  Info.Description = std::string(HighlightColorName(FHighlightType)) + " circle on the card picture; " +
                     (pinned ? "press to close its window" : "press to open its window and keep it open");
  Info.States = asCheckable | asExpandable | (pinned ? asChecked | asPressed : 0u) | (open ? asExpanded : 0u);
  Info.DefaultAction = "Press";
  return true;
}

bool TBoardHighlight::AccessibleAction() {
  // As the menu entry: a checked entry closes the popup, an unchecked one opens it pinned.
  if (TMenuItem* Entry = FindMenuEntry(nullptr)) {
    MenuClick(Entry);
    return true;
  }
  const TBoardHighlight* owner = PopupOwner();
  if (FLit && owner && owner->FPopup->Visible() && owner->FPinned)
    owner->FPopup->Close();
  else
    MenuClick(nullptr);
  return true;
}

void TBoardHighlight::WMKeyDown(TMessage& Message) {
  if (Message.WParam != VK_SPACE && Message.WParam != VK_RETURN) return;
  Message.Result = 1;
  AccessibleAction();
}
