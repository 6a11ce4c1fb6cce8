<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>FlockFileLines</name>
    <message>
        <source>Kunne ikke lese flokkfila til endes.</source>
        <translation>Kunne ikkje lese flokkfila til endes.</translation>
    </message>
</context>
<context>
    <name>FlockImport</name>
    <message>
        <source>fila finnes ikke</source>
        <translation>fila finst ikkje</translation>
    </message>
    <message>
        <source>det er en mappe, ikke en fil</source>
        <translation>det er ei mappe, ikkje ei fil</translation>
    </message>
    <message>
        <source>det er ikke en vanlig fil</source>
        <translation>det er ikkje ei vanleg fil</translation>
    </message>
    <message>
        <source>fila kan ikke leses</source>
        <translation>fila kan ikkje lesast</translation>
    </message>
    <message>
        <source>Kunne ikke åpne arkivert innhold i &quot;%1&quot;: %2.</source>
        <translation>Kunne ikkje opne fila &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Linje %1 i fila har en dato som ikke finnes: &quot;%2&quot;. Ingenting er endret.</source>
        <translation>Linje %1 i fila har ein dato som ikkje finst: &quot;%2&quot;. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; er registeret til programmet, ikke en flokkfil fra Flokkreg. Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; er registeret til programmet, ikkje ei flokkfil frå Flokkreg. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; er ikke en tekstfil, og kan ikke være flokkfila fra Flokkreg. Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; er ikkje ei tekstfil, og kan ikkje vere flokkfila frå Flokkreg. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; slutter midt i linje %2: den er ikke hentet helt. Hent flokkfila fra Flokkreg på nytt. Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; sluttar midt i linje %2: den er ikkje henta heilt. Hent flokkfila frå Flokkreg på nytt. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; har ingen dyr for produsentnummer %2. Sjekk produsentnummeret og at fila er hentet for denne garden. Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; har ingen dyr for produsentnummer %2. Sjekk produsentnummeret og at fila er henta for denne garden. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Flokkfila gir ingen dyr for produsentnummer %1: ingen søyer under tolv år og ingen lam født i %2. Sjekk at datoen på PC-en er rett. Ingenting er endret.</source>
        <translation>Flokkfila gir ingen dyr for produsentnummer %1: ingen søyer under tolv år og ingen lam fødde i %2. Sjekk at datoen på PC-en er rett. Ingenting er endra.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; gir %2 dyr, flere enn registeret kan holde (%3). Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; gir %2 dyr, fleire enn registeret kan halde (%3). Ingenting er endra.</translation>
    </message>
    <message>
        <source>Flokkfila gir %1 dyr, men registeret har %2 nå. Kanskje er ikke fila hentet helt. Vil du lese den inn likevel?</source>
        <translation>Flokkfila gir %1 dyr, men registeret har %2 no. Kanskje er ikkje fila henta heilt. Vil du lese den inn likevel?</translation>
    </message>
    <message>
        <source>Denne fila er %1 gammel, vil du bruke den like vel?</source>
        <translation>Denne fila er %1 gammal, vil du bruke den likevel?</translation>
    </message>
    <message>
        <source>dag</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>dager</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>Linje %1 i fila har et linjeskift av en annen sort enn de andre (CR alene), slik et redigeringsprogram kan lage det. Da kan et dyr bli borte eller feil. Hent flokkfila fra Flokkreg på nytt. Ingenting er endret.</source>
        <translation>Linje %1 i fila har eit linjeskift av ein annan sort enn dei andre (CR åleine), slik eit redigeringsprogram kan lage det. Då kan eit dyr bli borte eller feil. Hent flokkfila frå Flokkreg på nytt. Ingenting er endra.</translation>
    </message>
</context>
<context>
    <name>RegisterRestore</name>
    <message>
        <source>Arkivet har ingen innlesing å gå tilbake fra.</source>
        <translation>Arkivet har inga innlesing å gå tilbake frå.</translation>
    </message>
    <message>
        <source>Arkivmappa &quot;%1&quot; har ikke noe register (det fantes ikke noe register før innlesingen). Ingenting er endret.</source>
        <translation>Arkivmappa &quot;%1&quot; har ikkje noko register (det fanst ikkje noko register før innlesinga). Ingenting er endra.</translation>
    </message>
    <message>
        <source>Vil du sette tilbake registeret slik det var før innlesingen i &quot;%1&quot;? Registeret du har nå blir lagt i arkivet.</source>
        <translation>Vil du setje tilbake registeret slik det var før innlesinga i &quot;%1&quot;? Registeret du har no, blir lagt i arkivet.</translation>
    </message>
    <message>
        <source>Registeret fra &quot;%1&quot; er satt tilbake, med %2 dyr.</source>
        <translation>Registeret frå &quot;%1&quot; er sett tilbake, med %2 dyr.</translation>
    </message>
    <message>
        <source>Fila &quot;%1&quot; er ikke et register fra programmet (den har ikke hele dyr slik registeret har dem), og blir ikke lagt tilbake. Ingenting er endret.</source>
        <translation>Fila &quot;%1&quot; er ikkje eit register frå programmet (den har ikkje heile dyr slik registeret har dei), og blir ikkje lagd tilbake. Ingenting er endra.</translation>
    </message>
</context>
<context>
    <name>Tdyra</name>
    <message>
        <source>Registeret &quot;%1&quot; er større enn det største en flokk kan ha (en million dyr), og blir ikke lest. Les inn flokkfila fra Flokkreg på nytt.</source>
        <translation>Registeret &quot;%1&quot; er større enn det største ein flokk kan ha (ein million dyr), og blir ikkje lest. Les inn flokkfila frå Flokkreg på nytt.</translation>
    </message>
    <message>
        <source>Kunne ikke lese registeret til endes.</source>
        <translation>Kunne ikkje lese registeret til endes.</translation>
    </message>
</context>
</TS>
