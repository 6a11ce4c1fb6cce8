<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>FetchResults</name>
    <message>
        <source>Det var ingen dyr å sende her.</source>
        <translation>Det var ingen dyr å sende her.</translation>
    </message>
    <message>
        <source>Siden du mangler dyr, vil det ikke bli feilsjekk av vekter og galt skrevne vekter vil bli avvist.</source>
        <translation>Sidan du manglar dyr, blir det ikkje feilsjekk av vekter, og galt skrivne vekter blir avviste.</translation>
    </message>
</context>
<context>
    <name>LastWeighing</name>
    <message>
        <source>Ingen veiing i arkivet ennå å vise vektene fra.</source>
        <translation>Inga veging i arkivet enno å vise vektene frå.</translation>
    </message>
    <message>
        <source>Ingen av dyra er med i siste veiing i arkivet.</source>
        <translation>Ingen av dyra er med i siste veging i arkivet.</translation>
    </message>
    <message>
        <source>Etter siste veiing i arkivet (%1 dyr): Port 1: %2 · Port 2: %3 · Port 3: %4</source>
        <translation>Etter siste veging i arkivet (%1 dyr): Port 1: %2 · Port 2: %3 · Port 3: %4</translation>
    </message>
</context>
<context>
    <name>ReadBackReport</name>
    <message>
        <source>ukjent</source>
        <translation>ukjent</translation>
    </message>
    <message>
        <source>lam</source>
        <translation>lam</translation>
    </message>
    <message>
        <source>voksen</source>
        <translation>vaksen</translation>
    </message>
    <message>
        <source>rettet fra %1 til %2</source>
        <translation>retta frå %1 til %2</translation>
    </message>
    <message>
        <source>ikke lest tilbake</source>
        <translation>ikkje lest tilbake</translation>
    </message>
    <message>
        <source>%1: ingen</source>
        <translation>%1: ingen</translation>
    </message>
    <message>
        <source>%1: %2, snitt %3 kg, lettest %4 kg, tyngst %5 kg</source>
        <translation>%1: %2, snitt %3 kg, lettast %4 kg, tyngst %5 kg</translation>
    </message>
    <message>
        <source>&quot;%1&quot; er ikke en henting i arkivet.</source>
        <translation>&quot;%1&quot; er ikkje ei henting i arkivet.</translation>
    </message>
    <message>
        <source>Det er ingen fil til Flokkreg i &quot;%1&quot;.</source>
        <translation>Det er inga fil til Flokkreg i &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Fila til Flokkreg er skrevet på nytt: %1</source>
        <translation>Fila til Flokkreg er skriven på nytt: %1</translation>
    </message>
    <message>
        <source>Det er ingen henting i arkivet ennå.</source>
        <translation>Det er inga henting i arkivet enno.</translation>
    </message>
    <message>
        <source>Øremerke</source>
        <translation>Øyremerke</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Født</source>
        <translation>Fødd</translation>
    </message>
    <message>
        <source>Lam/voksen</source>
        <translation>Lam/vaksen</translation>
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
        <source>Utfall</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>Forrige vekt</source>
        <translation>Førre vekt</translation>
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
        <source>Lest: %1, sendt: %2, rettet: %3, hoppet over: %4, ikke lest tilbake: %5, lest flere ganger: %6, ukjente: %7.</source>
        <translation>Lest: %1, sendt: %2, retta: %3, hoppa over: %4, ikkje lest tilbake: %5, lest fleire gonger: %6, ukjende: %7.</translation>
    </message>
    <message>
        <source>Lam</source>
        <translation>Lam</translation>
    </message>
    <message>
        <source>Voksne</source>
        <translation>Vaksne</translation>
    </message>
    <message>
        <source>sendt som lest</source>
        <translation>sendt som lest</translation>
    </message>
    <message>
        <source>hoppet over: </source>
        <translation>hoppa over: </translation>
    </message>
    <message>
        <source>Ikke lest tilbake</source>
        <translation>Ikkje lest tilbake</translation>
    </message>
    <message>
        <source>Lest flere ganger</source>
        <translation>Lest fleire gonger</translation>
    </message>
    <message>
        <source>Ukjent øremerke</source>
        <translation>Ukjent øyremerke</translation>
    </message>
    <message>
        <source>Ukjente øremerker</source>
        <translation>Ukjende øyremerke</translation>
    </message>
    <message>
        <source>Nabodyr</source>
        <translation>Nabodyr</translation>
    </message>
