/*
 * Holds the virtual camera's state for QML: each setter returns early on an unchanged value,
 * otherwise stores before emitting, so handlers read the new state.
 */
#include "viewmodels/VirtualCamViewModel.h"

#include "base/Logger.h"

VirtualCamViewModel::VirtualCamViewModel(QObject* parent)
    : QObject(parent)
{}

void VirtualCamViewModel::setAvailable(bool available, const QString& devicePath)
{
    // The path counts too: devicePath shares this signal, so switching devices while available
    // must still notify.
    if (available == m_available && devicePath == m_devicePath)
        return;
    m_available = available;
    m_devicePath = devicePath;
    emit availableChanged();
}

void VirtualCamViewModel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    LU_INFO("Virtual camera feed {}", enabled ? "enabled" : "disabled");
    emit enabledChanged();
}

void VirtualCamViewModel::setPipeWireAvailable(bool available)
{
    if (available == m_pipeWireAvailable)
        return;
    m_pipeWireAvailable = available;
    // Zeroed before availableChanged, so its handlers don't read a leftover count.
    if (!available)
        setConsumers(0);
    emit availableChanged();
}

void VirtualCamViewModel::setConsumers(int count)
{
    if (count == m_consumers)
        return;
    m_consumers = count;
    emit consumersChanged();
}
