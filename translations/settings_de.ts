<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAccessibleText</name>
    <message>
        <source>Jumper, %1</source>
        <translation>Steckbrücke, %1</translation>
    </message>
    <message>
        <source>%1 jumper, %2</source>
        <translation>Steckbrücke %1, %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>left pair</source>
        <translation>linkes Paar</translation>
    </message>
    <message>
        <source>right pair</source>
        <translation>rechtes Paar</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>switch %1</source>
        <translation>Schalter %1</translation>
    </message>
    <message>
        <source> on</source>
        <translation> ein</translation>
    </message>
    <message>
        <source> off</source>
        <translation> aus</translation>
    </message>
    <message>
        <source>information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>blue circle</source>
        <translation>blauer Kreis</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>roter Kreis</translation>
    </message>
    <message>
        <source>yellow circle</source>
        <translation>gelber Kreis</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Anordnen</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>&amp;Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Left</source>
        <translation>Ctrl+Shift+Left</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>&amp;Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Right</source>
        <translation>Ctrl+Shift+Right</translation>
    </message>
    <message>
        <source>Align &amp;Top Edges</source>
        <translation>&amp;Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up</source>
        <translation>Ctrl+Shift+Up</translation>
    </message>
    <message>
        <source>Align &amp;Bottom Edges</source>
        <translation>&amp;Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Down</source>
        <translation>Ctrl+Shift+Down</translation>
    </message>
    <message>
        <source>Align &amp;Horizontal Centres</source>
        <translation>&amp;Horizontal mittig ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Alt+H</source>
        <translation>Ctrl+Alt+H</translation>
    </message>
    <message>
        <source>Align &amp;Vertical Centres</source>
        <translation>&amp;Vertikal mittig ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>&amp;Distribute Horizontally</source>
        <translation>Horizontal &amp;verteilen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+J</source>
        <translation>Ctrl+Alt+J</translation>
    </message>
    <message>
        <source>Distribute V&amp;ertically</source>
        <translation>Vertikal v&amp;erteilen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+K</source>
        <translation>Ctrl+Alt+K</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Ctrl+Alt+W</source>
        <translation>Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Same Hei&amp;ght</source>
        <translation>Gleiche &amp;Höhe</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Ctrl+Alt+F</source>
        <translation>Ctrl+Alt+F</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Ctrl+Alt+B</source>
        <translation>Ctrl+Alt+B</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am &amp;Raster ausrichten</translation>
    </message>
    <message>
        <source>Ctrl+Alt+G</source>
        <translation>Ctrl+Alt+G</translation>
    </message>
    <message>
        <source>Grid S&amp;tep</source>
        <translation>Raster&amp;weite</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <translation>es ist ein symbolischer Link auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>no free name for a temporary file in its folder</source>
        <translation>kein freier Name für eine temporäre Datei in ihrem Ordner</translation>
    </message>
    <message>
        <source>cannot keep its owner and group: %1</source>
        <translation>Eigentümer und Gruppe lassen sich nicht erhalten: %1</translation>
    </message>
    <message>
        <source>cannot keep its permissions: %1</source>
        <translation>die Zugriffsrechte lassen sich nicht erhalten: %1</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>es bezeichnet einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it was replaced by a symbolic link while being written</source>
        <translation>es wurde beim Schreiben durch einen symbolischen Link ersetzt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>written, but its folder could not be flushed to disk: %1</source>
        <translation>geschrieben, aber ihr Ordner ließ sich nicht auf den Datenträger schreiben: %1</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>%1 has already been assigned to %2.</source>
        <translation>%1 ist bereits %2 zugeordnet.</translation>
    </message>
    <message>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <translation>Die Eigenschaft RadioPanel von %1 wurde geändert. Die verknüpfte Komponente %2 angleichen?</translation>
    </message>
    <message>
        <source>%1 on the card picture; press to close its window</source>
        <translation>%1 auf dem Kartenbild; drücken schließt sein Fenster</translation>
    </message>
    <message>
        <source>%1 on the card picture; press to open its window and keep it open</source>
        <translation>%1 auf dem Kartenbild; drücken öffnet sein Fenster und hält es offen</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>unexpected argument %1 (a page file is given with --page)</source>
        <translation>unerwartetes Argument %1 (eine Seitendatei wird mit --page angegeben)</translation>
    </message>
    <message>
        <source>option --page needs a page file</source>
        <translation>Option --page braucht eine Seitendatei</translation>
    </message>
    <message>
        <source>option --page given twice</source>
        <translation>Option --page doppelt angegeben</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>Usage: %1 [--page FILE] [--help] [--version]</source>
        <translation>Aufruf: %1 [--page DATEI] [--help] [--version]</translation>
    </message>
    <message>
        <source>Shows the QX-400A / QX-400B card with its jumpers, switches and connectors
