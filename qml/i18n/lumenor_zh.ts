<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppContent</name>
    <message>
        <location filename="../AppContent.qml" line="27"/>
        <source>Turn your phone into a virtual webcam</source>
        <translation>把手机变成虚拟摄像头</translation>
    </message>
</context>
</TS>
