<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>JobValues</name>
    <message>
        <source>%1 kan ikke ha semikolon, linjeskift eller andre styretegn i seg. Rett det og send på nytt.</source>
        <translation>%1 kan ikkje ha semikolon, linjeskift eller andre styreteikn i seg. Rett det og send på nytt.</translation>
    </message>
    <message>
        <source>Vektgrense A</source>
        <translation>Vektgrense A</translation>
    </message>
    <message>
        <source>Vektgrense B</source>
        <translation>Vektgrense B</translation>
    </message>
    <message>
        <source>%1 må være en vekt over 0, skrevet som 045,0. Rett det og send på nytt.</source>
        <translation>%1 må vere ei vekt over 0, skriven som 045,0. Rett det og send på nytt.</translation>
    </message>
    <message>
        <source>Vektgrense A kan ikke være større enn vektgrense B. Rett det og send på nytt.</source>
        <translation>Vektgrense A kan ikkje vere større enn vektgrense B. Rett det og send på nytt.</translation>
    </message>
    <message>
        <source>Dyreholdsnummeret</source>
        <translation>Dyrehaldsnummeret</translation>
    </message>
    <message>
        <source>Produsentnummeret</source>
        <translation>Produsentnummeret</translation>
    </message>
    <message>
        <source>Dyret med nummer &quot;%1&quot; i registeret har semikolon, linjeskift eller andre styretegn i nummeret, og kan ikke sendes til staven. Les inn flokkfila fra Flokkreg på nytt. Ingenting er sendt.</source>
        <translation>Dyret med nummer &quot;%1&quot; i registeret har semikolon, linjeskift eller andre styreteikn i nummeret, og kan ikkje sendast til staven. Les inn flokkfila frå Flokkreg på nytt. Ingenting er sendt.</translation>
    </message>
</context>
<context>
    <name>PortChoice</name>
    <message>
        <source>Resten</source>
        <translation>Resten</translation>
    </message>
    <message>
        <source>Livlam (søyelam)</source>
        <translation>Livlam (søyelam)</translation>
    </message>
    <message>
        <source>Kåringslam (Vær liv)</source>
        <translation>Kåringslam (Vêr liv)</translation>
    </message>
    <message>
        <source>Liv og kåringslam</source>
        <translation>Liv og kåringslam</translation>
    </message>
    <message>
        <source>Søyer alle</source>
        <translation>Søyer alle</translation>
    </message>
    <message>
        <source>Klar til levering</source>
        <translation>Klar til levering</translation>
    </message>
    <message>
        <source>Kanskje – kjenn på holdet</source>
        <translation>Kanskje – kjenn på haldet</translation>
    </message>
    <message>
        <source>Ikke klar til levering</source>
        <translation>Ikkje klar til levering</translation>
    </message>
    <message>
        <source>Tom eller 1 lam</source>
        <translation>Tom eller 1 lam</translation>
    </message>
    <message>
        <source>2 lam</source>
        <translation>2 lam</translation>
    </message>
    <message>
        <source>3 lam eller flere</source>
        <translation>3 lam eller fleire</translation>
    </message>
    <message>
        <source>Ikke skannet</source>
        <translation>Ikkje skanna</translation>
    </message>
    <message>
        <source>sesongen er ikke lest for denne sendinga.</source>
        <translation>sesongen er ikkje lesen for denne sendinga.</translation>
    </message>
    <message>
        <source>Port %1 skal ta &quot;%2&quot;, men %3 Velg noe annet for porten. Ingenting er sendt til staven.</source>
        <translation>Port %1 skal ta &quot;%2&quot;, men %3 Vel noko anna for porten. Ingenting er sendt til staven.</translation>
    </message>
</context>
<context>
    <name>SendJob</name>
    <message>
        <source>Fant ikke overføringsprogrammet &quot;%1&quot;. Ingenting er sendt til staven.</source>
        <translation>Fann ikkje overføringsprogrammet &quot;%1&quot;. Ingenting er sendt til staven.</translation>
    </message>
    <message>
        <source>Du må laste ned å lese inn sauer fra flokkreg først.</source>
        <translation>Du må laste ned og lese inn sauer frå Flokkreg først.</translation>
    </message>
    <message>
        <source>Velg først merketype for dyr født før 2008 under &quot;Ikke sorter Opd stav&quot; på denne siden.</source>
        <translation>Vel først merketype for dyr fødde før 2008 under &quot;Ikkje sorter Opd stav&quot; på denne sida.</translation>
    </message>
    <message>
        <source>Velg først hvilken jobb som skal sendes.</source>
        <translation>Vel først kva for jobb som skal sendast.</translation>
    </message>
    <message>
        <source>Overføringsprogrammet %1 ligger ikke i mappa &quot;%2&quot;. Legg det der for å kunne sende til staven.</source>
        <translation>Overføringsprogrammet %1 ligg ikkje i mappa &quot;%2&quot;. Legg det der for å kunne sende til staven.</translation>
    </message>
    <message>
        <source>Siste jobb sendt til staven var &quot;%1&quot;, men du leser inn &quot;%2&quot;. Vil du lese inn likevel?</source>
        <translation>Siste jobb sendt til staven var &quot;%1&quot;, men du les inn &quot;%2&quot;. Vil du lese inn likevel?</translation>
    </message>
