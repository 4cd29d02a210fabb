/*
 * Parses RTF in one pass into paragraphs of formatted runs, and renders such a document as plain
 * text or HTML. Reader walks the input byte by byte: braces save and restore the group state,
 * control words change that state or emit characters, and text bytes are routed by the state's
 * destination. Font and colour tables are collected on the way and looked up when a run's format
 * is built, so they have to come before the text that uses them. Malformed or unknown input is
 * skipped or replaced, not reported as an error.
 */
#include "platform/controls/RtfReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr char32_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Surrogates and values above 0x10FFFF become U+FFFD, so the output stays valid UTF-8. For example
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C) {
  if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) C = 0xFFFD;
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    Out += static_cast<char>(0xC0 | (C >> 6));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Out += static_cast<char>(0xE0 | (C >> 12));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (C >> 18));
    Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
}

// Byte 0x80 maps through the table to U+20AC, while 0xE9 is returned unchanged as U+00E9.
char32_t FromCp1252(unsigned char B) { return B >= 0x80 && B < 0xA0 ? kCp1252High[B - 0x80] : B; }

// Decides what becomes of a text byte: document text, part of a font name, a colour table
// separator, or nothing.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Copied whole at an opening brace and put back at the closing one, so formatting or a destination
// set inside a group ends with it. A new field that affects the look of text must also go into
// FormatKey and KeyOf.
struct GroupState {
  Dest Destination = Dest::Text;
  bool Bold = false, Italic = false, Underline = false;
  // Sizes are in half points, so 24 is 12pt.
  int HalfPoints = 24;
  int ColorIndex = -1;  // -1: default colour
  int FontIndex = -1;
  int UnicodeSkip = 1;  // \uc
};

// Destinations whose content is not document text.
bool IsSkippedDestination(std::string_view W) {
  // clang-format off
  static constexpr std::string_view kSkipped[] = {
      "stylesheet", "info",     "pict",        "header",   "headerl",     "headerr",       "headerf",
      "footer",     "footerl",  "footerr",     "footerf",  "object",      "fldinst",       "generator",
      "listtable",  "listoverridetable",      "rsidtbl",  "themedata",   "colorschememapping",
      "latentstyles", "datastore", "xmlnstbl", "filetbl",  "revtbl",      "pgdsctbl",      "footnote",
      "author",     "operator", "title",       "comment",  "company",     "subject",       "keywords"};
  // clang-format on
  return std::find(std::begin(kSkipped), std::end(kSkipped), W) != std::end(kSkipped);
}

constexpr int kMaxTableIndex = 4095;  // font and colour numbers beyond this are ignored
constexpr size_t kMaxFontName = 255;  // bytes of a face name kept

// Compares everything except the text. A format field added to TRtfRun has to be added here too,
// or differently formatted text would be merged into one run.
bool SameFormat(const TRtfRun& A, const TRtfRun& B) {
  return A.Bold == B.Bold && A.Italic == B.Italic && A.Underline == B.Underline && A.HalfPoints == B.HalfPoints &&
         A.HasColor == B.HasColor && A.Color == B.Color && A.FontName == B.FontName;
}

// Good for a single Run, which moves the document out. It keeps only a view of the input, so the
// caller's bytes must stay alive until Run returns.
class Reader {
public:
  // The document starts with one paragraph, so Paragraphs.back() is valid even before the first
  // \par.
  explicit Reader(std::string_view Input) : FIn(Input) { FDoc.Paragraphs.emplace_back(); }

