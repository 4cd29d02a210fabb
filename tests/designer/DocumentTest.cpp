// The designer's document: page files read and written back, the class a
// design root stands in for, handlers kept by name, and every edit undone
// to the bytes that were there.
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "SetupCtrls/SetupCtrls.h"
#include "platform/pagedata/PageFile.h"

using DocumentTest = DesignerTest;

TEST_F(DocumentTest, TheBoardPageSavedUnchangedKeepsItsBytes) {
  OpenBoardPage();
  EXPECT_FALSE(Document->Modified());
  EXPECT_EQ(Document->RootClassName(), "TMainForm");
  EXPECT_STREQ(Document->Root()->ClassName(), "TForm");
  EXPECT_TRUE(Document->Root()->HasState(csDesigning));
  const std::filesystem::path copy = Scratch.Path() / "copy" / "Saved.json";
  std::filesystem::create_directories(copy.parent_path());
  Document->SaveAs(copy);
  EXPECT_EQ(ReadText(copy), ReadText(AppFile("BoardPage.json")));
  // The photograph went along, under the name the page gives it.
  EXPECT_EQ(ReadText(copy.parent_path() / "BoardPhoto.jpg"), ReadText(AppFile("BoardPhoto.jpg")));
  Document->SaveAs(BoardPage);
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
}

// What the designer writes is the page the program runs: read by the
// program, it gives the same tree and values as the file it came from.
TEST_F(DocumentTest, TheDesignRootWritesThePageTheProgramReads) {
  OpenBoardPage();
  EXPECT_EQ(Document->PageText().rfind("{\n  \"class\": \"TMainForm\",", 0), 0u);
  EXPECT_NE(Document->PageText().find(R"("OnClick": "V3JumperClick")"), std::string::npos);
  const std::filesystem::path written = Scratch.Path() / "Written.json";
  WriteText(written, Document->PageText());
  auto runningAs = [](const std::filesystem::path& Path) {
    // The form's creation handler hooks the idle moment: put back as it was.
    TKeepIdleHook keep;
    TPageFile page(Path.string());
    TMainForm form(nullptr, page);
    return WritePage(form);
  };
  EXPECT_EQ(runningAs(written), runningAs(BoardPage));
}

TEST_F(DocumentTest, HandlersAreKeptByNameAndOfferedByType) {
  OpenBoardPage();
  auto* jumper = Find<TThreeJumper>("V3Jumper");
  ASSERT_NE(jumper, nullptr);
  EXPECT_EQ(Document->HandlerOf(*jumper, "OnClick"), "V3JumperClick");
  const std::vector<std::string> notify = Document->HandlersFitting(typeid(TNotifyEvent));
  EXPECT_EQ(notify, (std::vector<std::string>{"Exit2Click", "FormCreate", "Howtousethisprogram1Click", "PosRadiosClick",
                                              "TechnicalSupport1Click", "V3JumperClick", "V3RadioClick"}));
  // Pressing the jumper in the designer calls nothing of the page's code.
  ASSERT_TRUE(Document->Edit("Set OnClick", [&] { Document->SetHandler(*jumper, "OnClick", "PosRadiosClick"); }));
  EXPECT_EQ(Document->HandlerOf(*jumper, "OnClick"), "PosRadiosClick");
  EXPECT_NE(Document->PageText().find(R"("OnClick": "PosRadiosClick")"), std::string::npos);
  // A handler the root class lacks is refused; the page stays as it was.
  EXPECT_FALSE(Document->Edit("Set OnClick", [&] { Document->SetHandler(*jumper, "OnClick", "NoSuchHandler"); }));
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Application->MessageBoxLog()[0].Flags, MB_OK | MB_ICONERROR);
  jumper = Find<TThreeJumper>("V3Jumper");
  EXPECT_EQ(Document->HandlerOf(*jumper, "OnClick"), "PosRadiosClick");
  ASSERT_TRUE(Document->Edit("Clear OnClick", [&] { Document->SetHandler(*jumper, "OnClick", ""); }));
  EXPECT_EQ(Document->HandlerOf(*jumper, "OnClick"), "");
}

