/*
 * Holds one page being designed as a live form and treats its written text as the measure of its
 * state. Edit runs a change, writes the page again and pushes the texts before and after to the
 * history; undo, redo and failed edits read a text back into a new form through Restore. Component
 * pointers therefore do not outlive a restore, and the selection is carried across by name.
 * Changes made outside Edit are taken in by TakeInChanges before the next edit or save. Listeners
 * hear when the root goes, when it is replaced, and when the selection or page changes.
 */
#include "designer/document/DesignDocument.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "SetupCtrls/boardview/BoardImage.h"
#include "designer/document/PastePlace.h"
#include "platform/application/TApplication.h"
#include "platform/controls/Menus.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"
#include "platform/graphics/TPicture.h"
#include "platform/pagedata/PageFile.h"
#include "platform/pagedata/PageWriter.h"
#include "platform/pagedata/Published.h"
#include "platform/system/AtomicFile.h"

namespace {
// A page's first main menu is its menu bar and the one its circles fill: it
// goes into the form's Menu and into every board image's that names none.
void NameMainMenu(TForm& Root, TMainMenu& Menu) {
  // A menu already named is kept, so adding a second main menu does not take over from the first.
  if (!Root.Menu()) Root.SetMenu(&Menu);
  for (int i = 0; i < Root.ComponentCount(); ++i)
    if (auto* board = dynamic_cast<TBoardImage*>(Root.Components(i)); board && !board->Menu()) board->SetMenu(&Menu);
}

const char* const DesignerCaption = "Settings Designer";

// "TBoardHighlight" -> "BoardHighlight"
std::string StemOfClass(const std::string& ClassName) {
  return ClassName.size() > 1 && ClassName[0] == 'T' ? ClassName.substr(1) : ClassName;
}

// "V3Jumper12" -> "V3Jumper"
std::string StemOfName(const std::string& Name) {
  // A name made of digits alone gives an empty stem; Paste then falls back on the class name.
  std::size_t end = Name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(Name[end - 1]))) --end;
  return Name.substr(0, end);
}

// A linear search, giving -1 for a component Owner does not own.
int CreationIndex(const TComponent& Owner, const TComponent* C) {
  for (int i = 0; i < Owner.ComponentCount(); ++i)
    if (Owner.Components(i) == C) return i;
  return -1;
}

// The component a page nests C under (its structural parent).
TComponent* StructuralParent(TComponent* C) {
  if (auto* item = dynamic_cast<TMenuItem*>(C)) {
    TMenuItem* parent = item->Parent();
    // A menu's top items hang on an invisible root item, so the menu itself is named as their
    // parent. That root item, like any component that is neither menu item nor control, has no
    // structural parent and gives null.
    if (parent && !parent->Parent() && parent->Menu()) return parent->Menu();
    return parent;
  }
  if (auto* control = dynamic_cast<TControl*>(C)) return control->Parent();
  return nullptr;
}

// C itself does not count, only what it is nested in. Moving and copying use this to handle a
// nested component once, through its chosen ancestor.
bool HasChosenAncestor(TComponent* C, const std::set<TComponent*>& Chosen) {
  for (TComponent* p = StructuralParent(C); p; p = StructuralParent(p))
    if (Chosen.count(p)) return true;
  return false;
}

// The nearest component at or above C that holds controls.
TWinControl* HostFor(TComponent* C, TWinControl* Fallback) {
  // The search starts at C, so a chosen panel takes the controls itself, while a control that
  // cannot hold others passes them to its parent. A null C gives Fallback.
  for (TComponent* p = C; p; p = StructuralParent(p))
    if (auto* host = dynamic_cast<TWinControl*>(p)) return host;
  return Fallback;
}

// Answers from the registered class names alone, without an instance. A class counts as inheriting
// from itself, and the limit of 64 steps ends the walk if the registry's parents form a loop.
bool InheritsByRegistry(const std::string& ClassName, const std::string& Base) {
  int depth = 0;
  for (const TClassInfo* info = FindClassInfo(ClassName); info && depth < 64;
       info = FindClassInfo(info->Parent), ++depth)
    if (info->Name == Base) return true;
  return false;
}

