// The page reader and writer on a probe component that records every
// property write: page order, declaration order, loading state, links and
// handlers after every component exists, OnCreate last; one clear error per
// broken page with nothing left behind; the writer's round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/SetupCtrls.h"
#include "app/template.h"
#include "platform/Vcl.h"
#include "platform/testing/TestInput.h"
#include "tests/fixtures/BoardPageFixture.h"

namespace {

// Feeds page text to ReadPage, and forms to WritePage, then checks the resulting tree, the error
// text or the written JSON. Log is the state they share: the probe's noting setters and the form's
// logging handlers append to it in call order, so one comparison with an expected list proves both
// what ran and when. The fixture registers the probe classes, empties Log and makes a fresh form
// before each test. A test that goes on to fire events or read a second page clears Log again
// first, so that entries from the earlier read don't mix in.
std::vector<std::string> Log;

// The values double as positions in the name list given to Enum at registration: "mdAuto" is the
// third name there and mdAuto is 2 here. Reordering one without the other would bind names to the
// wrong values.
enum TProbeMode { mdOff, mdOn, mdAuto };

// Stands for an object nested inside a component. It has no component name, so a page reaches it
// only through the property of the probe that holds it, as in "Extra": {"Depth": 4}.
class TProbeExtra : public TPersistent {
  T_CLASS(TProbeExtra, TPersistent)
  int Depth() const { return FDepth; }
  // Logs a fixed text, without the owner's name or its loading state. Two probes setting Depth in
  // one page would leave identical entries; RichPage sets it on Alpha alone.
  void SetDepth(int Value) {
    FDepth = Value;
    Log.push_back("Extra.Depth");
  }

private:
  int FDepth = 0;
};

// A windowed probe: each published setter notes its name, and whether the
// component was loading at the time.
class TProbe : public TCustomPanel {
  T_CLASS(TProbe, TCustomPanel)
  explicit TProbe(TComponent* AOwner) : TCustomPanel(AOwner) {}
  // The entry marks the moment a component gets its name, which comes before its properties are
  // written. The base runs first, so a name that it refuses by throwing leaves no "create" entry.
  void SetName(const std::string& Value) override {
    TCustomPanel::SetName(Value);
    Log.push_back("create " + Value);
  }
  int First() const { return FFirst; }
  // The comma operator stores the value and then notes the write. No setter here compares with the
  // old value, so a property written twice shows up as two entries and fails an exact comparison
  // of the log.
  void SetFirst(int V) { FFirst = V, Note("First"); }
  const std::string& Second() const { return FSecond; }
  void SetSecond(const std::string& V) { FSecond = V, Note("Second"); }
  bool Flag() const { return FFlag; }
  void SetFlag(bool V) { FFlag = V, Note("Flag"); }
  double Ratio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V, Note("Ratio"); }
  TColor Tint() const { return FTint; }
  void SetTint(TColor V) { FTint = V, Note("Tint"); }
  TProbeMode Mode() const { return FMode; }
  void SetMode(TProbeMode V) { FMode = V, Note("Mode"); }
  unsigned Options() const { return FOptions; }
  // One bit for each name in the SetOf list, lowest bit first: opA is 1, opB is 2, opC is 4.
  // ["opA", "opC"] therefore arrives as 5.
  void SetOptions(unsigned V) { FOptions = V, Note("Options"); }
  // There is no setter: the list stays the probe's own and is filled through this pointer. That is
  // why loading "Items" leaves no entry in the log; Picture works the same way.
  TStrings* Items() const { return FItems.get(); }
  TProbe* Buddy() const { return FBuddy; }
  // Notes the target's name rather than just the property, so the log shows which component the
  // link reached and at what point in the load. A null link is noted as "nil".
  void SetBuddy(TProbe* V) {
    FBuddy = V;
    Note("Buddy=" + (V ? V->Name() : std::string("nil")));
  }
  TProbeExtra* Extra() const { return FExtra.get(); }
  TPicture* Picture() const { return FPicture.get(); }
  TNotifyEvent OnPing;
  TEvent<std::string(TObject* Sender, int Index)> OnLabel;  // an event that returns a text

protected:
  // Noted before the base call, while the component must still be in its loading state. Were it
  // noted after a base call that ends that state, the entry would gain the "(not loading)" mark
  // and no longer match the expected "Alpha.Loaded".
  void Loaded() override {
    Note("Loaded");
    TCustomPanel::Loaded();
  }

private:
  // Adds a mark only in the unwanted case: "Alpha.First" while loading, "Alpha.First (not
  // loading)" otherwise. Comparing the log thus checks the loading state of every noted write
  // without separate assertions. It needs the component's name to be set already.
  void Note(const std::string& What) {
    Log.push_back(Name() + "." + What + (HasState(csLoading) ? "" : " (not loading)"));
  }
  int FFirst = 0;
  std::string FSecond;
  bool FFlag = false;
  // A default other than zero: the writer must compare with a fresh instance, not with zero, to
  // leave an untouched Ratio out of the page. Beta and Gamma in RichPage keep this value.
  double FRatio = 0.5;
  TColor FTint = clBtnFace;
  TProbeMode FMode = mdOff;
  unsigned FOptions = 0;
  std::unique_ptr<TStrings> FItems = std::make_unique<TStringList>();
  // A plain link, not ownership. The form owns the probes, and two of them may point at each
  // other, as Alpha and Gamma do.
  TProbe* FBuddy = nullptr;
  std::unique_ptr<TProbeExtra> FExtra = std::make_unique<TProbeExtra>();
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};

