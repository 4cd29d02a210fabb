// Published properties of the setting controls, in declaration order: the
// page reader applies them in this order (NumSwitches before BinaryValueStr
// and Value), the page writer writes those that differ from a fresh control.
#include "SetupCtrls/settingcontrols/SettingControlClasses.h"

#include "SetupCtrls/settingcontrols/DipSwitch.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "SetupCtrls/settingcontrols/ThreeJumper.h"
#include "SetupCtrls/settingcontrols/TwoJumper.h"

namespace {

// What every drawn setting control makes public besides its own properties
// (and the name, tag, position, size, cursor, hint and help context of every
// control); the rest of what a control has stays unpublished.
template <class C> void AddDrawnControlProperties(TClassBuilder<C>& B) {
  // These come after the control's own properties because each caller adds its own first, and that
  // order is also the order of reading. The template lets one list serve the two headers and the
  // DIP switch, whose builders are different types. OnClick is deliberately in neither list here:
  // the jumpers publish it themselves, while the DIP switch hides it. Adding it to this list would
  // affect all three classes.
  B.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignNames)
      .SetOf("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorNames)
      .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled)
      .Object("Constraints", &TControl::Constraints, "TSizeConstraints")
      .Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
      .Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Bool("Visible", &TControl::Visible, &TControl::SetVisible)
      .Event("OnMouseDown", &TControl::OnMouseDown, "TMouseEvent")
      .Event("OnMouseMove", &TControl::OnMouseMove, "TMouseMoveEvent")
      .Event("OnMouseUp", &TControl::OnMouseUp, "TMouseEvent")
      .Hide(
          {"AutoSize", "Caption", "Color", "ParentColor", "Font", "ParentFont", "PopupMenu", "OnDblClick", "OnResize"});
}