// JSON string text for a name the designer writes itself.
std::string JsonString(const std::string& S) {
  std::string out = "\"";
  for (char ch : S) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      // JSON wants quotes and backslashes escaped, which a file name may hold.
      out += '\\';
      out += ch;
    } else if (b < 0x20) {
      static constexpr char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[b >> 4];
      out += hex[b & 0xF];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

void ShowError(const std::string& Text) {
  if (Application) Application->MessageBox(Text, DesignerCaption, MB_OK | MB_ICONERROR);
}
}  // namespace

TDesignDocument::TDesignDocument() = default;

TDesignDocument::~TDesignDocument() {
  // Listeners are told while the form still exists; the members are destroyed only after this
  // body.
  if (FRoot) Tell(&TDocumentListener::RootGoing);
}

TComponent* TDesignDocument::Root() const { return FRoot.get(); }

std::string TDesignDocument::DisplayName() const {
  return FPath.empty() ? Translate("TDesignDocument", "Untitled") : FPath.filename().string();
}

// Compares texts instead of keeping a flag, so undoing back to the saved state makes the page
// unmodified again. An empty saved snapshot marks a page that was never saved.
bool TDesignDocument::Modified() const { return FRoot && FSnapshot != FSavedSnapshot; }

// Needs a root; callers check FRoot first.
std::string TDesignDocument::Write() const { return WritePage(*FRoot, FRootClass); }

// Builds the form aside, so text that cannot be read throws without touching the open page.
std::unique_ptr<TForm> TDesignDocument::ReadRoot(const std::string& Text, TPictureStore& Pictures) {
  auto root = std::make_unique<TForm>(nullptr);
  root->SetDesigning(true);
  ReadPageForDesign(*root, Text, Pictures);
  return root;
}

// The selection is emptied and RootGoing sent before the old form is freed, so that nobody is left
// holding pointers into it. A null NewRoot closes the page. Callers send RootReplaced themselves
// once the rest of their state fits the new root.
void TDesignDocument::ReplaceRoot(std::unique_ptr<TForm> NewRoot) {
  FSelection.clear();
  if (FRoot) Tell(&TDocumentListener::RootGoing);
  FRoot = std::move(NewRoot);
}

void TDesignDocument::Start(std::unique_ptr<TForm> NewRoot, std::unique_ptr<TPictureStore> Pictures,
                            const std::string& RootClass) {
  ReplaceRoot(std::move(NewRoot));
  // The old form has gone by now, so its picture store can be replaced.
  FPictures = std::move(Pictures);
  FRootClass = RootClass;
  // The snapshot is the page as the writer puts it, not the file's text. Otherwise a difference in
  // layout alone would count as a change.
  FSnapshot = Write();
  // The steps held there are texts of the previous page and must not be restored into this one.
  FHistory.Clear();
  Tell(&TDocumentListener::RootReplaced);
  Changed();
}

void TDesignDocument::Open(const std::filesystem::path& Path) {
  auto page = std::make_unique<TPageFile>(Path.string());
  // Copied before the page file is moved into the picture store; the copy is parsed now and kept
  // for saving unchanged.
  const std::string text = page->Text();
  auto pictures = std::make_unique<TPictureStore>();
  pictures->ReadBeside(std::move(page));
  std::unique_ptr<TForm> root = ReadRoot(text, *pictures);
  // Set only after the form has been read, so a page that fails to read leaves the open one and
  // its path alone.
  FPath = std::filesystem::absolute(Path);
  Start(std::move(root), std::move(pictures), PageRootClass(text));
  // Start leaves the saved snapshot to its caller. Here the page equals its file, and the second
  // Changed lets listeners ask Modified again.
  FSavedSnapshot = FSnapshot;
  FFileText = text;
  Changed();
}

