#pragma once
// The page being designed: the page file and its pictures, the design root
// (a form in design mode that stands in for the page's root class), the
// chosen components and the undo history. Every change is an Edit: the page
// is written before and after it, and undo reads the text from before into a
// fresh design root, so undo returns exactly to the bytes that were there.
// The history keeps each edit as the part of the page text it changed, and
// at most UndoLimit() bytes of them.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/document/DesignPage.h"
#include "designer/document/PictureStore.h"
#include "designer/document/UndoHistory.h"
#include "platform/core/Graphics.h"

class TControl;
class TForm;
class TWinControl;

class TDocumentListener {
public:
  virtual ~TDocumentListener() = default;
  // The root is about to go (open, new, undo, redo): drop every pointer into it.
  virtual void RootGoing() {}
  // A new root is in place.
  virtual void RootReplaced() {}
  // The page changed (an edit, undo, redo, a save, the components' own changes).
  virtual void PageChanged() {}
  virtual void SelectionChanged() {}
};

class TDesignDocument : public TDesignPage {
public:
  TDesignDocument();
  ~TDesignDocument() override;
  TDesignDocument(const TDesignDocument&) = delete;
  TDesignDocument& operator=(const TDesignDocument&) = delete;

  // Opens a page file; its pictures are read from beside it. Throws EPageError
  // (the page reader's message) and leaves the open page as it was.
  void Open(const std::filesystem::path& Path);
  // A new page: a maximised form with a board image showing the photograph,
  // sized to hold it. The picture is named by the photograph's file name until the
  // page is saved. Throws when the photograph cannot be read.
  void NewFromPhotograph(const std::filesystem::path& Photograph);
  // Writes the page to Path (the page file from then on); every picture the
  // page names is put beside it under its name unless the same bytes are
  // there already. A page nobody changed since it was read is written with
  // its bytes as read; a page whose indented text would be more than the
  // page reader takes is written without indentation. Throws
  // std::runtime_error saying why when the page cannot be written (too large
  // even so, Path is one of its pictures, a file cannot be written): then
  // the page file stays as it was, no picture is left behind, and the
  // document keeps its changes.
  void SaveAs(const std::filesystem::path& Path);
  // SaveAs to the page file; false when the page has none yet.
  bool Save();
  // Closes the page (its form goes) without saving.
  void Close();

  const std::filesystem::path& Path() const { return FPath; }
  // "name.json", or "Untitled" before the page has a file.
  std::string DisplayName() const;
  // The page differs from what was last read or written.
  bool Modified() const;
  // The page as the writer gives it now.
  const std::string& PageText() const { return FSnapshot; }

  // TDesignPage
  TComponent* Root() const override;
  std::string RootClassName() const override { return FRootClass; }
  std::vector<std::string> HandlersFitting(const std::type_info& EventType) const override;
  std::string HandlerOf(TComponent& Component, const std::string& EventProperty) const override;
  void SetHandler(TComponent& Component, const std::string& EventProperty, const std::string& Handler) override;
  bool Edit(const std::string& Description, const std::function<void()>& Change) override;
  std::vector<TComponent*> Selection() const override { return FSelection; }
  void Select(const std::vector<TComponent*>& Components) override;
  bool ChangePicture(const std::string& Path, const std::string& Photograph) override;
  TForm* RootForm() const { return FRoot.get(); }

  // The classes a page may create, as the registry lists them, sorted.
  static std::vector<std::string> CreatableClasses();
  // Adds a component of a registered class: a control at a point of Parent's
  // client area (the parent must hold controls: otherwise the nearest
  // windowed control above it), a menu item under a menu or item, another
  // component on the root. Named with the class name's stem and the first
  // free number ("BoardHighlight1"); chosen afterwards. nullptr when the
  // class cannot be created there (the reason shown in a message box).
  TComponent* Add(const std::string& ClassName, TComponent* Parent, TPoint At);
  // Deletes the chosen components (never the root).
  void DeleteSelection();
  // Moves the chosen controls by Dx, Dy, or sets their bounds.
  void MoveSelection(int Dx, int Dy);
  void ResizeSelection(int Dw, int Dh);
  void SetControlBounds(TControl& Control, const TRect& Bounds);