// The root that pages are read into. Its handlers and component fields become visible to a page
// only through the names registered for them in RegisterProbes.
class TProbeForm : public TForm {
  T_CLASS(TProbeForm, TForm)
  explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) {}
  // Null until a page creates a component of this name, then set by the reader. The form's
  // ownership of its components frees the probe, not this pointer. A read that fails must put the
  // field back to null.
  TProbe* Alpha = nullptr;
  TProbe* Beta = nullptr;
  TProbe* Gamma = nullptr;
  TMainMenu* Wrong = nullptr;  // a page component of another class must not land here
  // Runs as OnCreate and looks at every component the form owns. One that is still loading adds a
  // "still loading: ..." line after "FormCreate", which breaks the exact log the tests expect.
  void FormCreate(TObject*) {
    Log.push_back("FormCreate");
    for (int i = 0; i < ComponentCount(); ++i)
      if (Components(i)->HasState(csLoading)) Log.push_back("still loading: " + Components(i)->Name());
  }
  // Fits a plain notify event, so pages bind it to OnPing, OnClick, OnPopup, OnEnter and OnExit
  // alike. The entry doesn't say which of them fired; a test has to tell that from the order and
  // number of entries.
  void Ping(TObject*) { Log.push_back("Ping"); }
  // Serves both press and release, whose events have the same parameters. The shift state is
  // logged as its plain number, so expected texts are built with std::to_string from the ss
  // constants. Sender must be a component, as the cast is unchecked.
  void MouseAt(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    Log.push_back(static_cast<TComponent*>(Sender)->Name() +
                  (Button == mbLeft    ? " left "
                   : Button == mbRight ? " right "
                                       : " other ") +
                  std::to_string(Shift) + " at " + std::to_string(X) + "," + std::to_string(Y));
  }
  // Has the shape of a mouse move event, which carries no button, and logs nothing: pointer
  // movement would otherwise put a varying number of entries into Log.
  void MovedAt(TObject*, TShiftState, int, int) {}
  // Vetoes any change of size by clearing Resize. The bool parameter is what sets this event's
  // shape apart from that of NoWiderThan300.
  void KeepSize(TObject*, int&, int&, bool& Resize) { Resize = false; }
  // Touches only the upper limit for the width and leaves the other three limits as they came in,
  // so a request for 500 ends at 300 while height stays free.
  void NoWiderThan300(TObject*, int&, int&, int& MaxWidth, int&) { MaxWidth = 300; }
  // Builds its text from the Sender and Index it is given, so a caller can check that both
  // arguments and the result pass through the event: Gamma and 7 give "Gamma #7".
  std::string LabelOf(TObject* Sender, int Index) {
    return static_cast<TComponent*>(Sender)->Name() + " #" + std::to_string(Index);
  }
};

// SetUp calls this before each test, but classes and resources are registered once per process, so
// the static flag turns later calls into no-ops.
void RegisterProbes() {
  static bool done = false;
  if (done) return;
  done = true;
  // Has to come before the rest: the result of FindResource for "BoardPhoto.jpg" is dereferenced
  // at once below, so that resource must exist by then.
  RegisterBoardPageOnce();
  // Ten bytes of plain text under a .jpg name, for the page whose picture resource is found but
  // can't be read as a picture.
  RegisterResource("NotAPicture.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'});
  // A sound header, then the data stops halfway: found only once the pixels are decoded.
  const TResourceBytes& photo = *FindResource("BoardPhoto.jpg");
  // Copies the first half of the photo, rounded down for an odd size, into a resource of its own;
  // the full photo stays as it is for the pages that need it.
  RegisterResource("HalfAPhoto.jpg",
                   std::vector<unsigned char>(photo.begin(), photo.begin() + static_cast<long>(photo.size() / 2)));
  // Not marked Creatable: each probe makes its own TProbeExtra, and a page only sets properties
  // inside it.
  TClassBuilder<TProbeExtra>("TProbeExtra", "").Int("Depth", &TProbeExtra::Depth, &TProbeExtra::SetDepth).Register();
  // The order of this chain is the declaration order in which the reader writes properties, so
  // moving a line changes the log that the tree-building test expects. Buddy and the events are
  // exceptions, as they wait until all components exist. The strings are the names pages use, and
  // they also appear in error messages such as "expected one of opA, opB, opC".
  TClassBuilder<TProbe>("TProbe", "TCustomPanel")
      .Creatable()
      .Int("First", &TProbe::First, &TProbe::SetFirst)
      .String("Second", &TProbe::Second, &TProbe::SetSecond)
      .Bool("Flag", &TProbe::Flag, &TProbe::SetFlag)
      .Float("Ratio", &TProbe::Ratio, &TProbe::SetRatio)
      .Color("Tint", &TProbe::Tint, &TProbe::SetTint)
      .Enum("Mode", &TProbe::Mode, &TProbe::SetMode, {"mdOff", "mdOn", "mdAuto"})
      .SetOf("Options", &TProbe::Options, &TProbe::SetOptions, {"opA", "opB", "opC"})
      .Strings("Items", &TProbe::Items)
      .Component<TProbe>("Buddy", &TProbe::Buddy, &TProbe::SetBuddy)
      .Event("OnPing", &TProbe::OnPing)
      .Event("OnLabel", &TProbe::OnLabel, "TLabelEvent")
      .Object("Extra", &TProbe::Extra, "TProbeExtra")
      .Picture("Picture", &TProbe::Picture)
      .Register();
  // Not Creatable, since tests construct the form themselves and hand it to ReadPage. A handler
  // left out here can't be bound from a page: the reader answers that the form "has no published
  // handler" of that name.
  TClassBuilder<TProbeForm>("TProbeForm", "TForm")
      .Method("FormCreate", &TProbeForm::FormCreate)
      .Method("Ping", &TProbeForm::Ping)
      .Method("LabelOf", &TProbeForm::LabelOf)
      .Method("MouseAt", &TProbeForm::MouseAt)
      .Method("MovedAt", &TProbeForm::MovedAt)
      .Method("KeepSize", &TProbeForm::KeepSize)
      .Method("NoWiderThan300", &TProbeForm::NoWiderThan300)
      .Field("Alpha", &TProbeForm::Alpha)
      .Field("Beta", &TProbeForm::Beta)
      .Field("Gamma", &TProbeForm::Gamma)
      .Field("Wrong", &TProbeForm::Wrong)
      .Register();
}

// Keys deliberately in the reverse of the declaration order; Buddy points
// forward to a component that comes later in the page.
const char* RichPage = R"({
  "class": "TProbeForm", "name": "Probe",
  "properties": {"OnCreate": "FormCreate", "Menu": "Menu1", "Caption": "Probe page"},
  "children": [
    {"class": "TProbe", "name": "Alpha",
     "properties": {"Picture": "BoardPhoto.jpg", "Extra": {"Depth": 4}, "OnLabel": "LabelOf", "OnPing": "Ping", "Buddy": "Gamma",
                    "Items": ["one", "", "three’s"], "Options": ["opA", "opC"], "Mode": "mdAuto",
                    "Tint": "clRed", "Ratio": 1.25, "Flag": true, "Second": "two", "First": 1,
                    "Left": 10, "Top": 20, "Width": 30, "Height": 40},
     "children": [
       {"class": "TProbe", "name": "Beta", "properties": {"First": 2, "Tint": 65280}}
     ]},
    {"class": "TMainMenu", "name": "Menu1", "children": [
      {"class": "TMenuItem", "name": "Go1", "properties": {"Caption": "&Go", "OnClick": "Ping"}, "children": [
        {"class": "TMenuItem", "name": "Sub1", "properties": {"Caption": "&Sub"}}
      ]}
    ]},
    {"class": "TProbe", "name": "Gamma", "properties": {"Buddy": "Alpha", "First": 3}}
  ]
})";