void TDesignDocument::NewFromPhotograph(const std::filesystem::path& Photograph) {
  const std::string name = Photograph.filename().string();
  auto pictures = std::make_unique<TPictureStore>();
  // The picture must be in the store before ReadRoot, since the page text below refers to it by
  // name.
  pictures->Add(name, TPictureStore::ReadPhotograph(Photograph));
  // Maximised, as the board page runs: a popup opens at its panel's place
  // (moved with the board image, which centres itself) only in a window of
  // the screen's size.
  const std::string text =
      "{\"class\": \"TForm\", \"name\": \"Form1\", \"properties\": {\"Caption\": \"Form1\", "
      "\"WindowState\": \"wsMaximized\"}, "
      "\"children\": [{\"class\": \"TBoardImage\", \"name\": \"BoardImage1\", \"properties\": "
      "{\"Left\": 8, \"Top\": 8, \"Picture\": " +
      JsonString(name) + "}}]}";
  std::unique_ptr<TForm> root = ReadRoot(text, *pictures);
  // The board image sizes itself to the photograph; the form holds it with
  // the same margin around it.
  if (auto* image = dynamic_cast<TControl*>(root->FindComponent("BoardImage1"))) {
    // Left already holds the margin on one side, so 8 more is added on the other: an image 640
    // wide at 8 gives a client width of 656.
    root->SetClientWidth(image->Left() + image->Width() + 8);
    root->SetClientHeight(image->Top() + image->Height() + 8);
  }
  // With no path, Save returns false and the caller has to ask for one. Clearing the saved
  // snapshot makes the new page count as modified from the start.
  FPath.clear();
  Start(std::move(root), std::move(pictures), "TForm");
  FSavedSnapshot.clear();
  FFileText.clear();
  Changed();
}

// Collects the pictures the root and its components really show, each name once and sorted. A
// picture in the store that nothing shows any more is left out, so SaveAs does not write it. Needs
// a root.
std::vector<std::string> TDesignDocument::PictureNames() const {
  std::set<std::string> names;
  auto collect = [&](TComponent& C) {
    for (const TPropInfo* p : AllProperties(C.ClassName())) {
      if (p->Kind != TPropKind::Picture || !p->GetPicture) continue;
      const TPicture* picture = p->GetPicture(C);
      if (picture && picture->Graphic() && !picture->ResourceName().empty()) names.insert(picture->ResourceName());
    }
  };
  collect(*FRoot);
  for (int i = 0; i < FRoot->ComponentCount(); ++i) collect(*FRoot->Components(i));
  return {names.begin(), names.end()};
}

namespace {
std::string Quoted(const std::filesystem::path& Path) { return "\"" + Path.string() + "\""; }

// A page saved over its own picture would lose the picture and name itself as it.
void RefuseOwnPicture(const std::filesystem::path& Target, const std::vector<std::string>& Pictures) {
  for (const std::string& name : Pictures) {
    const std::filesystem::path picture = Target.parent_path() / name;
    std::error_code error;
    // The comparison of paths works even if neither file exists yet; equivalent also finds one
    // file reached by two names, such as through a link. Passing the error code keeps a missing
    // file from throwing.
    if (picture.lexically_normal() == Target.lexically_normal() || std::filesystem::equivalent(picture, Target, error))
      throw std::runtime_error(WithValues(
          Translate("TDesignDocument",
                    "The page cannot be saved as %1: that file is the page's picture %2. Choose another name."),
          {Quoted(Target), Quoted(name)}));
  }
}
}  // namespace

// Picks the first text that may be saved: the file's own bytes, the snapshot, then the snapshot
// made compact if it is over the size limit. It throws if even that is too big, before SaveAs has
// written anything.
std::string TDesignDocument::TextToSave(const std::filesystem::path& Target) const {
  // A page nobody changed keeps the bytes it was read with (its own layout).
  if (FSnapshot == FSavedSnapshot && !FFileText.empty()) return FFileText;
  if (FSnapshot.size() <= TPageFile::MaxPageBytes) return FSnapshot;
  std::string compact = CompactPageText(FSnapshot);
  if (compact.size() <= TPageFile::MaxPageBytes) return compact;
  throw std::runtime_error(
      WithValues(Translate("TDesignDocument",
                           "The page cannot be saved as %1: it would take %2 bytes, more than "
                           "the %3 MiB (%4 bytes) a page file may hold. Nothing was written."),
                 {Quoted(Target), std::to_string(compact.size()), std::to_string(TPageFile::MaxPageBytes >> 20),
                  std::to_string(TPageFile::MaxPageBytes)}));
}