</context>
<context>
    <name>SendOutcomeMessage</name>
    <message>
        <source>(resten av feilmeldinga er ikke vist)</source>
        <translation>(resten av feilmeldinga er ikkje vist)</translation>
    </message>
    <message>
        <source>Sendinga gikk ikke bra, intern feilmelding er: %1</source>
        <translation>Sendinga gjekk ikkje bra, intern feilmelding er: %1</translation>
    </message>
    <message>
        <source>Henting gikk ikke bra, intern feilmelding er: %1</source>
        <translation>Hentinga gjekk ikkje bra, intern feilmelding er: %1</translation>
    </message>
    <message>
        <source>Sendinga gikk ikke bra.</source>
        <translation>Sendinga gjekk ikkje bra.</translation>
    </message>
    <message>
        <source>Overføringsprogrammet stoppet uventet (%1). Ingenting er lest eller endret; prøv igjen.</source>
        <translation>Overføringsprogrammet stoppa uventa (%1). Ingenting er lest eller endra; prøv igjen.</translation>
    </message>
    <message>
        <source>Staven er nå klar til %1</source>
        <translation>Staven er no klar til %1</translation>
    </message>
    <message>
        <source>Les tilbake data når du er ferdig.</source>
        <translation>Les tilbake data når du er ferdig.</translation>
    </message>
    <message>
        <source>Under paring bruker du enten skannet nummer, eller du skriver kåringsnummer manuelt.</source>
        <translation>Under paring brukar du anten skanna nummer, eller du skriv kåringsnummer manuelt.</translation>
    </message>
    <message>
        <source>Husk å pile til søyenummer (ID) før du skanner neste søye.</source>
        <translation>Hugs å pile til søyenummer (ID) før du skannar neste søye.</translation>
    </message>
</context>
<context>
    <name>SortingPreview</name>
    <message>
        <source>Ingen dyr legges ut til staven for denne jobben.</source>
        <translation>Ingen dyr blir lagde ut til staven for denne jobben.</translation>
    </message>
    <message>
        <source>Vekta velger port for %1 dyr · Ikke med: %2</source>
        <translation>Vekta vel port for %1 dyr · Ikkje med: %2</translation>
    </message>
    <message>
        <source>Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · Ikke med: %5</source>
        <translation>Port 1: %1 · Port 2: %2 · Port 3: %3 · Ingen port: %4 · Ikkje med: %5</translation>
    </message>
    <message>
        <source>Port 1 (værer): %1 · Port 2 (søyer): %2 · Ikke med: %3</source>
        <translation>Port 1 (vêrar): %1 · Port 2 (søyer): %2 · Ikkje med: %3</translation>
    </message>
    <message>
        <source>Uten sortering: %1 dyr · Ikke med: %2</source>
        <translation>Utan sortering: %1 dyr · Ikkje med: %2</translation>
    </message>
    <message>
        <source>Ingen port</source>
        <translation>Ingen port</translation>
    </message>
    <message>
        <source>ikke valgt</source>
        <translation>ikkje vald</translation>
    </message>
    <message>
        <source>og %1 til</source>
        <translation>og %1 til</translation>
    </message>
    <message>
        <source>%1: %2 dyr</source>
        <translation>%1: %2 dyr</translation>
    </message>
    <message>
        <source>Port %1 – %2: %3 dyr</source>
        <translation>Port %1 – %2: %3 dyr</translation>
    </message>
</context>
<context>
    <name>TransferNames</name>
    <message>
        <source>Sending av jobb til staven</source>
        <translation>Sending av jobb til staven</translation>
    </message>
    <message>
        <source>Henting fra staven</source>
        <translation>Henting frå staven</translation>
    </message>
    <message>
        <source>Sendinga til staven</source>
        <translation>Sendinga til staven</translation>
    </message>
    <message>
        <source>Hentingen fra staven</source>
        <translation>Hentinga frå staven</translation>
    </message>
    <message>
        <source>%1 gikk ikke bra.</source>
        <translation>%1 gjekk ikkje bra.</translation>
    </message>
</context>
</TS>
