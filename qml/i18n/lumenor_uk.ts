<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AppContent</name>
    <message>
        <location filename="../AppContent.qml" line="27"/>
        <source>Turn your phone into a virtual webcam</source>
        <translation>Перетворіть телефон на вебкамеру</translation>
    </message>
</context>
</TS>
