<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Quillbee</source>
        <translation>Acerca de Quillbee</translation>
    </message>
</context>
</TS>
