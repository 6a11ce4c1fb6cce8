<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>Cli</name>
    <message>
        <source>Kommandoer:
</source>
        <translation>Kommandoar:
</translation>
    </message>
    <message>
        <source>  import   Leser flokkfila fra Flokkreg inn i registeret (Sauer.Data) og sletter fila.
           --yes: les også en fil som er eldre enn seks dager, eller som gir langt færre
           dyr enn registeret har nå. --keep: behold fila.
</source>
        <translation>  import   Les flokkfila frå Flokkreg inn i registeret (Sauer.Data) og slettar fila.
           --yes: les òg ei fil som er eldre enn seks dagar, eller som gir langt færre
           dyr enn registeret har no. --keep: behald fila.
</translation>
    </message>
    <message>
        <source>  restore  Legger tilbake registeret fra før siste innlesing, eller fra arkivmappa.
</source>
        <translation>  restore  Legg tilbake registeret frå før siste innlesing, eller frå arkivmappa.
</translation>
    </message>
    <message>
        <source>  fetch    Henter det staven har lest, retter vektene og skriver fila til Flokkreg
           (på skrivebordet, eller i --out). --no-transfer: bruk Resultat.Txt som
           ligger i datamappa. --yes: hent selv om det var en annen jobb som ble sendt.
</source>
        <translation>  fetch    Hentar det staven har lest, rettar vektene og skriv fila til Flokkreg
           (på skrivebordet, eller i --out). --no-transfer: bruk Resultat.Txt som
           ligg i datamappa. --yes: hent sjølv om det var ein annan jobb som vart sendt.
</translation>
    </message>
    <message>
        <source>  list     Viser dyra i registeret.
</source>
        <translation>  list     Viser dyra i registeret.
</translation>
    </message>
    <message>
        <source>  report   Viser hva en henting i arkivet gjorde, post for post (siste henting om
           ingen mappe er nevnt).
</source>
        <translation>  report   Viser kva ei henting i arkivet gjorde, post for post (siste henting om
           inga mappe er nemnd).
</translation>
    </message>
    <message>
        <source>  upload   Skriver fila til Flokkreg på nytt fra en henting i arkivet (på
           skrivebordet, eller i --out).
</source>
        <translation>  upload   Skriv fila til Flokkreg på nytt frå ei henting i arkivet (på
           skrivebordet, eller i --out).
</translation>
    </message>
    <message>
        <source>  history  Viser alle veiingene av et dyr i arkivet, eldste først, med tilveksten.
</source>
        <translation>  history  Viser alle vegingane av eit dyr i arkivet, eldste først, med tilveksten.
</translation>
    </message>
    <message>
        <source>  season   Viser alle hentingene i året (--year) side om side. --missing: dyra i
           registeret som ingen veiing i året har lest, med siste lesing.
</source>
        <translation>  season   Viser alle hentingane i året (--year) side om side. --missing: dyra i
           registeret som inga veging i året har lest, med siste lesing.
</translation>
    </message>
    <message>
        <source>Valg:
  --data    datamappa (standard: mappa til programmet)
  --prodnr  produsentnummeret, --herd dyreholdsnummeret
  --scheme  merketypen for dyr født før 2008: -1 ingen valgt, 0 til 2
  --year    sesongen (årets lam); --now klokka, for alderen til flokkfila
  --malform bokmål (nb) eller nynorsk (nn). Uten valget gjelder den første av LC_ALL,
            LC_MESSAGES og LANG som har en verdi (nn_NO.UTF-8 gir nynorsk), ellers
            bokmål
</source>
        <translation>Val:
  --data    datamappa (standard: mappa til programmet)
  --prodnr  produsentnummeret, --herd dyrehaldsnummeret
  --scheme  merketypen for dyr fødde før 2008: -1 ingen vald, 0 til 2
  --year    sesongen (årets lam); --now klokka, for alderen til flokkfila
  --malform bokmål (nb) eller nynorsk (nn). Utan valet gjeld den første av LC_ALL,
            LC_MESSAGES og LANG som har ein verdi (nn_NO.UTF-8 gir nynorsk), elles
            bokmål
</translation>
    </message>
    <message>
        <source>Avslutter med 0 når jobben er gjort, 1 når den stoppet med en melding, 2 ved feil bruk.
</source>
        <translation>Avsluttar med 0 når jobben er gjord, 1 når den stoppa med ei melding, 2 ved feil bruk.
