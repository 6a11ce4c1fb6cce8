<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="nb">
<context>
    <name>FileProblem</name>
    <message>
        <source>Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der.</source>
        <translation>Mappa eller fila er skriveverna, eller du har ikkje lov til å skrive der.</translation>
    </message>
</context>
</TS>
