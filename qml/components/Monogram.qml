import QtQuick
import Lumenor.Studio

// The brand mark. Rasterised at twice its size so it stays sharp when scaled or on dense screens.
Image {
    property int size: 30
    width: size
    height: size
    source: Theme.assetBase + "images/Logo.svg"
    sourceSize.width: size * 2
    sourceSize.height: size * 2
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