</translation>
    </message>
    <message>
        <source>JOBB</source>
        <translation>JOBB</translation>
    </message>
    <message>
        <source>FLOKKFIL</source>
        <translation>FLOKKFIL</translation>
    </message>
    <message>
        <source>ØREMERKE</source>
        <translation>ØYREMERKE</translation>
    </message>
    <message>
        <source>Ukjent valg eller ord: %1</source>
        <translation>Ukjent val eller ord: %1</translation>
    </message>
    <message>
        <source>Valget %1 mangler en verdi.</source>
        <translation>Valet %1 manglar ein verdi.</translation>
    </message>
    <message>
        <source>Kommandoen mangler %1.</source>
        <translation>Kommandoen manglar %1.</translation>
    </message>
    <message>
        <source>Feil bruk: %1</source>
        <translation>Feil bruk: %1</translation>
    </message>
    <message>
        <source>Valget %1 må være et heltall.</source>
        <translation>Valet %1 må vere eit heiltal.</translation>
    </message>
    <message>
        <source>--now må skrives &quot;ÅÅÅÅ-MM-DD tt:mm&quot;.</source>
        <translation>--now må skrivast &quot;ÅÅÅÅ-MM-DD tt:mm&quot;.</translation>
    </message>
    <message>
        <source>Valget %1 må være fra %2 til %3.</source>
        <translation>Valet %1 må vere frå %2 til %3.</translation>
    </message>
    <message>
        <source>%1 (svar med --yes)</source>
        <translation>%1 (svar med --yes)</translation>
    </message>
    <message>
        <source>import trenger navnet på flokkfila.</source>
        <translation>import treng namnet på flokkfila.</translation>
    </message>
    <message>
        <source>import trenger --prodnr.</source>
        <translation>import treng --prodnr.</translation>
    </message>
    <message>
        <source>%1 dyr lest inn. %2</source>
        <translation>%1 dyr lest inn. %2</translation>
    </message>
    <message>
        <source>Merk: DIVaze.exe sluttet med kode %1.</source>
        <translation>Merk: DIVaze.exe slutta med kode %1.</translation>
    </message>
    <message>
        <source>%1 trenger en jobb fra 0 til %2.</source>
        <translation>%1 treng ein jobb frå 0 til %2.</translation>
    </message>
    <message>
        <source>%1 trenger --prodnr og --herd.</source>
        <translation>%1 treng --prodnr og --herd.</translation>
    </message>
    <message>
        <source>JOBB må være fra 0 til %1.</source>
        <translation>JOBB må vere frå 0 til %1.</translation>
    </message>
    <message>
        <source>Nummer  Født  Kjønn  Liv  Indeks</source>
        <translation>Nummer  Fødd  Kjønn  Liv  Indeks</translation>
    </message>
    <message>
        <source>Valget %1 må være en vekt i kg, som 45 eller 45,5.</source>
        <translation>Valet %1 må vere ei vekt i kg, som 45 eller 45,5.</translation>
    </message>
    <message>
        <source>Valget %1 må være %2.</source>
        <translation>Valet %1 må vere %2.</translation>
    </message>
    <message>
        <source>forecast trenger --date ÅÅÅÅ-MM-DD.</source>
        <translation>forecast treng --date ÅÅÅÅ-MM-DD.</translation>
    </message>
    <message>
        <source>forecast trenger --target, eller --target-ewe og --target-ram.</source>
        <translation>forecast treng --target, eller --target-ewe og --target-ram.</translation>
    </message>
    <message>
        <source>Valget --malform må være nb (bokmål) eller nn (nynorsk).</source>
        <translation>Valet --malform må vere nb (bokmål) eller nn (nynorsk).</translation>
    </message>
    <message>
        <source>--help og --version tas uten kommando.</source>
        <translation>--help og --version skal stå utan kommando.</translation>
    </message>
    <message>
        <source>Ingen kommando.</source>
        <translation>Ingen kommando.</translation>
    </message>
    <message>
        <source>Valget %1 må nevne en mappe.</source>
        <translation>Valet %1 må nemne ei mappe.</translation>
    </message>
    <message>
        <source>Ukjent kommando: %1</source>
        <translation>Ukjend kommando: %1</translation>
    </message>
    <message>
        <source>Kunne ikke skrive til standard ut.</source>
        <translation>Kunne ikkje skrive til standard ut.</translation>
    </message>
    <message>
        <source>Valget %1 tar ingen verdi.</source>
        <translation>Valet %1 tek ingen verdi.</translation>
    </message>
    <message>
        <source>%1 eller %2</source>
        <translation>%1 eller %2</translation>
    </message>
    <message>
        <source>  forecast  Viser hva hvert lam i registeret veier på dagen (--date), ut fra veiingene
            etter høstveiinga, og om det er klart til slakt: for tung, klar, kanskje,
            ikke klar, taper seg, ikke sett sist, påsett, vei på nytt, aldri veid.
            --target: målet i kg for alle lam, --target-ewe og --target-ram for
            søyelam og værlam. --carcass: målet er slaktevekt, ikke levende vekt.
            --after-gathering: tilveksten etter høstveiinga til noen lam er veid igjen,
            rett-etter-sanking (50 g), innmark (225 g, standard) eller sluttforing
            (400 g). --breed: kvit sau (standard) eller spælsau. --grazing:
            høstveiinga ble gjort etter etterbeite, ikke rett fra sanking. --steps:
            vektgruppene i kg slakt (standard &quot;13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0&quot;).
            Sesongen er --year, ellers året til --date (året før fram til juli);
            dagen kan ligge fram til 30. juni året etter.
