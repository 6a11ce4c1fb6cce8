<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>ArchiveTable</name>
    <message>
        <source>PDF-fila er lagret: %1</source>
        <translation>PDF-fila er lagra: %1</translation>
    </message>
    <message>
        <source>PDF-fila kunne ikke lagres: %1</source>
        <translation>PDF-fila kunne ikkje lagrast: %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>innstillingene</source>
        <translation>innstillingane</translation>
    </message>
    <message>
        <source>fila %1 under [Data]</source>
        <translation>fila %1 under [Data]</translation>
    </message>
    <message>
        <source>Innstillingene kan ikke leses: %1 Programmet bruker standardverdiene, og det du endrer blir ikke lagret. Fjern eller rett fila.</source>
        <translation>Innstillingane kan ikkje lesast: %1 Programmet bruker standardverdiane, og det du endrar blir ikkje lagra. Fjern eller rett fila.</translation>
    </message>
</context>
<context>
    <name>DeliveryPage</name>
    <message>
        <source>Leverings&amp;dag:</source>
        <translation>Leverings&amp;dag:</translation>
    </message>
    <message>
        <source>slaktevekt</source>
        <translation>slaktevekt</translation>
    </message>
    <message>
        <source>levende vekt</source>
        <translation>levande vekt</translation>
    </message>
    <message>
        <source>&amp;Mål i:</source>
        <translation>&amp;Mål i:</translation>
    </message>
    <message>
        <source>&amp;Søyelam:</source>
        <translation>&amp;Søyelam:</translation>
    </message>
    <message>
        <source>&amp;Værlam:</source>
        <translation>&amp;Vêrlam:</translation>
    </message>
    <message>
        <source>%1 (%2 g/dag)</source>
        <translation>%1 (%2 g/dag)</translation>
    </message>
    <message>
        <source>E&amp;tter høstveiinga:</source>
        <translation>E&amp;tter haustveginga:</translation>
    </message>
    <message>
        <source>&amp;Rase:</source>
        <translation>&amp;Rase:</translation>
    </message>
    <message>
        <source>slakt</source>
        <translation>slakt</translation>
    </message>
    <message>
        <source>levende</source>
        <translation>levande</translation>
    </message>
    <message>
        <source>mål</source>
        <translation>mål</translation>
    </message>
    <message>
        <source>mål søyelam</source>
        <translation>mål søyelam</translation>
    </message>
    <message>
        <source>mål værlam</source>
        <translation>mål vêrlam</translation>
    </message>
    <message>
        <source>prognose, kg %1</source>
        <translation>prognose, kg %1</translation>
    </message>
    <message>
        <source>Levering %1</source>
        <translation>Levering %1</translation>
    </message>
    <message>
        <source>rett fra sanking</source>
        <translation>rett frå sanking</translation>
    </message>
    <message>
        <source>etter etterbeite</source>
        <translation>etter etterbeite</translation>
    </message>
    <message>
        <source>Prognosen er et spenn: ±2 kg for det som er i vomma, og mer jo lenger det er siden siste veiing. Vekta sier ikke alt: %1 før lammet sendes.</source>
        <translation>Prognosen er eit spenn: ±2 kg for det som er i vomma, og meir jo lenger det er sidan siste veging. Vekta seier ikkje alt: %1 før lammet blir sendt.</translation>
    </message>
    <message>
        <source>Levering %1.pdf</source>
        <translation>Levering %1.pdf</translation>
    </message>
    <message>
        <source>Høstveiinga gjort etter &amp;etterbeite, ikke rett fra sanking</source>
        <translation>Haustveginga gjord etter &amp;etterbeite, ikkje rett frå sanking</translation>
    </message>
    <message>
        <source>Veiingene etter høstveiinga regnes alltid som etter etterbeite.</source>
        <translation>Vegingane etter haustveginga blir alltid rekna som etter etterbeite.</translation>
    </message>
    <message>
        <source>Vekt&amp;grupper, kg slakt:</source>
        <translation>Vekt&amp;grupper, kg slakt:</translation>
    </message>
    <message>
        <source>Vektgruppene må være vekter i kg slakt, lettest først, med mellomrom mellom, som «13,1-15,0 15,1-16,0 16,1-24,0». Brukt nå: %1.</source>
        <translation>Vektgruppene må vere vekter i kg slakt, lettast først, med mellomrom mellom, som «13,1-15,0 15,1-16,0 16,1-24,0». Brukt no: %1.</translation>
    </message>
    <message>
        <source>Ingen lam fra %1 i registeret.</source>
        <translation>Ingen lam frå %1 i registeret.</translation>
    </message>
    <message>
        <source>Ingen lam har en prognose for denne dagen: de er ikke veid de siste %1 dagene før den. Vei dem på nytt, eller velg en dag nærmere siste veiing.</source>
        <translation>Ingen lam har ein prognose for denne dagen: dei er ikkje vegne dei siste %1 dagane før han. Veg dei på nytt, eller vel ein dag nærare siste veging.</translation>
    </message>
    <message>
        <source>Mål i %1: søyelam %2 kg, værlam %3 kg. Etter høstveiinga: %4. Rase: %5, høstveiinga %6, senere veiinger etter etterbeite. Vektgrupper: %7 kg slakt.</source>
        <translation>Mål i %1: søyelam %2 kg, vêrlam %3 kg. Etter haustveginga: %4. Rase: %5, haustveginga %6, seinare vegingar etter etterbeite. Vektgrupper: %7 kg slakt.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Datafil (*S.dat)</source>
        <translation>Datafil (*S.dat)</translation>
    </message>
    <message>
        <source>Sikkerhetskopi</source>
        <translation>Tryggleikskopi</translation>
    </message>
    <message>
        <source>Åpne</source>
        <translation>Opne</translation>
    </message>
    <message>
        <source>Lagre som PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lagre</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Dyrets historikk: %1</source>
        <translation>Historikken til dyret: %1</translation>
    </message>
    <message>
        <source>lesing</source>
        <translation>lesing</translation>
    </message>
    <message>
        <source>lesinger</source>
        <translation>lesingar</translation>
    </message>
    <message>
        <source>Øremerke %1, %2, %3 i arkivet</source>
        <translation>Øyremerke %1, %2, %3 i arkivet</translation>
    </message>
    <message>
        <source>født %1</source>
        <translation>fødd %1</translation>
    </message>
    <message>
        <source>ikke i registeret</source>
        <translation>ikkje i registeret</translation>
    </message>
    <message>
        <source>vekt sendt</source>
        <translation>vekt sendt</translation>
    </message>
    <message>
        <source>&amp;Lagre som PDF</source>
        <translation>&amp;Lagre som PDF</translation>
    </message>
    <message>
        <source>Historikk %1.pdf</source>
        <translation>Historikk %1.pdf</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>avbrutt</source>
        <translation>avbrote</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
