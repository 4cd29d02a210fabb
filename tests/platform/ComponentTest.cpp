// Ownership, destruction order, names and string lists.
#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"

namespace {

// Records its own destruction and the removals it is notified of.
class TTracked : public TComponent {
  T_CLASS(TTracked, TComponent)
  TTracked(TComponent* AOwner, TLog* ALog, std::string AName) : TComponent(AOwner), Log(ALog) { SetName(AName); }
  ~TTracked() override { Log->push_back("free:" + Name()); }
  TLog* Log;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == TOperation::opRemove) Log->push_back(Name() + " heard " + AComponent->Name());
    TComponent::Notification(AComponent, Operation);
  }
};

class TTrackedGraphic : public TGraphicControl {
  T_CLASS(TTrackedGraphic, TGraphicControl)
  TTrackedGraphic(TComponent* AOwner, TLog* ALog) : TGraphicControl(AOwner), Log(ALog) {}
  ~TTrackedGraphic() override { Log->push_back("free:" + Name()); }
  TLog* Log;
};

TEST(ComponentTest, ClassNamesAndInheritance) {
  TCustomPanel panel(nullptr);
  EXPECT_STREQ(panel.ClassName(), "TCustomPanel");
  EXPECT_TRUE(panel.InheritsFrom("TWinControl"));
  EXPECT_TRUE(panel.InheritsFrom("TComponent"));
  EXPECT_FALSE(panel.InheritsFrom("TForm"));
  EXPECT_TRUE(panel.ClassNameIs("TCustomPanel"));
  EXPECT_FALSE(panel.ClassNameIs("TWinControl"));
}

TEST(ComponentTest, OwnerFreesOwnedLastCreatedFirst) {
  TLog log;
  auto* owner = new TTracked(nullptr, &log, "Owner");
  new TTracked(owner, &log, "A");
  auto* b = new TTracked(owner, &log, "B");
  auto* c = new TTracked(owner, &log, "C");
  new TTracked(owner, &log, "D");
  auto* watcher = new TTracked(nullptr, &log, "Watcher");
  c->FreeNotification(watcher);
  delete b;  // leaves its owner's list; the owner and every other owned component hear of it
  EXPECT_EQ(log, (TLog{"free:B", "Owner heard B", "A heard B", "C heard B", "D heard B"}));
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(1)->Name(), "C");
  log.clear();
  delete owner;
  // The owner's own clean-up runs first, then what it owns goes, last created
  // first. Going all together, only a component linked by FreeNotification
  // is announced to the remaining ones.
  EXPECT_EQ(log, (TLog{"free:Owner", "free:D", "free:C", "Watcher heard C", "A heard C", "free:A"}));
  log.clear();
  delete watcher;
  EXPECT_EQ(log, (TLog{"free:Watcher"}));
}

// Taking back part of what an owner holds (a page that failed to read): the
// picked components go last created first, the others stay, and, as at the
// owner's end, only a linked component is announced.
TEST(ComponentTest, FreeComponentsFreesThePickedOnesAsTheOwnersEndWould) {
  TLog log;
  auto* owner = new TTracked(nullptr, &log, "Owner");
  auto* keep = new TTracked(owner, &log, "Keep");
  auto* child = new TTrackedGraphic(owner, &log);  // freed by its parent, made after it
  child->SetName("Child");
  auto* a = new TTracked(owner, &log, "A");
  auto* panel = new TCustomPanel(owner);
  child->SetParent(panel);
  auto* b = new TTracked(owner, &log, "B");
  b->FreeNotification(keep);
  log.clear();
  owner->FreeComponents([&](const TComponent* C) { return C != keep; });
  EXPECT_EQ(log,
            (TLog{"free:B", "Keep heard B", "Owner heard B", "Keep heard B", "A heard B", "free:Child", "free:A"}));
  ASSERT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Components(0), keep);
  EXPECT_EQ(owner->FindComponent("A"), nullptr);
  // A single removal afterwards is announced to all again.
  auto* c = new TTracked(owner, &log, "C");
  log.clear();
  delete c;
  EXPECT_EQ(log, (TLog{"free:C", "Owner heard C", "Keep heard C"}));
  (void)a;
  delete owner;
}

TEST(ComponentTest, NameLookUpFollowsRenamesRemovalsAndNewOwners) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("First");
  a->SetName("Second");
  EXPECT_EQ(owner.FindComponent("first"), nullptr);
  EXPECT_EQ(owner.FindComponent("SECOND"), a);
  auto* b = new TComponent(&owner);
  b->SetName("First");  // free again
  EXPECT_EQ(owner.FindComponent("First"), b);
  a->SetName("");
  EXPECT_EQ(owner.FindComponent("Second"), nullptr);
  // Moving to another owner takes the name along; a name taken there is refused.
  TComponent other(nullptr);
  auto* c = new TComponent(&other);
  c->SetName("First");
  EXPECT_THROW(owner.InsertComponent(c), EComponentError);
  EXPECT_EQ(c->Owner(), &other);
  c->SetName("Third");
  owner.InsertComponent(c);
  EXPECT_EQ(owner.FindComponent("third"), c);
  EXPECT_EQ(other.FindComponent("Third"), nullptr);
  delete b;
  EXPECT_EQ(owner.FindComponent("First"), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 2);
}