</source>
        <translation>  forecast  Viser kva kvart lam i registeret veg på dagen (--date), ut frå vegingane
            etter haustveginga, og om det er klart til slakt: for tung, klar, kanskje,
            ikkje klar, tapar seg, ikkje sett sist, påsett, veg på nytt, aldri vege.
            --target: målet i kg for alle lam, --target-ewe og --target-ram for
            søyelam og vêrlam. --carcass: målet er slaktevekt, ikkje levande vekt.
            --after-gathering: tilveksten etter haustveginga til nokre lam er vegne att,
            rett-etter-sanking (50 g), innmark (225 g, standard) eller sluttforing
            (400 g). --breed: kvit sau (standard) eller spælsau. --grazing:
            haustveginga vart gjord etter etterbeite, ikkje rett frå sanking. --steps:
            vektgruppene i kg slakt (standard &quot;13,1-15,0 15,1-16,0 16,1-18,0 18,1-24,0&quot;).
            Sesongen er --year, elles året til --date (året før fram til juli);
            dagen kan liggje fram til 30. juni året etter.
</translation>
    </message>
    <message>
        <source>Valget --steps må være vektgrupper i kg slakt, lettest først, som &quot;13,1-15,0 15,1-16,0 16,1-24,0&quot;.</source>
        <translation>Valet --steps må vere vektgrupper i kg slakt, lettast først, som &quot;13,1-15,0 15,1-16,0 16,1-24,0&quot;.</translation>
    </message>
    <message>
        <source>Lammene fra %1 leveres fra 01.01.%1 til 30.06.%2: velg en dag innenfor, eller en annen --year.</source>
        <translation>Lamma frå %1 blir leverte frå 01.01.%1 til 30.06.%2: vel ein dag innanfor, eller ein annan --year.</translation>
    </message>
    <message>
        <source>           Valg for portene:
</source>
        <translation>           Val for portane:
</translation>
    </message>
    <message>
        <source>Valgene etter leveringslista trenger --target, eller --target-ewe og --target-ram.</source>
        <translation>Vala etter leveringslista treng --target, eller --target-ewe og --target-ram.</translation>
    </message>
    <message>
        <source>  pay      Viser hva hvert lam som kan slaktes ventes å gi i oppgjør levert uka til
           --date og hver av de tre neste, ut fra prognosen og pristabellen, og den
           uka som gir mest; så summene per uke og hvor mange lam som når målet hver
           uke. --prices: pristabellen i en fil, en linje for hver vektgruppe
           (&quot;gruppe 16,1-18,0 -1,00&quot;: kr/kg mot beste gruppe), &quot;under&quot; og &quot;over&quot;
           gruppene, &quot;grunntilskudd 13,0 5,60&quot;, &quot;uke 35 82,00&quot; og
           &quot;endring -2,30 til uke 40&quot;. Ellers som forecast.
</source>
        <translation>  pay      Viser kva kvart lam som kan slaktast ventast å gje i oppgjer levert veka til
           --date og kvar av dei tre neste, ut frå prognosen og pristabellen, og den
           veka som gjev mest; så summane per veke og kor mange lam som når målet kvar
           veke. --prices: pristabellen i ei fil, ei linje for kvar vektgruppe
           (&quot;gruppe 16,1-18,0 -1,00&quot;: kr/kg mot beste gruppe), &quot;under&quot; og &quot;over&quot;
           gruppene, &quot;grunntilskot 13,0 5,60&quot;, &quot;veke 35 82,00&quot; og
           &quot;endring -2,30 til veke 40&quot;. Elles som forecast.