void TDesignDocument::SaveAs(const std::filesystem::path& Path) {
  if (!FRoot) return;
  // Changes made outside Edit must reach the snapshot first, because the snapshot is what gets
  // saved.
  TakeInChanges();
  const std::filesystem::path target = std::filesystem::absolute(Path);
  const std::vector<std::string> pictures = PictureNames();
  // Must come before WriteInto, so that a refused target leaves the folder as it was.
  RefuseOwnPicture(target, pictures);
  const std::string text = TextToSave(target);
  // Pictures go first, so the page file never appears before the pictures it names. The returned
  // list holds what has to be removed again if writing the page fails.
  const std::vector<std::filesystem::path> added = FPictures->WriteInto(target.parent_path(), pictures);
  try {
    WriteFileAtomically(target, text);
  } catch (...) {
    TPictureStore::RemoveAdded(added);
    throw;
  }
  // Path, saved snapshot and file text change only after the write has succeeded; after a failure
  // the page still counts as it did before.
  FPath = target;
  FSavedSnapshot = FSnapshot;
  FFileText = text;
  Changed();
}

bool TDesignDocument::Save() {
  if (FPath.empty()) return false;
  SaveAs(FPath);
  return true;
}

void TDesignDocument::Close() {
  if (!FRoot) return;
  ReplaceRoot(nullptr);
  FPictures.reset();
  FRootClass.clear();
  FPath.clear();
  FSnapshot.clear();
  FSavedSnapshot.clear();
  FFileText.clear();
  FHistory.Clear();
  Tell(&TDocumentListener::RootReplaced);
  Changed();
}

// Gathers the handlers of the root's class and its registered ancestors whose event type is
// exactly EventType. The set sorts them and merges a name that a descendant declares again.
std::vector<std::string> TDesignDocument::HandlersFitting(const std::type_info& EventType) const {
  std::set<std::string> names;
  int depth = 0;
  for (const TClassInfo* info = FindClassInfo(FRootClass); info && depth < 64;
       info = FindClassInfo(info->Parent), ++depth)
    for (const auto& [name, method] : info->Methods)
      if (method.EventType && *method.EventType == EventType) names.insert(name);
  return {names.begin(), names.end()};
}

// Gives an empty string both for a property that is not an event and for an event with no handler.
std::string TDesignDocument::HandlerOf(TComponent& Component, const std::string& EventProperty) const {
  const TPropInfo* p = FindProperty(Component.ClassName(), EventProperty);
  if (!p || p->Kind != TPropKind::Event) return {};
  const TMethodValue value = std::get<TMethodValue>(p->Get(Component));
  return value.Assigned ? value.Handler : std::string();
}

// Throws instead of showing a message, and makes no undo step of its own. Run inside Edit, a
// refusal is reported and the page put back; run outside, the change waits for the next
// TakeInChanges.
void TDesignDocument::SetHandler(TComponent& Component, const std::string& EventProperty, const std::string& Handler) {
  const TPropInfo* p = FindProperty(Component.ClassName(), EventProperty);
  if (!p || p->Kind != TPropKind::Event)
    throw EComponentError(
        WithValues(Translate("TDesignDocument", "%1 has no event %2"), {Component.ClassName(), EventProperty}));
  if (Handler.empty()) {
    p->Set(Component, TMethodValue{});
    return;
  }
  const std::vector<std::string> fitting = HandlersFitting(*p->EventType);
  if (std::find(fitting.begin(), fitting.end(), Handler) == fitting.end())
    throw EComponentError(WithValues(Translate("TDesignDocument", "%1 has no handler %2 that fits %3"),
                                     {FRootClass, Handler, EventProperty}));
  // The handler is set by name alone.
  p->Set(Component, p->NamedOnly(Handler));
}

// The root is recorded as an empty string, which Restore turns back into the root. Names are
// needed because a restore builds new components.
std::vector<std::string> TDesignDocument::ChosenNames() const {
  std::vector<std::string> names;
  for (TComponent* c : FSelection) names.push_back(c == FRoot.get() ? std::string() : c->Name());
  return names;
}

