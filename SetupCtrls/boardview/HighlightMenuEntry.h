#pragma once
// A highlight circle's entry in the main menu, and the walkthrough that steps
// from entry to entry. The entry goes into the top-level menu of the circle's
// kind ("&Settings", "&Calibration", "&Options"), made when missing; it is
// checked while the circle's popup is pinned, and clicking it opens the popup
// pinned or closes it. The popup's Previous and Next close it and open the
// neighbouring entry's popup in the same menu, wrapping at both ends.
#include <functional>
#include <string>

#include "SetupCtrls/setuptypes/SetupTypes.h"

class THighlightMenuEntry;

// What an entry asks of its circle; the circle implements it.
class TMenuEntryCircle {
public:
  // The entry's caption, the stem of its name and the kind of its menu.
  virtual const std::string& Title() const = 0;
  virtual const std::string& TitleIdent() const = 0;
  // The page's own title, also while a translation is shown: what the
  // entries are found by.
  virtual std::string OwnTitle() const = 0;
  virtual THighlightType HighlightType() const = 0;
  // Keeps the popup open when the pointer leaves, and checks the entry.
  virtual void Pin() = 0;
  // Closes the popup the circle built; false when it has built none.
  virtual bool CloseOwnPopup() = 0;
  // The entries of the linked circles (itself included) that have built a popup.
  virtual void ForEachLinkedPopupEntry(const std::function<void(THighlightMenuEntry& Entry)>& Action) = 0;

protected:
  ~TMenuEntryCircle() = default;
};

class THighlightMenuEntry {
public:
  // Control and Circle are the same circle: the control that hears the
  // pointer's enter and leave and is the Sender of a step, and what the entry
  // asks of it.
  THighlightMenuEntry(TControl& Control, TMenuEntryCircle& Circle) : FControl(Control), FCircle(Circle) {}
  THighlightMenuEntry(const THighlightMenuEntry&) = delete;
  THighlightMenuEntry& operator=(const THighlightMenuEntry&) = delete;

  // The board image's main menu (nullptr: none, and the entry does nothing); not owned.
  TMainMenu* MainMenu() const { return FMainMenu; }
  void SetMainMenu(TMainMenu* Value) { FMainMenu = Value; }

  // Adds the entry (a linked circle's entry counts) and its top-level menu when missing.
  void AddMenuEntry();
  void SetMenuChecked(bool Checked);
  // The entry's OnClick: a checked entry closes the popup, anything else
  // (another Sender, an unchecked entry) opens it pinned.
  void MenuClick(TObject* Sender);
  // The popup's buttons.
  void NextClick(TObject* Sender);
  void PreviousClick(TObject* Sender);
  void DoneClick(TObject* Sender);
  // The first entry captioned with the title in the menu of the circle's
  // kind; Index receives its position there.
  TMenuItem* FindMenuEntry(int* Index) const;

private:
  void StepTo(bool Forward);
  TMenuItem* NewEntry(TComponent* MenuOwner);

  TControl& FControl;
  TMenuEntryCircle& FCircle;
  TMainMenu* FMainMenu = nullptr;
};

// The untranslated top-level menu caption of a circle type ("&Settings",
// "&Calibration", "&Options"): the key that finds the menu, whatever it shows.
const char* HighlightMenuCaption(THighlightType Type);
