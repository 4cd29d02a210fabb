#include "SetupCtrls/setupsupport/HelpText.h"

namespace {
constexpr const char* CRLF = "\r\n";

// A value inserted into the RTF shows exactly as given: backslash and braces
// are escaped, line breaks become \line. Other characters, UTF-8 included,
// pass through as the reader takes raw bytes as UTF-8.
std::string RtfEscaped(const std::string& Value) {
  std::string out;
  out.reserve(Value.size());
  for (std::size_t i = 0; i < Value.size(); ++i) {
    const char c = Value[i];
    switch (c) {
      case '\\':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      case '\r':
        if (i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
        [[fallthrough]];
      case '\n': out += "\\line "; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace

std::string SeriesSuffix(bool Series) { return Series ? " Series" : ""; }

std::string HelpRtfText(const THelpTextInfo& Info) {
  const std::string card = RtfEscaped(Info.CardName);
  std::string s;
  s += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
       "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
       "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
  s += CRLF;
  s += "{\\b ";
  s += RtfEscaped(Info.CompanyName) + " " + card + SeriesSuffix(Info.Series);
  s += " Settings Program}\\par\\par\\fs24";
  s += CRLF;
  s += "This program will help you configure the option jumpers and settings associated with this "
       "product. You should have the product in-hand when first using this program.\\par\\par";
  s += CRLF;
  s += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par";
  s += CRLF;
  s += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
       "optional features of the product family.\\par\\par";
  s += CRLF;
  s += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
       "controlling the hardware device. Run this settings program again once the card is installed. ";
  s += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then perform "
       "the {\\cf3 calibration circles}.\\par\\par";
  s += CRLF;
  s += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
       "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. ";
  s += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par";
  s += CRLF;
  if (Info.MultiPort) {
    s += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration "
         "options for each port are handled identically; ";
    s += "this program only shows the setup once, but you need to perform this setup for each group of "
         "options on your device.\\par\\par";
    s += CRLF;
  }
  if (Info.ListsCards) {
    s += "To see a list of " + card + " cards installed, click \"Display " + card +
         " Cards Installed\" under the File menu.\\par\\par";
    s += CRLF;
  }
  s += "}";
  return s;
}

std::string SupportText(const std::string& CompanyName, const std::string& CallHow) {
  return "There are several ways to get technical support. First and fastest is to skim the relevant "
         "sections of the manual. However, some questions require personal assistance, and " +
         CompanyName + " stands ready to provide that help. You can call us " + CallHow +
         " for any of your product questions." + CRLF + CRLF +
         "In order to provide the best and fastest support possible, we ask that you be at your computer "
         "when you call, and have the " +
         CompanyName + " product manual and Quillset CD at hand.";
}

std::string HeaderCaption(const std::string& CardName, bool Series, bool CardFound) {
  if (CardFound) return CardName + SeriesSuffix(Series) + " Settings Program";
  return "No " + CardName + (Series ? " Series Card" : "") + " Found";
}

std::string DisplayPCICaption(const std::string& CardName) { return "Display " + CardName + " Cards Installed"; }
