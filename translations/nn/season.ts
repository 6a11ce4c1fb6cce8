<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>AnimalHistory</name>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Jobb</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Vekt lest</source>
        <translation>Vekt lest</translation>
    </message>
    <message>
        <source>Vekt sendt</source>
        <translation>Vekt sendt</translation>
    </message>
    <message>
        <source>Dager siden</source>
        <translation>Dagar sidan</translation>
    </message>
    <message>
        <source>Tilvekst g/dag</source>
        <translation>Tilvekst g/dag</translation>
    </message>
    <message>
        <source>Merknad</source>
        <translation>Merknad</translation>
    </message>
    <message>
        <source>Dette øremerket er ikke lest i noen veiing i arkivet.</source>
        <translation>Dette øyremerket er ikkje lest i noka veging i arkivet.</translation>
    </message>
</context>
<context>
    <name>ArchivedFetches</name>
    <message>
        <source>Disse hentingene i arkivet kunne ikke leses, og lesingene i dem er ikke med:</source>
        <translation>Desse hentingane i arkivet kunne ikkje lesast, og lesingane i dei er ikkje med:</translation>
    </message>
    <message>
        <source>kunne ikke leses</source>
        <translation>kunne ikkje lesast</translation>
    </message>
</context>
<context>
    <name>DeliveryList</name>
    <message>
        <source>Øremerke</source>
        <translation>Øyremerke</translation>
    </message>
    <message>
        <source>Kjønn</source>
        <translation>Kjønn</translation>
    </message>
    <message>
        <source>Sist veid</source>
        <translation>Sist vege</translation>
    </message>
    <message>
        <source>Vekt sist</source>
        <translation>Vekt sist</translation>
    </message>
    <message>
        <source>Tilvekst g/dag</source>
        <translation>Tilvekst g/dag</translation>
    </message>
    <message>
        <source>Lav</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Prognose</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Høy</source>
        <translation>Høg</translation>
    </message>
    <message>
        <source>Slakt</source>
        <translation>Slakt</translation>
    </message>
    <message>
        <source>Pristrinn</source>
        <translation>Pristrinn</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Merknad</source>
        <translation>Merknad</translation>
    </message>
    <message>
        <source>kjenn på holdet</source>
        <translation>kjenn på haldet</translation>
    </message>
    <message>
        <source>under %1</source>
        <translation>under %1</translation>
    </message>
    <message>
        <source>tilvekst etter snittet for lammene</source>
        <translation>tilvekst etter snittet for lamma</translation>
    </message>
    <message>
        <source>sist veid for over %1 dager siden</source>
        <translation>sist vege for over %1 dagar sidan</translation>
    </message>
    <message>
        <source>over %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>egen tilvekst over %1 g/dag, kappet</source>
        <translation>eigen tilvekst over %1 g/dag, kappa</translation>
    </message>
    <message>
        <source>tvilsom vekt %1 kg %2 ikke brukt</source>
        <translation>tvilsam vekt %1 kg %2 ikkje brukt</translation>
    </message>
    <message>
        <source>sist sett %1</source>
        <translation>sist sett %1</translation>
    </message>