// Gives each test an empty, unnamed form and an empty log, so no test depends on what an earlier
// one read.
class PageReaderTest : public ::testing::Test {
protected:
  // Registration comes first because a page can name only registered classes. Clearing the log
  // drops what the previous test wrote.
  void SetUp() override {
    RegisterProbes();
    Log.clear();
    Form = new TProbeForm(Application);
  }
  // Frees the page's components along with the form that owns them. It also takes the form away
  // from Application, which couldn't own two forms both named "Probe" when the next test reads its
  // page.
  void TearDown() override { delete Form; }
  TProbeForm* Form = nullptr;
};

// Compares the complete log first, so an extra, missing or misplaced write fails, and only then
// looks at the finished tree, the values and the handlers.
TEST_F(PageReaderTest, BuildsTheTreeInPageOrderWithLinksAndHandlersAfterAllComponentsExist) {
  ReadPage(*Form, RichPage);

  const std::vector<std::string> expected = {
      // Alpha's own properties in declaration order, whatever the key order.
      "create Alpha", "Alpha.First", "Alpha.Second", "Alpha.Flag", "Alpha.Ratio", "Alpha.Tint", "Alpha.Mode",
      "Alpha.Options", "Extra.Depth",
      // A parent's properties before its children are created.
      "create Beta", "Beta.First", "Beta.Tint", "create Gamma", "Gamma.First",
      // Links once every component exists, still while loading.
      "Alpha.Buddy=Gamma", "Gamma.Buddy=Alpha",
      // Loaded on every component in page order, then OnCreate with nothing loading.
      "Alpha.Loaded", "Beta.Loaded", "Gamma.Loaded", "FormCreate"};
  // Alpha's keys start with "Picture" and end with "Height", yet its entries start with First.
  // Items, Picture, the bounds and the menu components leave no entries, because no logging setter
  // is involved.
  EXPECT_EQ(Log, expected);

  // Three probes, the main menu and two menu items. This one is an ASSERT because the loops below
  // index up to 5.
  ASSERT_EQ(Form->ComponentCount(), 6);
  // Each component is followed by its own children before its next sibling, so Beta, nested in
  // Alpha, comes ahead of Menu1.
  const char* order[] = {"Alpha", "Beta", "Menu1", "Go1", "Sub1", "Gamma"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Form->Components(i)->Name(), order[i]) << i;
  // Ownership is flat: the form owns even Beta, Go1 and Sub1, which sit deeper in the page.
  // Nesting shows up in Parent and in the menu's items instead.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Form->Components(i)->Owner(), Form);
  EXPECT_FALSE(Form->HasState(csLoading));

  // Fields by name, structure by nesting.
  ASSERT_NE(Form->Alpha, nullptr);
  ASSERT_NE(Form->Beta, nullptr);
  ASSERT_NE(Form->Gamma, nullptr);
  EXPECT_EQ(Form->Name(), "Probe");
  EXPECT_EQ(Form->Caption(), "Probe page");
  EXPECT_EQ(Form->Alpha->Parent(), Form);
  EXPECT_EQ(Form->Beta->Parent(), Form->Alpha);
  EXPECT_EQ(Form->Gamma->Parent(), Form);
  // Only Alpha and Gamma count. Beta belongs to Alpha, and the main menu is a component but not
  // one of the form's controls.
  ASSERT_EQ(Form->ControlCount(), 2);
  EXPECT_EQ(Form->Controls(0), Form->Alpha);
  EXPECT_EQ(Form->Controls(1), Form->Gamma);
  auto* menu = dynamic_cast<TMainMenu*>(Form->FindComponent("Menu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Form->Menu(), menu);
  ASSERT_EQ(menu->Items()->Count(), 1);
  TMenuItem* go = menu->Items()->Items(0);
  EXPECT_EQ(go->Name(), "Go1");
  ASSERT_EQ(go->Count(), 1);
  EXPECT_EQ(go->Items(0)->Caption(), "&Sub");

  // Every kind of value.
  TProbe& a = *Form->Alpha;
  EXPECT_EQ(a.BoundsRect(), Bounds(10, 20, 30, 40));
  EXPECT_EQ(a.Second(), "two");
  EXPECT_TRUE(a.Flag());
  EXPECT_EQ(a.Ratio(), 1.25);
  EXPECT_EQ(a.Tint(), clRed);
  // The page gives the number 65280, which is 0x00FF00, so a colour written as a number is taken
  // over unchanged.
  EXPECT_EQ(Form->Beta->Tint(), 0x00FF00);
  EXPECT_EQ(a.Mode(), mdAuto);
  // opA is bit 1 and opC is bit 4; opB, worth 2, must stay clear.
  EXPECT_EQ(a.Options(), 1u | 4u);
  // The empty string in the middle has to survive as a line of its own, and the curly apostrophe
  // has to come through as the same UTF-8 text.
  EXPECT_EQ(a.Items()->Items(), (std::vector<std::string>{"one", "", "three\u2019s"}));
  EXPECT_EQ(a.Extra()->Depth(), 4);
  EXPECT_EQ(a.Picture()->Width(), 600);
  EXPECT_EQ(a.Picture()->Height(), 559);
  EXPECT_EQ(a.Picture()->ResourceName(), "BoardPhoto.jpg");
  // Alpha points forward to a component that comes later and Gamma points back, so this cycle can
  // be closed only once both exist.
  EXPECT_EQ(a.Buddy(), Form->Gamma);
  EXPECT_EQ(Form->Gamma->Buddy(), Form->Alpha);

  // Handlers are the root's published methods, bound by name.
  ASSERT_TRUE(a.OnPing.Assigned());
  EXPECT_EQ(a.OnPing.HandlerName(), "Ping");
  ASSERT_TRUE(go->OnClick.Assigned());
  // Drops the entries from loading, so the two Ping lines below can come only from the two events
  // fired here.
  Log.clear();
  a.OnPing(&a);
  go->Click();
  EXPECT_EQ(Log, (std::vector<std::string>{"Ping", "Ping"}));
  EXPECT_EQ(Form->OnCreate.HandlerName(), "FormCreate");
  // A handler with parameters and a result binds to an event of its own type.
  ASSERT_TRUE(a.OnLabel.Assigned());
  EXPECT_EQ(a.OnLabel.HandlerName(), "LabelOf");
  // The event is Alpha's, but Gamma is passed as the sender, so the answer shows that the handler
  // works with the argument and not with the event's holder.
  EXPECT_EQ(a.OnLabel(Form->Gamma, 7), "Gamma #7");
}

// One row for each fault. Message is compared as a prefix, so a row may stop early, as "Page
// error: alpha: " does, when the rest of the text isn't fixed by the test.
struct TBrokenPage {
  const char* Label;
  const char* Children;  // the children array of a page whose root also links the menu
  const char* Message;
};

// Each page is correct up to one fault. The root links Menu1 first, so a
// failure after that must also take the link back.
const TBrokenPage BrokenPages[] = {
    {"unknown class", R"([{"class": "TProbo", "name": "Alpha"}])", R"(Page error: Alpha: unknown class "TProbo")"},
    {"class a page cannot create", R"([{"class": "TControl", "name": "Alpha"}])",
     "Page error: Alpha: class TControl cannot be created by a page"},
    {"unknown property", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Frist": 1}}])",
     R"(Page error: Alpha.Frist: TProbe has no property "Frist")"},
    {"unknown nested property", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Extra": {"Width": 1}}}])",
     R"(Page error: Alpha.Extra.Width: TProbeExtra has no property "Width")"},
    {"string for an integer", R"([{"class": "TProbe", "name": "Alpha", "properties": {"First": "12"}}])",
     R"(Page error: Alpha.First: expected an integer from -2147483648 to 2147483647, found the string "12")"},
    {"number for a boolean", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Flag": 1}}])",
     "Page error: Alpha.Flag: expected true or false, found the integer 1"},
    {"unknown identifier", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Mode": "mdSometimes"}}])",
     R"(Page error: Alpha.Mode: expected one of mdOff, mdOn, mdAuto, found the string "mdSometimes")"},
    {"unknown set member", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Options": ["opA", "opD"]}}])",
     R"(Page error: Alpha.Options: expected one of opA, opB, opC, found the string "opD")"},
    {"unknown colour", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Tint": "clPink"}}])",
     R"(Page error: Alpha.Tint: expected a colour name or number, found the string "clPink")"},
    {"lines that are not strings", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Items": ["a", 2]}}])",
     "Page error: Alpha.Items: expected an array of strings, found an array"},
    {"unknown link", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Buddy": "Nobody"}}])",
     R"(Page error: Alpha.Buddy: no component named "Nobody")"},
    {"link to a component of another class",
     R"([{"class": "TProbe", "name": "Alpha", "properties": {"Buddy": "Menu1"}}])",
     R"(Page error: Alpha.Buddy: "Menu1" is a TMainMenu, which does not fit here (component is of the wrong class))"},
    {"unknown handler", R"([{"class": "TProbe", "name": "Alpha", "properties": {"OnPing": "Pong"}}])",
     R"(Page error: Alpha.OnPing: TProbeForm has no published handler "Pong")"},
    {"handler of another signature for a notify event",
     R"([{"class": "TProbe", "name": "Alpha", "properties": {"OnPing": "LabelOf"}}])",
     R"(Page error: Alpha.OnPing: the handler "LabelOf" does not fit a TNotifyEvent (its parameters or result differ))"},
    {"notify handler for an event with a result",
     R"([{"class": "TProbe", "name": "Alpha", "properties": {"OnLabel": "Ping"}}])",
     R"(Page error: Alpha.OnLabel: the handler "Ping" does not fit a TLabelEvent (its parameters or result differ))"},
    {"unknown resource", R"([{"class": "TProbe", "name": "Alpha", "properties": {"Picture": "Missing.jpg"}}])",
     R"(Page error: Alpha.Picture: no embedded resource "Missing.jpg")"},
    {"resource that is no picture",
     R"([{"class": "TProbe", "name": "Alpha", "properties": {"Picture": "NotAPicture.jpg"}}])",
     "Page error: Alpha.Picture: "},
    {"picture whose data stops halfway",
     R"([{"class": "TProbe", "name": "Alpha", "properties": {"Picture": "HalfAPhoto.jpg"}}, {"class": "TProbe", "name": "Beta"}])",
     "Page error: Alpha.Picture: JPEG error: Premature end of JPEG file"},
    {"field of another class", R"([{"class": "TProbe", "name": "Wrong"}])",
     R"(Page error: Wrong: a TProbe does not fit the published field "Wrong" of TProbeForm)"},
    {"unknown key", R"([{"class": "TProbe", "name": "Alpha", "propertys": {}}])",
     R"(Page error: Alpha: unknown key "propertys" (a component has class, name, properties, children))"},
    {"menu under a control",
     R"([{"class": "TProbe", "name": "Alpha", "children": [{"class": "TMainMenu", "name": "Menu2"}]}])",
     "Page error: Menu2: a TMainMenu cannot be placed under the TProbe Alpha"},
    {"menu item under a control",
     R"([{"class": "TProbe", "name": "Alpha", "children": [{"class": "TMenuItem", "name": "Item"}]}])",
     "Page error: Item: a TMenuItem cannot be placed under the TProbe Alpha"},
    {"duplicate name", R"([{"class": "TProbe", "name": "Alpha"}, {"class": "TProbe", "name": "alpha"}])",
     "Page error: alpha: "},
};

// Puts each row's fragment beneath a probe called Holder, behind a linked menu and the published
// field Gamma. The reader must therefore unwind a nested component, a menu link and a filled
// field, whatever the fault is.
TEST_F(PageReaderTest, EachFaultGivesOneClearErrorAndLeavesNothingBehind) {
  for (const TBrokenPage& row : BrokenPages) {
    SCOPED_TRACE(row.Label);
    // The menu and a valid probe come first, so the failure always has something to undo.
    std::string page = R"({"class": "TProbeForm", "name": "Probe", "properties": {"Menu": "Menu1"},
      "children": [{"class": "TMainMenu", "name": "Menu1"}, {"class": "TProbe", "name": "Gamma"},
      {"class": "TProbe", "name": "Holder", "children": )" +
                       std::string(row.Children) + "}]}";
    // A new form for each row rather than the fixture's, so anything one failed read left behind
    // can't affect the next row.
    TProbeForm* form = new TProbeForm(Application);
    // Stays empty if the page is wrongly accepted, and then fails the comparison below.
    std::string message;
    try {
      ReadPage(*form, page);
    } catch (const EPageError& e) {
      message = e.what();
    }
    EXPECT_EQ(message.substr(0, std::string(row.Message).size()), row.Message);
    // Everything the read had touched must be back to its starting state: no components or
    // controls, no menu link, a null field, no name and no loading flag. A menu link or field that
    // kept its value would point to a freed component.
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(form->Gamma, nullptr);
    EXPECT_EQ(form->Name(), "");
    EXPECT_FALSE(form->HasState(csLoading));
    delete form;
  }
}

// Text from the page appears in an error as a short quote with its control
// characters and stray bytes escaped: a huge key or value gives a short
// message, and a NUL or line break in a name neither cuts nor breaks it.
TEST_F(PageReaderTest, ErrorsQuoteHostileTextShortAndEscaped) {
  // Four mebibytes, 4194304 characters, so any message that copied the text whole would far exceed
  // the size limit checked below.
  const std::string huge(4 * 1024 * 1024, 'k');
  // An error quotes at most 40 characters of page text and then adds "...". The limit counts every
  // character: the invalid name that starts with "-" is expected as the dash and 39 letters.
  const std::string prefix(40, 'k');
  // Wraps one child in an otherwise correct root, so the child is the only fault. The unfinished
  // string at the end of the table skips it, as that text must break off.
  auto inHolder = [](const std::string& Child) {
    return R"({"class": "TProbeForm", "name": "Probe", "children": [)" + Child + "]}";
  };
  // Contains looks for a fragment anywhere in the message. It is for rows whose fixed start says
  // only where the JSON failed, while the escaped byte appears somewhere in the text after it.
  struct TCase {
    const char* Label;
    std::string Page;
    std::string Message;  // the whole message, or its start when it ends in ": "
    std::string Contains = "";
  };
  const TCase cases[] = {
      {"huge property key", inHolder(R"({"class": "TProbe", "name": "Alpha", "properties": {")" + huge + R"(": 1}})"),
       "Page error: Alpha." + prefix + "...: TProbe has no property \"" + prefix + "...\""},
      {"huge string for an integer",
       inHolder(R"({"class": "TProbe", "name": "Alpha", "properties": {"First": ")" + huge + R"("}})"),
       "Page error: Alpha.First: expected an integer from -2147483648 to 2147483647, found the string \"" + prefix +
           "...\""},
      {"huge class name", inHolder(R"({"class": ")" + huge + R"(", "name": "Alpha"})"),
       "Page error: Alpha: unknown class \"" + prefix + "...\""},
      {"huge invalid name", inHolder(R"({"class": "TProbe", "name": "-)" + huge + R"("})"),
       "Page error: -" + std::string(39, 'k') + "...: "},
      {"NUL in a name", inHolder(R"({"class": "TProbe", "name": "Al\u0000pha"})"),
       R"(Page error: Al\x00pha: 'Al\x00pha' is not a valid component name)"},
      {"line break and tab in a class name", inHolder(R"({"class": "TPr\nobe\t", "name": "Alpha"})"),
       R"(Page error: Alpha: unknown class "TPr\nobe\t")"},
      {"bytes that are no UTF-8", inHolder("{\"class\": \"TProbe\", \"name\": \"Al\xFF\xFEpha\"}"),
       "Page error at line 1: ", R"(\xff)"},
      {"unfinished huge string with a NUL", "{\"class\": \"" + huge + std::string(1, '\0'),
       "Page error at line 1: ", R"(\u0000)"},
  };
  // All rows read into the same form. That works only because a failed read leaves it empty, which
  // the last check of each round confirms.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    std::string message;
    try {
      ReadPage(*Form, c.Page);
    } catch (const EPageError& e) {
      message = e.what();
    }
    // The text printed on failure is cut to 300 characters too, so a broken limit doesn't flood
    // the test output with megabytes.
    EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
    // The cast matters where char is signed: a UTF-8 byte such as 0xE2 would otherwise be
    // negative, compare below 0x20 and be taken for a control character.
    EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
    })) << message.substr(0, 300);
    // A trailing ": " marks an expected text that is only a beginning. The size test comes first
    // because size() - 2 is unsigned and would wrap around for a shorter string.
    if (c.Message.size() >= 2 && c.Message.compare(c.Message.size() - 2, 2, ": ") == 0)
      EXPECT_EQ(message.substr(0, c.Message.size()), c.Message);
    else
      EXPECT_EQ(message, c.Message);
    EXPECT_NE(message.find(c.Contains), std::string::npos) << message.substr(0, 300);
    EXPECT_EQ(Form->ComponentCount(), 0);
  }
}

