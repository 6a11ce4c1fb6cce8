<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>Archive</name>
    <message>
        <source>Kunne ikke lage mappa &quot;%1&quot;.</source>
        <translation>Kunne ikkje lage mappa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Jobben er gjort, men en kopi av filene kunne ikke legges i arkivet: %1</source>
        <translation>Jobben er gjord, men ein kopi av filene kunne ikkje leggjast i arkivet: %1</translation>
    </message>
    <message>
        <source>Fant ikke &quot;%1&quot; blant mappene i arkivet &quot;%2&quot;.</source>
        <translation>Fann ikkje &quot;%1&quot; blant mappene i arkivet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Mappa &quot;%1&quot; ligger i arkivet, der ingenting skal byttes ut. Velg en annen mappe med --out.</source>
        <translation>Mappa &quot;%1&quot; ligg i arkivet, der ingenting skal bytast ut. Vel ei anna mappe med --out.</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&quot;%1&quot; er ikke en gyldig dato.</source>
        <translation>&quot;%1&quot; er ikkje ein gyldig dato.</translation>
    </message>
</context>
<context>
    <name>FarmNumbers</name>
    <message>
        <source>Det er viktig at både produsentnummer og dyreholdsnummer er rett utfylt.</source>
        <translation>Det er viktig at både produsentnummer og dyrehaldsnummer er rett utfylte.</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der.</source>
        <translation>Mappa eller fila er skriveverna, eller du har ikkje lov til å skrive der.</translation>
    </message>
    <message>
        <source>Du har ikke lov til å lese den.</source>
        <translation>Du har ikkje lov til å lese den.</translation>
    </message>
    <message>
        <source>Du har ikke lov til å bruke den.</source>
        <translation>Du har ikkje lov til å bruke den.</translation>
    </message>
    <message>
        <source>Disken er skrivebeskyttet.</source>
        <translation>Disken er skriveverna.</translation>
    </message>
    <message>
        <source>Mappa finnes ikke.</source>
        <translation>Mappa finst ikkje.</translation>
    </message>
    <message>
        <source>Den finnes ikke.</source>
        <translation>Den finst ikkje.</translation>
    </message>
    <message>
        <source>Det er en mappe med det navnet.</source>
        <translation>Det er ei mappe med det namnet.</translation>
    </message>
    <message>
        <source>En del av veien dit er ikke en mappe.</source>
        <translation>Ein del av vegen dit er ikkje ei mappe.</translation>
    </message>
    <message>
        <source>Lenkene på veien dit går i ring, eller er for mange.</source>
        <translation>Lenkjene på vegen dit går i ring, eller er for mange.</translation>
    </message>
    <message>
        <source>Det er ikke mer plass på disken.</source>
        <translation>Det er ikkje meir plass på disken.</translation>
    </message>
    <message>
        <source>Navnet er for langt.</source>
        <translation>Namnet er for langt.</translation>
    </message>
    <message>
        <source>Fila blir større enn systemet tillater.</source>
        <translation>Fila blir større enn systemet tillèt.</translation>
    </message>
    <message>
        <source>Fila er større enn systemet kan lese.</source>
        <translation>Fila er større enn systemet kan lese.</translation>
    </message>
    <message>
        <source>Disken svarte med en feil: den kan være tatt ut eller skadet.</source>
        <translation>Disken svarte med ein feil: den kan vere teken ut eller skadd.</translation>
    </message>
    <message>
        <source>Den er åpen i et annet program; lukk den der og prøv igjen.</source>
        <translation>Den er open i eit anna program; lukk den der og prøv igjen.</translation>
    </message>
    <message>
        <source>Systemet svarte med feilkode %1.</source>
        <translation>Systemet svarte med feilkode %1.</translation>
    </message>
    <message>
        <source>Kunne ikke lese fila &quot;%1&quot;. %2</source>
        <translation>Kunne ikkje lese fila &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>En fil kunne ikke brukes. %1</source>
        <translation>Ei fil kunne ikkje brukast. %1</translation>
    </message>
    <message>
        <source>Kunne ikke bruke &quot;%1&quot;. %2</source>
        <translation>Kunne ikkje bruke &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>FileTime</name>
    <message>
        <source>Kunne ikke lese når fila &quot;%1&quot; ble lagret. Sjekk datoen på fila.</source>
        <translation>Kunne ikkje lese når fila &quot;%1&quot; vart lagra. Sjekk datoen på fila.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Et annet FlokkregORV-program arbeider i datamappa &quot;%1&quot;. Vent til det er ferdig, og prøv igjen. Ingenting er endret.</source>
        <translation>Eit anna FlokkregORV-program arbeider i datamappa &quot;%1&quot;. Vent til det er ferdig, og prøv igjen. Ingenting er endra.</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>Kunne ikke lese fila &quot;%1&quot;.</source>
        <translation>Kunne ikkje lese fila &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kunne ikke lese fila til endes.</source>
        <translation>Kunne ikkje lese fila til endes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; er ikke en vanlig fil og kan ikke leses.</source>
        <translation>&quot;%1&quot; er ikkje ei vanleg fil og kan ikkje lesast.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; er større enn %2 MB, og det kan ingen fil programmet leser være. Den blir ikke lest.</source>
        <translation>Fila &quot;%1&quot; er større enn %2 MB, og det kan inga fil programmet les vere. Den blir ikkje lest.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; er en lenke til en annen fil, og en fil i arkivet blir aldri lest gjennom en lenke.</source>
        <translation>&quot;%1&quot; er ei lenkje til ei anna fil, og ei fil i arkivet blir aldri lest gjennom ei lenkje.</translation>
    </message>
</context>
<context>
    <name>LastImportText</name>
    <message>
        <source>Aldri hentet</source>
        <translation>Aldri henta</translation>
    </message>
    <message>
        <source>Sist hentet %1 kl %2</source>
        <translation>Sist henta %1 kl. %2</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>bokmål</source>
        <translation>nynorsk</translation>
    </message>
    <message>
        <source>Fila med nynorsk, &quot;%1&quot;, er skadet eller ikke fra dette programmet, og blir ikke brukt: programmet viser bokmål. Installer programmet på nytt for å få nynorsk.</source>
        <translation>Fila med nynorsk, &quot;%1&quot;, er skadd eller ikkje frå dette programmet, og blir ikkje brukt: programmet viser bokmål. Installer programmet på nytt for å få nynorsk.</translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>unntak 0x%1</source>
        <translation>unntak 0x%1</translation>
    </message>
    <message>
        <source>Kunne ikke starte &quot;%1&quot;.</source>
        <translation>Kunne ikkje starte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Kunne ikke skrive fila &quot;%1&quot;.</source>
        <translation>Kunne ikkje skrive fila &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Kunne ikke skrive fila &quot;%1&quot;. %2</source>
        <translation>Kunne ikkje skrive fila &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Den er åpen i et annet program; lukk den der og prøv igjen.</source>
        <translation>Den er open i eit anna program; lukk den der og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>ShellFolder</name>
    <message>
        <source>Skrivebordsmappa i registeret er ikke tekst.</source>
        <translation>Skrivebordsmappa i registeret er ikkje tekst.</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>Innstillingen Portal er &quot;%1&quot;, som ikke er en nettadresse (http:// eller https://). Flokkreg er ikke åpnet. Rett innstillingen i %2.</source>
        <translation>Innstillinga Portal er &quot;%1&quot;, som ikkje er ei nettadresse (http:// eller https://). Flokkreg er ikkje opna. Rett innstillinga i %2.</translation>
    </message>
</context>
</TS>
