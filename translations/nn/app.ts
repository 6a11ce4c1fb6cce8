<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>main</name>
    <message>
        <source>Datamappa (standard: mappa til programmet).</source>
        <translation>Datamappa (standard: mappa til programmet).</translation>
    </message>
</context>
</TS>