</context>
<context>
    <name>PayPage</name>
    <message>
        <source>innstillingen %1 (%2)</source>
        <translation>innstillinga %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Pristabell:</source>
        <translation>&amp;Pristabell:</translation>
    </message>
    <message>
        <source>&amp;Bruk pristabellen</source>
        <translation>&amp;Bruk pristabellen</translation>
    </message>
    <message>
        <source>uke %1</source>
        <translation>veke %1</translation>
    </message>
    <message>
        <source>%1 kr</source>
        <translation>%1 kr</translation>
    </message>
    <message>
        <source>Oppgjør per uke fra %1</source>
        <translation>Oppgjer per veke frå %1</translation>
    </message>
    <message>
        <source>Oppgjør per uke %1.pdf</source>
        <translation>Oppgjør per uke %1.pdf</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Produsentnummer %1 · Dyreholdsnummer %2 · %3</source>
        <translation>Produsentnummer %1 · Dyrehaldsnummer %2 · %3</translation>
    </message>
    <message>
        <source>PDF-fila kunne ikke skrives.</source>
        <translation>PDF-fila kunne ikkje skrivast.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Alle lesinger</source>
        <translation>Alle lesingar</translation>
    </message>
    <message>
        <source>Rettede vekter</source>
        <translation>Retta vekter</translation>
    </message>
    <message>
        <source>Hoppet over</source>
        <translation>Hoppa over</translation>
    </message>
    <message>
        <source>Tvilsomme vekter</source>
        <translation>Tvilsame vekter</translation>
    </message>
    <message>
        <source>Siste lesing: %1</source>
        <translation>Siste lesing: %1</translation>
    </message>
    <message>
        <source>lam</source>
        <translation>lam</translation>
    </message>
    <message>
        <source>voksne</source>
        <translation>vaksne</translation>
    </message>
    <message>
        <source>rettet</source>
        <translation>retta</translation>
    </message>
    <message>
        <source>Vis</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>&amp;Vis:</source>
        <translation>&amp;Vis:</translation>
    </message>
    <message>
        <source>&amp;Skriv fila til Flokkreg på nytt</source>
        <translation>&amp;Skriv fila til Flokkreg på nytt</translation>
    </message>
    <message>
        <source>&amp;Lagre som PDF</source>
        <translation>&amp;Lagre som PDF</translation>
    </message>
    <message>
        <source>Lesing %1.pdf</source>
        <translation>Lesing %1.pdf</translation>
    </message>
