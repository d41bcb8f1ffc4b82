import QtQuick
import QtQuick.Window

// Scrolls `flickable` so that the control with keyboard focus inside it stays in view.
Item {
    id: root
    property Flickable flickable
    property real margin: 24
    visible: false

    function follow(it) {
        if (!it || !flickable || !flickable.visible)
            return
        let inside = false
        for (let p = it.parent; p; p = p.parent)
            if (p === flickable.contentItem) { inside = true; break }
        if (!inside)
            return
        const top = it.mapToItem(flickable.contentItem, 0, 0).y
        const bottom = top + it.height
        const maxY = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY + margin)
            flickable.contentY = Math.max(0, Math.min(maxY, top - margin))
        else if (bottom > flickable.contentY + flickable.height - margin)
            flickable.contentY = Math.max(0, Math.min(maxY, bottom - flickable.height + margin))
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.follow(root.Window.window.activeFocusItem) }
    }
}