TEST_F(PageReaderTest, BrokenJsonNamesTheLine) {
  const char* page = "{\n  \"class\": \"TProbeForm\",\n  \"name\": \"Probe\"\n  \"children\": []\n}\n";
  try {
    ReadPage(*Form, page);
    // Reached only when the broken page was accepted, since ReadPage should have thrown before
    // this.
    FAIL() << "no error";
  } catch (const EPageError& e) {
    std::string m = e.what();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test that doesn't scan the rest of the message.
    EXPECT_EQ(m.rfind("Page error at line 4: ", 0), 0u) << m;
    EXPECT_NE(m.find("syntax error"), std::string::npos) << m;
  }
  EXPECT_EQ(Form->ComponentCount(), 0);
}

// The root object already exists when its page is read, so the page can't choose its class; it has
// to describe the form it is given. The error uses the page's name "X", although the form never
// takes that name.
TEST_F(PageReaderTest, RootOfAnotherClassIsRefused) {
  try {
    ReadPage(*Form, R"({"class": "TMainForm", "name": "X"})");
    FAIL() << "no error";
  } catch (const EPageError& e) {
    EXPECT_STREQ(e.what(), "Page error: X: the page describes a TMainForm, which a TProbeForm is not");
  }
}

// The writer stores what differs from a fresh instance, and reading its
// output gives the same tree.
TEST_F(PageReaderTest, WriterRoundTripGivesTheSameTree) {
  // RichPage lists its keys in an order of its own, so the comparison below is between two outputs
  // of the writer, never between an output and this text.
  ReadPage(*Form, RichPage);
  const std::string written = WritePage(*Form);

  auto* second = new TProbeForm(nullptr);  // two forms of one name cannot share an owner
  // Without this, the last entry checked below could be the FormCreate of the first read.
  Log.clear();
  ReadPage(*second, written);
  EXPECT_EQ(Log.back(), "FormCreate");
  // Writing the copy must give the same text to the byte. This also covers properties that the
  // checks below don't look at one by one.
  EXPECT_EQ(WritePage(*second), written);

  // Must hold before the loop, which uses the first form's count to index the components of the
  // second.
  ASSERT_EQ(second->ComponentCount(), Form->ComponentCount());
  for (int i = 0; i < Form->ComponentCount(); ++i) {
    TComponent* a = Form->Components(i);
    TComponent* b = second->Components(i);
    EXPECT_EQ(a->Name(), b->Name());
    EXPECT_STREQ(a->ClassName(), b->ClassName());
  }
  EXPECT_EQ(second->Alpha->Items()->Items(), Form->Alpha->Items()->Items());
  // The link has to reach the second form's own Gamma. Names are resolved within the page being
  // read, so the copy never points into the first form.
  EXPECT_EQ(second->Alpha->Buddy(), second->Gamma);
  EXPECT_EQ(second->Alpha->Options(), 5u);
  EXPECT_EQ(second->Alpha->Extra()->Depth(), 4);
  EXPECT_EQ(second->Alpha->Picture()->ResourceName(), "BoardPhoto.jpg");
  EXPECT_EQ(second->Beta->Parent(), second->Alpha);
  EXPECT_EQ(second->Alpha->OnPing.HandlerName(), "Ping");
  EXPECT_EQ(second->Alpha->OnLabel(second->Alpha, 2), "Alpha #2");
  EXPECT_EQ(second->Menu()->Items()->Items(0)->Items(0)->Caption(), "&Sub");

  // Identifiers, names and texts as the format says; unchanged values left out.
  EXPECT_NE(written.find(R"("Mode": "mdAuto")"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("Tint": "clRed")"), std::string::npos);
  // This is Beta's tint. The page gave it as 65280, and the writer turns a number that matches a
  // named colour into that name.
  EXPECT_NE(written.find(R"("Tint": "clLime")"), std::string::npos);
  // Sets are written with one member to a line, so the comma after opA is followed directly by a
  // line break.
  EXPECT_NE(written.find("\"opA\",\n"), std::string::npos);
  EXPECT_NE(written.find(R"("Buddy": "Gamma")"), std::string::npos);
  EXPECT_NE(written.find("three\u2019s"), std::string::npos);
  // Beta and Gamma never set Ratio or Flag, so those still equal a fresh probe's 0.5 and false and
  // must not appear for any component.
  EXPECT_EQ(written.find("\"Ratio\": 0.5"), std::string::npos);
  EXPECT_EQ(written.find("\"Flag\": false"), std::string::npos);
  delete second;
}

// Compares the whole text, which makes the layout part of the contract: two-space indents, the key
// order class, name, properties, children, and a final line break. A component with nothing to
// store has no "properties" key, as Menu1 shows, and one without children has no "children" key.
TEST_F(PageReaderTest, WriterLeavesOutEverythingAFreshInstanceHas) {
  ReadPage(*Form, R"({"class": "TProbeForm", "name": "Probe", "properties": {"Menu": "Menu1"},
    "children": [{"class": "TMainMenu", "name": "Menu1", "children": [
      {"class": "TMenuItem", "name": "Go1", "properties": {"Caption": "&Go", "OnClick": "Ping"}}]}]})");
  // A window the root owns is built in code, not part of the page.
  auto* window = new TForm(Form);
  // Even with a name, and owned by the form like the page's components, the window must not appear
  // in the output.
  window->SetName("Window1");
  EXPECT_EQ(WritePage(*Form), R"({
  "class": "TProbeForm",
  "name": "Probe",
  "properties": {
    "Menu": "Menu1"
  },
  "children": [
    {
      "class": "TMainMenu",
      "name": "Menu1",
      "children": [
        {
          "class": "TMenuItem",
          "name": "Go1",
          "properties": {
            "Caption": "&Go",
            "OnClick": "Ping"
          }
        }
      ]
    }
  ]
}
)");
}