</context>
<context>
    <name>SeasonWindow</name>
    <message>
        <source>Sesongen %1</source>
        <translation>Sesongen %1</translation>
    </message>
    <message>
        <source>snittvekt lam</source>
        <translation>snittvekt lam</translation>
    </message>
    <message>
        <source>&amp;Hentinger (%1)</source>
        <translation>&amp;Hentingar (%1)</translation>
    </message>
    <message>
        <source>Dyr i registeret som ingen veiing i %1 har lest, med siste lesing i arkivet. Etter sanking er dette dyra som fortsatt mangler.</source>
        <translation>Dyr i registeret som inga veging i %1 har lest, med siste lesing i arkivet. Etter sanking er dette dyra som framleis manglar.</translation>
    </message>
    <message>
        <source>&amp;Ikke sett i år (%1)</source>
        <translation>&amp;Ikkje sett i år (%1)</translation>
    </message>
    <message>
        <source>Leveri&amp;ng</source>
        <translation>Leveri&amp;ng</translation>
    </message>
    <message>
        <source>&amp;Lagre som PDF</source>
        <translation>&amp;Lagre som PDF</translation>
    </message>
    <message>
        <source>Ikke sett i %1</source>
        <translation>Ikkje sett i %1</translation>
    </message>
    <message>
        <source>Ikke sett i %1.pdf</source>
        <translation>Ikkje sett i %1.pdf</translation>
    </message>
    <message>
        <source>Sesongen %1.pdf</source>
        <translation>Sesongen %1.pdf</translation>
    </message>
    <message>
        <source>Oppgjør per &amp;uke</source>
        <translation>&amp;Oppgjer per veke</translation>
    </message>
</context>
<context>
    <name>SortPreview</name>
    <message>
        <source>vekt ved siste veiing</source>
        <translation>vekt ved siste veging</translation>
    </message>
</context>
<context>
    <name>TFormORV</name>
    <message>
        <source>Overføring pågår, vent litt …</source>
        <translation>Overføringa er i gang, vent litt …</translation>
    </message>
    <message>
        <source>Vent litt …</source>
        <translation>Vent litt …</translation>
    </message>
    <message>
        <source>FlokkregORV versjon %1 %2</source>
        <translation>FlokkregORV versjon %1 %2</translation>
    </message>
    <message>
        <source>Innlesingen av flokkfila</source>
        <translation>Innlesinga av flokkfila</translation>
    </message>
    <message>
        <source>Angringen av innlesingen</source>
        <translation>Å angre innlesinga</translation>
    </message>
    <message>
        <source>Oppdatering av staven</source>
        <translation>Oppdatering av staven</translation>
    </message>
    <message>
        <source>Rapporten fra siste lesing</source>
        <translation>Rapporten frå siste lesing</translation>
    </message>
    <message>
        <source>Fila til Flokkreg</source>
        <translation>Fila til Flokkreg</translation>
    </message>
    <message>
        <source>Dyrets historikk</source>
        <translation>Historikken til dyret</translation>
    </message>
    <message>
        <source>Skriv øremerket til dyret først.</source>
        <translation>Skriv øyremerket til dyret først.</translation>
    </message>
    <message>
        <source>Sesongen</source>
        <translation>Sesongen</translation>
    </message>
    <message>
        <source>Å åpne Flokkreg</source>
        <translation>Å opne Flokkreg</translation>
    </message>
    <message>
        <source>Går til innlogging på Flokkreg med internett explorer,</source>
        <translation>Innlogginga på Flokkreg</translation>
    </message>