// Runs Change as one undo step and returns whether it succeeded. A std::exception from Change is
// shown to the user and not passed on, and the page is put back if it had altered anything. A
// change that leaves the text the same adds no step.
bool TDesignDocument::Edit(const std::string& Description, const std::function<void()>& Change) {
  if (!FRoot) return false;
  // An edit inside an edit is part of it.
  if (FEditing) {
    // The outer call writes the page and adds the step; an exception here also travels up to it,
    // so the whole edit fails as one.
    Change();
    return true;
  }
  // Brings the snapshot up to date first, so that undoing this edit does not also undo earlier
  // changes made outside Edit.
  TakeInChanges();
  const std::string before = FSnapshot;
  const std::vector<std::string> chosen = ChosenNames();
  std::string after;
  FEditing = true;
  try {
    Change();
    // Inside the try, so a page that can no longer be written counts as a failed change.
    after = Write();
  } catch (const std::exception& e) {
    FEditing = false;
    // A change that failed before it changed anything leaves the root in place.
    bool unchanged = false;
    // Restoring only when needed keeps the component pointers that others hold valid. If the page
    // cannot even be written, it is taken as changed and restored.
    try {
      unchanged = Write() == before;
    } catch (const std::exception&) {}
    if (!unchanged) Restore(before, chosen);
    ShowError(e.what());
    return false;
  }
  FEditing = false;
  if (after != before) {
    FHistory.Push(Description, before, after);
    FSnapshot = std::move(after);
  }
  Changed();
  return true;
}

// Replaces the whole form with one read from Text and chooses the same components again by name.
// Names that no longer exist are dropped, as when undo takes away an added control. It leaves the
// history alone and sends no PageChanged.
void TDesignDocument::Restore(const std::string& Text, const std::vector<std::string>& Chosen) {
  ReplaceRoot(ReadRoot(Text, *FPictures));
  FSnapshot = Text;
  for (const std::string& name : Chosen) {
    // An empty name stands for the root, as ChosenNames wrote it.
    TComponent* c = name.empty() ? FRoot.get() : FRoot->FindComponent(name);
    if (c) FSelection.push_back(c);
  }
  Tell(&TDocumentListener::RootReplaced);
  Tell(&TDocumentListener::SelectionChanged);
}

// Brings in a recovered text as a step that can be undone, so the page as it was is not lost.
void TDesignDocument::TakeRecovered(const std::string& Text) {
  if (!FRoot) return;
  TakeInChanges();
  const std::string before = FSnapshot;
  Restore(Text, {});
  // Recovered text may be laid out differently from what the writer produces; this puts the
  // snapshot into the writer's form before the two are compared.
  TakeInChanges();
  if (FSnapshot != before) FHistory.Push("Recover", before, FSnapshot);
  Changed();
}

// Compares the live page with the snapshot and takes in whatever was changed without Edit. The
// history gets both texts through Retake, not Push, so no step with a description of its own is
// added here.
void TDesignDocument::TakeInChanges() {
  if (!FRoot) return;
  const std::string now = Write();
  if (now == FSnapshot) return;
  FHistory.Retake(FSnapshot, now);
  FSnapshot = now;
  Changed();
}

void TDesignDocument::Changed() { Tell(&TDocumentListener::PageChanged); }

void TDesignDocument::AddListener(TDocumentListener* Listener) {
  // A listener is told once however often it is added. The document does not own listeners, so
  // each must remove itself before it goes.
  if (std::find(FListeners.begin(), FListeners.end(), Listener) == FListeners.end()) FListeners.push_back(Listener);
}

void TDesignDocument::RemoveListener(TDocumentListener* Listener) {
  FListeners.erase(std::remove(FListeners.begin(), FListeners.end(), Listener), FListeners.end());
}

void TDesignDocument::Undo() {
  if (!FHistory.CanUndo()) return;
  // The history has to be given the page as it really stands, including changes made outside Edit.
  TakeInChanges();
  const std::string before = FHistory.Undo(FSnapshot);
  // ChosenNames is evaluated before Restore empties the selection.
  Restore(before, ChosenNames());
  Changed();
}

void TDesignDocument::Redo() {
  if (!FHistory.CanRedo()) return;
  const std::string after = FHistory.Redo(FSnapshot);
  Restore(after, ChosenNames());
  Changed();
}

