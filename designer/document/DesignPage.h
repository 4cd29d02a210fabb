#pragma once
// What the designer's side windows (property grid, component tree) know of the
// page being edited. The designer's document implements it; the windows read
// the components through the published-property registry and change them
// only through Edit, so every change is one undo step.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class TComponent;

class TDesignPage {
public:
  virtual ~TDesignPage() = default;

  // The page's root (a form in design mode); nullptr while no page is open.
  // It is replaced when a page is opened, started or restored by undo: the
  // windows hear of that through their SetPage/Refresh and drop every
  // pointer they kept.
  virtual TComponent* Root() const = 0;
  // The class the page file names for its root ("TMainForm"): its published
  // handlers are the ones an event may be bound to.
  virtual std::string RootClassName() const = 0;

  // The names of the root class's published handlers that fit an event
  // property of EventType, sorted.
  virtual std::vector<std::string> HandlersFitting(const std::type_info& EventType) const = 0;
  // The handler an event property of Component is bound to by name; empty
  // when none.
  virtual std::string HandlerOf(TComponent& Component, const std::string& EventProperty) const = 0;
  // Binds (Handler non-empty) or clears the event property. Call it inside
  // Edit like any other change.
  virtual void SetHandler(TComponent& Component, const std::string& EventProperty, const std::string& Handler) = 0;

  // Runs Change as one undoable step named Description ("Set Caption").
  // When Change throws, the page is put back as it was, the message is shown
  // with the platform's message box, and Edit returns false.
  virtual bool Edit(const std::string& Description, const std::function<void()>& Change) = 0;

  // The components selected in the designer, in selection order.
  virtual std::vector<TComponent*> Selection() const = 0;
  virtual void Select(const std::vector<TComponent*>& Components) = 0;

  // Shows the photograph at Photograph in the picture property at Path of
  // the chosen components, named on the page by its file name, as one
  // undoable step. False (the reason shown in a message box) when it cannot
  // be read or the page cannot take pictures from files.
  virtual bool ChangePicture(const std::string& Path, const std::string& Photograph) {
    (void)Path;
    (void)Photograph;
    return false;
  }
};
