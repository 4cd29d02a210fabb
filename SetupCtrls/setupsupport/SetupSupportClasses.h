#pragma once
// The published properties of the setup support component, for the page reader and writer.

// Registers TSetupSupporter.
void RegisterSetupSupportClasses();
