<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DialogWindows</name>
    <message>
        <source>The choices this dialog saved for %1 are dropped: its saved options and the server&apos;s defaults apply.</source>
        <translation>Die von diesem Dialog für %1 gesicherten Einstellungen sind verworfen: Es gelten seine gesicherten Optionen und die Vorgaben des Servers.</translation>
    </message>
</context>
<context>
    <name>FeaturesTab</name>
    <message>
        <source>The print server&apos;s administrator sets these options.</source>
        <translation>Diese Optionen legt der Administrator des Druckservers fest.</translation>
    </message>
    <message>
        <source>Printer Features</source>
        <translation>Druckerfunktionen</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>This printer has none of the %1 options.</source>
        <translation>Dieser Drucker hat keine der Optionen von %1.</translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Save as Preset</source>
        <translation>Als Voreinstellung sichern</translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation>&amp;Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>A name takes letters, digits and punctuation, but no spaces, /, #, quotes or backslashes.</source>
        <translation>Ein Name besteht aus Buchstaben, Ziffern und Satzzeichen, aber ohne Leerzeichen, /, #, Anführungszeichen oder Backslashes.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>The name has a character that a name cannot take.</source>
        <translation>Der Name enthält ein Zeichen, das ein Name nicht enthalten darf.</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1: %2: position not known</source>
        <translation>%1: %2: Lage nicht bekannt</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Blatt %1 von %2</translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau einblenden</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Su&amp;mmary</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>The choices this dialog saved for %1 are in force; the printer&apos;s saved options differ in %2. Presets ▸ Reset to Printer Defaults uses the printer&apos;s.</source>
        <translation>Es gelten die Einstellungen, die dieser Dialog für %1 gesichert hat; die gesicherten Optionen des Druckers weichen ab bei %2. Voreinstellungen ▸ Auf Druckerstandard zurücksetzen verwendet die des Druckers.</translation>
    </message>
    <message>
        <source>Your print settings could not be read (%1). The window starts with empty print settings; Save replaces the file.</source>
        <translation>Ihre Druckeinstellungen konnten nicht gelesen werden (%1). Das Fenster beginnt mit leeren Druckeinstellungen; Sichern ersetzt die Datei.</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>Print settings saved to %1.</source>
        <translation>Druckeinstellungen in %1 gesichert.</translation>
    </message>
    <message>
        <source>%1 does not accept jobs now (%2). Send the job anyway?</source>
        <translation>%1 nimmt zurzeit keine Aufträge an (%2). Den Auftrag trotzdem senden?</translation>
    </message>
    <message>
        <source>%1 is stopped (%2). The job will wait until the queue is started again. Print anyway?</source>
        <translation>%1 ist angehalten (%2). Der Auftrag wartet, bis die Warteschlange wieder gestartet wird. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>&amp;Print Anyway</source>
        <translation>&amp;Trotzdem drucken</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation>&amp;Nicht drucken</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Job %1 sent to %2.</source>
        <translation>Auftrag %1 an %2 gesendet.</translation>
    </message>
    <message>
        <source>Print “%1”</source>
        <translation>„%1“ drucken</translation>
    </message>
    <message>
        <source>Conflicting options: %1</source>
        <translation>Widersprüchliche Optionen: %1</translation>
    </message>
</context>
<context>
    <name>PrinterLine</name>
    <message>
        <source>Save as &amp;Defaults</source>
        <translation>Als &amp;Standard sichern</translation>
    </message>
    <message>
        <source>Save as &amp;Preset…</source>
        <translation>Als &amp;Voreinstellung sichern …</translation>
    </message>
    <message>
        <source>&amp;Remove Preset</source>
        <translation>Voreinstellung &amp;entfernen</translation>
    </message>
    <message>
        <source>Reset to Printer De&amp;faults</source>
        <translation>Auf &amp;Druckerstandard zurücksetzen</translation>
    </message>
    <message>
        <source>Pre&amp;sets</source>
        <translation>&amp;Voreinstellungen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>%1, not accepting jobs</source>
        <translation>%1, nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Saved as the defaults of %1 in %2.</source>
        <translation>Als Standard für %1 in %2 gesichert.</translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <translation>Als %1 in %2 gesichert.</translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation>%1 aus %2 entfernt.</translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation>&amp;Drucker:</translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
</TS>
