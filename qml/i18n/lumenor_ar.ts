<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppContent</name>
    <message>
        <location filename="../AppContent.qml" line="27"/>
        <source>Turn your phone into a virtual webcam</source>
        <translation>حوّل هاتفك إلى كاميرا ويب افتراضية</translation>
    </message>
</context>
</TS>