</context>
<context>
    <name>TFormORVLayout</name>
    <message>
        <source>ORV komunikasjon</source>
        <translation>ORV-kommunikasjon</translation>
    </message>
    <message>
        <source>&amp;Les inn utført jobb fra staven</source>
        <translation>&amp;Les inn utført jobb frå staven</translation>
    </message>
    <message>
        <source>&amp;Sende ny jobb til staven</source>
        <translation>&amp;Sende ny jobb til staven</translation>
    </message>
    <message>
        <source>&amp;Innstilling, grunndata og hjelp</source>
        <translation>&amp;Innstilling, grunndata og hjelp</translation>
    </message>
    <message>
        <source>Lese tilbake registreringer</source>
        <translation>Lese tilbake registreringar</translation>
    </message>
    <message>
        <source>Utført jobb som skal leses inn</source>
        <translation>Utført jobb som skal lesast inn</translation>
    </message>
    <message>
        <source>Hak av for det du har utført. Etter at lesingen er ferdig blir du oppfordret til å sende data til Flokkreg. Gjør det med en gang.
Før du gjør neste jobb, bør du sende ny jobb til staven for å ha ferske data på den.</source>
        <translation>Hak av for det du har utført. Etter at lesinga er ferdig, blir du oppmoda til å sende data til Flokkreg. Gjer det med ein gong.
Før du gjer neste jobb, bør du sende ny jobb til staven for å ha ferske data på den.</translation>
    </message>
    <message>
        <source>Les i&amp;nn valgte data</source>
        <translation>Les i&amp;nn valde data</translation>
    </message>
    <message>
        <source>Vis sis&amp;te lesing</source>
        <translation>Vis sis&amp;te lesing</translation>
    </message>
    <message>
        <source>Ø&amp;remerke</source>
        <translation>Øy&amp;remerke</translation>
    </message>
    <message>
        <source>Vis dyrets hist&amp;orikk</source>
        <translation>Vis hist&amp;orikken til dyret</translation>
    </message>
    <message>
        <source>Vis seson&amp;gen: alle hentinger i år og dyr som mangler</source>
        <translation>Vis seson&amp;gen: alle hentingar i år og dyr som manglar</translation>
    </message>
    <message>
        <source>Det er viktig at du har lest inn dyr fra Flokkreg nylig, spesielt når vekter skal importeres. 
Programmet sjekker de vektene som kommer fra staven og vil rette opplagte feil. For å gjøre dette trenger programmet å kunne skille på søyer og lam. Sjekk derfor sist hentet datoen nederst å se til at den er så fersk at alle lam er med.</source>
        <translation>Det er viktig at du har lest inn dyr frå Flokkreg nyleg, særleg når vekter skal importerast. 
Programmet sjekkar dei vektene som kjem frå staven, og vil rette openberre feil. For å gjere dette treng programmet å kunne skilje mellom søyer og lam. Sjekk difor datoen for sist henta nedst og sjå til at den er så fersk at alle lam er med.</translation>
    </message>
    <message>
        <source>Forbered lesestaven for oppgave.</source>
        <translation>Førebu lesestaven for oppgåva.</translation>
    </message>
    <message>
        <source>Jobb som skal utføres</source>
        <translation>Jobb som skal utførast</translation>
    </message>
    <message>
        <source>Hak av for den jobben du skal utføre, velg eventuelt sortering og send til staven.