TEST_F(DocumentTest, AnEditUndoneSavesTheOriginalBytes) {
  OpenBoardPage();
  auto* circle = Find<TBoardHighlight>("InHighlight");
  ASSERT_NE(circle, nullptr);
  ASSERT_TRUE(Document->Edit("Move", [&] { circle->SetLeft(circle->Left() + 16); }));
  EXPECT_TRUE(Document->Modified());
  EXPECT_NE(Document->PageText().find(R"("Left": 560)"), std::string::npos);
  EXPECT_EQ(Document->UndoDescription(), "Move");
  Document->Undo();
  EXPECT_FALSE(Document->Modified());
  EXPECT_EQ(Find<TBoardHighlight>("InHighlight")->Left(), 544);
  Document->Save();
  EXPECT_EQ(ReadText(BoardPage), ReadText(AppFile("BoardPage.json")));
  // Redo gives the edit back; saved, it reads back the same.
  Document->Redo();
  EXPECT_EQ(Find<TBoardHighlight>("InHighlight")->Left(), 560);
  Document->Save();
  const std::string saved = ReadText(BoardPage);
  Document->Open(BoardPage);
  EXPECT_EQ(Document->PageText(), saved);
  EXPECT_FALSE(Document->CanUndo());
}

// Each edit, its undo and its redo, by the components it leaves.
TEST_F(DocumentTest, AddMoveDeleteAndPasteAreUndone) {
  OpenBoardPage();
  const std::string original = Document->PageText();

  TComponent* added = Document->Add("TBoardHighlight", Find<TComponent>("BoardImage1"), {40, 48});
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name(), "BoardHighlight1");
  EXPECT_TRUE(added->HasState(csDesigning));
  auto* circle = dynamic_cast<TControl*>(added);
  EXPECT_EQ(circle->Parent(), Find<TControl>("BoardImage1"));
  EXPECT_EQ((TPoint{circle->Left(), circle->Top()}), (TPoint{40, 48}));
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{added});
  // A second one takes the next number.
  EXPECT_EQ(Document->Add("TBoardHighlight", Find<TComponent>("BoardImage1"), {80, 48})->Name(), "BoardHighlight2");
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Find<TComponent>("BoardHighlight1"), nullptr);
  EXPECT_EQ(Document->PageText(), original);
  Document->Redo();
  ASSERT_NE(Find<TControl>("BoardHighlight1"), nullptr);
  EXPECT_EQ(Find<TControl>("BoardHighlight1")->Parent(), Find<TControl>("BoardImage1"));

  // Move and size the chosen controls.
  Document->Select({Find<TComponent>("V3Jumper")});
  Document->MoveSelection(8, -8);
  Document->ResizeSelection(2, 0);
  EXPECT_EQ(Find<TControl>("V3Jumper")->BoundsRect(), Rect(192, 16, 192 + 45, 16 + 18));
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Find<TControl>("V3Jumper")->BoundsRect(), Rect(184, 24, 184 + 43, 24 + 18));

  // Deleting a panel deletes what it holds; undo brings all back.
  Document->Select({Find<TComponent>("V3Panel")});
  Document->DeleteSelection();
  EXPECT_EQ(Find<TComponent>("V3Panel"), nullptr);
  EXPECT_EQ(Find<TComponent>("V3Jumper"), nullptr);
  EXPECT_EQ(Find<TBoardHighlight>("V3Highlight")->RadioPanel(), nullptr);
  EXPECT_TRUE(Document->Selection().empty());
  Document->Undo();
  ASSERT_NE(Find<TControl>("V3Jumper"), nullptr);
  EXPECT_EQ(Find<TControl>("V3Jumper")->Parent(), Find<TControl>("V3Panel"));
  EXPECT_EQ(Find<TBoardHighlight>("V3Highlight")->RadioPanel(), Find<TRadioPanel>("V3Panel"));
  Document->Undo();
  EXPECT_EQ(Document->PageText(), original);
}

