#pragma once
// A page in the designer for the side windows' tests: a root read from page
// text, edits that snapshot the written page and read it back when a change
// throws, handlers bound by name from the root class's published handlers,
// and a recorded selection.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "designer/document/DesignPage.h"
#include "platform/application/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/core/Resources.h"
#include "platform/pagedata/PageFile.h"
#include "platform/pagedata/PageReader.h"
#include "platform/pagedata/PageWriter.h"
#include "platform/pagedata/Published.h"
#include "tests/fixtures/BoardPage.h"
#include "tests/fixtures/ScratchFolder.h"

class TFakeDesignPage : public TDesignPage {
public:
  // Makes a new root from page text: at the start and when an edit is rolled back.
  using TRootFactory = std::function<TComponent*(const std::string& Page)>;

  TFakeDesignPage(TRootFactory MakeRoot, const std::string& Page) : FMakeRoot(std::move(MakeRoot)) {
    FRoot = FMakeRoot(Page);
    FRoot->SetDesigning(true);
  }
  ~TFakeDesignPage() override { delete FRoot; }
  TFakeDesignPage(const TFakeDesignPage&) = delete;
  TFakeDesignPage& operator=(const TFakeDesignPage&) = delete;

  // A page whose root is a plain form.
  static TRootFactory PlainForm() {
    return [](const std::string& Page) -> TComponent* {
      auto* form = new TForm(nullptr);
      try {
        ReadPage(*form, Page);
      } catch (...) {
        delete form;
        throw;
      }
      return form;
    };
  }

  TComponent* Root() const override { return FRoot; }
  std::string RootClassName() const override { return FRoot->ClassName(); }

  std::vector<std::string> HandlersFitting(const std::type_info& EventType) const override {
    std::vector<std::string> names;
    for (const auto& [name, method] : Methods())
      if (*method.EventType == EventType) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string HandlerOf(TComponent& Component, const std::string& EventProperty) const override {
    const TPropInfo* p = FindProperty(Component.ClassName(), EventProperty);
    return std::get<TMethodValue>(p->Get(Component)).Handler;
  }
  void SetHandler(TComponent& Component, const std::string& EventProperty, const std::string& Handler) override {
    const TPropInfo* p = FindProperty(Component.ClassName(), EventProperty);
    if (Handler.empty()) {
      p->Set(Component, TMethodValue{});
      return;
    }
    const auto methods = Methods();
    auto method = methods.find(Handler);
    if (method == methods.end()) throw EComponentError(RootClassName() + " has no handler " + Handler);
    if (*method->second.EventType != *p->EventType) throw EComponentError(Handler + " does not fit " + EventProperty);
    p->Set(Component, method->second.Bind(*FRoot));
  }

  bool Edit(const std::string& Description, const std::function<void()>& Change) override {
    const std::string snapshot = WritePage(*FRoot);
    try {
      Change();
      Edits.push_back(Description);
      if (Changed) Changed();
      return true;
    } catch (const std::exception& e) {
      std::vector<std::string> selected;
      for (TComponent* c : FSelection) selected.push_back(c->Name());
      TComponent* restored = FMakeRoot(snapshot);
      restored->SetDesigning(true);
      delete FRoot;
      FRoot = restored;
      FSelection.clear();
      for (const std::string& name : selected)
        if (TComponent* c = name == FRoot->Name() ? FRoot : FRoot->FindComponent(name)) FSelection.push_back(c);
      Application->MessageBox(e.what(), "Page designer", MB_ICONERROR | MB_OK);
      if (Changed) Changed();
      return false;
    }
  }

  std::vector<TComponent*> Selection() const override { return FSelection; }
  void Select(const std::vector<TComponent*>& Components) override {
    FSelection = Components;
    ++SelectCalls;
    if (Changed) Changed();
  }

  // The descriptions of the edits that went through, in order.
  std::vector<std::string> Edits;
  int SelectCalls = 0;
  // Told at once of every edit (done or rolled back) and every selection, as
  // a designer tells its windows.
  std::function<void()> Changed;

private:
  std::map<std::string, TMethodInfo> Methods() const {
    std::map<std::string, TMethodInfo> all;
    for (const TClassInfo* info = FindClassInfo(RootClassName()); info; info = FindClassInfo(info->Parent)) {
      all.insert(info->Methods.begin(), info->Methods.end());
      if (info->Parent.empty()) break;
    }
    return all;
  }

  TRootFactory FMakeRoot;
  TComponent* FRoot = nullptr;
  std::vector<TComponent*> FSelection;
};

// The product's board page as a page file with its photograph beside it, so a
// rolled-back edit reads the snapshot into a new TMainForm.
class TBoardPageFiles {
public:
  TBoardPageFiles() : FFolder("designer-board") {
    RegisterBoardPageOnce();
    const TResourceBytes* photo = FindResource("BoardPhoto.jpg");
    WriteText(FFolder.Path() / "BoardPhoto.jpg", std::string(photo->begin(), photo->end()));
  }
  std::string EmbeddedPage() const {
    const TResourceBytes* page = FindResource(BoardPageResource);
    return std::string(page->begin(), page->end());
  }
  TFakeDesignPage::TRootFactory Factory() const {
    const std::filesystem::path folder = FFolder.Path();
    return [folder](const std::string& Page) -> TComponent* {
      WriteText(folder / "page.json", Page);
      TPageFile file((folder / "page.json").string());
      TKeepIdleHook keep;
      return new TMainForm(nullptr, file);
    };
  }

private:
  TScratchFolder FFolder;
};