and explains how to set them.

  --page FILE   show the page in FILE (a page file in JSON, its pictures
                named relative to the file&apos;s folder) instead of the board
                page built into the program; a page that cannot be read
                is reported on standard error with exit status 1
  -h, --help    show this help and exit
  --version     show the version and exit

The toolkit&apos;s own options (-platform NAME, -display DISPLAY, -style NAME,
...) are accepted as well. Exit status: 0 when the program ends normally,
1 when the page or the display cannot be used, 2 for wrong arguments.
</source>
        <translation>Zeigt die Karte QX-400A / QX-400B mit ihren Steckbrücken, Schaltern und
Anschlüssen und erklärt, wie sie eingestellt werden.

  --page DATEI  die Seite in DATEI zeigen (eine Seitendatei in JSON, ihre
                Bilder relativ zum Ordner der Datei angegeben) statt der
                eingebauten Kartenseite; eine Seite, die nicht gelesen werden
                kann, wird auf der Standardfehlerausgabe mit Status 1 gemeldet
  -h, --help    diese Hilfe zeigen und beenden
  --version     die Version zeigen und beenden

Die Optionen des Toolkits (-platform NAME, -display DISPLAY, -style NAME,
...) werden ebenfalls angenommen. Exit-Status: 0 bei normalem Ende,
1 wenn die Seite oder die Anzeige nicht nutzbar ist, 2 bei falschen Argumenten.
</translation>
    </message>
</context>
<context>
    <name>TComponent</name>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Eine Komponente namens %1 gibt es schon</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>„%1“ ist kein gültiger Komponentenname</translation>
    </message>
</context>
<context>
    <name>TDesignDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no components.</source>
        <translation>Die Zwischenablage enthält keine Komponenten.</translation>
    </message>
    <message>
        <source>The page already has a component named %1; names must be unique</source>
        <translation>Die Seite hat schon eine Komponente namens %1; Namen müssen eindeutig sein</translation>
    </message>
    <message>
        <source>The page cannot be saved as %1: that file is the page&apos;s picture %2. Choose another name.</source>
        <translation>Die Seite kann nicht als %1 gespeichert werden: diese Datei ist das Bild %2 der Seite. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The page cannot be saved as %1: it would take %2 bytes, more than the %3 MiB (%4 bytes) a page file may hold. Nothing was written.</source>
        <translation>Die Seite kann nicht als %1 gespeichert werden: sie bräuchte %2 Bytes, mehr als die %3 MiB (%4 Bytes), die eine Seitendatei fassen darf. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has no event %2</source>
        <translation>%1 hat kein Ereignis %2</translation>
    </message>
    <message>
        <source>%1 has no handler %2 that fits %3</source>
        <translation>%1 hat keine Ereignisbehandlungsroutine %2, die zu %3 passt</translation>
    </message>
    <message>
        <source>A page cannot create a %1.</source>
        <translation>Eine Seite kann kein %1 anlegen.</translation>
    </message>
    <message>
        <source>A menu item goes on a menu or on another menu item: choose one first.</source>
        <translation>Ein Menüeintrag gehört in ein Menü oder unter einen anderen Menüeintrag: wählen Sie zuerst eins davon.</translation>
    </message>
    <message>
        <source>The page has another picture named %1 already.</source>
        <translation>Die Seite hat schon ein anderes Bild namens %1.</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>%1 shows no picture in %2.</source>
        <translation>%1 zeigt in %2 kein Bild.</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 hat keine Eigenschaft %2</translation>
    </message>
    <message>
        <source>%1 must lie between %2 and %3</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>%1: no such value</source>
        <translation>%1: diesen Wert gibt es nicht</translation>
    </message>
    <message>
        <source>%1 cannot name %2, a %3</source>
        <translation>%1 kann nicht auf %2 verweisen, ein %3</translation>
    </message>
    <message>
        <source>%1 is not set from the property grid</source>
        <translation>%1 wird nicht in der Eigenschaftenliste eingestellt</translation>
    </message>
    <message>
        <source>a %1 has no initial value for %2</source>
        <translation>ein %1 hat keinen Anfangswert für %2</translation>
    </message>
    <message>
        <source>A component on the page needs a name</source>
        <translation>Eine Komponente der Seite braucht einen Namen</translation>
    </message>
    <message>
        <source>%1 is no shown text</source>
        <translation>%1 ist kein angezeigter Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag</source>
        <translation>„%1“ ist kein Sprachkürzel</translation>
    </message>