// Keeps the order given, which matters because Paste takes its host from the first one chosen.
// Duplicates and components not on the page are dropped, and listeners hear nothing if the
// selection stays the same.
void TDesignDocument::Select(const std::vector<TComponent*>& Components) {
  // Pointers are only compared: one to a component that has gone is no
  // component of the page.
  std::unordered_set<const TComponent*> onPage;
  if (FRoot) {
    onPage.insert(FRoot.get());
    for (int i = 0; i < FRoot->ComponentCount(); ++i) onPage.insert(FRoot->Components(i));
  }
  std::vector<TComponent*> chosen;
  std::unordered_set<const TComponent*> taken;
  for (TComponent* c : Components)
    if (onPage.count(c) && taken.insert(c).second) chosen.push_back(c);
  if (chosen == FSelection) return;
  FSelection = std::move(chosen);
  Tell(&TDocumentListener::SelectionChanged);
}

std::vector<std::string> TDesignDocument::CreatableClasses() {
  std::vector<std::string> names;
  for (const std::string& name : RegisteredClassNames()) {
    // Abstract or otherwise uncreatable classes have no Create function.
    const TClassInfo* info = FindClassInfo(name);
    // Forms are windows of their own, built in code, never by a page.
    if (info && info->Create && !InheritsByRegistry(name, "TForm") && InheritsByRegistry(name, "TComponent"))
      names.push_back(name);
  }
  return names;
}

// Creates a component on the page as one undo step and chooses it. Returns null, with a message
// shown, if the class cannot be created or does not fit on Parent.
TComponent* TDesignDocument::Add(const std::string& ClassName, TComponent* Parent, TPoint At) {
  if (!FRoot) return nullptr;
  const TClassInfo* info = FindClassInfo(ClassName);
  if (!info || !info->Create || InheritsByRegistry(ClassName, "TForm")) {
    ShowError(WithValues(Translate("TDesignDocument", "A page cannot create a %1."), {ClassName}));
    return nullptr;
  }
  const std::string stem = StemOfClass(ClassName);
  TComponent* added = nullptr;
  const bool done = Edit(WithValues(Translate("TDesignDocument", "Add %1"), {stem}), [&] {
    TComponent* c = info->Create(FRoot.get());
    try {
      c->SetName(FRoot->UniqueName(stem));
      if (auto* item = dynamic_cast<TMenuItem*>(c)) {
        if (auto* menu = dynamic_cast<TMenu*>(Parent))
          menu->Items()->Add(item);
        else if (auto* parentItem = dynamic_cast<TMenuItem*>(Parent))
          parentItem->Add(item);
        else
          throw EComponentError(
              Translate("TDesignDocument", "A menu item goes on a menu or on another menu item: choose one first."));
      } else if (auto* control = dynamic_cast<TControl*>(c)) {
        // A parent that cannot hold controls passes this one up to the nearest that can, and no
        // parent means the form. At is then read in that host's coordinates.
        control->SetParent(HostFor(Parent, FRoot.get()));
        control->SetBounds(At.X, At.Y, control->Width(), control->Height());
      }
    } catch (...) {
      // Taking the half-placed component off again leaves the page as it was, so Edit can keep the
      // present root instead of restoring it.
      delete c;
      throw;
    }
    if (auto* menu = dynamic_cast<TMainMenu*>(c)) NameMainMenu(*FRoot, *menu);
    added = c;
  });
  if (!done) return nullptr;
  // Done after the edit, when the component is sure to stay.
  Select({added});
  return added;
}

void TDesignDocument::DeleteSelection() {
  if (!FRoot) return;
  std::set<TComponent*> doomed;
  // The root is the page itself and cannot be deleted, even if chosen along with others.
  for (TComponent* c : FSelection)
    if (c != FRoot.get()) doomed.insert(c);
  if (doomed.empty()) return;
  Edit(Translate("TDesignDocument", "Delete"), [&] {
    // Cleared before the components are freed, so it never holds dead pointers. Edit has noted the
    // names already and can bring the selection back if the deletion fails.
    FSelection.clear();
    FRoot->FreeComponents([&](const TComponent* c) { return doomed.count(const_cast<TComponent*>(c)) != 0; });
  });
  Tell(&TDocumentListener::SelectionChanged);
}

void TDesignDocument::MoveSelection(int Dx, int Dy) {
  const std::set<TComponent*> chosen(FSelection.begin(), FSelection.end());
  Edit(Translate("TDesignDocument", "Move"), [&] {
    for (TComponent* c : FSelection) {
      auto* control = dynamic_cast<TControl*>(c);
      // A child moves with its parent. If both are chosen and both were moved by 10, the child
      // would end up 20 further on.
      if (!control || c == FRoot.get() || HasChosenAncestor(c, chosen)) continue;
      control->SetBounds(control->Left() + Dx, control->Top() + Dy, control->Width(), control->Height());
    }
  });
}