TEST_F(DocumentTest, ACopiedPanelPastesWithFreshNamesAndItsHandlers) {
  OpenBoardPage();
  const std::string original = Document->PageText();
  Document->Select({Find<TComponent>("V3Panel")});
  const std::string fragment = Document->CopySelection();
  EXPECT_EQ(fragment.rfind("{\n  \"class\": \"TMainForm\",\n  \"children\": [", 0), 0u);
  // Nothing chosen but the form: on the form.
  Document->Select({Document->Root()});
  ASSERT_TRUE(Document->Paste(fragment));
  auto* panel = Find<TRadioPanel>("V3Panel1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Document->Selection(), std::vector<TComponent*>{panel});
  EXPECT_EQ(panel->Parent(), Document->Root());
  // Beside its original, set off from it.
  EXPECT_EQ((TPoint{panel->Left(), panel->Top()}), (TPoint{128, 384}));
  ASSERT_EQ(panel->ControlCount(), 4);
  auto* jumper = dynamic_cast<TThreeJumper*>(panel->Controls(1));
  ASSERT_NE(jumper, nullptr);
  EXPECT_EQ(jumper->Name(), "V3Jumper1");
  EXPECT_EQ(jumper->JumperState(), jsRight);
  EXPECT_EQ(Document->HandlerOf(*jumper, "OnClick"), "V3JumperClick");
  EXPECT_EQ(panel->Controls(0)->Name(), "Label7");
  EXPECT_EQ(panel->Controls(2)->Name(), "V3Radio2");
  EXPECT_EQ(panel->Controls(3)->Name(), "V3Radio3");
  // The original is untouched.
  EXPECT_EQ(Find<TControl>("V3Jumper")->Parent(), Find<TControl>("V3Panel"));
  // Pasted again onto the chosen panel: inside it, in its visible area (it
  // was copied from far outside it), chosen and marked.
  ASSERT_TRUE(Document->Paste(Document->CopySelection()));
  auto* nested = Find<TControl>("V3Panel2");
  EXPECT_EQ(nested->Parent(), panel);
  EXPECT_EQ(nested->BoundsRect(), Rect(0, 0, 260, 57));
  TestInput::ProcessEvents();
  ASSERT_EQ(Designer->Surface()->ChosenMarks().size(), 1u);
  EXPECT_EQ(Designer->Surface()->ChosenMarks()[0], Designer->Surface()->BoundsInForm(*panel));
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Document->PageText(), original);
  // Text that is no page is refused with a message.
  EXPECT_FALSE(Document->Paste("not a page"));
  EXPECT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_EQ(Document->PageText(), original);
  // A failed edit leaves the history as it was.
  EXPECT_TRUE(Document->CanRedo());
}