Det er viktig å lese tilbake og sende til webben når jobben er utført.

Under paring og skanning lammetall legges ikke dyr ut til staven. Dyr som leses opprettes automatisk og kan pares eller skannes. Ikke les dyr du ikke skal bruke.</source>
        <translation>Hak av for den jobben du skal utføre, vel eventuelt sortering og send til staven.
Det er viktig å lese tilbake og sende til webben når jobben er utført.

Under paring og skanning lammetal blir ikkje dyr lagde ut til staven. Dyr du les, blir oppretta automatisk og kan parast eller skannast. Ikkje les dyr du ikkje skal bruke.</translation>
    </message>
    <message>
        <source>Se&amp;nd data til staven</source>
        <translation>Se&amp;nd data til staven</translation>
    </message>
    <message>
        <source>Sort Vek&amp;t</source>
        <translation>Sort Vek&amp;t</translation>
    </message>
    <message>
        <source>Sort e&amp;gendef</source>
        <translation>Sort ei&amp;gendef</translation>
    </message>
    <message>
        <source>So&amp;rt kjønn</source>
        <translation>So&amp;rt kjønn</translation>
    </message>
    <message>
        <source>Ikke sorter &amp;Opd stav</source>
        <translation>Ikkje sorter &amp;Opd stav</translation>
    </message>
    <message>
        <source>Vektgrensene gjelder bare ved sortering på vekt. Ved egendefinert er vekta uten betydning.
Viktig: format er 3 tegn komma 1 tegn. 045,2</source>
        <translation>Vektgrensene gjeld berre ved sortering på vekt. Ved eigendefinert har vekta ingenting å seie.
Viktig: format er 3 teikn komma 1 teikn. 045,2</translation>
    </message>
    <message>
        <source>A: Dyr &amp;under denne vekt går i port 1</source>
        <translation>A: Dyr &amp;under denne vekta går i port 1</translation>
    </message>
    <message>
        <source>B: Dyr &amp;mellom A ob B port 2, større går port 3</source>
        <translation>B: Dyr &amp;mellom A og B går i port 2, tyngre går i port 3</translation>
    </message>
    <message>
        <source>Velg et alternativ</source>
        <translation>Vel eit alternativ</translation>
    </message>
    <message>
        <source>Til port &amp;1</source>
        <translation>Til port &amp;1</translation>
    </message>
    <message>
        <source>Til port &amp;2</source>
        <translation>Til port &amp;2</translation>
    </message>
    <message>
        <source>Til port &amp;3</source>
        <translation>Til port &amp;3</translation>
    </message>
    <message>
        <source>En av portene må ta resten for at det skal gi noen mening.</source>
        <translation>Ein av portane må ta resten for at det skal gi noka meining.</translation>
    </message>
    <message>
        <source>Fast kjønssortering. Værer går til port 1 og søyer til port 2. Ingen annen sortering her.</source>
        <translation>Fast kjønnssortering. Vêrar går til port 1 og søyer til port 2. Inga anna sortering her.</translation>
    </message>
    <message>
        <source>Opp&amp;dater operasjonssystemet på staven.</source>
        <translation>Opp&amp;dater operativsystemet på staven.</translation>
    </message>
    <message>
        <source>Velg merketype for dyr født før 2008</source>
        <translation>Vel merketype for dyr fødde før 2008</translation>
    </message>
    <message>
        <source>Dyr født før 2008 har ikke RFID merker</source>
        <translation>Dyr fødde før 2008 har ikkje RFID-merke</translation>
    </message>
    <message>
        <source>Dyr født før 2008 har produsentnummer og 4 siffer individ</source>
        <translation>Dyr fødde før 2008 har produsentnummer og 4 siffer individ</translation>
    </message>
    <message>
        <source>Dyr født før 2008 har Dyreholdsnummer (7) + individ (5)</source>
        <translation>Dyr fødde før 2008 har Dyrehaldsnummer (7) + individ (5)</translation>
    </message>
    <message>
        <source>Velg rett her &amp;først</source>
        <translation>Vel rett her &amp;først</translation>
    </message>
    <message>
        <source>Når du lager sorteringer, velg ønsket skilleark.