void TDesignDocument::ResizeSelection(int Dw, int Dh) {
  Edit(Translate("TDesignDocument", "Size"), [&] {
    for (TComponent* c : FSelection) {
      auto* control = dynamic_cast<TControl*>(c);
      // Unlike moving, no ancestor check is needed: a parent's new size does not add to its
      // child's.
      if (!control || c == FRoot.get()) continue;
      control->SetBounds(control->Left(), control->Top(), std::max(0, control->Width() + Dw),
                         std::max(0, control->Height() + Dh));
    }
  });
}

void TDesignDocument::SetControlBounds(TControl& Control, const TRect& Bounds) {
  Edit(Translate("TDesignDocument", "Move"), [&] {
    // An inverted rectangle gives size zero, not a negative one: Left 50 and Right 40 place the
    // control at 50 with width 0.
    Control.SetBounds(Bounds.Left, Bounds.Top, std::max(0, Bounds.Right - Bounds.Left),
                      std::max(0, Bounds.Bottom - Bounds.Top));
  });
}

std::string TDesignDocument::CopySelection() const {
  if (!FRoot) return {};
  const std::set<TComponent*> chosen(FSelection.begin(), FSelection.end());
  std::vector<TComponent*> copied;
  // A chosen component inside another chosen one is already part of that one's fragment; listing
  // it again would copy it twice.
  for (TComponent* c : FSelection)
    if (c != FRoot.get() && !HasChosenAncestor(c, chosen)) copied.push_back(c);
  if (copied.empty()) return {};
  // Creation order makes the fragment independent of the order in which the components were
  // clicked.
  std::sort(copied.begin(), copied.end(),
            [&](TComponent* a, TComponent* b) { return CreationIndex(*FRoot, a) < CreationIndex(*FRoot, b); });
  return WritePageFragment(*FRoot, FRootClass, std::vector<const TComponent*>(copied.begin(), copied.end()));
}

std::string TDesignDocument::CutSelection() {
  std::string fragment = CopySelection();
  // An empty fragment means nothing could be copied, so nothing is deleted either.
  if (!fragment.empty()) DeleteSelection();
  return fragment;
}

// Moves the controls by one common shift, worked out from the box around them all, towards the
// host's client area.
void TDesignDocument::PlaceInView(TWinControl& Host, const std::vector<TControl*>& Controls) {
  if (Controls.empty()) return;
  TRect box = Controls.front()->BoundsRect();
  for (const TControl* c : Controls) {
    const TRect r = c->BoundsRect();
    box = Rect(std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
               std::max(box.Bottom, r.Bottom));
  }
  // Together, so that they keep their places to each other.
  const TPoint by = ShiftIntoArea(box, {Host.ClientWidth(), Host.ClientHeight()});
  if (by.X == 0 && by.Y == 0) return;
  for (TControl* c : Controls) c->SetBounds(c->Left() + by.X, c->Top() + by.Y, c->Width(), c->Height());
}