</context>
<context>
    <name>ReportPass</name>
    <message>
        <source>dyrehold %1 (%2 dyr):</source>
        <translation>dyrehald %1 (%2 dyr):</translation>
    </message>
</context>
<context>
    <name>ResultRecord</name>
    <message>
        <source>vekt mangler eller er ikke over 0,5 kg</source>
        <translation>vekt manglar eller er ikkje over 0,5 kg</translation>
    </message>
    <message>
        <source>dato mangler</source>
        <translation>dato manglar</translation>
    </message>
    <message>
        <source>vekta er ikke et tall (en annen jobb?)</source>
        <translation>vekta er ikkje eit tal (ein annan jobb?)</translation>
    </message>
    <message>
        <source>datoen er ikke en dato (en annen jobb?)</source>
        <translation>datoen er ikkje ein dato (ein annan jobb?)</translation>
    </message>
    <message>
        <source>øremerket er ikke et nummer</source>
        <translation>øyremerket er ikkje eit nummer</translation>
    </message>
    <message>
        <source>væren mangler</source>
        <translation>vêren manglar</translation>
    </message>
    <message>
        <source>øremerket eller væren er ikke et nummer (en annen jobb?)</source>
        <translation>øyremerket eller vêren er ikkje eit nummer (ein annan jobb?)</translation>
    </message>
    <message>
        <source>øremerket eller kullstørrelsen er ikke et tall (en annen jobb?)</source>
        <translation>øyremerket eller kullstorleiken er ikkje eit tal (ein annan jobb?)</translation>
    </message>
    <message>
        <source>ukjent jobb</source>
        <translation>ukjend jobb</translation>
    </message>
</context>
<context>
    <name>TagTable</name>
    <message>
        <source>for mange øremerker</source>
        <translation>for mange øyremerke</translation>
    </message>
</context>
<context>
    <name>UploadFile</name>
    <message>
        <source>Produsentnummeret &quot;%1&quot; kan ikke brukes i et filnavn. Rett det på innstillingssida.</source>
        <translation>Produsentnummeret &quot;%1&quot; kan ikkje brukast i eit filnamn. Rett det på innstillingssida.</translation>
    </message>
    <message>
        <source>Fant ikke mappa som fila til flokkreg skal legges i. Ingen fil er skrevet.</source>
        <translation>Fann ikkje mappa som fila til Flokkreg skal leggjast i. Inga fil er skriven.</translation>
    </message>
    <message>
        <source>på skrivebordet</source>
        <translation>på skrivebordet</translation>
    </message>
    <message>
        <source>i mappa &quot;%1&quot;</source>
        <translation>i mappa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Det er lest inn %1 endringer/registreringer som må hentes inn i webben.</source>
        <translation>Det er lest inn %1 endringar/registreringar som må hentast inn i webben.</translation>
    </message>
    <message>
        <source>Fila til flokkreg vil nå legges %1, og du må importere fra min side.</source>
        <translation>Fila til Flokkreg blir no lagd %1, og du må importere frå min side.</translation>
    </message>
    <message>
        <source>Du overføres nå til flokkreg. Der går du til registrering- lesestav.</source>
        <translation>Du blir no overført til Flokkreg. Der går du til registrering- lesestav.</translation>
    </message>
    <message>
        <source>Fila du skal hente ligger %1, og heter:%2</source>
        <translation>Fila du skal hente ligg %1, og heiter: %2</translation>
    </message>
    <message>
        <source>Det er lest inn 1 endringer/registreringer som må hentes inn i webben.</source>
        <translation>Det er lest inn 1 endring/registrering som må hentast inn i webben.</translation>
    </message>
</context>
<context>
    <name>WeighingNorms</name>
    <message>
        <source>mye lettere enn sist (%1 kg)</source>
        <translation>mykje lettare enn sist (%1 kg)</translation>
    </message>
    <message>
        <source>tilvekst under %1 g per dag</source>
        <translation>tilvekst under %1 g per dag</translation>
    </message>
    <message>
        <source>tilvekst over %1 g per dag</source>
        <translation>tilvekst over %1 g per dag</translation>
    </message>
    <message>
        <source>endret mer enn tilvekst og vomfyll forklarer</source>
        <translation>endra meir enn tilvekst og vomfyll forklarar</translation>
    </message>
</context>
</TS>
