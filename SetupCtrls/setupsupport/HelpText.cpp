/*
 * Builds the translated wording for the help window, the support memo, the header line and the
 * installed-cards menu entry. Only the help text is RTF: each translated sentence is escaped
 * first, then has its values filled in, and is appended to one growing string. The other functions
 * return plain text with their values inserted as given, so a caller that puts such a result into
 * RTF has to escape it. The caption helpers are shared, which keeps the wording the same wherever
 * it appears.
 */
#include "SetupCtrls/setupsupport/HelpText.h"

#include "platform/core/Translate.h"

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
        // Skips the line feed of a CR LF pair, so "a\r\nb" yields one \line and not two.
        if (i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
        [[fallthrough]];
      // The space ends the control word and is swallowed by the reader; without it the next
      // letters would be read as part of the word.
      case '\n': out += "\\line "; break;
      default: out += c;
    }
  }
  return out;
}

// A translated piece of the help text: plain text, escaped for RTF; Values
// are RTF already (escaped values or coloured runs).
std::string RtfPiece(const std::string& Text, const std::vector<std::string>& Values = {}) {
  // Escaping has to come before the values go in. The other way round, the backslashes and braces
  // of a coloured run would be escaped too and show up as text. The %1 markers pass through
  // escaping unchanged.
  return WithValues(RtfEscaped(Text), Values);
}

// A coloured run: {\cfN Text} with the given RTF group head.
std::string Run(const char* Head, const std::string& Text) { return std::string("{") + Head + RtfPiece(Text) + "}"; }

// Each variant is a whole sentence for the translator, not one glued together from parts. The
// result is plain text: the card name "X" with Series set gives "X Series Settings Program" when
// untranslated.
std::string FoundCaption(const std::string& CardName, bool Series) {
  return WithValues(
      Series ? Translate("THelpText", "%1 Series Settings Program") : Translate("THelpText", "%1 Settings Program"),
      {CardName});
}
}  // namespace

// The group opened by the header stays open until the last line of this function, so whatever is
// appended between must have balanced braces.
std::string HelpRtfText(const THelpTextInfo& Info) {
  const std::string card = RtfEscaped(Info.CardName);
  std::string s;
  // The order of the colour table gives the \cf numbers used below: 0 is dark grey for body text,
  // 1 yellow, 2 blue and 3 red. Reordering the entries would recolour the circle names.
  s += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
       "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
       "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
  s += CRLF;
  s += "{\\b ";
  // Company and caption are joined as plain text and escaped once together; using the already
  // escaped card name here would escape it twice.
  s += RtfEscaped(Info.CompanyName + " " + FoundCaption(Info.CardName, Info.Series));
  s += "}\\par\\par\\fs24";
  // RTF ignores the line break as text, but it ends the control word before it. Without it, \fs24
  // or \par would run into the first word of the next sentence.
  s += CRLF;
  s += RtfPiece(Translate("THelpText",
                          "This program will help you configure the option jumpers and settings associated with "
                          "this product. You should have the product in-hand when first using this program."));
  s += "\\par\\par";
  s += CRLF;
  s += RtfPiece(Translate("THelpText", "%1 provide information on configuring jumpers and switches."),
                {Run("\\cf1\\fs24\\b ", Translate("THelpText", "Yellow circles"))});
  s += "\\par\\par";
  s += CRLF;
  s += RtfPiece(Translate("THelpText",
                          "%1 are informational only. They provide information on standard and optional features "
                          "of the product family."),
                {Run("\\cf2\\fs24\\b ", Translate("THelpText", "Blue circles"))});
  s += "\\par\\par";
  s += CRLF;
  s += RtfPiece(Translate("THelpText",
                          "%1 handle calibration and types of configuration that require actually controlling the "
                          "hardware device. Run this settings program again once the card is installed."),
                {Run("\\cf3\\fs24\\b ", Translate("THelpText", "Red circles"))});
  s += " ";
  s += RtfPiece(
      Translate("THelpText", "Repeat the %1 (using the same settings) to configure this program, then perform the %2."),
      {Run("\\cf1 ", Translate("THelpText", "setup circles")),
       Run("\\cf3 ", Translate("THelpText", "calibration circles"))});
  s += "\\par\\par";
  s += CRLF;
  s += RtfPiece(Translate("THelpText",
                          "Mouse over the highlight circles to see configuration or information popups for %1, %2, "
                          "and %3. Click a highlight circle to make its popup remain on-screen."),
                {Run("\\cf1 ", Translate("THelpText", "setup")), Run("\\cf2 ", Translate("THelpText", "features")),
                 Run("\\cf3 ", Translate("THelpText", "calibration"))});
  s += " ";
  s += RtfPiece(
      Translate("THelpText", "You can have all or as many of these popups onscreen at the same time as you desire."));
  s += "\\par\\par";
  s += CRLF;
  if (Info.MultiPort) {
    // Size and bold are set inside a group, so they end at its closing brace and the paragraph
    // goes on at the normal size.
    s += "{\\fs32\\b " + RtfPiece(Translate("THelpText", "Note:")) + "} ";
    // The dash is passed as a value because its backslash must not be escaped. Its own trailing
    // space ends the control word, and the space after %1 in the sentence is the one that shows.
    s += RtfPiece(Translate("THelpText",
                            "Make sure to set the jumpers for each option group %1 the configuration options for "
                            "each port are handled identically;"),
                  {"\\emdash "});
    s += " ";
    s += RtfPiece(Translate("THelpText",
                            "this program only shows the setup once, but you need to perform this setup for each "
                            "group of options on your device."));
    s += "\\par\\par";
    s += CRLF;
  }
  if (Info.ListsCards) {
    // Each value is escaped exactly once: card was escaped at the top, while the menu caption is
    // built from the raw name and then escaped whole. A name "A{B" thus reads "A\{B" in both
    // places.
    s += RtfPiece(Translate("THelpText", "To see a list of %1 cards installed, click \"%2\" under the File menu."),
                  {card, RtfEscaped(DisplayPCICaption(Info.CardName))});
    s += "\\par\\par";
    s += CRLF;
  }
  s += "}";
  return s;
}

std::string SupportText(const std::string& CompanyName, const std::string& CallHow) {
  return WithValues(
             Translate("THelpText",
                       "There are several ways to get technical support. First and fastest is to skim the relevant "
                       "sections of the manual. However, some questions require personal assistance, and %1 stands "
                       "ready to provide that help. You can call us %2 for any of your product questions."),
             {CompanyName, CallHow}) +
         CRLF + CRLF +
         WithValues(Translate("THelpText",
                              "In order to provide the best and fastest support possible, we ask that you be at your "
                              "computer when you call, and have the %1 product manual and Quillset CD at hand."),
                    {CompanyName});
}

// A found card gets the same caption as the help text's heading. Otherwise the name "X" gives "No
// X Series Card Found", or "No X Found" without Series.
std::string HeaderCaption(const std::string& CardName, bool Series, bool CardFound) {
  if (CardFound) return FoundCaption(CardName, Series);
  return WithValues(Series ? Translate("THelpText", "No %1 Series Card Found") : Translate("THelpText", "No %1 Found"),
                    {CardName});
}

// Used both for the menu entry and for the sentence in the help text that quotes it, so the two
// cannot drift apart.
std::string DisplayPCICaption(const std::string& CardName) {
  return WithValues(Translate("THelpText", "Display %1 Cards Installed"), {CardName});
}