void RegisterRadioPanel() {
  // The writer leaves out values equal to those of a fresh control, so the constructor's defaults
  // are part of the page format. A new panel has Visible False, BevelOuter bvNone and MemoHeight
  // 58; a page that says nothing about them means exactly these values. Changing a default in the
  // constructor changes what such pages show.
  TClassBuilder<TRadioPanel> B("TRadioPanel", "TCustomPanel");
  // Lines is registered with its getter alone: the getter returns the panel's own list, so text
  // goes into that object and SetLines is not involved. FinalAnchors is published in place of
  // Anchors because a panel outside its popup keeps the left and top anchors from its constructor;
  // a value read from a page is stored and takes effect when MoveIntoPopup runs.
  B.Creatable()
      .Bool("RadioEnabled", &TRadioPanel::RadioEnabled, &TRadioPanel::SetRadioEnabled)
      .Strings("Lines", &TRadioPanel::Lines)
      .ShownText()
      .Int("MemoHeight", &TRadioPanel::MemoHeight, &TRadioPanel::SetMemoHeight, PageRange::Extent)
      .SetOf("FinalAnchors", &TRadioPanel::FinalAnchors, &TRadioPanel::SetFinalAnchors, AnchorNames)
      .Event("OnRadioChange", &TRadioPanel::OnRadioChange)
      .Event("OnActivate", &TRadioPanel::OnActivate)
      .Event("OnDeactivate", &TRadioPanel::OnDeactivate)
      .Enum("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, BiDiModeNames)
      .Bool("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode)
      .Enum("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle, BorderStyleNames)
      .Bool("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
      .Bool("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D)
      .Event("OnCanResize", &TControl::OnCanResize, "TCanResizeEvent")
      .Event("OnConstrainedResize", &TControl::OnConstrainedResize, "TConstrainedResizeEvent")
      .Event("OnEnter", &TWinControl::OnEnter)
      .Event("OnExit", &TWinControl::OnExit)
      .Enum("Align", &TControl::Align, &TControl::SetAlign, AlignNames)
      .Enum("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, BevelNames)
      .Enum("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, BevelNames)
      .Int("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, PageRange::BevelWidth)
      .Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, PageRange::BorderWidth)
      .Color("Color", &TControl::Color, &TControl::SetColor)
      .Object("Constraints", &TControl::Constraints, "TSizeConstraints")
      .Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled)
      .Bool("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint)
      .Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
      .Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
      .Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
      .Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
      .Int("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, PageRange::TabOrder)
      .Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
      .Bool("Visible", &TControl::Visible, &TControl::SetVisible)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnMouseDown", &TControl::OnMouseDown, "TMouseEvent")
      .Event("OnMouseMove", &TControl::OnMouseMove, "TMouseMoveEvent")
      .Event("OnMouseUp", &TControl::OnMouseUp, "TMouseEvent")
      .Event("OnResize", &TControl::OnResize)
      // It never shows a caption; its anchors come through FinalAnchors.
      .Hide({"Caption", "Font", "Anchors", "AutoSize"});
  B.Register();
}

void RegisterTwoJumper() {
  // The parent named here is TGraphicControl although the C++ base is TJumperControl. That base is
  // not registered, so the colours, Orientation and BorderStyle must be listed for each header,
  // and a property added to the base has to be added in both places.
  TClassBuilder<TTwoJumper> B("TTwoJumper", "TGraphicControl");
  // Closed goes through SetClosed, which leaves the radio group alone, so reading a page neither
  // opens neighbouring jumpers nor fires OnRadioChange. Orientation may be read before or after
  // the size: until the first paint is over, a change of axis does not exchange width and height,
  // so a header stored as 18 by 34 with otLeft keeps that size.
  B.Creatable()
      .Bool("Closed", &TTwoJumper::Closed, &TTwoJumper::SetClosed)
      .Color("BaseColor", &TTwoJumper::BaseColor, &TTwoJumper::SetBaseColor)
      .Color("PinColor", &TTwoJumper::PinColor, &TTwoJumper::SetPinColor)
      .Color("JumperColor", &TTwoJumper::JumperColor, &TTwoJumper::SetJumperColor)
      .Enum("Orientation", &TTwoJumper::Orientation, &TTwoJumper::SetOrientation, OrientationNames)
      .Enum("BorderStyle", &TTwoJumper::BorderStyle, &TTwoJumper::SetBorderStyle, BorderStyleNames)
      .Event("OnClick", &TControl::OnClick);
  // Added before Register and after the jumper's own properties, which fixes their place in the
  // reading order.
  AddDrawnControlProperties(B);
  B.Register();
}

void RegisterThreeJumper() {
  TClassBuilder<TThreeJumper> B("TThreeJumper", "TGraphicControl");
  // JumperState is read while AllowOpen still has its default True, so each state is accepted. If
  // AllowOpen False follows, SetAllowOpen turns jsOpen into jsLeft and leaves jsLeft and jsRight
  // as they are. A page that gives only AllowOpen False therefore ends with the cap on the left
  // pair, since a fresh jumper is open.
  B.Creatable()
      .Enum("JumperState", &TThreeJumper::JumperState, &TThreeJumper::SetJumperState, JumperStateNames)
      .Color("BaseColor", &TThreeJumper::BaseColor, &TThreeJumper::SetBaseColor)
      .Color("PinColor", &TThreeJumper::PinColor, &TThreeJumper::SetPinColor)
      .Color("JumperColor", &TThreeJumper::JumperColor, &TThreeJumper::SetJumperColor)
      .Enum("Orientation", &TThreeJumper::Orientation, &TThreeJumper::SetOrientation, OrientationNames)
      .Enum("BorderStyle", &TThreeJumper::BorderStyle, &TThreeJumper::SetBorderStyle, BorderStyleNames)
      .Bool("AllowOpen", &TThreeJumper::AllowOpen, &TThreeJumper::SetAllowOpen)
      .Event("OnClick", &TControl::OnClick);
  AddDrawnControlProperties(B);
  B.Register();
}

void RegisterDipSwitch() {
  TClassBuilder<TDipSwitch> B("TDipSwitch", "TGraphicControl");
  // The text and the number both depend on how many switches there are, hence the count before
  // them. FitBinaryText shows why: for a count of 3 it cuts 10110 to 110.
  B.Creatable()
      .Color("SwitchColor", &TDipSwitch::SwitchColor, &TDipSwitch::SetSwitchColor)
      .Enum("Orientation", &TDipSwitch::Orientation, &TDipSwitch::SetOrientation, OrientationNames)
      .Int("NumSwitches", &TDipSwitch::NumSwitches, &TDipSwitch::SetNumSwitches)
      .String("BinaryValueStr", &TDipSwitch::BinaryValueStr, &TDipSwitch::SetBinaryValueStr)
      .Int("Value", &TDipSwitch::Value, &TDipSwitch::SetValue);
  AddDrawnControlProperties(B);
  // The shared list leaves OnClick open for the jumpers, so the switch has to hide it itself.
  B.Hide({"OnClick"});
  B.Register();
}

}  // namespace

// Nothing here registers itself at program start, so this has to be called before a page with
// these controls is read or written. A new setting control needs its own function above and a call
// here.
void RegisterSettingControlClasses() {
  RegisterRadioPanel();
  RegisterTwoJumper();
  RegisterThreeJumper();
  RegisterDipSwitch();
}