TEST_F(DocumentTest, CutTakesTheComponentsAwayAndPasteBringsThemBack) {
  OpenBoardPage();
  Document->Select({Find<TComponent>("Label1"), Find<TComponent>("InJumper")});
  const std::string fragment = Document->CutSelection();
  EXPECT_EQ(Find<TComponent>("InJumper"), nullptr);
  Document->Select({Find<TComponent>("InPanel")});
  ASSERT_TRUE(Document->Paste(fragment));
  // The names are free again: kept.
  ASSERT_NE(Find<TControl>("InJumper"), nullptr);
  EXPECT_EQ(Find<TControl>("InJumper")->Parent(), Find<TControl>("InPanel"));
  EXPECT_EQ(Document->Selection().size(), 2u);
  EXPECT_EQ(Find<TControl>("InJumper")->BoundsRect(), Rect(208, 8, 226, 42));
  // Onto a smaller panel: the two together into its client area, keeping
  // their places to each other (the label reaches to 241, the jumper to 226).
  Document->Select({Find<TComponent>("Label1"), Find<TComponent>("InJumper")});
  const std::string both = Document->CopySelection();
  Document->Select({Find<TComponent>("CalPanel")});
  ASSERT_TRUE(Document->Paste(both));
  auto* label = Find<TControl>("Label7");
  auto* jumper = Find<TControl>("InJumper1");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(jumper, nullptr);
  auto* cal = Find<TWinControl>("CalPanel");
  EXPECT_EQ(jumper->Parent(), cal);
  EXPECT_LE(std::max(label->Left() + label->Width(), jumper->Left() + jumper->Width()), cal->ClientWidth());
  EXPECT_EQ(jumper->Left() - label->Left(), 208 - 192);
  EXPECT_GE(std::min(label->Top(), jumper->Top()), 0);
}