</translation>
    </message>
    <message>
        <source>Bruk:
  flokkregorv-cli [VALG] import FLOKKFIL [--yes] [--keep]
  flokkregorv-cli [VALG] restore [ARKIVMAPPE]
  flokkregorv-cli [VALG] send JOBB [--sort MODUS] [--low TEKST] [--high TEKST]
                               [--port1 N] [--port2 N] [--port3 N] [--no-transfer]
                               [--preview] [LEVERINGSVALG]
  flokkregorv-cli [VALG] fetch JOBB [--no-transfer] [--out MAPPE] [--yes]
  flokkregorv-cli [VALG] list
  flokkregorv-cli [VALG] report [ARKIVMAPPE]
  flokkregorv-cli [VALG] upload [ARKIVMAPPE] [--out MAPPE]
  flokkregorv-cli [VALG] history ØREMERKE
  flokkregorv-cli [VALG] season [--missing]
  flokkregorv-cli [VALG] forecast --date ÅÅÅÅ-MM-DD [--target KG] [--target-ewe KG]
                               [--target-ram KG] [--carcass] [--after-gathering VALG]
                               [--breed kvit|spael] [--grazing] [--steps &quot;KG-KG ...&quot;]
  flokkregorv-cli [VALG] pay --date ÅÅÅÅ-MM-DD [--prices FIL] og valgene til forecast
  flokkregorv-cli --help | --version
Valg: --data MAPPE  --prodnr TEKST  --herd TEKST  --scheme N  --year ÅÅÅÅ
      --now &quot;ÅÅÅÅ-MM-DD tt:mm&quot;  --malform nb|nn
</source>
        <translation>Bruk:
  flokkregorv-cli [VAL] import FLOKKFIL [--yes] [--keep]
  flokkregorv-cli [VAL] restore [ARKIVMAPPE]
  flokkregorv-cli [VAL] send JOBB [--sort MODUS] [--low TEKST] [--high TEKST]
                              [--port1 N] [--port2 N] [--port3 N] [--no-transfer]
                              [--preview] [LEVERINGSVAL]
  flokkregorv-cli [VAL] fetch JOBB [--no-transfer] [--out MAPPE] [--yes]
  flokkregorv-cli [VAL] list
  flokkregorv-cli [VAL] report [ARKIVMAPPE]
  flokkregorv-cli [VAL] upload [ARKIVMAPPE] [--out MAPPE]
  flokkregorv-cli [VAL] history ØYREMERKE
  flokkregorv-cli [VAL] season [--missing]
  flokkregorv-cli [VAL] forecast --date ÅÅÅÅ-MM-DD [--target KG] [--target-ewe KG]
                              [--target-ram KG] [--carcass] [--after-gathering VAL]
                              [--breed kvit|spael] [--grazing] [--steps &quot;KG-KG ...&quot;]
  flokkregorv-cli [VAL] pay --date ÅÅÅÅ-MM-DD [--prices FIL] og vala til forecast
  flokkregorv-cli --help | --version
Val: --data MAPPE  --prodnr TEKST  --herd TEKST  --scheme N  --year ÅÅÅÅ
     --now &quot;ÅÅÅÅ-MM-DD tt:mm&quot;  --malform nb|nn
</translation>
    </message>
    <message>
        <source>  send     Lager jobben til staven (Prog.Txt, og Dyr.txt ved veiing) og sender den.
</source>
        <translation>  send     Lagar jobben til staven (Prog.Txt, og Dyr.txt ved veging) og sender den.
</translation>
    </message>
    <message>
        <source>           --port1 til --port3: valget for porten (under). --preview: vis bare hvor
           dyra går, og dyra i hver port, uten å skrive noe. --no-transfer: skriv
           filene uten å sende. Valgene etter leveringslista tar LEVERINGSVALG som
           forecast (--target med flere), for dagen i --now.
</source>
        <translation>           --port1 til --port3: valet for porten (under). --preview: vis berre kvar
           dyra går, og dyra i kvar port, utan å skrive noko. --no-transfer: skriv
           filene utan å sende. Vala etter leveringslista tek LEVERINGSVAL som
           forecast (--target med fleire), for dagen i --now.
</translation>
    </message>
    <message>
        <source>vårvekter</source>
        <translation>vårvekter</translation>
    </message>
    <message>
        <source>andre veiinger</source>
        <translation>andre vegingar</translation>
    </message>
    <message>
        <source>høstvekt med disponering</source>
        <translation>haustvekt med disponering</translation>
    </message>
    <message>
        <source>paringer</source>
        <translation>paringar</translation>
    </message>
    <message>
        <source>skanning lammetall</source>
        <translation>skanning lammetal</translation>
    </message>
    <message>
        <source>etter vekt</source>
        <translation>etter vekt</translation>
    </message>
    <message>
        <source>egendefinert</source>
        <translation>eigendefinert</translation>
    </message>
    <message>
        <source>etter kjønn</source>
        <translation>etter kjønn</translation>
    </message>
    <message>
        <source>ingen sortering</source>
        <translation>inga sortering</translation>
    </message>
    <message>
        <source>JOBB: %1. MODUS: %2. --low og --high: vektgrensene A og B (&quot;045,0&quot;).</source>
        <translation>JOBB: %1. MODUS: %2. --low og --high: vektgrensene A og B (&quot;045,0&quot;).</translation>
    </message>
</context>
</TS>