  TRtfDocument Run() {
    while (FPos < FIn.size()) {
      const char c = FIn[FPos];
      if (c == '{') {
        ++FPos;
        FStack.push_back(FState);
        FSkipCount = 0;
      } else if (c == '}') {
        ++FPos;
        EndGroup();
      } else if (c == '\\') {
        ++FPos;
        ControlSequence();
      } else if (c == '\r' || c == '\n') {
        ++FPos;  // line breaks in the source are not text
      } else {
        ++FPos;
        Character(static_cast<unsigned char>(c), false);
      }
    }
    return std::move(FDoc);
  }

private:
  void EndGroup() {
    FSkipCount = 0;
    // Keeps a font name whose entry ends with the brace instead of a semicolon. It must run before
    // the state is restored, while the destination is still the font table.
    if (FState.Destination == Dest::FontTable) FinishFontName();
    if (FStack.empty()) return;  // an unbalanced brace closes nothing
    const Dest inner = FState.Destination;
    FState = FStack.back();
    FStack.pop_back();
    // A font entry is usually a group of its own inside the table.
    if (inner == Dest::FontTable && FState.Destination != Dest::FontTable) FFontName.clear();
  }

  // After the backslash.
  void ControlSequence() {
    if (FPos >= FIn.size()) return;  // a lone backslash at the end
    const char c = FIn[FPos];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      std::string word;
      while (FPos < FIn.size() && ((FIn[FPos] >= 'a' && FIn[FPos] <= 'z') || (FIn[FPos] >= 'A' && FIn[FPos] <= 'Z'))) {
        // Letters past the 32nd are consumed but dropped. No word recognised here is that long, so
        // a shortened word cannot match one by accident.
        if (word.size() < 32) word += FIn[FPos];
        ++FPos;
      }
      bool hasParam = false;
      bool negative = false;
      long long param = 0;
      // A minus sign belongs to the word only when a digit follows; otherwise it is left in the
      // input and read as text.
      if (FPos < FIn.size() && FIn[FPos] == '-' && FPos + 1 < FIn.size() && FIn[FPos + 1] >= '0' &&
          FIn[FPos + 1] <= '9') {
        negative = true;
        ++FPos;
      }
      while (FPos < FIn.size() && FIn[FPos] >= '0' && FIn[FPos] <= '9') {
        hasParam = true;
        if (param < 1000000000LL) param = param * 10 + (FIn[FPos] - '0');
        ++FPos;
      }
      if (FPos < FIn.size() && FIn[FPos] == ' ') ++FPos;  // the delimiting blank belongs to the word
      ControlWord(word, hasParam, static_cast<int>(negative ? -param : param));
      return;
    }
    ++FPos;
    switch (c) {
      case '\\':
      case '{':
      case '}': Character(static_cast<unsigned char>(c), false); break;
      case '\'': {
        // Reads up to two hex digits: \'e9 gives 14 * 16 + 9 = 233. With fewer than two nothing is
        // emitted, and the byte that stopped the loop is read again as ordinary input.
        int value = 0, digits = 0;
        while (digits < 2 && FPos < FIn.size()) {
          const char h = FIn[FPos];
          int v;
          if (h >= '0' && h <= '9')
            v = h - '0';
          else if (h >= 'a' && h <= 'f')
            v = h - 'a' + 10;
          else if (h >= 'A' && h <= 'F')
            v = h - 'A' + 10;
          else
            break;
          value = value * 16 + v;
          ++digits;
          ++FPos;
        }
        if (digits == 2) Character(static_cast<unsigned char>(value), true);
        break;
      }
      // Skips the rest of the group unless a font or colour table word follows, since ControlWord
      // tests those two before it gives up on a skipped destination.
      case '*': FState.Destination = Dest::Skip; break;
      case '~': Emit(U'\u00A0'); break;
      case '_': Emit(U'\u2011'); break;
      // A backslash before a line break acts as \par. For \r\n the \r makes the paragraph and Run
      // then drops the \n, so only one is added.
      case '\r':
      case '\n': Paragraph(); break;
      case '\t': Emit(U'\t'); break;
      default: break;  // \- (optional hyphen) and unknown symbols
    }
  }

  // The order of the tests matters: words that open a destination come first, then each special
  // destination takes the few words it knows and returns, so formatting words reach the state only
  // in document text.
  void ControlWord(const std::string& W, bool HasParam, int Param) {
    if (W == "fonttbl") {
      FState.Destination = Dest::FontTable;
      return;
    }
    if (W == "colortbl") {
      FState.Destination = Dest::ColorTable;
      // Here -1 means the component was not given, which tells an empty entry from black.
      FRed = FGreen = FBlue = -1;
      return;
    }
    if (IsSkippedDestination(W)) {
      FState.Destination = Dest::Skip;
      return;
    }
    if (FState.Destination == Dest::Skip) return;
    if (FState.Destination == Dest::ColorTable) {
      const int v = std::clamp(Param, 0, 255);
      if (W == "red")
        FRed = v;
      else if (W == "green")
        FGreen = v;
      else if (W == "blue")
        FBlue = v;
      return;
    }
    if (FState.Destination == Dest::FontTable) {
      if (W == "f" && HasParam) {
        // A new \f number starts the next entry, so a name still pending is stored under the old
        // number first.
        FinishFontName();
        FFontIndex = Param;
      }
      return;
    }
    // A bare \b or \b1 switches on, \b0 switches off.
    const bool on = !HasParam || Param != 0;
    if (W == "par")
      Paragraph();
    else if (W == "line")
      Emit(U'\n');
    else if (W == "tab")
      Emit(U'\t');
    else if (W == "b")
      FState.Bold = on;
    else if (W == "i")
      FState.Italic = on;
    else if (W == "ul")
      FState.Underline = on;
    else if (W == "ulnone")
      FState.Underline = false;
    else if (W == "fs")
      FState.HalfPoints = HasParam ? std::clamp(Param, 1, 3276) : 24;
    else if (W == "cf")
      FState.ColorIndex = HasParam ? Param : -1;
    else if (W == "f")
      FState.FontIndex = HasParam ? Param : -1;
    else if (W == "plain") {
      FState.Bold = FState.Italic = FState.Underline = false;
      FState.HalfPoints = 24;
    } else if (W == "emdash")
      Emit(U'\u2014');
    else if (W == "endash")
      Emit(U'\u2013');
    else if (W == "bullet")
      Emit(U'\u2022');
    else if (W == "lquote")
      Emit(U'\u2018');
    else if (W == "rquote")
      Emit(U'\u2019');
    else if (W == "ldblquote")
      Emit(U'\u201C');
    else if (W == "rdblquote")
      Emit(U'\u201D');
    else if (W == "emspace" || W == "enspace")
      Emit(U' ');
    else if (W == "uc")
      FState.UnicodeSkip = std::clamp(HasParam ? Param : 1, 0, 16);
    else if (W == "u" && HasParam) {
      Emit(static_cast<char32_t>(Param < 0 ? Param + 65536 : Param));
      FSkipCount = FState.UnicodeSkip;
    }
    // \rtf, \ansi, \ansicpg, \deff, \deflang, \viewkind, \pard and the rest: nothing to do.
  }

  // A text byte. Raw bytes of the input are UTF-8 already and pass through;
  // bytes written as \'hh are Windows-1252.
  void Character(unsigned char B, bool Escaped) {
    // Checked before the destination, so raw bytes, \'hh and escaped braces each use up one count.
    if (FSkipCount > 0) {
      --FSkipCount;
      return;
    }
    switch (FState.Destination) {
      case Dest::Skip: return;
      case Dest::FontTable:
        if (B == ';')
          FinishFontName();
        else if (Escaped)
          AppendUtf8(FFontName, FromCp1252(B));
        else
          FFontName += static_cast<char>(B);
        return;
      case Dest::ColorTable:
        // Each semicolon closes one entry. In {\colortbl;\red255\green0\blue0;} entry 0 has no
        // components and is stored as clNone, and entry 1 is red, so \cf1 gives red and \cf0 the
        // default colour.
        if (B == ';') {
          if (FDoc.Colors.size() <= static_cast<size_t>(kMaxTableIndex))
            FDoc.Colors.push_back(FRed < 0 && FGreen < 0 && FBlue < 0
                                      ? clNone
                                      : RGB(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
          // The same colour index may now mean something else, so the cached run format has to be
          // built again.
          FFormatValid = false;
          FRed = FGreen = FBlue = -1;
        }
        return;
      case Dest::Text: break;
    }
    if (Escaped) {
      Emit(FromCp1252(B));
    } else {
      if (B == '\t') {
        Emit(U'\t');
        return;
      }
      if (B < 0x20) return;  // other control bytes are not text
      CurrentRun().Text += static_cast<char>(B);
    }
  }

  // Trims blanks and stores the name under the pending font number, then forgets both, so text
  // after the semicolon cannot overwrite the entry. If the length limit falls inside a multi-byte
  // character, the cut moves back to that character's first byte and leaves it out whole.
  void FinishFontName() {
    std::string_view name = FFontName;
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string_view::npos ? std::string_view()
                                           : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (!name.empty() && FFontIndex >= 0 && FFontIndex <= kMaxTableIndex) {
      // Every run in the font carries its name: no face name is longer than
      // this, and a longer one must not make each run as big as the input.
      size_t length = std::min(name.size(), kMaxFontName);
      while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
      // Font numbers may come in any order or with gaps. The gaps hold empty names, which
      // RtfToHtml writes without a font family, and the index limit keeps the table to 4096
      // entries at most.
      if (FDoc.Fonts.size() <= static_cast<size_t>(FFontIndex)) FDoc.Fonts.resize(static_cast<size_t>(FFontIndex) + 1);
      FDoc.Fonts[static_cast<size_t>(FFontIndex)] = std::string(name.substr(0, length));
      FFontIndex = -1;
      FFormatValid = false;
    }
    FFontName.clear();
  }

  // For characters that come from escapes and control words. Outside document text they are
  // dropped, so a \tab in a skipped group leaves no trace.
  void Emit(char32_t C) {
    if (FState.Destination != Dest::Text) return;
    AppendUtf8(CurrentRun().Text, C);
  }

  void Paragraph() {
    if (FState.Destination != Dest::Text) return;
    FDoc.Paragraphs.emplace_back();
    // The new paragraph has no runs yet. Without this, CurrentRun could take its shortcut and call
    // back() on an empty list.
    FFormatValid = false;
  }

  // What decides the format of text: the group's state and the tables.
  struct FormatKey {
    bool Bold, Italic, Underline;
    int HalfPoints, ColorIndex, FontIndex;
    bool operator==(const FormatKey&) const = default;
  };
  FormatKey KeyOf(const GroupState& S) const {
    return {S.Bold, S.Italic, S.Underline, S.HalfPoints, S.ColorIndex, S.FontIndex};
  }

  // The run that text in the current formatting goes to. Its format is built
  // when the formatting changes, not for every byte of text.
  TRtfRun& CurrentRun() {
    auto& runs = FDoc.Paragraphs.back().Runs;
    if (FFormatValid && KeyOf(FState) == FFormatKey) return runs.back();
    TRtfRun format;
    format.Bold = FState.Bold;
    format.Italic = FState.Italic;
    format.Underline = FState.Underline;
    format.HalfPoints = FState.HalfPoints;
    // An index outside the table, or one whose entry is clNone, leaves HasColor false, so the text
    // keeps the default colour.
    if (FState.ColorIndex >= 0 && static_cast<size_t>(FState.ColorIndex) < FDoc.Colors.size() &&
        FDoc.Colors[static_cast<size_t>(FState.ColorIndex)] != clNone) {
      format.HasColor = true;
      format.Color = FDoc.Colors[static_cast<size_t>(FState.ColorIndex)];
    }
    if (FState.FontIndex >= 0 && static_cast<size_t>(FState.FontIndex) < FDoc.Fonts.size())
      format.FontName = FDoc.Fonts[static_cast<size_t>(FState.FontIndex)];
    FFormatValid = true;
    FFormatKey = KeyOf(FState);
    // Different keys can give equal formats: moving from no \cf to \cf0 with an empty entry 0
    // changes the index from -1 to 0 but not the look, so the text continues the same run.
    if (!runs.empty() && SameFormat(runs.back(), format)) return runs.back();
    runs.push_back(std::move(format));
    return runs.back();
  }

  std::string_view FIn;
  size_t FPos = 0;
  GroupState FState;
  std::vector<GroupState> FStack;
  TRtfDocument FDoc;
  std::string FFontName;
  int FFontIndex = -1;
  int FRed = -1, FGreen = -1, FBlue = -1;
  int FSkipCount = 0;
  // The last run of the last paragraph has the format of FFormatKey.
  bool FFormatValid = false;
  FormatKey FFormatKey{};
};

// Keeps document text from being read as markup. A newline inside a run comes from \line and turns
// into a break within the paragraph.
void AppendEscaped(std::string& Out, const std::string& Text) {
  for (const char c : Text) {
    switch (c) {
      case '&': Out += "&amp;"; break;
      case '<': Out += "&lt;"; break;
      case '>': Out += "&gt;"; break;
      case '"': Out += "&quot;"; break;
      case '\n': Out += "<br />"; break;
      default: Out += c;
    }
  }
}

}  // namespace