  // The chosen components as a fragment of a page (the clipboard's text); empty
  // when nothing but the root is chosen.
  std::string CopySelection() const;
  // Copy, then delete.
  std::string CutSelection();
  // Adds the components of a fragment of a page: controls onto the chosen
  // windowed control (or the chosen control's parent, or the root), others
  // onto the root; each gets a fresh name where its own is taken. The pasted
  // controls land together inside the visible client area of the control
  // they go into; the pasted components are chosen afterwards. False (with a message box) when the
  // text is no fragment of a page.
  bool Paste(const std::string& Fragment);

  // Puts a page text kept since (a recovery copy) in place of the page, as
  // one undo step back to the page as it was read. Throws EPageError and
  // leaves the page as it was when the text cannot be read.
  void TakeRecovered(const std::string& Text);

  bool CanUndo() const { return FHistory.CanUndo(); }
  bool CanRedo() const { return FHistory.CanRedo(); }
  std::string UndoDescription() const { return FHistory.UndoDescription(); }
  std::string RedoDescription() const { return FHistory.RedoDescription(); }
  void Undo();
  void Redo();
  // The bytes the undo and redo steps hold, and the most they may hold: the
  // oldest steps go beyond it (the last edit can always be undone).
  std::size_t UndoBytes() const { return FHistory.Bytes(); }
  std::size_t UndoLimit() const { return FHistory.Limit(); }
  void SetUndoLimit(std::size_t Bytes) { FHistory.SetLimit(Bytes); }

  // Components may change their own values while they paint in design mode
  // (a board image keeps its proportions): the page takes them in without an
  // undo step of its own.
  void TakeInChanges();

  // The windows that hear of the page (the form designer, the main window,
  // the side windows); each stays registered until it removes itself.
  void AddListener(TDocumentListener* Listener);
  void RemoveListener(TDocumentListener* Listener);

private:
  // Reads Text into a new design root and puts it in place of the old one;
  // the chosen components are found again by name.
  void Restore(const std::string& Text, const std::vector<std::string>& ChosenNames);
  static std::unique_ptr<TForm> ReadRoot(const std::string& Text, TPictureStore& Pictures);
  // Puts a page just read or started in place: no history, Saved as what was last saved.
  void Start(std::unique_ptr<TForm> NewRoot, std::unique_ptr<TPictureStore> Pictures, const std::string& RootClass);
  void ReplaceRoot(std::unique_ptr<TForm> NewRoot);
  std::string Write() const;
  // The bytes a save writes.
  std::string TextToSave(const std::filesystem::path& Target) const;
  // Moves the controls, together, into Host's client area.
  static void PlaceInView(TWinControl& Host, const std::vector<TControl*>& Controls);
  void Changed();
  template <class F> void Tell(F Call) {
    for (TDocumentListener* listener : std::vector<TDocumentListener*>(FListeners)) (listener->*Call)();
  }
  std::vector<std::string> ChosenNames() const;
  // The page names of the pictures its components show.
  std::vector<std::string> PictureNames() const;

  std::unique_ptr<TForm> FRoot;
  std::string FRootClass;
  std::filesystem::path FPath;
  std::unique_ptr<TPictureStore> FPictures;
  std::string FSnapshot;       // the page now, as the writer gives it
  std::string FSavedSnapshot;  // the same when last read or written
  std::string FFileText;       // the bytes last read or written
  std::vector<TComponent*> FSelection;
  TUndoHistory FHistory;
  bool FEditing = false;
  std::vector<TDocumentListener*> FListeners;
};
