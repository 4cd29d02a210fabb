#pragma once
// Registers the embedded catalogues (settings_<language>.qm) as resources;
// before InstallTranslations (platform/application/Translations.h).
void RegisterTranslations();