// What a page may set on each class of the component set: exactly what the
// class publishes. An inherited property the class keeps unpublished is a
// page error; the mouse events every class publishes round-trip.
TEST_F(PageReaderTest, PagesSetExactlyWhatEachClassPublishes) {
  // Value is finished JSON that goes into the page as it stands, so strings carry their own quotes
  // and Font is a whole object.
  struct Hidden {
    const char* Class;
    const char* Property;
    const char* Value;
  } hidden[] = {
      {"TRadioPanel", "Caption", R"("Title")"},       {"TRadioPanel", "Font", R"({"Height": -20})"},
      {"TRadioPanel", "Anchors", R"(["akLeft"])"},    {"TDipSwitch", "OnClick", R"("Ping")"},
      {"TBoardImage", "Color", R"("clRed")"},         {"TBoardImage", "Caption", R"("Board")"},
      {"TBoardImage", "BevelOuter", R"("bvNone")"},   {"TTwoJumper", "Caption", R"("J1")"},
      {"TThreeJumper", "Color", R"("clRed")"},        {"TBoardHighlight", "Font", R"({"Height": -20})"},
      {"TBoardHighlight", "OnDblClick", R"("Ping")"},
  };
  for (const Hidden& h : hidden) {
    SCOPED_TRACE(std::string(h.Class) + "." + h.Property);
    // Has no owner and lives for one round, so every row can use the name "Probe" without a clash.
    TProbeForm form(nullptr);
    const std::string page = std::string(R"({"class": "TProbeForm", "name": "Probe", "children": [{"class": ")") +
                             h.Class + R"(", "name": "X", "properties": {")" + h.Property + "\": " + h.Value + "}}]}";
    try {
      ReadPage(form, page);
      // Records the failure without leaving the test, so the remaining rows are still checked.
      ADD_FAILURE() << "accepted";
    } catch (const EPageError& e) {
      // The message names the component's own class, not the ancestor that has the property:
      // X.Caption on a TRadioPanel gives "TRadioPanel has no property "Caption"".
      EXPECT_EQ(std::string(e.what()), std::string("Page error: X.") + h.Property + ": " + h.Class +
                                           " has no property \"" + h.Property + "\"");
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }

  for (const char* cls :
       {"TBoardImage", "TBoardHighlight", "TRadioPanel", "TTwoJumper", "TThreeJumper", "TDipSwitch"}) {
    SCOPED_TRACE(cls);
    const std::string page = std::string(R"({"class": "TProbeForm", "name": "Probe", "children": [{"class": ")") + cls +
                             R"(", "name": "X", "properties": {"Left": 10, "Top": 10, "Width": 40, "Height": 30, )"
                             R"("OnMouseDown": "MouseAt", "OnMouseMove": "MovedAt", "OnMouseUp": "MouseAt"}}]})";
    TProbeForm form(nullptr);
    ReadPage(form, page);
    auto* x = dynamic_cast<TControl*>(form.FindComponent("X"));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->OnMouseDown.HandlerName(), "MouseAt");
    EXPECT_EQ(x->OnMouseMove.HandlerName(), "MovedAt");
    // The release handler isn't checked on the control, only here in the written text, along with
    // the other two.
    const std::string written = WritePage(form);
    for (const char* e : {R"("OnMouseDown": "MouseAt")", R"("OnMouseMove": "MovedAt")", R"("OnMouseUp": "MouseAt")"})
      EXPECT_NE(written.find(e), std::string::npos) << e << "\n" << written;
  }
}

// A mouse event bound by a page fires on the user's press and release with the
// button and the point in the control's own client coordinates.
TEST_F(PageReaderTest, MouseEventsFromThePageFireOnTheUsersClick) {
  ReadPage(*Form, R"({"class": "TProbeForm", "name": "Probe", "properties": {"Width": 300, "Height": 200},
    "children": [{"class": "TDipSwitch", "name": "Dip", "properties": {"Left": 30, "Top": 40,
      "OnMouseDown": "MouseAt", "OnMouseUp": "MouseAt"}}]})");
  Form->Show();
  // Input is aimed at a point on the screen, so the form has to be showing before the click is
  // sent.
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Visible(); }));
  TControl* dip = dynamic_cast<TControl*>(Form->FindComponent("Dip"));
  ASSERT_NE(dip, nullptr);
  Log.clear();
  // The switch sits at 30,40 in the form and is clicked at its own 5,7. A handler given the form's
  // coordinates would log 35,47 instead.
  TestInput::Click(dip->ClientToScreen({5, 7}));
  // The press reports the left button in its shift state. By the release the button is no longer
  // held, so the state is 0.
  EXPECT_EQ(Log, (std::vector<std::string>{"Dip left " + std::to_string(ssLeft) + " at 5,7", "Dip left 0 at 5,7"}));
  Form->Hide();
}