bool TDesignDocument::Paste(const std::string& Fragment) {
  if (!FRoot) return false;
  // Controls go onto the chosen windowed control, or the chosen control's parent.
  TWinControl* host = FRoot.get();
  if (!FSelection.empty()) host = HostFor(FSelection.front(), FRoot.get());
  std::vector<TComponent*> pasted;
  const bool done = Edit(Translate("TDesignDocument", "Paste"), [&] {
    // The fragment is read into a form of its own first, so its names cannot clash with the page's
    // while it is being read. Its components are then renamed, given to the page and placed, in
    // that order.
    auto scratch = std::make_unique<TForm>(nullptr);
    scratch->SetDesigning(true);
    ReadPageForDesign(*scratch, Fragment, *FPictures);
    if (scratch->ComponentCount() == 0)
      throw EComponentError(Translate("TDesignDocument", "The clipboard holds no components."));
    std::vector<TComponent*> moving;
    for (int i = 0; i < scratch->ComponentCount(); ++i) moving.push_back(scratch->Components(i));
    // Fresh names where the page uses a name already: the first free number
    // after the stem. A number once taken stays taken here, so each stem's
    // search goes on from where it stopped.
    std::unordered_map<std::string, int> firstUntried;
    for (TComponent* c : moving) {
      // Only a clash with the page needs a new name; names within the fragment were already
      // together on one form.
      if (c->Name().empty() || !FRoot->FindComponent(c->Name())) continue;
      std::string stem = StemOfName(c->Name());
      if (stem.empty()) stem = StemOfClass(c->ClassName());
      // If the page has Panel1 and Panel2 and the fragment also holds a Panel3, a pasted Panel1
      // becomes Panel4 and the next search for that stem starts at 5.
      for (int& n = firstUntried.try_emplace(stem, 1).first->second;; ++n) {
        const std::string candidate = stem + std::to_string(n);
        if (!FRoot->FindComponent(candidate) && !scratch->FindComponent(candidate)) {
          c->SetName(candidate);
          // The break skips the loop's own increment, so the number just used is stepped over
          // here.
          ++n;
          break;
        }
      }
    }
    // Ownership moves to the page for every component before any is placed; whatever the scratch
    // form still owned would be freed with it at the end of the edit.
    for (TComponent* c : moving) {
      scratch->RemoveComponent(c);
      FRoot->InsertComponent(c);
    }
    std::vector<TControl*> placed;
    for (TComponent* c : moving) {
      // What the fragment holds at its top: controls on its root, components
      // with no structural parent (a menu's own invisible item aside).
      auto* item = dynamic_cast<TMenuItem*>(c);
      TComponent* parent = StructuralParent(c);
      // Only these top components are chosen afterwards; what is nested in them comes along.
      if (parent == scratch.get() || (!parent && !(item && !item->Parent()))) pasted.push_back(c);
      auto* control = dynamic_cast<TControl*>(c);
      if (!control || control->Parent() != scratch.get()) continue;
      // A copy pasted beside its original is set off from it.
      bool covers = false;
      for (int i = 0; i < host->ControlCount(); ++i)
        covers = covers || host->Controls(i)->BoundsRect() == control->BoundsRect();
      // The host's controls are compared before this line, since the control would otherwise find
      // itself among them. It must leave the scratch form in any case, as that form is about to
      // go.
      control->SetParent(host);
      if (covers) control->SetBounds(control->Left() + 8, control->Top() + 8, control->Width(), control->Height());
      placed.push_back(control);
    }
    PlaceInView(*host, placed);
  });
  if (!done) return false;
  Select(pasted);
  return true;
}

// Puts a photograph into the picture property called Path of every chosen component, as one undo
// step. All of them must have that property, or the whole change is put back.
bool TDesignDocument::ChangePicture(const std::string& Path, const std::string& Photograph) {
  if (!FRoot) return false;
  std::vector<unsigned char> bytes;
  try {
    bytes = TPictureStore::ReadPhotograph(Photograph);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
  const std::string name = std::filesystem::path(Photograph).filename().string();
  // Another picture of that name on the page would change under the components showing it.
  bool known = false;
  try {
    // The same name with the same bytes is allowed. If Find throws, the name counts as free.
    known = FPictures->Find(name) != bytes;
  } catch (const std::exception&) {}
  if (known) {
    ShowError(WithValues(Translate("TDesignDocument", "The page has another picture named %1 already."), {name}));
    return false;
  }
  // Stored before the edit, because Restore reads pages back with this store and must find the
  // picture on a later undo or redo.
  FPictures->Add(name, bytes);
  return Edit(WithValues(Translate("TDesignDocument", "Change %1"), {Path}), [&] {
    for (TComponent* c : FSelection) {
      TPicture* picture = nullptr;
      for (const TPropInfo* p : AllProperties(c->ClassName()))
        if (p->Name == Path && p->Kind == TPropKind::Picture && p->GetPicture) picture = p->GetPicture(*c);
      if (!picture)
        throw EComponentError(
            WithValues(Translate("TDesignDocument", "%1 shows no picture in %2."), {c->Name(), Path}));
      picture->LoadFromData(bytes, name);
      // Waits for loading to finish before Edit writes the page.
      picture->WaitLoaded();
    }
  });
}