</context>
<context>
    <name>TDesignerCommandLine</name>
    <message>
        <source>unexpected argument %1 (one page at a time)</source>
        <translation>unerwartetes Argument %1 (eine Seite auf einmal)</translation>
    </message>
    <message>
        <source>option --photograph needs a picture file</source>
        <translation>Option --photograph braucht eine Bilddatei</translation>
    </message>
    <message>
        <source>option --photograph given twice</source>
        <translation>Option --photograph doppelt angegeben</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>a page file and --photograph cannot go together</source>
        <translation>eine Seitendatei und --photograph gehen nicht zusammen</translation>
    </message>
    <message>
        <source>Usage: %1 [PAGE.json | --photograph PHOTO.jpg] [--help] [--version]</source>
        <translation>Aufruf: %1 [SEITE.json | --photograph FOTO.jpg] [--help] [--version]</translation>
    </message>
    <message>
        <source>Designs the pages that qx400-settings shows with --page: a card&apos;s photograph,
the circles over its parts and the panels their windows show.

  PAGE.json                open this page file
  --photograph PHOTO.jpg   start a new page showing this photograph
  -h, --help               show this help and exit
  --version                show the version and exit

The toolkit&apos;s own options (-platform NAME, -display DISPLAY, -style NAME,
...) are accepted as well. Exit status: 0 when the designer ends normally,
1 when no display can be used, 2 for wrong arguments.
</source>
        <translation>Entwirft die Seiten, die qx400-settings mit --page zeigt: das Foto einer Karte,
die Kreise über ihren Bauteilen und die Felder, die ihre Fenster zeigen.

  SEITE.json               diese Seitendatei öffnen
  --photograph FOTO.jpg    eine neue Seite mit diesem Foto beginnen
  -h, --help               diese Hilfe zeigen und beenden
  --version                die Version zeigen und beenden

Die Optionen des Toolkits (-platform NAME, -display DISPLAY, -style NAME,
...) werden ebenfalls angenommen. Exit-Status: 0 bei normalem Ende des
Designers, 1 wenn keine Anzeige nutzbar ist, 2 bei falschen Argumenten.
</translation>
    </message>
</context>
<context>
    <name>TDesignerWindow</name>
    <message>
        <source>The page&apos;s form opens in a window of its own.
File &gt; New from Photograph... starts a page, File &gt; Open... opens one.</source>
        <translation>Das Formular der Seite öffnet sich in einem eigenen Fenster.
