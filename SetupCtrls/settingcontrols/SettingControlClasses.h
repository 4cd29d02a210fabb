#pragma once
// The published properties of the setting controls, for the page reader and writer.

// Registers TRadioPanel, TTwoJumper, TThreeJumper and TDipSwitch.
void RegisterSettingControlClasses();