std::string TRtfParagraph::Text() const {
  std::string text;
  for (const auto& run : Runs) text += run.Text;
  return text;
}

// Newlines go between paragraphs, not after the last. Since \par opens a new paragraph, text
// ending in \par still ends with a newline here.
std::string TRtfDocument::PlainText() const {
  std::string text;
  for (size_t i = 0; i < Paragraphs.size(); ++i) {
    if (i) text += '\n';
    text += Paragraphs[i].Text();
  }
  return text;
}

TRtfDocument ReadRtf(std::string_view Rtf) { return Reader(Rtf).Run(); }

// MapFamily can replace a font name and may be left empty, in which case names are used as they
// are. The pre-wrap style preserves tabs and repeated blanks.
std::string RtfToHtml(const TRtfDocument& Document, const std::function<std::string(const std::string&)>& MapFamily) {
  std::string html = "<html><body style=\"white-space: pre-wrap;\">\n";
  for (const auto& paragraph : Document.Paragraphs) {
    bool empty = true;
    for (const auto& run : paragraph.Runs) empty = empty && run.Text.empty();
    if (empty) {
      // A paragraph without text needs the break and Qt's empty-paragraph mark to show as one
      // blank line.
      html += "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;\"><br /></p>\n";
      continue;
    }
    html += "<p style=\"margin-top:0px; margin-bottom:0px;\">";
    for (const auto& run : paragraph.Runs) {
      if (run.Text.empty()) continue;
      html += "<span style=\"";
      if (!run.FontName.empty()) {
        std::string family = MapFamily ? MapFamily(run.FontName) : run.FontName;
        // The name sits in single quotes inside a double-quoted attribute, so neither kind of
        // quote may remain in it. This runs after MapFamily and so covers the mapped name as well.
        std::erase_if(family, [](char c) { return c == '\'' || c == '"' || c == '<' || c == '>'; });
        html += "font-family:'" + family + "'; ";
      }
      // Halves are written out by hand: 24 gives 12pt and 25 gives 12.5pt.
      html += "font-size:" + std::to_string(run.HalfPoints / 2) + (run.HalfPoints % 2 ? ".5" : "") + "pt;";
      if (run.Bold) html += " font-weight:700;";
      if (run.Italic) html += " font-style:italic;";
      if (run.Underline) html += " text-decoration: underline;";
      if (run.HasColor) {
        char color[16];
        std::snprintf(color, sizeof color, "#%02x%02x%02x", GetRValue(run.Color), GetGValue(run.Color),
                      GetBValue(run.Color));
        html += std::string(" color:") + color + ";";
      }
      html += "\">";
      AppendEscaped(html, run.Text);
      html += "</span>";
    }
    html += "</p>\n";
  }
  html += "</body></html>";
  return html;
}
