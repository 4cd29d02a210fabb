// Published properties of the platform's own classes, in declaration order:
// the order in which a page applies them. Position and size come first, then
// what may depend on them (alignment, constraints, auto-size); a list comes
// before the index into it (Items before ItemIndex).
#include "platform/controls/Menus.h"
#include "platform/controls/StdCtrls.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/pagedata/Published.h"

namespace {

// Each chain below collects a class's properties in a builder, and its closing Register call hands
// them to the registry; without that call the class stays unknown. Page code then works on an
// object only through the getters, setters and ranges stored here. A parent is given as a string
// and looked up when a class's properties are first gathered, so the order of registration is
// free, but a misspelt parent silently cuts off everything inherited.
void RegisterObjects() {
  // A font is no component: it has no parent and is not creatable, and is reached through the
  // Object property "Font" of TControl, whose class string must match this name. Height may be
  // negative, as its range runs equally far to both sides of zero. In Style the position of a name
  // is its bit, so the third name in the table stands for the value 4.
  TClassBuilder<TFont>("TFont", "")
      .Int("Charset", &TFont::Charset, &TFont::SetCharset, {0, 255})
      .Color("Color", &TFont::Color, &TFont::SetColor)
      .Int("Height", &TFont::Height, &TFont::SetHeight, PageRange::FontHeight)
      .String("Name", &TFont::Name, &TFont::SetName)
      .SetOf("Style", &TFont::Style, &TFont::SetStyle, FontStyleNames)
      .Register();
  // Reached through TControl's "Constraints" in the same way. Extent starts at 0, so a negative
  // limit is a page error and never gets to the setter.
  TClassBuilder<TSizeConstraints>("TSizeConstraints", "")
      .Int("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, PageRange::Extent)
      .Int("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, PageRange::Extent)
      .Int("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, PageRange::Extent)
      .Int("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, PageRange::Extent)
      .Register();
}

// Properties are gathered from the root down, so a panel takes Tag first, then those of TControl
// and TWinControl, and its own last. A property added to TControl therefore reaches every class
// below it that does not hide it. ShownText marks whatever was declared just before it and must
// stay directly behind Caption and Hint: behind Color it would throw, behind another String it
// would mark the wrong one. Events without a type name are TNotifyEvents; the mouse events name
// their own type.
void RegisterControlChain() {
  // Name is the "name" of a component's page entry, not a property.
  TClassBuilder<TComponent>("TComponent", "").Int("Tag", &TComponent::Tag, &TComponent::SetTag).Register();
  // Color before ParentColor and Font before ParentFont: setting the own
  // value may clear the Parent flag, which the page then states as it was.
  TClassBuilder<TControl>("TControl", "TComponent")
      .Int("Left", &TControl::Left, &TControl::SetLeft, PageRange::Position)
      .Int("Top", &TControl::Top, &TControl::SetTop, PageRange::Position)
      .Int("Width", &TControl::Width, &TControl::SetWidth, PageRange::Extent)
      .Int("Height", &TControl::Height, &TControl::SetHeight, PageRange::Extent)
      .Enum("Align", &TControl::Align, &TControl::SetAlign, AlignNames)
      .SetOf("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorNames)
      .Object("Constraints", &TControl::Constraints, "TSizeConstraints")
      .Bool("AutoSize", &TControl::AutoSize, &TControl::SetAutoSize)
      .String("Caption", &TControl::Caption, &TControl::SetCaption)
      .ShownText()
      .Color("Color", &TControl::Color, &TControl::SetColor)
      .Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
      .Object("Font", &TControl::Font, "TFont")
      .Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
      .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled)
      .Bool("Visible", &TControl::Visible, &TControl::SetVisible)
      .String("Hint", &TControl::Hint, &TControl::SetHint)
      .ShownText()
      .Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
      .Int("Cursor", &TControl::Cursor, &TControl::SetCursor, {-32768, 32767})
      .Int("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext)
      .Component<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnResize", &TControl::OnResize)
      .Event("OnMouseDown", &TControl::OnMouseDown, "TMouseEvent")
      .Event("OnMouseMove", &TControl::OnMouseMove, "TMouseMoveEvent")
      .Event("OnMouseUp", &TControl::OnMouseUp, "TMouseEvent")
      .Register();
  // TabOrder accepts -1 as well as the positions from 0 up. These properties sit here and not in
  // TControl, so classes under TGraphicControl do not offer them.
  TClassBuilder<TWinControl>("TWinControl", "TControl")
      .Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, PageRange::TabOrder)
      .Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
      .Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, PageRange::BorderWidth)
      .Register();
  // Adds no property, but the entry must exist: the walk up the parents stops at the first unknown
  // name, and TLabel would lose all it inherits from TControl.
  TClassBuilder<TGraphicControl>("TGraphicControl", "TControl").Register();
  // The same kind of link, here for TCustomPanel and TForm.
  TClassBuilder<TCustomControl>("TCustomControl", "TWinControl").Register();
  // Being creatable, this is also what CreateFreshInstance makes for a descendant registered
  // without Creatable of its own.
  TClassBuilder<TCustomPanel>("TCustomPanel", "TCustomControl")
      .Creatable()
      .Enum("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, BevelNames)
      .Enum("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, BevelNames)
      .Int("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, PageRange::BevelWidth)
      .Bool("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint)
      .Register();
}

// The form's own properties are applied after all inherited ones: with Width 400 and ClientWidth
// 380 on a page, 380 is set last. Menu is a link, set once all components exist; its setter raises
// EComponentError for a component that is not a TMainMenu, while a null link passes.
void RegisterForm() {
  // ClientWidth and ClientHeight follow Width and Height, so a page that
  // gives the client size wins; the writer stores Width and Height only.
  // OnClose (a TCloseEvent) is wired in code, never by a page.
  TClassBuilder<TForm>("TForm", "TCustomControl")
      .Creatable()
      .Enum("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle, FormBorderStyleNames)
      .Int("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, PageRange::Extent)
      .Int("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, PageRange::Extent)
      .Enum("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle, FormStyleNames)
      .Bool("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview)
      .Component<TMainMenu>("Menu", &TForm::Menu, &TForm::SetMenu)
      .Enum("Position", &TForm::Position, &TForm::SetPosition, PositionNames)
      .Bool("AutoScroll", &TForm::AutoScroll, &TForm::SetAutoScroll)
      .Enum("WindowState", &TForm::WindowState, &TForm::SetWindowState, WindowStateNames)
      .Event("OnActivate", &TForm::OnActivate)
      .Event("OnCreate", &TForm::OnCreate)
      .Event("OnDeactivate", &TForm::OnDeactivate)
      .Event("OnShow", &TForm::OnShow)
      .Int("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch, {1, 32767})
      .Int("TextHeight", &TForm::TextHeight, &TForm::SetTextHeight, PageRange::Extent)
      .Register();
}

void RegisterStandardControls() {
  TClassBuilder<TLabel>("TLabel", "TGraphicControl")
      .Creatable()
      .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, TextAlignNames)
      .Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, TextLayoutNames)
      .Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
      .Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
      .Register();
  // Caption and OnClick come from TControl, so only what is particular to a button is listed.
  TClassBuilder<TButton>("TButton", "TWinControl")
      .Creatable()
      .Bool("Cancel", &TButton::Cancel, &TButton::SetCancel)
      .Bool("Default", &TButton::Default, &TButton::SetDefault)
      .Register();
  TClassBuilder<TRadioButton>("TRadioButton", "TWinControl")
      .Creatable()
      .Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
      .Register();
  // ShownItems marks Items both as shown text and as chosen by index, so a page with three items
  // needs three texts in each translation. The upper bound of ItemIndex is the largest 32-bit
  // integer: the range does not compare the index with the number of items.
  TClassBuilder<TRadioGroup>("TRadioGroup", "TWinControl")
      .Creatable()
      .Int("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, {1, 16})
      .Strings("Items", &TRadioGroup::Items)
      .ShownItems()
      .Int("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, {-1, 2147483647})
      .Register();
  // Lines has no setter: writing fetches the memo's own TStrings and replaces its contents. It
  // uses ShownText and not ShownItems, so a translation may have a different number of lines.
  TClassBuilder<TMemo>("TMemo", "TWinControl")
      .Creatable()
      .Strings("Lines", &TMemo::Lines)
      .ShownText()
      .Bool("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly)
      .Enum("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, ScrollStyleNames)
      .Bool("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
      .Register();
  // Needs its own Creatable; otherwise the search for a creator would go on to the parent and make
  // a plain TMemo.
  TClassBuilder<TRichEdit>("TRichEdit", "TMemo").Creatable().Register();
  // Without Creatable a page could not make one at all, since no ancestor registered here is
  // creatable.
  TClassBuilder<TStatusBar>("TStatusBar", "TWinControl").Creatable().Register();
}

// Menus descend from TComponent and not from TControl, so of the inherited properties they have
// Tag alone.
void RegisterMenus() {
  TClassBuilder<TMainMenu>("TMainMenu", "TComponent").Creatable().Register();
  TClassBuilder<TPopupMenu>("TPopupMenu", "TComponent")
      .Creatable()
      .Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup)
      .Event("OnPopup", &TPopupMenu::OnPopup)
      .Register();
  // Caption, Enabled, Visible and OnClick are declared afresh because TControl's are not inherited
  // here; the caption needs its own ShownText to be translatable.
  TClassBuilder<TMenuItem>("TMenuItem", "TComponent")
      .Creatable()
      .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
      .ShownText()
      .Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
      .Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
      .Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
      .Event("OnClick", &TMenuItem::OnClick)
      .Register();
}

}  // namespace

// Later calls return at once. Registering again would replace the entries and drop the gathered
// property lists, leaving TPropInfo pointers that callers still hold without their targets.
void RegisterPlatformClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterObjects();
  RegisterControlChain();
  RegisterForm();
  RegisterStandardControls();
  RegisterMenus();
}
