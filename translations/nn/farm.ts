<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>JobKind</name>
    <message>
        <source>Vårvekter </source>
        <translation>Vårvekter </translation>
    </message>
    <message>
        <source>Andre veginger (hver veiing må leses før neste)</source>
        <translation>Andre vegingar (kvar veging må lesast før neste)</translation>
    </message>
    <message>
        <source>Høstvekt med disponering</source>
        <translation>Haustvekt med disponering</translation>
    </message>
    <message>
        <source>Paringer (ikke semin)</source>
        <translation>Paringar (ikkje semin)</translation>
    </message>
    <message>
        <source>Skanning lammetall.</source>
        <translation>Skanning lammetal.</translation>
    </message>
    <message>
        <source>Vårvekter</source>
        <translation>Vårvekter</translation>
    </message>
    <message>
        <source>Andre veginger</source>
        <translation>Andre vegingar</translation>
    </message>
    <message>
        <source>Høstvekt</source>
        <translation>Haustvekt</translation>
    </message>
    <message>
        <source>Paringer</source>
        <translation>Paringar</translation>
    </message>
    <message>
        <source>Skanning</source>
        <translation>Skanning</translation>
    </message>
</context>
</TS>