TEST(ComponentTest, FreeNotificationClearsReferencesBothWays) {
  TLog log;
  auto* a = new TTracked(nullptr, &log, "A");
  auto* b = new TTracked(nullptr, &log, "B");
  a->FreeNotification(b);
  delete a;
  EXPECT_EQ(log, (TLog{"free:A", "B heard A"}));
  // b no longer refers to a: freeing it now is clean.
  log.clear();
  delete b;
  EXPECT_EQ(log, (TLog{"free:B"}));
}

TEST(ComponentTest, WindowedControlFreesItsChildrenWhoeverOwnsThem) {
  TLog log;
  TComponent owner(nullptr);
  auto* panel = new TCustomPanel(&owner);
  auto* child = new TTrackedGraphic(&owner, &log);  // owned by owner, parented by panel
  child->SetName("Child");
  child->SetParent(panel);
  auto* sibling = new TTrackedGraphic(&owner, &log);
  sibling->SetName("Sibling");
  sibling->SetParent(panel);
  EXPECT_EQ(panel->ControlCount(), 2);
  delete panel;
  EXPECT_EQ(log, (TLog{"free:Sibling", "free:Child"}));
  EXPECT_EQ(owner.ComponentCount(), 0);
  // A freed control leaves its parent's list too.
  auto* panel2 = new TCustomPanel(&owner);
  auto* g = new TTrackedGraphic(&owner, &log);
  g->SetParent(panel2);
  delete g;
  EXPECT_EQ(panel2->ControlCount(), 0);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(ComponentTest, NamesAreIdentifiersUniqueWithoutRegardToCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Settings1");
  EXPECT_EQ(owner.FindComponent("settings1"), a);
  EXPECT_EQ(owner.FindComponent("SETTINGS1"), a);
  EXPECT_EQ(owner.FindComponent("Settings2"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  auto* b = new TComponent(&owner);
  EXPECT_THROW(b->SetName("SETTINGS1"), EComponentError);
  for (const char* bad : {"1abc", "a b", "", "In-2", "Ä"}) {
    if (std::string(bad).empty()) continue;
    EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
  }
  EXPECT_EQ(b->Name(), "");
  b->SetName("_x9");
  a->SetName("SETTINGS1");  // renaming itself with another case is fine
  EXPECT_EQ(a->Name(), "SETTINGS1");
}

TEST(ComponentTest, UniqueNameTakesTheSmallestFreeNumber) {
  TComponent owner(nullptr);
  EXPECT_EQ(owner.UniqueName("Settings"), "Settings1");
  for (const char* n : {"Settings1", "settings2", "Settings4", "In21"}) (new TComponent(&owner))->SetName(n);
  EXPECT_EQ(owner.UniqueName("Settings"), "Settings3");
  EXPECT_EQ(owner.UniqueName("In2"), "In22");
  EXPECT_EQ(owner.UniqueName("Calibration"), "Calibration1");
}

TEST(ComponentTest, StateFlagsAndLoaded) {
  TComponent owner(nullptr);
  auto* c = new TComponent(&owner);
  c->SetLoadingState();
  EXPECT_TRUE(c->HasState(csLoading));
  c->Loaded();
  EXPECT_FALSE(c->HasState(csLoading));
  owner.SetDesigning(true);
  EXPECT_TRUE(c->HasState(csDesigning));
  owner.SetDesigning(false);
  EXPECT_FALSE(c->HasState(csDesigning));
}

TEST(ComponentTest, ControlNameBecomesCaptionUnlessLoadingOrTurnedOff) {
  TCustomPanel a(nullptr);
  a.SetName("Panel1");
  EXPECT_EQ(a.Caption(), "Panel1");
  a.SetCaption("Other");
  a.SetName("Panel2");
  EXPECT_EQ(a.Caption(), "Other");
  TCustomPanel b(nullptr);
  b.SetControlStyle(b.ControlStyle() & ~csSetCaption);
  b.SetName("Panel3");
  EXPECT_EQ(b.Caption(), "");
  TCustomPanel c(nullptr);
  c.SetLoadingState();
  c.SetName("Panel4");
  EXPECT_EQ(c.Caption(), "");
}

TEST(StringsTest, TextRoundTripAndChangeNotices) {
  TStringList list;
  int changes = 0;
  list.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  list.SetText("one\r\ntwo\nthree\r\r\n");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"one", "two", "three", ""}));
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\n\r\n");
  TStringList copy;
  copy.SetText(list.Text());
  EXPECT_TRUE(copy == list);
  EXPECT_EQ(changes, 1);
  list.BeginUpdate();
  list.Add("four");
  list.Delete(0);
  list.Insert(0, "zero");
  EXPECT_EQ(changes, 1);
  list.EndUpdate();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(list.IndexOf("four"), 4);
  EXPECT_THROW(list.Get(5), EStringListError);
  EXPECT_THROW(list.Delete(-1), EStringListError);
  TCustomPanel panel(nullptr);
  EXPECT_THROW(list.Assign(*panel.Font()), EComponentError);
}
}  // namespace
