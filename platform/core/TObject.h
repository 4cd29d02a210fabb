#pragma once
// Root of the component model. Class identity is by name, so "exact class"
// checks compare ClassName() and "is or derives from" checks use InheritsFrom.
#include <string>
#include <string_view>

class TObject {
public:
  virtual ~TObject() = default;
  virtual const char* ClassName() const { return "TObject"; }
  virtual bool InheritsFrom(std::string_view name) const { return name == "TObject"; }
  bool ClassNameIs(std::string_view name) const { return name == ClassName(); }
};

// Put first in a class body: gives the class its exact name and its place in
// the InheritsFrom chain. Leaves the access at public.
#define T_CLASS(Cls, Base)                                \
public:                                                   \
  const char* ClassName() const override { return #Cls; } \
  bool InheritsFrom(std::string_view n) const override { return n == #Cls || Base::InheritsFrom(n); }