Valgt skilleark under &quot;UTFØR&quot; avgjør sortering.
Gjør dine valg før du klikker utfør. Sortering egendef virker bare på høstvekter og andre vekter.</source>
        <translation>Når du lagar sorteringar, vel det skillearket du ønskjer.
Valt skilleark under &quot;UTFØR&quot; avgjer sorteringa.
Gjer vala dine før du klikkar utfør. Sortering eigendef verkar berre på haustvekter og andre vekter.</translation>
    </message>
    <message>
        <source>&amp;Produsentnummer (10 siffer)</source>
        <translation>&amp;Produsentnummer (10 siffer)</translation>
    </message>
    <message>
        <source>&amp;Dyreholdsnummer (7 siffer)</source>
        <translation>&amp;Dyrehaldsnummer (7 siffer)</translation>
    </message>
    <message>
        <source>Gjelder fra neste oppstart.</source>
        <translation>Gjeld frå neste oppstart.</translation>
    </message>
    <message>
        <source>&amp;Målform:</source>
        <translation>&amp;Målform:</translation>
    </message>
    <message>
        <source>Produsentnummer og dyreholdsnummer må være rett for at dyr skal komme rett over på staven slik at sortering fungerer. Det samme gjelder også oppslag og endring av påsatt.</source>
        <translation>Produsentnummer og dyrehaldsnummer må vere rette for at dyr skal kome rett over på staven, slik at sorteringa fungerer. Det same gjeld òg oppslag og endring av påsett.</translation>
    </message>
    <message>
        <source>Hent data fra &amp;Flokkreg gardsregisteret web.</source>
        <translation>Hent data frå &amp;Flokkreg gardsregisteret web.</translation>
    </message>
    <message>
        <source>Les fil som er hentet inn fra &amp;webben</source>
        <translation>Les fil som er henta inn frå &amp;webben</translation>
    </message>
    <message>
        <source>&amp;Angre siste innlesing (registeret fra før)</source>
        <translation>&amp;Angre siste innlesing (registeret frå før)</translation>
    </message>
    <message>
        <source>Det er viktig at du henter ned data på nytt hvis du har endret noe på webben, ellers vil ikke de nye opplysningene bli med over på staven.

Hent først fila som du finner under MIN side. Lagre et sted du finner igjen.

Bruk så [Les fil...] for å hente dyra som skal med på staven.</source>
        <translation>Det er viktig at du hentar ned data på nytt viss du har endra noko på webben, elles blir ikkje dei nye opplysningane med over på staven.

Hent først fila som du finn under MIN side. Lagre den ein stad du finn igjen.

Bruk så [Les fil...] for å hente dyra som skal med på staven.</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Sider</translation>
    </message>
    <message>
        <source>Sortering</source>
        <translation>Sortering</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>WeightHistogram</name>
    <message>
        <source>Vekter</source>
        <translation>Vekter</translation>
    </message>
    <message>
        <source>Vekt i kg langs bunnen, antall dyr opp.</source>
        <translation>Vekt i kg langs botnen, tal på dyr opp.</translation>
    </message>
    <message>
        <source>dyr</source>
        <translation>dyr</translation>
    </message>
</context>
<context>
    <name>WeightOverTime</name>
    <message>
        <source>Vekt over tid</source>
        <translation>Vekt over tid</translation>
    </message>
    <message>
        <source>Dato langs bunnen, vekt i kg opp.</source>
        <translation>Dato langs botnen, vekt i kg opp.</translation>
    </message>
    <message>
        <source>tvilsom vekt</source>
        <translation>tvilsam vekt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Datamappa (standard: mappa til programmet).</source>
        <translation>Datamappa (standard: mappa til programmet).</translation>
    </message>
</context>
</TS>