</context>
<context>
    <name>DeliveryPay</name>
    <message>
        <source>over 6 uker</source>
        <translation>over 6 veker</translation>
    </message>
    <message>
        <source>Beløpene er forventet oppgjør etter vekten alene: klasse og fettgruppe, Stjernelam- og Gourmetlamtillegg avhenger av slakteriets vurdering og er ikke regnet med.</source>
        <translation>Beløpa er venta oppgjer etter vekta åleine: klasse og feittgruppe, Stjernelam- og Gourmetlamtillegg kjem an på vurderinga til slakteriet og er ikkje rekna med.</translation>
    </message>
    <message>
        <source>Pristrinnene %1 er ikke vektgrupper i pristabellen: beløpene følger pristabellens grupper.</source>
        <translation>Pristrinna %1 er ikkje vektgrupper i pristabellen: beløpa følgjer gruppene i pristabellen.</translation>
    </message>
    <message>
        <source>Pristabellen i %1 kan ikke leses (linje %2): standardtabellen er brukt.</source>
        <translation>Pristabellen i %1 kan ikkje lesast (linje %2): standardtabellen er brukt.</translation>
    </message>
    <message>
        <source>Pristabellen i %1 mangler vektgrupper eller en ukepris: standardtabellen er brukt.</source>
        <translation>Pristabellen i %1 manglar vektgrupper eller ein vekepris: standardtabellen er brukt.</translation>
    </message>
    <message>
        <source>Øremerke</source>
        <translation>Øyremerke</translation>
    </message>
    <message>
        <source>Kjønn</source>
        <translation>Kjønn</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Beste uke</source>
        <translation>Beste veke</translation>
    </message>
    <message>
        <source>Når klar</source>
        <translation>Når klar</translation>
    </message>
    <message>
        <source>Levert nå, kr</source>
        <translation>Levert no, kr</translation>
    </message>
    <message>
        <source>Om 1 uke, kr</source>
        <translation>Om 1 veke, kr</translation>
    </message>
    <message>
        <source>Om 2 uker, kr</source>
        <translation>Om 2 veker, kr</translation>
    </message>
    <message>
        <source>Om 3 uker, kr</source>
        <translation>Om 3 veker, kr</translation>
    </message>
    <message>
        <source>Uke %1 (levert %2): %3 lam, %4 kr i alt; beste uke for %5 av dem.</source>
        <translation>Veke %1 (levert %2): %3 lam, %4 kr i alt; beste veke for %5 av dei.</translation>
    </message>
    <message>
        <source>uke %1: %2</source>
        <translation>veke %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lam som når målet (prognosens lave ende): %1.</source>
        <translation>Lam som når målet (den låge enden av prognosen): %1.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>kanskje</source>
        <translation>kanskje</translation>
    </message>
    <message>
        <source>ikke klar</source>
        <translation>ikkje klar</translation>
    </message>
    <message>
        <source>vei på nytt</source>
        <translation>veg på nytt</translation>
    </message>
    <message>
        <source>aldri veid</source>
        <translation>aldri vege</translation>
    </message>
    <message>
        <source>for tung</source>
        <translation>for tung</translation>
    </message>
    <message>
        <source>taper seg – sjekk lammet</source>
        <translation>tapar seg – sjekk lammet</translation>
    </message>
    <message>
        <source>ikke sett sist</source>
        <translation>ikkje sett sist</translation>
    </message>
    <message>
        <source>påsett</source>
        <translation>påsett</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Jobb</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Lest</source>
        <translation>Lest</translation>
    </message>
    <message>
        <source>Rettet</source>
        <translation>Retta</translation>
    </message>
    <message>
        <source>Hoppet over</source>
        <translation>Hoppa over</translation>
    </message>
    <message>
        <source>Lam veid</source>
        <translation>Lam vegne</translation>
    </message>
    <message>
        <source>Voksne veid</source>
        <translation>Vaksne vegne</translation>
    </message>
    <message>
        <source>Snitt lam kg</source>
        <translation>Snitt lam kg</translation>
    </message>
    <message>
        <source>Snitt voksne kg</source>
        <translation>Snitt vaksne kg</translation>
    </message>
    <message>
        <source>Tilvekst lam g/dag</source>
        <translation>Tilvekst lam g/dag</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Øremerke</source>
        <translation>Øyremerke</translation>
    </message>
    <message>
        <source>Født</source>
        <translation>Fødd</translation>
    </message>
    <message>
        <source>Sist lest</source>
        <translation>Sist lest</translation>
    </message>
    <message>
        <source>Vekt sist</source>
        <translation>Vekt sist</translation>
    </message>
    <message>
        <source>%1 dyr født før 2008 er ikke sett etter: velg merketype for dem først.</source>
        <translation>Det er ikkje sett etter %1 dyr fødde før 2008: vel merketype for dei først.</translation>
    </message>
</context>
<context>
    <name>SeasonDecisions</name>
    <message>
        <source>ingen lam fra %1 er veid ennå, så leveringslista kan ikke si hvilke som er klare.</source>
        <translation>ingen lam frå %1 er vegne enno, så leveringslista kan ikkje seie kva for nokre som er klare.</translation>
    </message>
    <message>
        <source>ingen skanning for lamminga i %1 er lest inn fra staven ennå.</source>
        <translation>inga skanning for lamminga i %1 er lesen inn frå staven enno.</translation>
    </message>
    <message>
        <source>en skanning i arkivet kunne ikke leses: %1</source>
        <translation>ei skanning i arkivet kunne ikkje lesast: %1</translation>
    </message>
</context>
<context>
    <name>SlaughterNorms</name>
    <message>
        <source>rett etter sanking</source>
        <translation>rett etter sanking</translation>
    </message>
    <message>
        <source>på innmark/etterbeite</source>
        <translation>på innmark/etterbeite</translation>
    </message>
    <message>
        <source>sluttfôring</source>
        <translation>sluttfôring</translation>
    </message>
    <message>
        <source>kvit sau</source>
        <translation>kvit sau</translation>
    </message>
    <message>
        <source>spælsau</source>
        <translation>spælsau</translation>
    </message>
</context>
<context>
    <name>WeightsToday</name>
    <message>
        <source>%1 lam er tatt med vekta de er ventet å ha i dag, siden de ble veid for mer enn %2 dager siden.</source>
        <translation>For %1 lam er det rekna med vekta dei er venta å ha i dag, sidan dei vart vegne for meir enn %2 dagar sidan.</translation>
    </message>
    <message>
        <source>1 lam er tatt med vekta de er ventet å ha i dag, siden de ble veid for mer enn %1 dager siden.</source>
        <translation>For 1 lam er det rekna med vekta det er venta å ha i dag, sidan det vart vege for meir enn %1 dagar sidan.</translation>
    </message>
</context>
</TS>