// The radio panel's reading order, border, Ctl3D and resize and focus events
// come from page data, act, and are written back.
TEST_F(PageReaderTest, ThePanelsBorderReadingOrderAndResizeEventsFromThePage) {
  ReadPage(*Form, R"({"class": "TProbeForm", "name": "Probe", "properties": {"Width": 300, "Height": 200},
    "children": [{"class": "TRadioPanel", "name": "Panel", "properties": {"Width": 120, "Height": 60,
      "BiDiMode": "bdRightToLeft", "BorderStyle": "bsSingle", "Ctl3D": false,
      "OnConstrainedResize": "NoWiderThan300", "OnEnter": "Ping", "OnExit": "Ping"}}]})");
  auto* panel = dynamic_cast<TRadioPanel*>(Form->FindComponent("Panel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->BiDiMode(), bdRightToLeft);
  // Setting BiDiMode from the page must also end following the parent, or the parent's reading
  // order could replace it later. Ctl3D is checked for the same pairing below.
  EXPECT_FALSE(panel->ParentBiDiMode());
  EXPECT_EQ(panel->BorderStyle(), bsSingle);
  EXPECT_FALSE(panel->Ctl3D());
  EXPECT_FALSE(panel->ParentCtl3D());
  EXPECT_EQ(panel->OnEnter.HandlerName(), "Ping");
  // Asks for 500 from a width of 120. The bound handler lowers the maximum to 300 during the call,
  // so the panel grows, but only that far.
  panel->SetWidth(500);
  EXPECT_EQ(panel->Width(), 300);
  const std::string written = WritePage(*Form);
  for (const char* e : {R"("BiDiMode": "bdRightToLeft")", R"("BorderStyle": "bsSingle")", R"("Ctl3D": false)",
                        R"("OnConstrainedResize": "NoWiderThan300")", R"("OnExit": "Ping")"})
    EXPECT_NE(written.find(e), std::string::npos) << e << "\n" << written;
  // A handler of another event's shape is refused by name.
  EXPECT_THROW(
      {
        try {
          ReadPage(*Form, R"({"class": "TProbeForm", "name": "Probe2", "children": [{"class": "TRadioPanel",
            "name": "Panel2", "properties": {"OnCanResize": "NoWiderThan300"}}]})");
        } catch (const EPageError& e) {
          EXPECT_NE(std::string(e.what()).find("TCanResizeEvent"), std::string::npos) << e.what();
          // Thrown again after its text was checked, so that the surrounding EXPECT_THROW still
          // sees the EPageError.
          throw;
        }
      },
      EPageError);
  TProbeForm fresh(nullptr);
  ReadPage(fresh, R"({"class": "TProbeForm", "name": "Probe3", "children": [{"class": "TRadioPanel",
    "name": "Panel3", "properties": {"Width": 100, "OnCanResize": "KeepSize"}}]})");
  auto* kept = dynamic_cast<TRadioPanel*>(fresh.FindComponent("Panel3"));
  ASSERT_NE(kept, nullptr);
  // The handler vetoes this change, so the width stays at 100. The page's own Width could still
  // take effect, because handlers are bound only after the properties are set.
  kept->SetWidth(150);
  EXPECT_EQ(kept->Width(), 100);
}

