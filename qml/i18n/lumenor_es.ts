<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppContent</name>
    <message>
        <location filename="../AppContent.qml" line="27"/>
        <source>Turn your phone into a virtual webcam</source>
        <translation>Convierte tu teléfono en una cámara web virtual</translation>
    </message>
</context>
</TS>
