// Settings: the configuration assistant for the QX-400A / QX-400B card.
#include "app/SettingsMain.h"

int main(int argc, char** argv) { return RunSettings(argc, argv); }