// A popup menu from page data opens at the pointer on a right click of the
// control that names it (or of a child without its own), fires OnPopup first,
// and its entries fire their handlers; keys held arrive in the shift state.
TEST_F(PageReaderTest, APopupMenuFromThePageOpensOnARightClick) {
  // The panel names the menu and the switch inside it names none, so one page covers both a
  // control with its own menu and a child that falls back on its parent's.
  const std::string page = R"({"class": "TProbeForm", "name": "Probe", "properties": {"Width": 300, "Height": 200},
    "children": [
      {"class": "TPopupMenu", "name": "Context", "properties": {"OnPopup": "Ping"},
       "children": [{"class": "TMenuItem", "name": "Copy1", "properties": {"Caption": "&Copy", "OnClick": "Ping"}},
                    {"class": "TMenuItem", "name": "Sep1", "properties": {"Caption": "-"}}]},
      {"class": "TRadioPanel", "name": "Panel", "properties": {"Left": 20, "Top": 20, "Width": 200, "Height": 120,
        "Visible": true, "PopupMenu": "Context", "OnMouseDown": "MouseAt"},
       "children": [{"class": "TDipSwitch", "name": "Dip", "properties": {"Left": 30, "Top": 40}}]}]})";
  ReadPage(*Form, page);
  auto* menu = dynamic_cast<TPopupMenu*>(Form->FindComponent("Context"));
  auto* panel = dynamic_cast<TControl*>(Form->FindComponent("Panel"));
  auto* dip = dynamic_cast<TControl*>(Form->FindComponent("Dip"));
  ASSERT_TRUE(menu && panel && dip);
  EXPECT_EQ(panel->PopupMenu(), menu);
  Form->Show();
  ASSERT_TRUE(TestInput::WaitUntil([&] { return Form->Visible(); }));
  Log.clear();
  // The second argument holds the Shift key down, which is why ssShift is expected next to ssRight
  // in the log.
  TestInput::RightClick(panel->ClientToScreen({150, 100}), true);
  // The order matters: the panel's mouse handler runs first, then the menu's OnPopup. Exactly two
  // entries are allowed, so neither event may fire twice.
  EXPECT_EQ(Log,
            (std::vector<std::string>{"Panel right " + std::to_string(ssShift | ssRight) + " at 150,100", "Ping"}));
  EXPECT_TRUE(menu->Showing());
  EXPECT_EQ(menu->PopupComponent(), panel);
  EXPECT_EQ(TestInput::ShownMenuEntries(menu->Items()), (std::vector<std::string>{"&Copy", "-"}));
  TestInput::ChooseMenu(menu->Items()->Items(0));
  EXPECT_EQ(Log.back(), "Ping");
  // The switch has no popup menu of its own: its panel's opens.
  TestInput::RightClick(dip->ClientToScreen({3, 3}));
  // PopupComponent names the control that was clicked, not the one whose menu opened, so a handler
  // can tell the switch from the panel.
  EXPECT_EQ(menu->PopupComponent(), dip);
  // The written page keeps the menu, its entries and the link.
  const std::string written = WritePage(*Form);
  for (const char* e :
       {R"("class": "TPopupMenu")", R"("PopupMenu": "Context")", R"("OnPopup": "Ping")", R"("Caption": "&Copy")"})
    EXPECT_NE(written.find(e), std::string::npos) << e << "\n" << written;
  // With AutoPopup off a right click opens nothing; a freed menu leaves no link.
  Form->Hide();
  menu->SetAutoPopup(false);
  // Wipes the switch left over from the last popup. Otherwise the null check after the next click
  // couldn't tell that no menu opened.
  menu->SetPopupComponent(nullptr);
  Form->Show();
  TestInput::RightClick(panel->ClientToScreen({150, 100}));
  EXPECT_EQ(menu->PopupComponent(), nullptr);
  // Freed while the form and the panel that links to it live on. The panel's link must turn null,
  // because the right click that follows looks for a menu through it.
  delete menu;
  EXPECT_EQ(panel->PopupMenu(), nullptr);
  TestInput::RightClick(panel->ClientToScreen({150, 100}));  // nothing to open, no crash
  Form->Hide();
}

}  // namespace