Datei &gt; Neu aus Foto... beginnt eine Seite, Datei &gt; Öffnen... öffnet eine.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New from Photograph...</source>
        <translation>&amp;Neu aus Foto...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Settings Designer</source>
        <translation>&amp;Über Settings Designer</translation>
    </message>
    <message>
        <source>About Settings Designer</source>
        <translation>Über Settings Designer</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Save Page As</source>
        <translation>Seite speichern unter</translation>
    </message>
    <message>
        <source>New Page from Photograph</source>
        <translation>Neue Seite aus Foto</translation>
    </message>
    <message>
        <source>Photographs (*.jpg *.jpeg)</source>
        <translation>Fotos (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Page files (*.json)</source>
        <translation>Seitendateien (*.json)</translation>
    </message>
    <message>
        <source>Settings Designer %1

Designs the card pages that QX-400 Settings shows with --page: a card&apos;s photograph, the circles over its parts and the panels with the jumpers, switches and radio buttons their windows show.

Listed on the desktop as QX-400 Settings Designer, installed as qx400-settings-designer.

Licence: LicenseRef-proprietary. No licence has been granted yet; the QX-400 Settings developers keep all rights.</source>
        <translation>Settings Designer %1

Entwirft die Kartenseiten, die QX-400 Settings mit --page zeigt: das Foto einer Karte, die Kreise über ihren Bauteilen und die Felder mit den Steckbrücken, DIP-Schaltern und Optionsfeldern, die ihre Fenster zeigen.

Auf dem Desktop als QX-400 Settings Designer aufgeführt, installiert als qx400-settings-designer.

Lizenz: LicenseRef-proprietary. Eine Lizenz wurde noch nicht erteilt; alle Rechte liegen bei den Entwicklern von QX-400 Settings.</translation>
    </message>
    <message>
        <source>The Settings program was found neither beside the designer nor on the PATH.</source>
        <translation>Das Programm Settings wurde weder neben dem Designer noch im PATH gefunden.</translation>
    </message>
    <message>
        <source>Settings could not be started: %1</source>
        <translation>Settings konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Popup Place</source>
        <translation>&amp;Platz der Fenster</translation>
    </message>
    <message>
        <source>For 1280 x 1024</source>
        <translation>Für 1280 x 1024</translation>
    </message>
    <message>
        <source>For 1024 x 768</source>
        <translation>Für 1024 x 768</translation>
    </message>
    <message>
        <source>For 800 x 600</source>
        <translation>Für 800 x 600</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Zoom 200 %</source>
        <translation>&amp;Vergrößern auf 200 %</translation>
    </message>
    <message>
        <source>%1 has changes that were not saved when the designer last ended.
Restore them? (No discards them.)</source>
        <translation>%1 hat Änderungen, die beim letzten Beenden des Designers nicht gespeichert wurden.
Wiederherstellen? (Nein verwirft sie.)</translation>
    </message>
    <message>
        <source>The unsaved changes cannot be restored: %1</source>
        <translation>Die nicht gespeicherten Änderungen lassen sich nicht wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>DIP switch</source>
        <translation>DIP-Schalter</translation>
    </message>
    <message>
        <source>DIP switch, %1</source>
        <translation>DIP-Schalter, %1</translation>
    </message>
    <message>
        <source>DIP switch, a display of the switch positions</source>
        <translation>DIP-Schalter, eine Anzeige der Schalterstellungen</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>the connection to the display was lost</source>
        <translation>die Verbindung zum Display ist abgebrochen</translation>
    </message>
    <message>
        <source>no usable display (%1)</source>
        <translation>kein nutzbares Display (%1)</translation>
    </message>
    <message>
        <source>XWayland at DISPLAY &quot;%1&quot; does not answer: running natively on %2, where the compositor places every window</source>
        <translation>XWayland auf DISPLAY „%1“ antwortet nicht: das Programm läuft direkt unter %2, wo der Compositor jedes Fenster platziert</translation>
    </message>
    <message>
        <source>the windowing system &quot;%1&quot; cannot be started</source>
        <translation>das Fenstersystem „%1“ lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display &quot;%1&quot;</source>
        <translation>keine Verbindung zum Wayland-Display „%1“</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot; nor to the Wayland display &quot;%2&quot;</source>
        <translation>keine Verbindung zum X-Display „%1“ und auch nicht zum Wayland-Display „%2“</translation>
    </message>
    <message>
        <source>cannot connect to the X display &quot;%1&quot;</source>
        <translation>keine Verbindung zum X-Display „%1“</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>TDocumentOutput</name>
    <message>
        <source>Could not start the PDF file %1</source>
        <translation>Die PDF-Datei %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not make the PDF file %1</source>
        <translation>Die PDF-Datei %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Print Settings Sheet</source>
        <translation>Einstellungsblatt drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Could not start printing</source>
        <translation>Der Druck konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Could not finish printing</source>
        <translation>Der Druck konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Could not finish the PDF file %1</source>
        <translation>Die PDF-Datei %1 konnte nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>THelpText</name>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Einstellprogramm für die Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellprogramm für %1</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bei der ersten Benutzung des Programms bereit.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <translation>%1 erklären, wie Steckbrücken und Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>%1 dienen nur der Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed.</source>
        <translation>%1 betreffen die Kalibrierung und Einstellungen, bei denen die Hardware tatsächlich angesteuert werden muss. Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <translation>Gehen Sie die %1 (mit denselben Einstellungen) noch einmal durch, um dieses Programm einzurichten, und führen Sie dann die %2 aus.</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>Einstellkreise</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen.</source>
        <translation>Fahren Sie mit der Maus über die Markierungskreise, um Fenster zu %1, %2 und %3 zu sehen. Klicken Sie auf einen Markierungskreis, damit sein Fenster geöffnet bleibt.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Make sure to set the jumpers for each option group %1 the configuration options for each port are handled identically;</source>
        <translation>Stecken Sie die Steckbrücken für jede Optionsgruppe %1 die Einstellungen sind für jeden Anschluss gleich;</translation>
    </message>
    <message>
        <source>this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>dieses Programm zeigt die Einstellung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <translation>Eine Liste der eingebauten %1-Karten erhalten Sie mit „%2“ im Menü File.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Technischen Support erhalten Sie auf mehreren Wegen. Am schnellsten ist ein Blick in die betreffenden Abschnitte des Handbuchs. Manche Fragen erfordern aber persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Bei allen Fragen zum Produkt erreichen Sie uns %2.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Quillset CD at hand.</source>
        <translation>Damit wir Ihnen schnell und gut helfen können, sitzen Sie bei Ihrem Anruf bitte am Computer und halten Sie das %1-Handbuch und die Quillset-CD bereit.</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
</context>
<context>
    <name>THighlightMenuEntry</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Page error: the board page %1 is not embedded</source>
        <translation>Seitenfehler: die Kartenseite %1 ist nicht eingebaut</translation>
    </message>
    <message>
        <source>Page error: %1: the page has no %2, which the form&apos;s code uses</source>
        <translation>Seitenfehler: %1: der Seite fehlt %2, das der Code des Formulars verwendet</translation>
    </message>
</context>
<context>
    <name>TModulePrinter</name>
    <message>
        <source>Printing is not available: the print module %1 cannot be opened</source>
        <translation>Drucken ist nicht möglich: das Druckmodul %1 lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPageFile</name>
    <message>
        <source>is a directory</source>
        <translation>ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>picture %1 %2</source>
        <translation>Bild %1 %2</translation>
    </message>
    <message>
        <source>Page error: no page file named</source>
        <translation>Seitenfehler: keine Seitendatei angegeben</translation>
    </message>
    <message>
        <source>Page error: %1: %2</source>
        <translation>Seitenfehler: %1: %2</translation>
    </message>
    <message>
        <source>no picture named</source>
        <translation>kein Bild angegeben</translation>
    </message>
    <message>
        <source>is no file name</source>
        <translation>ist kein Dateiname</translation>
    </message>
    <message>
        <source>is not named relative to the page&apos;s folder</source>
        <translation>ist nicht relativ zum Ordner der Seite angegeben</translation>
    </message>
    <message>
        <source>lies outside the page&apos;s folder</source>
        <translation>liegt außerhalb des Ordners der Seite</translation>
    </message>
    <message>
        <source>cannot be found: the page&apos;s folder is gone</source>
        <translation>ist nicht zu finden: der Ordner der Seite existiert nicht mehr</translation>
    </message>
    <message>
        <source>is not in the page&apos;s folder (%1)</source>
        <translation>liegt nicht im Ordner der Seite (%1)</translation>
    </message>
</context>
<context>
    <name>TPageParser</name>
    <message>
        <source>value</source>
        <translation>einem Wert</translation>
    </message>
    <message>
        <source>object key</source>
        <translation>einem Objektschlüssel</translation>
    </message>
    <message>
        <source>object separator</source>
        <translation>einem Trenner im Objekt</translation>
    </message>
    <message>
        <source>object</source>
        <translation>einem Objekt</translation>
    </message>
    <message>
        <source>array</source>
        <translation>einem Array</translation>
    </message>
    <message>
        <source>&apos;[&apos;, &apos;{&apos;, or a literal</source>
        <translation>&apos;[&apos;, &apos;{&apos; oder ein Literal</translation>
    </message>
    <message>
        <source>true literal</source>
        <translation>Literal true</translation>
    </message>
    <message>
        <source>false literal</source>
        <translation>Literal false</translation>
    </message>
    <message>
        <source>null literal</source>
        <translation>Literal null</translation>
    </message>
    <message>
        <source>string literal</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>number literal</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>end of input</source>
        <translation>Ende der Eingabe</translation>
    </message>
    <message>
        <source>&lt;parse error&gt;</source>
        <translation>&lt;Lesefehler&gt;</translation>
    </message>
    <message>
        <source>&lt;uninitialized&gt;</source>
        <translation>&lt;nicht belegt&gt;</translation>
    </message>
    <message>
        <source>unknown token</source>
        <translation>unbekanntes Zeichen</translation>
    </message>
    <message>
        <source>invalid literal</source>
        <translation>ungültiges Literal</translation>
    </message>
    <message>
        <source>invalid BOM; must be 0xEF 0xBB 0xBF if given</source>
        <translation>ungültige Bytereihenfolgemarke; sie muss, falls vorhanden, 0xEF 0xBB 0xBF sein</translation>
    </message>
    <message>
        <source>invalid comment; expecting &apos;/&apos; or &apos;*&apos; after &apos;/&apos;</source>
        <translation>ungültiger Kommentar; nach &apos;/&apos; muss &apos;/&apos; oder &apos;*&apos; folgen</translation>
    </message>
    <message>
        <source>invalid comment; missing closing &apos;*/&apos;</source>
        <translation>ungültiger Kommentar; das schließende &apos;*/&apos; fehlt</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;-&apos;</source>
        <translation>ungültige Zahl; nach &apos;-&apos; muss eine Ziffer folgen</translation>
    </message>
    <message>
        <source>invalid number; expected digit after &apos;.&apos;</source>
        <translation>ungültige Zahl; nach &apos;.&apos; muss eine Ziffer folgen</translation>
    </message>
    <message>
        <source>invalid number; expected digit after exponent sign</source>
        <translation>ungültige Zahl; nach dem Vorzeichen des Exponenten muss eine Ziffer folgen</translation>
    </message>
    <message>
        <source>invalid number; expected &apos;+&apos;, &apos;-&apos;, or digit after exponent</source>
        <translation>ungültige Zahl; nach dem Exponenten muss &apos;+&apos;, &apos;-&apos; oder eine Ziffer folgen</translation>
    </message>
    <message>
        <source>invalid string: &apos;\u&apos; must be followed by 4 hex digits</source>
        <translation>ungültige Zeichenkette: auf &apos;\u&apos; müssen 4 Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>invalid string: forbidden character after backslash</source>
        <translation>ungültige Zeichenkette: unzulässiges Zeichen nach dem Backslash</translation>
    </message>
    <message>
        <source>invalid string: ill-formed UTF-8 byte</source>
        <translation>ungültige Zeichenkette: fehlerhaftes UTF-8-Byte</translation>
    </message>
    <message>
        <source>invalid string: missing closing quote</source>
        <translation>ungültige Zeichenkette: das schließende Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF</source>
        <translation>ungültige Zeichenkette: auf ein Ersatzzeichen U+D800..U+DBFF muss U+DC00..U+DFFF folgen</translation>
    </message>
    <message>
        <source>invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF</source>
        <translation>ungültige Zeichenkette: ein Ersatzzeichen U+DC00..U+DFFF muss auf U+D800..U+DBFF folgen</translation>
    </message>
    <message>
        <source>invalid string: control character %1 must be escaped to %2</source>
        <translation>ungültige Zeichenkette: das Steuerzeichen %1 muss als %2 geschrieben werden</translation>
    </message>
    <message>
        <source>number overflow parsing &apos;%1&apos;</source>
        <translation>Zahlenüberlauf beim Lesen von &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>unerwartet: %1</translation>
    </message>
    <message>
        <source>%1; last read: &apos;%2&apos;</source>
        <translation>%1; zuletzt gelesen: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1; expected %2</source>
        <translation>%1; erwartet: %2</translation>
    </message>
    <message>
        <source>syntax error while parsing %1 - %2</source>
        <translation>Syntaxfehler in %1 - %2</translation>
    </message>
</context>
<context>
    <name>TPageReader</name>
    <message>
        <source>Page error: %1: %2</source>
        <translation>Seitenfehler: %1: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>&lt;unnamed %1&gt;</source>
        <translation>&lt;%1 ohne Namen&gt;</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>the string %1</source>
        <translation>die Zeichenkette %1</translation>
    </message>
    <message>
        <source>the integer %1</source>
        <translation>die ganze Zahl %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a value of another kind</source>
        <translation>ein Wert anderer Art</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>an integer from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>no embedded resource %1</source>
        <translation>keine eingebaute Ressource %1</translation>
    </message>
    <message>
        <source>Page error at line %1: %2</source>
        <translation>Seitenfehler in Zeile %1: %2</translation>
    </message>
    <message>
        <source>Page error: %1</source>
        <translation>Seitenfehler: %1</translation>
    </message>
    <message>
        <source>a component object</source>
        <translation>ein Komponentenobjekt</translation>
    </message>
    <message>
        <source>unknown key %1 (a component has class, name, properties, children)</source>
        <translation>unbekannter Schlüssel %1 (eine Komponente hat class, name, properties, children)</translation>
    </message>
    <message>
        <source>missing &quot;class&quot;</source>
        <translation>„class“ fehlt</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>ein Klassenname</translation>
    </message>
    <message>
        <source>a component name</source>
        <translation>ein Komponentenname</translation>
    </message>
    <message>
        <source>unknown class %1</source>
        <translation>unbekannte Klasse %1</translation>
    </message>
    <message>
        <source>the page describes a %1, which a %2 cannot stand in for</source>
        <translation>die Seite beschreibt ein %1, das ein %2 nicht vertreten kann</translation>
    </message>
    <message>
        <source>the page describes a %1, which a %2 is not</source>
        <translation>die Seite beschreibt ein %1, was ein %2 nicht ist</translation>
    </message>
    <message>
        <source>an array of components</source>
        <translation>ein Array von Komponenten</translation>
    </message>
    <message>
        <source>components nested deeper than %1 levels</source>
        <translation>Komponenten tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>class %1 cannot be created by a page</source>
        <translation>die Klasse %1 kann nicht von einer Seite angelegt werden</translation>
    </message>
    <message>
        <source>creating a %1 failed: %2</source>
        <translation>Anlegen eines %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>„%1“ ist kein gültiger Komponentenname</translation>
    </message>
    <message>
        <source>a %1 cannot be placed under the %2 %3</source>
        <translation>ein %1 kann nicht unter %2 %3 gesetzt werden</translation>
    </message>
    <message>
        <source>an object of properties</source>
        <translation>ein Objekt mit Eigenschaften</translation>
    </message>
    <message>
        <source>%1 has no property %2</source>
        <translation>%1 hat keine Eigenschaft %2</translation>
    </message>
    <message>
        <source>%1 is no shown text, so it has no translations</source>
        <translation>%1 ist kein angezeigter Text und hat daher keine Übersetzungen</translation>
    </message>
    <message>
        <source>%1 is no language tag (a language of 2 or 3 lowercase letters, then - or _ and a region of 2 capital letters or 3 digits: de, de-AT, es_419)</source>
        <translation>%1 ist kein Sprachkürzel (eine Sprache aus 2 oder 3 Kleinbuchstaben, dann - oder _ und eine Region aus 2 Großbuchstaben oder 3 Ziffern: de, de-AT, es_419)</translation>
    </message>
    <message>
        <source>%1 is given twice in the language %2</source>
        <translation>%1 ist zweimal in der Sprache %2 angegeben</translation>
    </message>
    <message>
        <source>expected %1 items, one for each of %2, found %3</source>
        <translation>erwartet: %1 Einträge, einer je Eintrag von %2, gefunden: %3</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array of strings</source>
        <translation>ein Array von Zeichenketten</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>einer der Werte %1</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a colour name or number</source>
        <translation>ein Farbname oder eine Farbnummer</translation>
    </message>
    <message>
        <source>a colour name or 32-bit number</source>
        <translation>ein Farbname oder eine 32-Bit-Zahl</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>an array of %1</source>
        <translation>ein Array aus %1</translation>
    </message>
    <message>
        <source>a set has at most 63 members</source>
        <translation>eine Menge hat höchstens 63 Elemente</translation>
    </message>
    <message>
        <source>a handler name</source>
        <translation>der Name einer Ereignisbehandlungsroutine</translation>
    </message>
    <message>
        <source>the object does not exist</source>
        <translation>das Objekt gibt es nicht</translation>
    </message>
    <message>
        <source>a resource name</source>
        <translation>ein Ressourcenname</translation>
    </message>
    <message>
        <source>the picture does not exist</source>
        <translation>das Bild gibt es nicht</translation>
    </message>
    <message>
        <source>picture %1 (%2 x %3) would take the page&apos;s pictures past %4 Mpixel</source>
        <translation>mit Bild %1 (%2 x %3) kämen die Bilder der Seite über %4 Megapixel</translation>
    </message>
    <message>
        <source>a %1 does not fit the published field %2 of %3</source>
        <translation>ein %1 passt nicht in das veröffentlichte Feld %2 von %3</translation>
    </message>
    <message>
        <source>no component named %1</source>
        <translation>keine Komponente namens %1</translation>
    </message>
    <message>
        <source>%1 has no published handler %2</source>
        <translation>%1 hat keine veröffentlichte Ereignisbehandlungsroutine %2</translation>
    </message>
    <message>
        <source>the handler %1 does not fit a %2 (its parameters or result differ)</source>
        <translation>die Ereignisbehandlungsroutine %1 passt nicht zu %2 (Parameter oder Ergebnis weichen ab)</translation>
    </message>
    <message>
        <source>%1 is a %2, which does not fit here (%3)</source>
        <translation>%1 ist ein %2 und passt hier nicht (%3)</translation>
    </message>
    <message>
        <source>component is of the wrong class</source>
        <translation>die Komponente hat die falsche Klasse</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>TPageWriter</name>
    <message>
        <source>Page error: cannot write the page: %1</source>
        <translation>Seitenfehler: die Seite kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TPalette</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>(choose)</source>
        <translation>(auswählen)</translation>
    </message>
    <message>
        <source>Click on the form to add a %1, drag to give its size; Shift keeps it for more</source>
        <translation>Klicken Sie auf das Formular, um ein %1 hinzuzufügen, ziehen Sie für seine Größe; mit Umschalt bleibt es für weitere gewählt</translation>
    </message>
</context>
<context>
    <name>TPicture</name>
    <message>
        <source>Picture resource not found: %1</source>
        <translation>Bildressource nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Unknown picture format in resource %1</source>
        <translation>Unbekanntes Bildformat in Ressource %1</translation>
    </message>
    <message>
        <source>Unknown picture format in %1</source>
        <translation>Unbekanntes Bildformat in %1</translation>
    </message>
</context>
<context>
    <name>TPictureStore</name>
    <message>
        <source>no picture &quot;%1&quot; belongs to the page</source>
        <translation>zur Seite gehört kein Bild „%1“</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>another file named %1 is already in %2</source>
        <translation>in %2 liegt schon eine andere Datei namens %1</translation>
    </message>
    <message>
        <source>%1 is no file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1 is larger than a photograph of a page may be</source>
        <translation>%1 ist größer, als das Foto einer Seite sein darf</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TProgramCommands</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Settings</source>
        <translation>&amp;Über Settings</translation>
    </message>
    <message>
        <source>Settings %1</source>
        <translation>Settings %1</translation>
    </message>
    <message>
        <source>A configuration assistant for the QX-400A and QX-400B PCI/104 cards: it shows the card with its jumpers, switches and connectors and explains how to set them.

Listed on the desktop as QX-400 Settings, installed as qx400-settings.

Licence: LicenseRef-proprietary. No licence has been granted yet; the QX-400 Settings developers keep all rights.</source>
        <translation>Ein Einstellassistent für die PCI/104-Karten QX-400A und QX-400B: Er zeigt die Karte mit ihren Steckbrücken, Schaltern und Anschlüssen und erklärt, wie sie eingestellt werden.

Auf dem Desktop als QX-400 Settings aufgeführt, installiert als qx400-settings.

Lizenz: LicenseRef-proprietary. Eine Lizenz wurde noch nicht erteilt; alle Rechte liegen bei den Entwicklern von QX-400 Settings.</translation>
    </message>
    <message>
        <source>About Settings</source>
        <translation>Über Settings</translation>
    </message>
</context>
<context>
    <name>TPropertyGrid</name>
    <message>
        <source>Reset to initial value</source>
        <translation>Auf Anfangswert zurücksetzen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Umbenennen in %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Reset %1</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Choose a Photograph</source>
        <translation>Foto auswählen</translation>
    </message>
    <message>
        <source>Photographs (*.jpg *.jpeg)</source>
        <translation>Fotos (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The language of the texts shown and edited</source>
        <translation>Die Sprache der gezeigten und bearbeiteten Texte</translation>
    </message>
    <message>
        <source>Set %1 in %2</source>
        <translation>%1 in %2 setzen</translation>
    </message>
    <message>
        <source>Reset %1 in %2</source>
        <translation>%1 in %2 zurücksetzen</translation>
    </message>
    <message>
        <source>Page&apos;s own texts</source>
        <translation>Eigene Texte der Seite</translation>
    </message>
</context>
<context>
    <name>TSettingsMain</name>
    <message>
        <source>%1: not enough memory</source>
        <translation>%1: nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TSettingsSheet</name>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>keine Auswahl</translation>
    </message>
    <message>
        <source> (fixed)</source>
        <translation> (fest)</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>Einstellungen %1</translation>
    </message>
    <message>
        <source>Made %1 with Settings %2</source>
        <translation>Erstellt am %1 mit Settings %2</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>Machine or system</source>
        <translation>Maschine oder Anlage</translation>
    </message>
    <message>
        <source>Card serial number</source>
        <translation>Seriennummer der Karte</translation>
    </message>
    <message>
        <source>Installed by</source>
        <translation>Eingebaut von</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>built-in page</source>
        <translation>eingebaute Seite</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D-Wandler fällt vollständig aus. Die Karte ist vielleicht nicht eingebaut oder auf eine andere Basisadresse eingestellt.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall A/D-Wandler</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Kalibrierung gestartet, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genug Zeitgeber verfügbar</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <translation>Kanal %1	%2</translation>
    </message>
</context>
<context>
    <name>TSheetCommands</name>
    <message>
        <source>%Y-%m-%d %H:%M %Z</source>
        <translation>%d.%m.%Y %H:%M %Z</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Settings Sheet...</source>
        <translation>Einstellungsblatt &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Save Settings Sheet as PDF...</source>
        <translation>Einstellungsblatt als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Copy Settings</source>
        <translation>Einstellungen &amp;kopieren</translation>
    </message>
    <message>
        <source>Save Settings Sheet as PDF</source>
        <translation>Einstellungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 Einstellungen</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>Three-pin jumper; each press moves the cap</source>
        <translation>Dreipolige Steckbrücke; jeder Druck versetzt den Jumper</translation>
    </message>
    <message>
        <source>Three-pin jumper, shown for reference</source>
        <translation>Dreipolige Steckbrücke, nur zur Ansicht</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>closed</source>
        <translation>gesteckt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Two-pin jumper; press to put the cap on or take it off</source>
        <translation>Zweipolige Steckbrücke; drücken steckt den Jumper auf oder zieht ihn ab</translation>
    </message>
    <message>
        <source>Two-pin jumper, shown for reference</source>
        <translation>Zweipolige Steckbrücke, nur zur Ansicht</translation>
    </message>
</context>
</TS>