TEST_F(DocumentTest, ANewPageFromAPhotographSavesWithItsPictureBeside) {
  const std::filesystem::path photo = Scratch.Path() / "photos" / "Card Photo.jpg";
  std::filesystem::create_directories(photo.parent_path());
  std::filesystem::copy_file(BoardPhoto, photo);
  Document->NewFromPhotograph(photo);
  ShowSettled();
  EXPECT_EQ(Document->DisplayName(), "Untitled");
  EXPECT_TRUE(Document->Modified());
  EXPECT_EQ(Document->RootClassName(), "TForm");
  auto* image = Find<TBoardImage>("BoardImage1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width(), image->Picture()->Width());
  EXPECT_EQ(image->Height(), image->Picture()->Height());
  EXPECT_EQ(Document->RootForm()->ClientWidth(), image->Width() + 16);

  const std::filesystem::path page = Scratch.Path() / "new" / "Card.json";
  std::filesystem::create_directories(page.parent_path());
  Document->SaveAs(page);
  EXPECT_FALSE(Document->Modified());
  EXPECT_EQ(Document->DisplayName(), "Card.json");
  EXPECT_EQ(ReadText(page.parent_path() / "Card Photo.jpg"), ReadText(BoardPhoto));
  EXPECT_NE(ReadText(page).find(R"("Picture": "Card Photo.jpg")"), std::string::npos);
  // The program's reader takes it as it is.
  TPageFile file(page.string());
  TForm running(nullptr);
  ReadPage(running, file.Text(), file);
  EXPECT_EQ(dynamic_cast<TBoardImage*>(running.FindComponent("BoardImage1"))->Picture()->Width(),
            image->Picture()->Width());
  // A different picture of the same name already there is not overwritten.
  const std::filesystem::path other = Scratch.Path() / "other" / "Card.json";
  WriteText(other.parent_path() / "Card Photo.jpg", "something else");
  EXPECT_THROW(Document->SaveAs(other), std::exception);
  EXPECT_EQ(ReadText(other.parent_path() / "Card Photo.jpg"), "something else");
  EXPECT_FALSE(std::filesystem::exists(other));
}

TEST_F(DocumentTest, APageThatCannotBeReadLeavesTheOpenOneAsItWas) {
  OpenBoardPage();
  TComponent* root = Document->Root();
  const std::filesystem::path broken = Scratch.Path() / "Broken.json";
  WriteText(broken, R"({"class": "TMainForm", "children": [{"class": "TNoSuchThing"}]})");
  EXPECT_THROW(Document->Open(broken), EPageError);
  EXPECT_EQ(Document->Root(), root);
  EXPECT_EQ(Document->Path(), std::filesystem::absolute(BoardPage));
  // A page whose root is no form cannot be designed.
  WriteText(broken, R"({"class": "TRadioPanel"})");
  EXPECT_THROW(Document->Open(broken), EPageError);
}

TEST_F(DocumentTest, ThePaletteListsTheCreatableClassesButNoForms) {
  const std::vector<std::string> classes = TDesignDocument::CreatableClasses();
  for (const char* name : {"TBoardImage", "TBoardHighlight", "TRadioPanel", "TTwoJumper", "TThreeJumper", "TDipSwitch",
                           "TLabel", "TRadioButton", "TRadioGroup", "TSetupSupporter", "TMainMenu", "TMenuItem"})
    EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
  for (const char* name : {"TForm", "TPopupForm", "TMainForm", "TControl", "TFont"})
    EXPECT_EQ(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
}

TEST_F(DocumentTest, MenuItemsGoOnMenusAndOtherComponentsOnTheRoot) {
  OpenBoardPage();
  TComponent* item = Document->Add("TMenuItem", Find<TComponent>("File1"), {0, 0});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(dynamic_cast<TMenuItem*>(item)->Parent(), Find<TMenuItem>("File1"));
  TComponent* supporter = Document->Add("TSetupSupporter", Find<TComponent>("V3Panel"), {0, 0});
  ASSERT_NE(supporter, nullptr);
  EXPECT_EQ(supporter->Name(), "SetupSupporter1");
  // A menu item with nowhere to go is refused with the reason.
  Application->ClearMessageBoxLog();
  EXPECT_EQ(Document->Add("TMenuItem", Find<TComponent>("V3Panel"), {0, 0}), nullptr);
  ASSERT_EQ(Application->MessageBoxLog().size(), 1u);
  EXPECT_NE(Application->MessageBoxLog()[0].Text.find("menu item"), std::string::npos);
  EXPECT_EQ(Find<TComponent>("MenuItem2"), nullptr);
}

// A page's first main menu names itself where a menu is wanted: in the form's
// Menu and in the board image's, in the step that adds it; a second one
// leaves them to the first, and undo takes the names away with the menu.
TEST_F(DocumentTest, TheFirstMainMenuAddedBecomesTheFormsAndTheBoardImagesMenu) {
  const std::filesystem::path photo = Scratch.Path() / "card.jpg";
  std::filesystem::copy_file(BoardPhoto, photo);
  Document->NewFromPhotograph(photo);
  ShowSettled();
  auto* image = Find<TBoardImage>("BoardImage1");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(Document->RootForm()->Menu(), nullptr);
  auto* menu = dynamic_cast<TMainMenu*>(Document->Add("TMainMenu", image, {0, 0}));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Document->RootForm()->Menu(), menu);
  EXPECT_EQ(Find<TBoardImage>("BoardImage1")->Menu(), menu);
  EXPECT_EQ(Document->UndoDescription(), "Add MainMenu");
  auto* second = dynamic_cast<TMainMenu*>(Document->Add("TMainMenu", nullptr, {0, 0}));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Document->RootForm()->Menu(), Find<TMainMenu>("MainMenu1"));
  EXPECT_EQ(Find<TBoardImage>("BoardImage1")->Menu(), Find<TMainMenu>("MainMenu1"));
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Find<TComponent>("MainMenu1"), nullptr);
  EXPECT_EQ(Document->RootForm()->Menu(), nullptr);
  EXPECT_EQ(Find<TBoardImage>("BoardImage1")->Menu(), nullptr);
  EXPECT_EQ(WritePage(*Document->Root()).find("\"Menu\""), std::string::npos);
}

// The board page's own menu stays where it is when another is added.
TEST_F(DocumentTest, AMainMenuAddedToAPageWithOneLeavesItsMenusAlone) {
  OpenBoardPage();
  TMainMenu* own = Document->RootForm()->Menu();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(Document->Add("TMainMenu", nullptr, {0, 0}), nullptr);
  EXPECT_EQ(Document->RootForm()->Menu(), own);
  EXPECT_EQ(Find<TBoardImage>("BoardImage1")->Menu(), own);
}
