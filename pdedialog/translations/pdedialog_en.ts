<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DialogWindows</name>
    <message>
        <source>The choices this dialog saved for %1 are dropped: its saved options and the server&apos;s defaults apply.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturesTab</name>
    <message>
        <source>The print server&apos;s administrator sets these options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Features</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelTab</name>
    <message>
        <source>This printer has none of the %1 options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetDialog</name>
    <message>
        <source>Save as Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name takes letters, digits and punctuation, but no spaces, /, #, quotes or backslashes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name has a character that a name cannot take.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: position not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;mmary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choices this dialog saved for %1 are in force; the printer&apos;s saved options differ in %2. Presets ▸ Reset to Printer Defaults uses the printer&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your print settings could not be read (%1). The window starts with empty print settings; Save replaces the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print settings saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not accept jobs now (%2). Send the job anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is stopped (%2). The job will wait until the queue is started again. Print anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job %1 sent to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting options: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterLine</name>
    <message>
        <source>Save as &amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;Preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Printer De&amp;faults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not accepting jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as the defaults of %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rinter:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryTab</name>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
