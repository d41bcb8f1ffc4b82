<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppContent</name>
    <message>
        <location filename="../AppContent.qml" line="27"/>
        <source>Turn your phone into a virtual webcam</source>
        <translation>Machen Sie Ihr Telefon zur virtuellen Webcam</translation>
    </message>
</context>
</TS>
