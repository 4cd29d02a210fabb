#include "platform/system/ToolkitOptions.h"

#include <string_view>

namespace {

enum class TValue {
  None,       // a switch
  Next,       // the next argument; at the end the option goes alone
  NextIfAny,  // the next argument; at the end the option is left to the program
  Joined,     // the value after "=", in the same argument
};

struct TToolkitOption {
  std::string_view Name;
  TValue Value;
};

// The toolkit reads its options in passes, each taking out what it knows
// before the next one looks: the windowing system's choice, the X11 back end,
// the core application, the GUI application, the widgets.
const std::vector<std::vector<TToolkitOption>>& Passes() {
  static const std::vector<std::vector<TToolkitOption>> passes = {
      {{"-platformpluginpath", TValue::Next},
       {"-platform", TValue::Next},
       {"-platformtheme", TValue::Next},
       {"-qwindowgeometry", TValue::Next},
       {"-geometry", TValue::Next},
       {"-qwindowtitle", TValue::Next},
       {"-title", TValue::Next},
       {"-qwindowicon", TValue::Next},
       {"-icon", TValue::Next}},
      {{"-display", TValue::NextIfAny},
       {"-name", TValue::NextIfAny},
       {"-nograb", TValue::None},
       {"-dograb", TValue::None},
       {"-visual", TValue::NextIfAny}},
      {{"-qmljsdebugger=", TValue::Joined}, {"-qmljsdebugger", TValue::NextIfAny}},
      {{"-plugin", TValue::Next},
       {"-reverse", TValue::None},
       {"-session", TValue::NextIfAny},
       {"-testability", TValue::None},
       {"-style=", TValue::Joined},
       {"-style", TValue::NextIfAny}},
      {{"-qdevel", TValue::None},
       {"-qdebug", TValue::None},
       {"-stylesheet", TValue::NextIfAny},
       {"-stylesheet=", TValue::Joined},
       {"-widgetcount", TValue::None}},
  };
  return passes;
}

const TToolkitOption* FindOption(const std::vector<TToolkitOption>& Pass, std::string_view Argument) {
  // "--platform" is "-platform"; a plain "--" is nothing of the toolkit's.
  if (Argument.starts_with("--")) Argument.remove_prefix(1);
  if (!Argument.starts_with('-')) return nullptr;
  for (const TToolkitOption& option : Pass)
    if (option.Value == TValue::Joined ? Argument.starts_with(option.Name) : Argument == option.Name) return &option;
  return nullptr;
}

std::vector<std::string> AfterPass(const std::vector<TToolkitOption>& Pass, const std::vector<std::string>& Arguments) {
  std::vector<std::string> left;
  for (std::size_t i = 0; i < Arguments.size(); ++i) {
    const TToolkitOption* option = FindOption(Pass, Arguments[i]);
    const bool hasNext = i + 1 < Arguments.size();
    if (!option || (option->Value == TValue::NextIfAny && !hasNext)) {
      left.push_back(Arguments[i]);
      continue;
    }
    if (option->Value == TValue::Next || option->Value == TValue::NextIfAny) ++i;
  }
  return left;
}

}  // namespace

std::vector<std::string> ArgumentsLeftByToolkit(int Argc, const char* const* Argv) {
  std::vector<std::string> left;
  for (int i = 1; i < Argc; ++i)
    if (Argv[i]) left.emplace_back(Argv[i]);
  for (const std::vector<TToolkitOption>& pass : Passes()) left = AfterPass(pass, left);
  return left;
}
